// The focus-value curve in its three modes.
#include "MediaSnapshot.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTVideoInFocus.h"

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<CVXQTVideoInFocus> MakeCurve()
{
    std::unique_ptr<CVXQTVideoInFocus> c(dynamic_cast<CVXQTVideoInFocus*>(CreateVXVideoInFocus()));
    c->Create(L"focus", 0x10000000, RECT{0, 0, 299, 159}, nullptr, 0);
    return c;
}

// A focus sweep: rising to a sharp peak at sample 90, then falling, with a little noise.
void Record(CVXQTVideoInFocus& c, int samples)
{
    c.SetMode(1);
    for (int i = 0; i < samples; ++i) {
        const double d = (i - 90) / 18.0;
        c.AddPointY(static_cast<int>(200 + 1800 * std::exp(-d * d) + 30 * std::sin(i * 1.7)));
    }
}

const MediaSnapshotRegistration s_message("focus_curve_message.png", [] {
    auto c = MakeCurve();
    c->SetMode(0);
    c->SetString(L"No video signal", 1);
    return c->grab().toImage();
});

const MediaSnapshotRegistration s_recording("focus_curve_recording.png", [] {
    auto c = MakeCurve();
    Record(*c, 160);
    return c->grab().toImage();
});

const MediaSnapshotRegistration s_comparing("focus_curve_comparing.png", [] {
    auto c = MakeCurve();
    Record(*c, 160);
    c->SetMode(2);
    c->SetString(L"Best", 0);
    c->AddPointY(1500);
    return c->grab().toImage();
});

} // namespace
