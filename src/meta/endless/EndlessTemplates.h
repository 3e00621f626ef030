#pragma once
// The endless overlay's object template: the overlay "EndlessShow" with the two flowers
// ("FlowerLeft", "FlowerRight", animations "start", "idle", "hit" and "end") and the bean
// markers "LeftBulletPos" and "RightBulletPos". Nothing in it takes a touch.

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildEndlessWindow(engine::GameObject& root);

}  // namespace bloomhold
