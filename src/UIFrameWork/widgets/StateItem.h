#pragma once
// StateItem: a two-text row of a statistics list. RefreshDisplay sets both texts and moves the
// row last among its siblings, so rows refreshed one after another stand in that order.

#include <string>

#include "engine/core/Ref.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Text;
}

namespace bloomhold {

struct StateItemRefs {
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> contentTxt;
};

class StateItem : public CachedComponent {
public:
    explicit StateItem(StateItemRefs refs = {}) : refs_(std::move(refs)) {}

    void RefreshDisplay(const std::string& name, const std::string& content);

    const StateItemRefs& Refs() const { return refs_; }

private:
    StateItemRefs refs_;
};

}  // namespace bloomhold
