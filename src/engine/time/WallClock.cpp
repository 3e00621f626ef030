/*
 * Supplies the current date and time from a replaceable process-wide source. WallClock reads an
 * atomic pointer that starts at the system clock, and ScopedWallClock swaps that pointer and later
 * puts the old one back.
 */
#include "engine/time/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::int64_t UnixMillisecondsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class SystemWallClock final : public WallClockSource {
public:
    DateTime NowLocal() const override {
        static std::once_flag zoneRead;
        // localtime_r is not required to load the time zone itself, so it is done once before the
        // first conversion.
        std::call_once(zoneRead, [] { ::tzset(); });
        std::int64_t ms = UnixMillisecondsNow();
        std::int64_t seconds = ms / 1000;
        std::int64_t rest = ms % 1000;
        // Division truncates toward zero, so times before 1970 need a borrow: -1 ms becomes second
        // -1 and 999 ms.
        if (rest < 0) {
            rest += 1000;
            --seconds;
        }
        std::time_t t = static_cast<std::time_t>(seconds);
        std::tm parts{};
        // If the conversion fails, UTC stands in for local time.
        if (::localtime_r(&t, &parts) == nullptr) return NowUtc();
        int second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second reads as :59
        auto local = DateTime::FromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                                         parts.tm_min, second, static_cast<int>(rest));
        return local ? *local : NowUtc();
    }

    DateTime NowUtc() const override { return DateTime::FromUnixMilliseconds(UnixMillisecondsNow()); }
};

const SystemWallClock& SystemSource() {
    static const SystemWallClock source;
    return source;
}

std::atomic<const WallClockSource*>& Installed() {
    // The pointer does not own its source. It starts non-null, and guards store only addresses of
    // existing sources.
    static std::atomic<const WallClockSource*> installed{&SystemSource()};
    return installed;
}

}  // namespace

DateTime WallClock::NowLocal() { return Current().NowLocal(); }
DateTime WallClock::NowUtc() { return Current().NowUtc(); }
const WallClockSource& WallClock::Current() { return *Installed().load(); }
const WallClockSource& WallClock::System() { return SystemSource(); }

ScopedWallClock::ScopedWallClock(const WallClockSource& source) : previous_(Installed().exchange(&source)) {}
// Restores unconditionally, so nested guards must end in reverse order of creation.
ScopedWallClock::~ScopedWallClock() { Installed().store(previous_); }

}  // namespace engine
