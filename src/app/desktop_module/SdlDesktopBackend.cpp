// The desktop backend on engine_sdl, as the program reaches it: compiled into the desktop
// module and, for programs that link the backend in, into the library app_desktop.

#include "app/desktop/DesktopBackend.h"
#include "engine/core/Engine.h"
#include "engine/sdl/Screenshot.h"

namespace bloomhold {

namespace {

// Owns the SDL desktop, so destroying this object through the DesktopWindow interface destroys the
// desktop with it.
class SdlWindow final : public DesktopWindow {
public:
    explicit SdlWindow(std::unique_ptr<engine::sdl::Desktop> desktop) : desktop_(std::move(desktop)) {}
    bool RunFrame() override { return desktop_->RunFrame(); }

private:
    std::unique_ptr<engine::sdl::Desktop> desktop_;
};

// A view onto a screenshot service that the engine owns. Each getter asks the service afresh, so a
// caller can keep polling Taken() on the same handle, and dropping the handle leaves the service
// in place.
class SdlScreenshot final : public DesktopScreenshot {
public:
    explicit SdlScreenshot(const engine::sdl::ScreenshotAt& shot) : shot_(&shot) {}
    bool Taken() const override { return shot_->Taken(); }
    bool Succeeded() const override { return shot_->Succeeded(); }
    const std::string& Error() const override { return shot_->Error(); }
    const std::filesystem::path& File() const override { return shot_->File(); }
    const engine::sdl::DrawCounts& Counts() const override { return shot_->Counts(); }

private:
    const engine::sdl::ScreenshotAt* shot_;
};

class SdlDesktopBackend final : public DesktopBackend {
public:
    std::unique_ptr<DesktopWindow> OpenWindow(engine::Engine& engine, const engine::sdl::DesktopOptions& options,
                                              std::string* whyNot) const override {
        // Open receives whyNot directly, so on failure there is no message to add here, just the
        // null to pass on.
        auto desktop = engine::sdl::Desktop::Open(engine, options, whyNot);
        if (!desktop) return nullptr;
        return std::make_unique<SdlWindow>(std::move(desktop));
    }
    bool InstallAudio(engine::Engine& engine, std::string* whyNot) const override {
        return engine::sdl::InstallDesktopAudio(engine, whyNot);
    }
    void InstallLinks(engine::Engine& engine) const override { engine::sdl::InstallDesktopLinks(engine); }
    std::unique_ptr<DesktopScreenshot> AddScreenshot(engine::Engine& engine, const std::filesystem::path& file,
                                                     double gameSeconds, int width, int height) const override {
        // AddService gives back a reference to the service held by the engine, and the handle
        // keeps just its address. Width and height go through unchanged, including a 0 that stands
        // for the screen's size.
        return std::make_unique<SdlScreenshot>(engine.AddService<engine::sdl::ScreenshotAt>(file, gameSeconds, width, height));
    }
};

}  // namespace

const DesktopBackend& LinkedDesktopBackend() {
    // Built on the first call and shared by every later one. The backend has no fields of its own,
    // so one const object can serve any number of engines.
    static const SdlDesktopBackend backend;
    return backend;
}

}  // namespace bloomhold
