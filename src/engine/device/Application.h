#pragma once
// What the app knows about itself and the device it runs on, and the few things a developer
// may ask of it: quit, switch full screen, step the graphics quality. Headless, what cannot
// be known reads "unknown" (numbers 0) and the full-screen switch does nothing; the desktop
// backend fills in the graphics device and installs the switch.
// The device's unique identifier is never read: nothing here can show or log it.
// One per engine: Of(engine) adds it on first use.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameService.h"

namespace engine {

class Engine;

struct GraphicsInfo {
    std::string deviceName = "unknown";
    std::string deviceType = "none (headless)";
    int memoryMb = 0;
    std::string deviceId = "unknown";
    std::string vendor = "unknown";
    std::string vendorId = "unknown";
};

// The machine as the operating system reports it.
struct SystemReport {
    std::string operatingSystem;
    int systemMemoryMb = 0;
    std::string processorType;
    int processorCount = 0;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
};

class Application : public FrameService {
public:
    static Application& Of(Engine& engine);
    static Application* CurrentOrNull();

    static std::string ProductName();
    static std::string Version();
    static std::string CompanyName();
    static std::string EngineVersion();
    // Read from the operating system at each call (headless too; unknown parts say so).
    static SystemReport System();

    const GraphicsInfo& Graphics() const { return graphics_; }
    void SetGraphics(GraphicsInfo info) { graphics_ = std::move(info); }

    // The window's full-screen switch, installed by a backend with a window.
    using FullScreenSwitch = std::function<void(int width, int height, bool fullScreen)>;
    void InstallFullScreenSwitch(FullScreenSwitch fn, bool fullScreenNow);
    bool FullScreen() const { return fullScreen_; }
    // Asks for the size with full screen on or off; false (and nothing happens) without a window.
    bool SetResolution(int width, int height, bool fullScreen);

    // Graphics quality levels, lowest first; the game draws the same at each.
    const std::vector<std::string>& QualityNames() const { return qualityNames_; }
    int QualityLevel() const { return quality_; }
    // Clamped to the levels there are.
    void SetQualityLevel(int level);

    // Asks the app to quit: it quits as the app would (stores saved) at the end of this frame.
    void Quit() { quitAsked_ = true; }
    bool QuitAsked() const { return quitAsked_; }

    void EndFrame() override;

private:
    GraphicsInfo graphics_;
    FullScreenSwitch fullScreenSwitch_;
    bool fullScreen_ = false;
    std::vector<std::string> qualityNames_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int quality_ = 3;
    bool quitAsked_ = false;
};

}  // namespace engine
