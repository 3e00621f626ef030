#pragma once
// The per-object text binder of the two-language table: lists of text widgets with the
// table key each would show, filled on the object template. It is kept as designed and does
// nothing: every visible text is fixed in the templates, and its step before the first frame
// is empty (LanguageTable::GetText is the lookup it would use).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace bloomhold {

// A plain UI text and its table key.
struct TextData {
    engine::Ref<engine::Text> text;
    std::string str;
};

// A rich-text label (the engine's Text keeps rich-text tags) and its table key.
struct ArtTextData {
    engine::Ref<engine::Text> textPro;
    std::string str;
};

class LanguageUtil final : public engine::Component {
public:
    std::vector<TextData> NormalTexts;
    std::vector<ArtTextData> ArtTexts;

    void Start() override {}
};

}  // namespace bloomhold
