#include "foundation/core/CachedComponent.h"

namespace bloomhold {

engine::RectTransform* CachedComponent::rectTransform() const {
    if (rectTransform_ == nullptr) rectTransform_ = gameObject().rectTransform();
    return rectTransform_;
}

}  // namespace bloomhold
