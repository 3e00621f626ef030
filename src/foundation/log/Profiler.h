#pragma once
// Named timing samples on one process-wide stack (last in, first out). Callers bracket a
// costly operation with Dbg::BeginSample("Class:Operation") and Dbg::ProfileEnd(); both do
// nothing unless Dbg::EnableProfile is set. A sample times itself only when
// Dbg::EnableProfileLog was set as it started (never, in this game), and then warns when it
// took 100 ms or more. Main thread only; samples must nest properly.

#include <string>
#include <string_view>
#include <utility>

#include "engine/time/DateTime.h"

namespace bloomhold::CoreUtils {

class Profiler {
public:
    static constexpr double kSlowMilliseconds = 100.0;

    explicit Profiler(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    void Start();
    void End();

    // While Dbg::EnableProfile is set: push a started sample / pop the top one and end it.
    // ProfileEnd with no open sample then throws std::logic_error.
    static void BeginSample(std::string_view name);
    static void ProfileEnd();
    static std::size_t OpenSamples();

    // The warning a sample of `elapsedMilliseconds` writes: 100 ms or more
    // "Profile::profile(): '<name>' took <ms> ms", shorter nothing.
    static void ReportElapsed(std::string_view name, double elapsedMilliseconds);

private:
    std::string name_;
    engine::DateTime startTime_;
    bool enableLog_ = false;
};

}  // namespace bloomhold::CoreUtils
