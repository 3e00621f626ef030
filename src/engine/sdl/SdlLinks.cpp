/*
 * Has the engine open links through SDL_OpenURL; a failure is logged as a warning with SDL's
 * reason and reported as false.
 */
#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/native/SystemLinks.h"
#include "engine/sdl/Desktop.h"

namespace engine::sdl {

void InstallDesktopLinks(Engine& engine) {
    SystemLinks::Install(engine).SetOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        Log::Warning(std::string("the system could not open the link: ") + SDL_GetError(), "SystemLinks");
        return false;
    });
}

}  // namespace engine::sdl
