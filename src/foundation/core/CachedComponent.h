#pragma once
// CachedComponent: the base of nearly every game component. It looks its sibling components up
// on first use and keeps them: an accessor returns the cached one while it is alive, and looks
// again (possibly finding nothing) when the cache is empty or its component was destroyed.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class Image;
}  // namespace engine

namespace bloomhold {

class CachedComponent : public engine::Component {
public:
    // The rectangle placement node of UI objects, or nullptr on an object without one.
    engine::RectTransform* rectTransform() const;
    engine::Animator* animator() const;
    engine::Image* image() const;
    engine::Camera* camera() const;
    engine::Canvas* canvas() const;

protected:
    // The sibling component of type C, kept in `cache` while it lives.
    template <class C>
    C* CachedSibling(engine::Ref<C>& cache) const {
        if (C* alive = cache.Get()) return alive;
        cache = GetComponent<C>();
        return cache.Get();
    }

private:
    mutable engine::RectTransform* rectTransform_ = nullptr;  // lives as long as the object
    mutable engine::Ref<engine::Animator> animator_;
    mutable engine::Ref<engine::Image> image_;
    mutable engine::Ref<engine::Camera> camera_;
    mutable engine::Ref<engine::Canvas> canvas_;
};

}  // namespace bloomhold
