// Drawings of the number spinner: skinned, and in Qt's own look.
#include "MediaSnapshot.h"
#include "SnapshotSkin.h"

#include "ui/media/CVXQTNumSpiner.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

using snapshotskin::Name;

QImage DrawSpinner(bool origin)
{
    QWidget host;
    host.resize(160, 44);
    host.setAutoFillBackground(true);
    host.setPalette(QPalette(QColor(230, 232, 236)));
    CVXQTNumSpiner spin(nullptr);
    spin.Create(L"", RECT{20, 10, 140, 34}, &host, 1);
    spin.SetRange(0, 999);
    spin.SetCurrentNum(42);
    spin.SetOriginStyle(origin ? 1 : 0);
    ImageNumSpinerStyle style;
    style.strItem[0] = Name("spin_bg");
    style.strItem[1] = style.strItem[3] = style.strItem[4] = Name("spin_down");
    style.strItem[8] = style.strItem[10] = style.strItem[11] = Name("spin_up");
    spin.SetSkin(&style);
    spin.ShowWindow(1);
    host.show();
    QApplication::processEvents();
    return host.grab().toImage();
}

MediaSnapshotRegistration s_skinned("numspinner_skinned.png", [] { return DrawSpinner(false); });
MediaSnapshotRegistration s_origin("numspinner_qt.png", [] { return DrawSpinner(true); });

} // namespace
