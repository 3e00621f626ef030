#include "platform/vibration/Vibration.h"

#include <cmath>
#include <vector>

#include "foundation/prefs/ScalarPrefs.h"
#include "platform/native/CrossAndroid.h"

namespace bloomhold {
namespace {

// Seconds as whole milliseconds, the fraction dropped; nonsense counts as 0. The product is
// taken in float, so 0.01 s is 10 ms (in double it would be 9.99999977 and drop to 9).
std::int64_t Milliseconds(float seconds) {
    const float ms = seconds * 1000.0f;
    if (!std::isfinite(ms) || ms <= 0.0f) return 0;
    constexpr float kMax = 9.0e15f;  // far inside the 64-bit range
    return static_cast<std::int64_t>(ms < kMax ? ms : kMax);
}

}  // namespace

const IntPref& Vibration::Setting() {
    static const IntPref pref{"IsVibrator", 1};
    return pref;
}

bool Vibration::IsVibrationOn() { return Setting().GetValue() == 1; }

void Vibration::SetVibrationOn(bool on) { Setting().SetValue(on ? 1 : 0); }

void Vibration::Vibrate(float waitSeconds, float lengthSeconds, std::int32_t ignored) {
    (void)ignored;
    if (!IsVibrationOn()) return;
    const std::vector<std::int64_t> pattern{Milliseconds(waitSeconds), Milliseconds(lengthSeconds)};
    CrossAndroid::StartVibrator(pattern, -1);
}

}  // namespace bloomhold
