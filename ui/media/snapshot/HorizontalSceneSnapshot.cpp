// The horizontal scene at rest and with its marker being dragged.
#include "MediaSnapshot.h"
#include "MediaSnapshotSkin.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTHorizontalScene.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace {

std::unique_ptr<CVXQTHorizontalScene> MakeScene()
{
    mediasnap::SkinDir();
    std::unique_ptr<CVXQTHorizontalScene> s(dynamic_cast<CVXQTHorizontalScene*>(CreateVXHorizontalScene()));
    s->Create(L"scene", 0x10000000, RECT{0, 0, 559, 219}, nullptr, 0);
    ImageHorizontalStyle style;
    style.strItem[0] = L"hs_camera.png";
    style.strItem[1] = L"hs_marker.png";
    style.strItem[2] = L"hs_marker_active.png";
    s->SetSkin(&style);
    s->grab();
    return s;
}

const MediaSnapshotRegistration s_rest("horizontal_scene.png", [] { return MakeScene()->grab().toImage(); });

const MediaSnapshotRegistration s_drag("horizontal_scene_drag.png", [] {
    auto s = MakeScene();
    const QPointF at(s->MarkerX(), s->height() - 1 - 24);
    QMouseEvent press(QEvent::MouseButtonPress, at, s->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(s.get(), &press);
    const QPointF to(400, at.y());
    QMouseEvent move(QEvent::MouseMove, to, s->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s.get(), &move);
    return s->grab().toImage();
});

} // namespace
