#pragma once
// The drawn art: which picture file draws a sprite that names no picture of its own. One
// manifest (assets/Art/art.json, written by tools/gen_art.py) lists every drawn sprite name:
//   { "art": [ { "name": "player01", "file": "Art/Hero/player01.svg", "size": [256, 256],
//                "pivot": [0.5, 0.0], "border": [l, b, r, t] } ] }       border optional
// `size` is the picture's size in reference pixels (a 1080 x 1920 screen): a vector file is
// rasterised at it times the screen's scale. `pivot` is where the figure stands in the
// picture. `border` (pixels) marks a nine-slice frame: its corners keep their size and its
// edges and middle stretch. Several names may share one file.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ArtEntry {
    std::string name;
    std::string file;                       // below the assets root
    Vec2 size{};                            // reference pixels, > 0
    Vec2 pivot{0.5f, 0.5f};                 // fraction of the size
    std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top in reference pixels

    bool Sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class ArtIndex {
public:
    // The default manifest's game path.
    static constexpr std::string_view kManifest = "Art/art";

    // The index at `gamePath` (below the assets root); an empty index with an error log naming
    // the path when it is missing or malformed.
    static ArtIndex Load(std::string_view gamePath = kManifest);
    // Parses manifest text; throws std::runtime_error naming the bad entry.
    static ArtIndex Parse(std::string_view json);

    // The entry drawing `spriteName`, or nullptr.
    const ArtEntry* Find(std::string_view spriteName) const;
    // Every entry in manifest order (a name listed twice keeps its first entry).
    const std::vector<ArtEntry>& Entries() const { return entries_; }

private:
    std::vector<ArtEntry> entries_;
    std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace engine
