#pragma once
// An audio clip: a named sound with its length in seconds and, optionally, the sound file a
// desktop backend decodes. Headless runs decode nothing, so lengths come from data: every
// folder of clips has a manifest "clips.json" listing them, and a clip is loaded by its game
// path ("Sounds/BGMain" or "Sounds\BGMain" → the entry "BGMain" of assets/Sounds/clips.json):
//   { "clips": [ { "name": "BGMain", "length": 48.0,        length in seconds, >= 0
//                  "file": "Sounds/BGMain.ogg" } ] }        optional, below the assets root
// Clips are shared, immutable assets handed around as AudioClipPtr; empty means "no clip".

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    std::string file;     // sound file below the assets root, may be empty

    // The clip at `gamePath`, or nullptr with an error log naming the path (manifest missing or
    // malformed, the clip not listed, a missing or bad length).
    static std::shared_ptr<const AudioClip> Load(std::string_view gamePath);
    // Finds `name` in manifest text; `manifestPath` names the manifest in errors. Errors as Load.
    static std::shared_ptr<const AudioClip> FromManifest(std::string_view manifestPath, std::string_view json,
                                                         std::string_view name);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
