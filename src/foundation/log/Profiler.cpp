/*
 * Keeps the open samples on a stack that BeginSample pushes to and ProfileEnd pops from. Each of
 * the two reads EnableProfile at its own call, so the flag must not change between a pair, or
 * pushes and pops no longer match.
 */
#include "foundation/log/Profiler.h"

#include <stdexcept>
#include <vector>

#include "engine/time/WallClock.h"
#include "foundation/log/Dbg.h"

namespace bloomhold::CoreUtils {
namespace {

// The open samples, innermost last.
std::vector<Profiler>& Samples() {
    static std::vector<Profiler> samples;
    return samples;
}

}  // namespace

void Profiler::Start() {
    // Remembered per sample, so End never measures from a start time that was not set.
    enableLog_ = Dbg::EnableProfileLog();
    if (enableLog_) startTime_ = engine::WallClock::NowLocal();
}

void Profiler::End() {
    if (!enableLog_) return;
    const double elapsed = (engine::WallClock::NowLocal() - startTime_).count();
    ReportElapsed(name_, elapsed);
}

void Profiler::BeginSample(std::string_view name) {
    if (!Dbg::EnableProfile()) return;
    Profiler sample{std::string(name)};
    sample.Start();
    Samples().push_back(std::move(sample));
}

void Profiler::ProfileEnd() {
    if (!Dbg::EnableProfile()) return;
    if (Samples().empty()) throw std::logic_error("Profiler.ProfileEnd: no open sample (stack empty)");
    // Taken off the stack before End runs, so the stack is already up to date while the warning is
    // written.
    Profiler sample = std::move(Samples().back());
    Samples().pop_back();
    sample.End();
}

std::size_t Profiler::OpenSamples() { return Samples().size(); }

void Profiler::ReportElapsed(std::string_view name, double elapsedMilliseconds) {
    if (elapsedMilliseconds < kSlowMilliseconds) return;
    Dbg::LogWarning("Profile::profile(): '" + std::string(name) + "' took " + ToLogText(elapsedMilliseconds) + " ms");
}

}  // namespace bloomhold::CoreUtils
