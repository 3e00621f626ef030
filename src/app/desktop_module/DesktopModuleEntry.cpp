// The desktop module's one entry, looked up by name once the program has opened the module
// (app/desktop/DesktopModule.cpp). The engine the backend works on is the program's own: the
// module does not contain one, and its references to it are resolved from the program.

#include "app/desktop/DesktopBackend.h"
#include "app/desktop/DesktopModule.h"

extern "C" __attribute__((visibility("default"))) const bloomhold::DesktopBackend* bloomhold_desktop_backend(int version);

// The backend, or nullptr when the program was built for another version of the interface.
const bloomhold::DesktopBackend* bloomhold_desktop_backend(int version) {
    if (version != bloomhold::kDesktopBackendVersion) return nullptr;
    return &bloomhold::LinkedDesktopBackend();
}
