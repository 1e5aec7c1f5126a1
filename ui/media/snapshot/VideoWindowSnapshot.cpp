// The video window: preset 6 with RGB32 frames, the focus frame and the hover bar; and the
// layout editor with highlighted and dashed segments.
#include "MediaSnapshot.h"
#include "MediaSnapshotSkin.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTVideoWindow.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace {

ImageVideoWindowStyle Skin()
{
    ImageVideoWindowStyle s;
    const wchar_t* items[21] = {L"vw_logo.png", L"vw_close.png", L"vw_close_hot.png", L"vw_close_hot.png",
                                L"vw_snap.png", L"vw_snap_hot.png", L"vw_snap_hot.png", L"vw_prop.png",
                                L"vw_prop_hot.png", L"vw_prop_hot.png", L"", L"", L"20,20", L"363E4D", L"8A94A6",
                                L"FA0000", L"9FBF3A", L"00FA00", L"4698ED", L"2", L"4"};
    for (int i = 0; i < 21; ++i)
        s.strItem[i] = items[i];
    s.nMaxZoomWidth = 1920;
    s.nMaxZoomHeight = 1080;
    return s;
}

std::unique_ptr<CVXQTVideoWindow> MakeWindow(int mode, int rows, int cols)
{
    mediasnap::SkinDir();
    std::unique_ptr<CVXQTVideoWindow> w(
        dynamic_cast<CVXQTVideoWindow*>(CreateVXVideoWindow(mode, nullptr, rows, cols)));
    ImageVideoWindowStyle skin = Skin();
    w->SetSkin(&skin);
    w->Create(L"video", RECT{0, 0, 639, 479}, nullptr, 1);
    w->show();
    QCoreApplication::processEvents();
    return w;
}

void MoveMouse(QWidget* w, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

QImage PresetSix()
{
    auto w = MakeWindow(0, 3, 3);
    w->SetDefaultLayout(DEFAULT_LAYOUT_6);
    for (int id = 0; id < 5; ++id) {
        w->SetSubWinVideo(id, 1);
        QImage frame = mediasnap::TestFrame(640, 480, id);
        w->RenderSubWin(id, frame.bits(), RENDER_DATA_RGB32_DRAW, frame.width(), frame.height());
    }
    w->SetFocusSubWin(1);
    MoveMouse(w.get(), QPoint(540, 80));
    return w->grab().toImage();
}

QImage Editor(QPoint mouse)
{
    auto w = MakeWindow(1, 0, 0);
    w->SetDefaultLayout(DEFAULT_LAYOUT_13);
    MoveMouse(w.get(), mouse);
    return w->grab().toImage();
}

const MediaSnapshotRegistration s_preset("video_window_preset6.png", [] { return PresetSix(); });
// On the hidden vertical splitter inside the centre block: it and its continuation are highlighted.
const MediaSnapshotRegistration s_editorHidden("video_layout_editor_hidden.png", [] { return Editor(QPoint(320, 200)); });
// On a shown splitter of the top row.
const MediaSnapshotRegistration s_editorShown("video_layout_editor_shown.png", [] { return Editor(QPoint(160, 60)); });

} // namespace
