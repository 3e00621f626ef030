/*
 * Finds sibling components on first request and serves the kept handle afterwards.
 */
#include "foundation/core/CachedComponent.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace bloomhold {

engine::RectTransform* CachedComponent::rectTransform() const {
    // Null doubles as the not-yet-found mark, so an object without a rectangle is asked again on
    // each call.
    if (rectTransform_ == nullptr) rectTransform_ = gameObject().rectTransform();
    return rectTransform_;
}

engine::Animator* CachedComponent::animator() const { return CachedSibling(animator_); }
engine::Image* CachedComponent::image() const { return CachedSibling(image_); }
engine::Camera* CachedComponent::camera() const { return CachedSibling(camera_); }
engine::Canvas* CachedComponent::canvas() const { return CachedSibling(canvas_); }

}  // namespace bloomhold
