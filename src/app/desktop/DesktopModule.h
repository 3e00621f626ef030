#pragma once
// Finding and opening the desktop module: the shared object bloomhold-desktop.so in the
// running program's own folder (the build puts it beside the program). It is opened the first
// time a run asks for it and stays loaded until the process ends.

#include <filesystem>
#include <string>

#include "app/desktop/DesktopBackend.h"

namespace bloomhold {

// The module's file name, and the name of its entry:
//   extern "C" const DesktopBackend* bloomhold_desktop_backend(int version)
inline constexpr const char* kDesktopModuleFile = "bloomhold-desktop.so";
inline constexpr const char* kDesktopModuleEntry = "bloomhold_desktop_backend";

// Where the module is looked for: beside the running program (/proc/self/exe); empty when the
// program's own path cannot be read.
std::filesystem::path DesktopModulePath();

// The module's backend, opened on the first call; later calls give the same answer. nullptr
// with `whyNot` set (naming the file) when the module is missing, is not a loadable library,
// lacks the entry, or was built for another version of the program.
const DesktopBackend* OpenDesktopModule(std::string* whyNot);

}  // namespace bloomhold
