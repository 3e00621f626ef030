#pragma once
// A Dbg profiling sample for the length of a scope ("Enemy:SubDamage"). Samples cost nothing
// while profiling is off, which the game controller sets before the first frame.

#include <string_view>

#include "foundation/log/Dbg.h"

namespace bloomhold {

class ProfileScope {
public:
    explicit ProfileScope(std::string_view name) : open_(Dbg::EnableProfile()) {
        if (open_) Dbg::BeginSample(name);
    }
    ~ProfileScope() {
        if (!open_) return;
        try {
            Dbg::ProfileEnd();
        } catch (...) {  // the sample stack was reset under us; nothing to close
        }
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    bool open_;
};

}  // namespace bloomhold
