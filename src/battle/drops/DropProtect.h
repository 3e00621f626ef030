#pragma once
// DropProtect: the guard on every drop's object. Each time the object is enabled (so each
// time a pool hands the drop out) the body gets continuous collision detection for one second
// of real time, so a freshly thrown drop cannot pass through the field's walls, and then
// discrete detection again. Every frame a drop that has fallen below height -10 is handed back
// to its spawner (so it stops counting towards the field's caps); a drop no spawner holds is
// only hidden by its own Release. A picked drop is on its way, not lost: a bean's recoil
// before its flight to the magazine may dip below that height.
// Messages: "do not have Rigidbody2D error" (nothing is guarded) and "do not have Dropbable
// error" (the height check has nothing to release).

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "foundation/core/CachedComponent.h"

namespace engine {
class Rigidbody2D;
}

namespace bloomhold {

class Dropable;

class DropProtect : public CachedComponent {
public:
    static constexpr float kLostHeight = -10.0f;
    static constexpr float kProtectSeconds = 1.0f;

    float SecondsLeft() const { return secondsLeft_; }

protected:
    void OnEnable() override { StartChange(); }
    void Update() override;

private:
    void StartChange();
    engine::Routine ProtectRoutine();

    engine::Ref<engine::Rigidbody2D> rigidbody_;
    engine::Ref<Dropable> dropable_;
    float secondsLeft_ = 0.0f;
};

}  // namespace bloomhold
