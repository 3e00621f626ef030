#include "app/desktop/DesktopModule.h"

#include <dlfcn.h>

#include <system_error>

namespace bloomhold {

namespace {

struct Opened {
    const DesktopBackend* backend = nullptr;
    std::string problem;
};

// The loader's last error without the file's name in front (the message names it already).
std::string LoaderError(const std::filesystem::path& file) {
    const char* error = ::dlerror();
    std::string why = error != nullptr ? error : "unknown error";
    const std::string prefix = file.string() + ": ";
    if (why.starts_with(prefix)) why.erase(0, prefix.size());
    return why;
}

Opened Open() {
    const std::filesystem::path file = DesktopModulePath();
    if (file.empty()) return {nullptr, "cannot find the desktop backend: the program's own path (/proc/self/exe) cannot be read"};
    const std::string named = "the desktop backend " + file.string();
    // Every reference resolved now: a module that does not fit the program fails here, not
    // at its first call.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return {nullptr, "cannot open " + named + ": " + LoaderError(file)};
    }
    using Entry = const DesktopBackend* (*)(int);
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, kDesktopModuleEntry));
    if (entry == nullptr) {
        ::dlclose(handle);
        return {nullptr, named + " has no entry " + kDesktopModuleEntry + "; it is not this program's module"};
    }
    const DesktopBackend* backend = entry(kDesktopBackendVersion);
    if (backend == nullptr) {
        ::dlclose(handle);
        return {nullptr, named + " was built for another version of the program; rebuild it"};
    }
    // The handle is kept on purpose: the window, the sound and the screenshot services the
    // backend makes run its code until the process ends.
    return {backend, {}};
}

}  // namespace

std::filesystem::path DesktopModulePath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    return self.parent_path() / kDesktopModuleFile;
}

const DesktopBackend* OpenDesktopModule(std::string* whyNot) {
    static const Opened opened = Open();
    if (opened.backend == nullptr && whyNot != nullptr) *whyNot = opened.problem;
    return opened.backend;
}

}  // namespace bloomhold
