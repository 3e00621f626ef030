#pragma once
// Magazine: where picked beans are sucked in. Load(bean) flies the bean to the clip (start
// speed -100, so it first recoils away for a moment, then accelerates by 2000 towards it); on
// arrival the gun queues it (or drops a replacement when it cannot shoot) and the suction
// animation plays (trigger "play"). The clip's position is taken before the first frame.
// The single instance of its type; its scene parts are given at construction.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/core/SingletonComponent.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bloomhold {

class Bullet;
class Dropable;

struct MagazineRefs {
    engine::Ref<engine::GameObject> magazineClipTr;
    engine::Ref<engine::Animator> suctionAni;
    float speed = -100.0f;
    float accletion = 2000.0f;
};

class Magazine : public SingletonComponent<Magazine> {
public:
    Magazine() = default;
    explicit Magazine(MagazineRefs refs) : refs_(std::move(refs)) {}

    void Load(Bullet& bean);
    engine::Vec2 ClipPosition() const { return clipPosition_; }
    const MagazineRefs& Refs() const { return refs_; }

protected:
    void Start() override;

private:
    void FlyToClip(Bullet& bean);
    void OnBeanArrived(Dropable& bean);
    void PlaySuction();

    MagazineRefs refs_;
    engine::Vec2 clipPosition_{};
};

}  // namespace bloomhold
