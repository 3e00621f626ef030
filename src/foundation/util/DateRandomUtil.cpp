#include "foundation/util/DateRandomUtil.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/random/Random.h"
#include "engine/time/WallClock.h"

namespace bloomhold {

int DateRandomUtil::RandomRange(int a, int b) { return engine::Random::Global().RangeInclusive(a, b); }

float DateRandomUtil::RandomRange(float a, float b) {
    return engine::Random::Global().Range(std::min(a, b), std::max(a, b) + 0.01f);
}

std::int32_t DateRandomUtil::DaysSinceEpoch() { return DaysSinceEpoch(engine::WallClock::NowLocal()); }

std::int32_t DateRandomUtil::DaysSinceEpoch(engine::DateTime local) {
    constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
    // Division truncates toward zero, so the last half day before 1970 is day 0, as a
    // difference of dates counts whole days.
    return static_cast<std::int32_t>(local.ToUnixMilliseconds() / kMsPerDay);
}

engine::DateTime DateRandomUtil::ParseDate(std::string_view text) {
    if (text == "0") return engine::DateTime::MinValue();
    if (auto date = engine::DateTime::ParseText(text)) return *date;
    throw std::invalid_argument("ParseDate: \"" + std::string(text) + "\" is not a date of the form yyyy-MM-dd HH:mm:ss");
}

}  // namespace bloomhold
