// Skin images of the snapshot drawings, painted once into a temporary folder that becomes the
// framework's skin prefix.
#pragma once

#include <string>

namespace snapshotskin {

// Makes the images (once) and sets the skin prefix; returns the file name of a drawn image.
// Names: "panel_bg", "logo", "back_off", "back_on", "fwd_off", "fwd_on", "row_up", "row_down",
// "zoom_in", "zoom_out", "slider", "marker_v", "marker_v_focus", "marker_h", "marker_h_focus",
// "figure", "camera", "spin_bg", "spin_up", "spin_down" (each ".png").
std::wstring Name(const char* szName);

} // namespace snapshotskin
