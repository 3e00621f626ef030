#pragma once
// PathInfoLoader: path files by name, read once from the text asset "Jsons\<name>" and kept
// for the life of the process (paths are never reloaded).
// A path that is missing or cannot be read is logged as an error with its asset name and the
// reason, and is not kept: Load gives nullptr and asks again next time. Main thread only.

#include <string>
#include <string_view>

#include "battle/paths/PathInfo.h"

namespace bloomhold {

class PathInfoLoader {
public:
    PathInfoLoader() = delete;

    // The cached path, or the freshly read one; nullptr when it is missing or unreadable.
    // The address stays valid until ClearCache.
    static const PathMaker::PathInfo* Load(std::string_view name);

    // The asset path of a path's file: "Jsons\" + name.
    static std::string AssetPath(std::string_view name);

    static bool IsCached(std::string_view name);
    // Forgets every path (tests that switch the assets root).
    static void ClearCache();
};

}  // namespace bloomhold
