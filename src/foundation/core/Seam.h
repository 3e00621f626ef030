#pragma once
// Seam<I>: the one answerer of a question a lower library asks a higher one. The interface I
// lives in the lower library; a component of the higher one implements it and its scene
// builder installs it. Like engine::Ref, the seam reads as empty from the moment that
// component is destroyed, so a caller never reaches a dead answerer; an empty seam is the
// caller's "nobody answers" case. Main thread only.

#include <concepts>
#include <memory>

#include "engine/core/Ref.h"

namespace bloomhold {

template <class I>
class Seam {
public:
    // The answerer from now on (it replaces the one installed before).
    template <class C>
        requires std::derived_from<C, I> && std::derived_from<C, engine::Tracked>
    void Install(C& answerer) {
        life_ = answerer.LivenessToken();
        answerer_ = &answerer;
    }
    void Uninstall() {
        life_.reset();
        answerer_ = nullptr;
    }

    // The installed answerer while it lives, else nullptr.
    I* Get() const { return (life_ && life_->alive) ? answerer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // The answerer; an empty seam throws engine::MissingObjectError (never undefined behaviour).
    I* operator->() const {
        I* answerer = Get();
        if (answerer == nullptr) throw engine::MissingObjectError("nobody answers this seam");
        return answerer;
    }

private:
    std::shared_ptr<const engine::detail::Liveness> life_;
    I* answerer_ = nullptr;
};

}  // namespace bloomhold
