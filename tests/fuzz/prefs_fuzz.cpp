// The typed preference parsers: any text given to SetFromString is stored or rejected with a
// PrefFormatError, an accepted value reads back through its own text unchanged, any text found
// in the store under a typed key is read (as its value or the default) without throwing, and
// the number texts of the debug panel round-trip.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/prefs/DictionaryPref.h"
#include "foundation/prefs/ListPref.h"
#include "foundation/prefs/PrefText.h"
#include "foundation/prefs/ScalarPrefs.h"

namespace {

void Expect(bool ok) {
    if (!ok) std::abort();
}

template <typename Pref, typename... Default>
void RoundTrip(const std::string& text, Default... defaults) {
    engine::PreferenceStore& store = engine::Prefs::Current();
    Pref first("Fuzz.First", defaults...);
    bool accepted = true;
    try {
        first.SetFromString(text);
    } catch (const bloomhold::PrefFormatError&) {
        accepted = false;
    }
    if (accepted) {
        const std::string shown = first.ToString();
        Pref second("Fuzz.Second", defaults...);
        second.SetFromString(shown);  // its own text must be accepted
        Expect(second.ToString() == shown);
    }
    // Whatever a damaged or foreign store holds under the key is read without throwing.
    store.SetString("Fuzz.Stored", text);
    Pref stored("Fuzz.Stored", defaults...);
    (void)stored.GetValue();
    (void)stored.ToString();
    store.DeleteAll();
}

void NumberTexts(const std::string& text) {
    using namespace bloomhold::preftext;
    if (const auto f = ParseFloat(text)) {
        const auto back = ParseFloat(FloatText(*f));
        Expect(back.has_value());
        if (std::isnan(*f)) {
            Expect(std::isnan(*back));
        } else {
            Expect(std::memcmp(&*f, &*back, sizeof(float)) == 0 || (*f == 0 && *back == 0));
        }
    }
    if (const auto i = ParseInt32(text)) Expect(ParseInt32(std::to_string(*i)) == i);
    if (const auto l = ParseInt64(text)) Expect(ParseInt64(std::to_string(*l)) == l);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t form = in.Byte();
    const std::string text(in.Rest());
    engine::ScopedMemoryPrefs prefs;
    NumberTexts(text);
    switch (form % 8) {
        case 0: RoundTrip<bloomhold::IntPref>(text, 1); break;
        case 1: RoundTrip<bloomhold::BoolPref>(text, false); break;
        case 2: RoundTrip<bloomhold::LongPref>(text, std::int64_t{0}); break;
        case 3: RoundTrip<bloomhold::FloatPref>(text, 0.f); break;
        case 4: RoundTrip<bloomhold::StringPref>(text, std::string("0")); break;
        case 5: RoundTrip<bloomhold::DateTimePref>(text); break;
        case 6: RoundTrip<bloomhold::ListPref<std::int32_t>>(text); break;
        default: RoundTrip<bloomhold::DictionaryPref<std::int32_t, std::int32_t>>(text); break;
    }
    return 0;
}
