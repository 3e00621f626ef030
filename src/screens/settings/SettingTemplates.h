#pragma once
// Builders of the settings popup's and the start screen's templates.

namespace engine {
class GameObject;
}

namespace bloomhold {

void BuildSettingWindow(engine::GameObject& root);
void BuildStartWindow(engine::GameObject& root);

}  // namespace bloomhold
