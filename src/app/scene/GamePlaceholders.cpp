/*
 * Chooses a placeholder look for an object by guessing its kind from its components, names and
 * tags. KindOf goes from the nearest evidence outwards and asks KindOfName about each text, which
 * searches the keyword table; LookOfKind then turns the kind into a shape and colours. FrameArtOf
 * works apart from this and picks frame art from an image's component and name.
 * PlaceholderKind::Other doubles as the answer for no evidence, which sends the search on to the
 * next text.
 */
#include "app/scene/GamePlaceholders.h"

#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace bloomhold {
namespace {

using engine::Color;
using engine::PlaceholderLook;
using engine::PlaceholderShape;

// One table entry. With ownOnly set, the word counts for an object's own name, tag or sprite but
// not for an ancestor's, so the children of a "GardenLayer" don't all turn into fields.
struct Keyword {
    std::string_view word;  // lower case
    PlaceholderKind kind;
    bool ownOnly = false;
};

// Checked in this order, so "EnemyDie" is a zombie's effect and "DropBox" a box.
constexpr std::array kKeywords{
    Keyword{"shadow", PlaceholderKind::Shadow},
    Keyword{"enemydie", PlaceholderKind::Effect},
    Keyword{"bossdie", PlaceholderKind::Effect},
    Keyword{"died", PlaceholderKind::Effect},
    Keyword{"eff", PlaceholderKind::Effect},
    Keyword{"overlay", PlaceholderKind::Effect},
    Keyword{"curtain", PlaceholderKind::Effect},
    Keyword{"zombie", PlaceholderKind::Zombie},
    Keyword{"enemy", PlaceholderKind::Zombie},
    Keyword{"boss", PlaceholderKind::Zombie},
    Keyword{"btn", PlaceholderKind::Button},
    Keyword{"button", PlaceholderKind::Button},
    Keyword{"hero", PlaceholderKind::Hero},
    Keyword{"player", PlaceholderKind::Hero},
    Keyword{"gun", PlaceholderKind::Hero},
    Keyword{"coin", PlaceholderKind::Coin},
    Keyword{"diamond", PlaceholderKind::Coin},
    Keyword{"star", PlaceholderKind::Coin},
    Keyword{"box", PlaceholderKind::Box},
    Keyword{"cage", PlaceholderKind::Box},
    Keyword{"chest", PlaceholderKind::Box},
    Keyword{"gift", PlaceholderKind::Box},
    Keyword{"bean", PlaceholderKind::Bean},
    Keyword{"bullet", PlaceholderKind::Bean},
    Keyword{"shot", PlaceholderKind::Bean},
    Keyword{"pet", PlaceholderKind::Pet},
    Keyword{"background", PlaceholderKind::Field, true},
    Keyword{"field", PlaceholderKind::Field, true},
    Keyword{"garden", PlaceholderKind::Field, true},
};

// How far up the names still speak for an object: a zombie's "Figure" sits two levels below
// "Enemy01"; further up are screens and layers that say nothing about one picture.
constexpr int kAncestorLevels = 2;

// The cast matters because tolower is undefined for the negative values a plain char can have.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Whether `word` (lower case) starts at `at` in `name`, case aside.
bool WordAt(std::string_view name, std::size_t at, std::string_view word) {
    if (at + word.size() > name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(name[at + i]) != word[i]) return false;
    return true;
}

// Whether `word` appears in `name`; "star" does not count inside "start" or "restart".
bool Mentions(std::string_view name, std::string_view word) {
    // Adding on the left avoids a subtraction that would wrap round when the word is longer than
    // the name.
    for (std::size_t at = 0; at + word.size() <= name.size(); ++at) {
        if (!WordAt(name, at, word)) continue;
        const std::size_t after = at + word.size();
        // Goes on searching instead of giving up, so "StartStar" still counts through its second
        // half.
        if (word == "star" && after < name.size() && Lower(name[after]) == 't') continue;
        return true;
    }
    return false;
}

// Background sprites are called "bg01", "bg02", ...: "bg" followed by a digit, or alone.
bool IsBackgroundSpriteName(std::string_view name) {
    // An underscore is accepted as well: "bg_sky" and "BG01" match, "bgm" does not. The size test
    // guards the look at the third character.
    return name.size() >= 2 && WordAt(name, 0, "bg") &&
           (name.size() == 2 || std::isdigit(static_cast<unsigned char>(name[2])) || name[2] == '_');
}

// Unlike WordAt this minds the case: "TopPanel" ends with "Panel", "toppanel" does not.
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// The table's order decides, not the place in the name: "EnemyShadow" is a shadow because that
// entry comes first. A text that is just "untagged", in any case, tells nothing and gives Other.
PlaceholderKind KindOfName(std::string_view name, bool ownName) {
    if (name.empty() || (name.size() == 8 && WordAt(name, 0, "untagged"))) return PlaceholderKind::Other;
    for (const Keyword& k : kKeywords) {
        if (k.ownOnly && !ownName) continue;
        if (Mentions(name, k.word)) return k.kind;
    }
    // Tried after the table, so "bg_coin" is a coin and not a field.
    if (ownName && IsBackgroundSpriteName(name)) return PlaceholderKind::Field;
    return PlaceholderKind::Other;
}

// Returns at the first evidence found: a Button component, the object's own name, its tag, then
// the parent and grandparent in the same way, and the sprite's name last. A "Figure" under "Body"
// under "Enemy01" finds nothing at the first two and becomes a zombie at the third.
PlaceholderKind KindOf(const engine::GameObject& object, std::string_view spriteName) {
    if (object.GetComponent<engine::Button>() != nullptr) return PlaceholderKind::Button;
    for (std::string_view own : {std::string_view(object.Name()), std::string_view(object.Tag())})
        if (PlaceholderKind k = KindOfName(own, true); k != PlaceholderKind::Other) return k;
    const engine::GameObject* o = object.Parent();
    for (int level = 0; level < kAncestorLevels && o != nullptr; ++level, o = o->Parent()) {
        if (o->GetComponent<engine::Button>() != nullptr) return PlaceholderKind::Button;
        for (std::string_view name : {std::string_view(o->Name()), std::string_view(o->Tag())})
            if (PlaceholderKind k = KindOfName(name, false); k != PlaceholderKind::Other) return k;
    }
    // Passed as an own name, so a sprite called "bg01" or "garden" can still make the object a
    // field.
    return KindOfName(spriteName, true);
}

const PlaceholderLook& LookOfKind(PlaceholderKind kind) {
    // The kind's number is the index, so the rows must stay in the order of the PlaceholderKind
    // values, and a new kind needs its row at the same place. The array is built once and lives
    // until the program ends, which keeps the returned reference valid.
    static const std::array<PlaceholderLook, 11> looks{{
        /* Field  */ {PlaceholderShape::Rect, Color::FromRgba32(0x5E9E48FF), Color::FromRgba32(0x3F7430FF), true},
        /* Zombie */ {PlaceholderShape::RoundedRect, Color::FromRgba32(0x8A56C8FF), Color::FromRgba32(0x3B1F5EFF), true},
        /* Hero   */ {PlaceholderShape::Ellipse, Color::FromRgba32(0xF57C1FFF), Color::FromRgba32(0x7A3300FF), true},
        /* Bean   */ {PlaceholderShape::Circle, Color::FromRgba32(0xC8F03CFF), Color::FromRgba32(0x2E4A00FF), false},
        /* Coin   */ {PlaceholderShape::Circle, Color::FromRgba32(0xFFD23FFF), Color::FromRgba32(0x8A6400FF), false},
        /* Box    */ {PlaceholderShape::CrossedRect, Color::FromRgba32(0x9C6B43FF), Color::FromRgba32(0x4A2E14FF), true},
        /* Pet    */ {PlaceholderShape::Diamond, Color::FromRgba32(0xEC4F8CFF), Color::FromRgba32(0x6E1439FF), true},
        /* Button */ {PlaceholderShape::RoundedRect, Color::FromRgba32(0x2F80EDFF), Color::FromRgba32(0x0B3A78FF), true},
        /* Shadow */ {PlaceholderShape::Ellipse, Color(0.0f, 0.0f, 0.0f, 0.35f), Color::Clear(), false},
        /* Effect */ {PlaceholderShape::Ellipse, Color(1.0f, 1.0f, 1.0f, 0.45f), Color::Clear(), false},
        /* Other  */ {PlaceholderShape::Rect, Color(0.55f, 0.58f, 0.62f, 0.85f), Color::FromRgba32(0x2B2E33FF), true},
    }};
    return looks[static_cast<std::size_t>(kind)];
}

const char* ToString(PlaceholderKind kind) {
    // There is no default case, so a compiler can warn when a new kind lacks its name; the return
    // after the switch serves values outside the enumeration.
    switch (kind) {
        case PlaceholderKind::Field: return "field";
        case PlaceholderKind::Zombie: return "zombie";
        case PlaceholderKind::Hero: return "hero";
        case PlaceholderKind::Bean: return "bean";
        case PlaceholderKind::Coin: return "coin";
        case PlaceholderKind::Box: return "box";
        case PlaceholderKind::Pet: return "pet";
        case PlaceholderKind::Button: return "button";
        case PlaceholderKind::Shadow: return "shadow";
        case PlaceholderKind::Effect: return "effect";
        case PlaceholderKind::Other: return "other";
    }
    return "other";
}

engine::PlaceholderLook GamePlaceholders::LookOf(const engine::GameObject& object, std::string_view spriteName) const {
    return LookOfKind(KindOf(object, spriteName));
}

// The Selectable test comes first, so a selectable object named "ShopPanel" gets the button art
// and not the panel's. An empty result means that no frame art was chosen. The views point at
// string literals and so outlive the call.
std::string_view GamePlaceholders::FrameArtOf(const engine::Image& image) const {
    const engine::GameObject& object = image.gameObject();
    const std::string& name = object.Name();
    if (object.GetComponent<engine::Selectable>() != nullptr) return name == "BtnClose" ? "ui_close" : "ui_button";
    if (name == "Panel" || EndsWith(name, "Panel") || EndsWith(name, "Frame") || EndsWith(name, "Board")) return "ui_panel";
    return {};
}

void InstallGamePlaceholders(engine::Engine& engine) {
    // A guide that is already registered stays in place, so one installed earlier takes precedence
    // over this one.
    if (engine.GetService<engine::PlaceholderGuide>() == nullptr) engine.AddService<GamePlaceholders>();
}

}  // namespace bloomhold
