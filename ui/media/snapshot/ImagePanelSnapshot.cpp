// The image panel with eight thumbnails, one hot and another selected.
#include "MediaSnapshot.h"
#include "MediaSnapshotSkin.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTImagePanel.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace {

void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

const MediaSnapshotRegistration s_panel("image_panel.png", [] {
    const QString dir = mediasnap::SkinDir();
    std::unique_ptr<CVXQTImagePanel> p(dynamic_cast<CVXQTImagePanel*>(CreateVXImagePanel(nullptr)));
    p->Create(L"", RECT{0, 0, 900, 110}, nullptr, 0);
    UIImagePanelStyle style;
    style.strItem[12] = L"EEF1F5";
    style.nThumbHeight = 72;
    style.nThumbWidth = 96;
    style.nMargin = 6;
    style.nTopOffset = 8;
    style.nSpacing = 6;
    p->SetSkin(&style);
    for (int i = 0; i < 8; ++i) {
        const std::wstring path = (dir + QString("thumb_%1.png").arg(i)).toStdWString();
        const std::wstring name = QString("Snap_%1").arg(i + 1, 2, 10, QChar('0')).toStdWString();
        const std::wstring start = QString("10:%1:00").arg(10 + i).toStdWString();
        const std::wstring end = QString("10:%1:30").arg(10 + i).toStdWString();
        p->AddItem(path.c_str(), name.c_str(), L"JPEG", start.c_str(), end.c_str());
    }
    Send(p.get(), QEvent::MouseButtonDblClick, p->ThumbRect(4).center(), Qt::LeftButton);
    Send(p.get(), QEvent::MouseMove, p->ThumbRect(2).center(), Qt::NoButton);
    return p->grab().toImage();
});

} // namespace
