/*
 * Writes a row's two texts, skipping one whose reference is empty, and moves the row last even
 * then.
 */
#include "UIFrameWork/widgets/StateItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace bloomhold {

void StateItem::RefreshDisplay(const std::string& name, const std::string& content) {
    if (engine::Text* text = refs_.nameTxt.Get()) text->SetText(name);
    if (engine::Text* text = refs_.contentTxt.Get()) text->SetText(content);
    gameObject().SetAsLastSibling();
}

}  // namespace bloomhold
