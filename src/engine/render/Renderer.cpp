/*
 * Looks up the layer's rank by name at each call, so a later SortingLayers::Define also reaches
 * existing renderers.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayers.h"

namespace engine {

int Renderer::SortingLayerValue() const { return SortingLayers::ValueOf(sortingLayer_); }

Bounds Renderer::WorldBounds() const { return {transform().Position(), {}}; }

}  // namespace engine
