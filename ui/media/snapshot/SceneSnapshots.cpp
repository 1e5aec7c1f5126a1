// Drawings of the two vertical scenes, skinned, at their initial settings.
#include "MediaSnapshot.h"
#include "SnapshotSkin.h"

#include "ui/media/CVXQTVerticalScene.h"
#include "ui/media/CVXQTVerticalSceneC.h"

#include <QApplication>

namespace {

using snapshotskin::Name;

ImageVericalStyle Skin()
{
    ImageVericalStyle style;
    style.strItem[0] = Name("marker_v");
    style.strItem[1] = Name("marker_v_focus");
    style.strItem[2] = Name("marker_v_focus");
    style.strItem[3] = Name("marker_h");
    style.strItem[4] = Name("marker_h_focus");
    style.strItem[5] = Name("marker_h_focus");
    style.strItem[6] = Name("figure");
    style.strItem[7] = Name("figure");
    style.strItem[8] = Name("camera");
    style.strItem[9] = L"Height (m)";
    style.strItem[10] = L"Distance (m)";
    style.strItem[11] = L"Side view";
    return style;
}

template <class Scene>
QImage Draw(Scene& scene)
{
    scene.Create(L"scene", 0x10000000u, RECT{0, 0, 699, 449}, nullptr, 1);
    ImageVericalStyle style = Skin();
    scene.SetSkin(&style);
    scene.Redraw();
    QApplication::processEvents();
    return scene.grab().toImage();
}

QImage DrawVertical()
{
    CVXQTVerticalScene scene(nullptr);
    return Draw(scene);
}

QImage DrawVerticalC()
{
    CVXQTVerticalSceneC scene(nullptr);
    return Draw(scene);
}

MediaSnapshotRegistration s_vertical("vertical_scene.png", DrawVertical);
MediaSnapshotRegistration s_verticalC("vertical_scene_c.png", DrawVerticalC);

} // namespace
