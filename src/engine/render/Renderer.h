#pragma once
// Base of everything drawn in the world (sprites, masks, trails, skeleton figures): the
// sorting layer and order that decide what is drawn over what, and the per-renderer
// material values. A renderer is drawn while it is enabled and its object is active in the
// hierarchy. Headless runs draw nothing; the desktop backend walks the scene's renderers
// in SortKey order.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingLayerValue() const;  // see SortingLayers
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Drawn at all: enabled and active in the hierarchy.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // The per-renderer values, read and written in place...
    MaterialProperties& Properties() { return properties_; }
    const MaterialProperties& Properties() const { return properties_; }
    // ...or copied in and out like a property block.
    void GetPropertyBlock(MaterialProperties& out) const { out = properties_; }
    void SetPropertyBlock(const MaterialProperties& block) { properties_ = block; }

    // World-space box of what is drawn; the base has none (a point at the object's position).
    virtual Bounds WorldBounds() const;

private:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    MaterialProperties properties_;
};

}  // namespace engine
