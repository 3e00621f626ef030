#pragma once
// Text assets by game path. Game paths have no extension and use backslashes
// ("Jsons\MissionInfo"); they resolve below the assets root to "<root>/Jsons/MissionInfo.json"
// (then ".txt", then the bare name). No path may leave the root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextAssets {
public:
    // The root every game path resolves below. Defaults to $BLOOMHOLD_ASSETS or "assets".
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();
    // Back to the root the process started with ($BLOOMHOLD_ASSETS or "assets", read again).
    static void ResetRoot();

    // The file a game path names, or nothing when the path is empty, absolute,
    // climbs out of the root ("..") or no such file exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view gamePath);

    // The file's whole text, or nothing when it is missing or unreadable.
    static std::optional<std::string> Load(std::string_view gamePath);
};

}  // namespace engine
