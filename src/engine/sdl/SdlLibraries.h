#pragma once
// SDL, SDL2_ttf and SDL2_image set up once for as long as anything of the desktop backend
// needs them (internal). Each user holds a token; the libraries shut down with the last one.
// Video and audio are opened separately by the window and the mixer, only when asked for.

#include <memory>
#include <string>

namespace engine::sdl {

class SdlLibraries {
    struct Key {};

public:
    explicit SdlLibraries(Key) {}
    // A token keeping the libraries up, or nullptr with `error` set when they cannot start.
    static std::shared_ptr<SdlLibraries> Acquire(std::string* error = nullptr);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace engine::sdl
