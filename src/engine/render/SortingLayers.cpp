/*
 * Keeps one process-wide list of layer names in which a name's position is its rank. Define swaps
 * the whole list, so ranks obtained earlier may no longer match.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

// For example, {"Back", "Front"} becomes Default 0, Back 1, Front 2, while {"Back", "Default"}
// keeps Back at 0.
void SortingLayers::Define(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    Layers() = std::move(backToFront);
}

int SortingLayers::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // This second search succeeds because both the initial list and Define guarantee a "Default"
    // entry.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace engine
