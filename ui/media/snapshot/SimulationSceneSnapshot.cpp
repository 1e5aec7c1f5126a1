// The simulation scene with its figure at two scales.
#include "MediaSnapshot.h"
#include "MediaSnapshotSkin.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTSimulationScene.h"

#include <memory>

namespace {

QImage Draw(double share)
{
    mediasnap::SkinDir();
    std::unique_ptr<CVXQTSimulationScene> s(dynamic_cast<CVXQTSimulationScene*>(CreateVXSimulationScene()));
    s->Create(L"sim", 0x10000000, RECT{0, 0, 299, 219}, nullptr, 0);
    ImageSimulationlStyle style;
    style.strItem[1] = L"sim_figure.png";
    s->SetSkin(&style);
    s->ChangeScale(0.7767, 1.0, share, 0.7767);
    return s->grab().toImage();
}

const MediaSnapshotRegistration s_default("simulation_scene.png", [] { return Draw(0.538); });
const MediaSnapshotRegistration s_half("simulation_scene_far.png", [] { return Draw(0.25); });

} // namespace
