#pragma once
// Named sorting layers, drawn in the order they are defined ("Default" is always there, first
// unless defined elsewhere). Renderers and canvases sort by layer, then by their sorting
// order, then (UI) by hierarchy. An unknown name counts as "Default".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the layer list, back to front; "Default" is added at the front when missing.
    static void Define(std::vector<std::string> backToFront);
    // The drawing rank of a layer (higher is drawn later, on top).
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
