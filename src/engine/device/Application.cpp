/*
 * Reports on the program and its machine, and carries requests to quit or change the display.
 * System builds a fresh report from uname, /proc and the thread library, putting "unknown" or 0
 * where a reading fails. Display changes go straight through the installed switch, while a quit
 * request waits as a flag until EndFrame delivers it.
 */
#include "engine/device/Application.h"

#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The value after "key:" on the first line of a /proc file that starts with `key`.
std::string ProcField(const char* file, std::string_view key) {
    // A file that cannot be opened fails the first getline, so it gives the same empty result as a
    // missing key.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key)) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        auto value = line.substr(colon + 1);
        // For a blank value the search returns npos, and erasing that many characters leaves an
        // empty string.
        value.erase(0, value.find_first_not_of(" \t"));
        return value;
    }
    return {};
}

}  // namespace

Application& Application::Of(Engine& engine) {
    if (auto* s = engine.GetService<Application>()) return *s;
    return engine.AddService<Application>();
}

// Unlike Of, this adds nothing: it is null without a current engine or before the service exists.
Application* Application::CurrentOrNull() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<Application>() : nullptr;
}

std::string Application::ProductName() { return "Bloomhold"; }
std::string Application::Version() { return "0.1.0"; }
std::string Application::CompanyName() { return "Bloomhold"; }
std::string Application::EngineVersion() { return "Bloomhold engine 0.1.0"; }

SystemReport Application::System() {
    SystemReport r;
    utsname u{};
    if (uname(&u) == 0) {
        r.operatingSystem = std::string(u.sysname) + " " + u.release;
        r.deviceModel = u.machine;
    } else {
        r.operatingSystem = "unknown";
        r.deviceModel = "unknown";
    }
    const std::string kb = ProcField("/proc/meminfo", "MemTotal");
    try {
        // For "16384000 kB" stoll stops at the space and the division gives 16000; text without
        // leading digits throws and ends as 0.
        r.systemMemoryMb = kb.empty() ? 0 : static_cast<int>(std::stoll(kb) / 1024);
    } catch (const std::exception&) {
        r.systemMemoryMb = 0;
    }
    r.processorType = ProcField("/proc/cpuinfo", "model name");
    if (r.processorType.empty()) r.processorType = "unknown";
    r.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    // The machine's own name (its host name) can tell whose it is: it is not read.
    r.deviceName = r.deviceModel + " desktop";
    r.deviceType = "Desktop";
    return r;
}

void Application::InstallFullScreenSwitch(FullScreenSwitch fn, bool fullScreenNow) {
    fullScreenSwitch_ = std::move(fn);
    fullScreen_ = fullScreenNow;
}

bool Application::SetResolution(int width, int height, bool fullScreen) {
    // Calling an empty std::function would throw.
    if (!fullScreenSwitch_) return false;
    fullScreenSwitch_(width, height, fullScreen);
    fullScreen_ = fullScreen;
    return true;
}

void Application::SetQualityLevel(int level) {
    // With six names, 9 becomes 5 and -2 becomes 0.
    quality_ = std::clamp(level, 0, static_cast<int>(qualityNames_.size()) - 1);
}

void Application::EndFrame() {
    if (quitAsked_) Engine::Current().DeliverQuit();
}

}  // namespace engine
