/*
 * Chooses a shape and colours for something without a picture. KindOf tries the names around an
 * object one after another, passing each to KindOfName, which matches it against kKeywords; the
 * first answer other than Other ends the search. StyleOf then turns the kind into a look. The
 * results depend on order: that of the names tried, of the keywords, and of the style rows, which
 * follow the enum.
 */
#include "engine/sdl/Placeholder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine::sdl {
namespace {

// A word to look for, written in lower case because names are lowered before the search. With
// ownOnly set, the word is passed over when the name is an ancestor's.
struct Keyword {
    std::string_view word;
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

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Background sprites are called "bg01", "bg02", ...: "bg" followed by a digit, or alone.
bool IsBackgroundSpriteName(const std::string& lower) {
    // An underscore after "bg" counts too, so "bg", "bg01" and "bg_sky" match while "bgm" does
    // not. The size tests come first so that short names are not read past their end.
    return lower.size() >= 2 && lower.compare(0, 2, "bg") == 0 &&
           (lower.size() == 2 || std::isdigit(static_cast<unsigned char>(lower[2])) || lower[2] == '_');
}

// Whether `word` appears in `lower`; "star" does not count inside "start" or "restart".
bool Mentions(const std::string& lower, std::string_view word) {
    // The search goes on after a rejected hit: "restart_star" drops the "star" at 2, since a "t"
    // follows it, and accepts the one at 8.
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if (word == "star" && after < lower.size() && lower[after] == 't') continue;
        return true;
    }
    return false;
}

}  // namespace

PlaceholderKind KindOfName(std::string_view name, bool ownName) {
    const std::string lower = Lower(name);
    if (lower.empty() || lower == "untagged") return PlaceholderKind::Other;
    // Table order decides, not the place in the name: "BossShadow" is a Shadow because "shadow" is
    // listed before "boss".
    for (const Keyword& k : kKeywords) {
        if (k.ownOnly && !ownName) continue;
        if (Mentions(lower, k.word)) return k.kind;
    }
    // Reached only when no keyword matched, so "bg_coin" is a Coin and not a Field.
    if (ownName && IsBackgroundSpriteName(lower)) return PlaceholderKind::Field;
    return PlaceholderKind::Other;
}

PlaceholderKind KindOf(const GameObject& object, std::string_view spriteName) {
    // The component outranks every name: an object called "CoinOffer" that has a Button is drawn
    // as a Button.
    if (object.GetComponent<Button>() != nullptr) return PlaceholderKind::Button;
    for (std::string_view own : {std::string_view(object.Name()), std::string_view(object.Tag())})
        if (PlaceholderKind k = KindOfName(own, true); k != PlaceholderKind::Other) return k;
    const GameObject* o = object.Parent();
    // The walk ends after two parents or at the root. An "Icon" in a "Row" in a "GiftList" becomes
    // a Box if no nearer name or tag gives a kind; one level deeper, "GiftList" is no longer
    // asked. Passing false keeps an ancestor called "Garden" from turning its children into Field.
    for (int level = 0; level < kAncestorLevels && o != nullptr; ++level, o = o->Parent()) {
        if (o->GetComponent<Button>() != nullptr) return PlaceholderKind::Button;
        for (std::string_view name : {std::string_view(o->Name()), std::string_view(o->Tag())})
            if (PlaceholderKind k = KindOfName(name, false); k != PlaceholderKind::Other) return k;
    }
    // The sprite's name speaks last: "bg01" gives Field only when the object and its two nearest
    // ancestors gave no kind. An empty name ends as Other.
    return KindOfName(spriteName, true);
}

// Rows are picked by the enum's number, so they must stand in the order of PlaceholderKind, one
// for each; a new kind needs its row at the same place and a larger array. The table is static, so
// the returned reference stays valid after the call.
const PlaceholderStyle& StyleOf(PlaceholderKind kind) {
    static const std::array<PlaceholderStyle, 11> styles{{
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
    return styles[static_cast<std::size_t>(kind)];
}

const char* ToString(PlaceholderKind kind) {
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
    // Reached only for a value that is none of the enum's named kinds.
    return "other";
}

}  // namespace engine::sdl
