/*
 * Sends each picked bean to the clip and tells the gun when it arrives. The target is read once in
 * Start, so a clip moved later is not followed.
 */
#include "battle/beans/Magazine.h"

#include "battle/beans/Bullet.h"
#include "battle/hero/Gun.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace bloomhold {

void Magazine::Start() {
    // Without a clip object the target stays at the origin.
    if (const engine::GameObject* clip = refs_.magazineClipTr.Get()) clipPosition_ = clip->transform().Position().xy();
}

void Magazine::Load(Bullet& bean) { FlyToClip(bean); }

void Magazine::FlyToClip(Bullet& bean) {
    // Held as a Ref because the bean's flight may outlast the magazine.
    const engine::Ref<Magazine> self(this);
    bean.Fly(engine::Vec3(clipPosition_), refs_.speed, refs_.accletion, [self](Dropable& arrived) {
        if (Magazine* magazine = self.Get()) magazine->OnBeanArrived(arrived);
    });
}

void Magazine::OnBeanArrived(Dropable& bean) {
    Gun::Instance()->OnLoadedBullet(bean);
    PlaySuction();
}

void Magazine::PlaySuction() {
    if (engine::Animator* suction = refs_.suctionAni.Get()) suction->SetTrigger("play");
}

}  // namespace bloomhold
