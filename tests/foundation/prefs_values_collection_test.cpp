// Stored lists and dictionaries: the exact JSON texts, insertion order, the read-change-write
// rule, and text that does not parse (stored or offered through SetFromString).

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/prefs/DictionaryPref.h"
#include "foundation/prefs/ListPref.h"

namespace {

using bloomhold::DuplicateKeyError;
using bloomhold::MissingKeyError;
using bloomhold::PrefFormatError;
using IntList = bloomhold::ListPref<std::int32_t>;
using IntDict = bloomhold::DictionaryPref<std::int32_t, std::int32_t>;

// Each test gets its own in-memory store. Expectations compare the raw stored text, because that
// exact form is what has to stay readable between runs.
class CollectionPrefs : public ::testing::Test {
protected:
    std::string Text(const char* key) const { return store.GetString(key); }

    engine::ScopedMemoryPrefs prefs;
    // Initialized from prefs, so it must stay declared after it.
    engine::PreferenceStore& store = prefs.Store();
};

TEST_F(CollectionPrefs, TheFirstReadOfAnAbsentListWritesItsDefault) {
    const IntList pets("UnlockPets", {6, 8, 9});
    EXPECT_FALSE(store.HasKey("UnlockPets"));  // construction touches nothing
    // A read is enough to write the default, even through a const object. Scalar entries differ:
    // reading an absent one stores nothing.
    EXPECT_EQ(pets.Count(), 3u);
    EXPECT_EQ(Text("UnlockPets"), R"({"values":[6,8,9]})");

    const IntList none("RatedPos");
    EXPECT_TRUE(none.GetValue().empty());
    EXPECT_EQ(Text("RatedPos"), R"({"values":[]})");
}

TEST_F(CollectionPrefs, AnEmptyStoredTextCountsAsAbsent) {
    // An existing key with empty text is treated like a missing one: the default is returned and
    // written, and the text is not handled as damaged.
    store.SetString("UnlockPets", "");
    const IntList pets("UnlockPets", {6, 8, 9});
    EXPECT_EQ(pets.GetValue(), (std::vector<std::int32_t>{6, 8, 9}));
    EXPECT_EQ(Text("UnlockPets"), R"({"values":[6,8,9]})");
}

TEST_F(CollectionPrefs, ListOperationsRewriteTheWholeText) {
    const IntList list("L");
    list.SetValue({5, 7, 5});
    // Takes out only the first match: {5, 7, 5} becomes {7, 5}, with the later 5 kept.
    list.Remove(5);
    EXPECT_EQ(Text("L"), R"({"values":[7,5]})");
    list.Add(-3);
    EXPECT_EQ(Text("L"), R"({"values":[7,5,-3]})");
    EXPECT_TRUE(list.Contains(-3));
    EXPECT_FALSE(list.Contains(4));
    EXPECT_EQ(list.GetAt(1), 5);

    // Removing an absent item still writes the list back, in the compact form.
    store.SetString("L", R"({ "values" : [ 1, 2 ] })");
    // The item is not there, yet the text changes from the spaced to the compact form. A caller
    // cannot take an unchanged list to mean that there was no write.
    list.Remove(9);
    EXPECT_EQ(Text("L"), R"({"values":[1,2]})");

    list.Clear();
    EXPECT_EQ(Text("L"), R"({"values":[]})");
}

TEST_F(CollectionPrefs, AListReadIsACopyAndTheDefaultNeverChanges) {
    const IntList list("L", {1});
    std::vector<std::int32_t> copy = list.GetValue();
    // Changing the returned vector has no effect on the store; a change has to go through Add,
    // Remove or SetValue.
    copy.push_back(2);
    EXPECT_EQ(list.Count(), 1u);
    list.Add(3);
    // Add works on a copy of the default, so the stored list is now 1, 3 while the default still
    // holds just 1.
    EXPECT_EQ(list.DefaultValue(), std::vector<std::int32_t>{1});
}

TEST_F(CollectionPrefs, ListIndexOutsideIsAnErrorThatWritesNothing) {
    const IntList list("L");
    list.SetValue({4});
    // Index 1 is one past the end of a one-item list, the nearest invalid position.
    EXPECT_THROW((void)list.GetAt(1), std::out_of_range);
    EXPECT_EQ(Text("L"), R"({"values":[4]})");
}

TEST_F(CollectionPrefs, OtherItemTypesUseTheSameShape) {
    const bloomhold::ListPref<std::string> names("Names");
    names.Add("a\"b");
    names.Add("é");
    EXPECT_EQ(Text("Names"), R"({"values":["a\"b","é"]})");
    EXPECT_EQ(names.GetAt(0), "a\"b");
}

TEST_F(CollectionPrefs, TheFirstReadOfAnAbsentDictionaryWritesItsDefault) {
    const IntDict levels("PetLevel", {{6, 70}, {8, 70}, {9, 70}});
    EXPECT_EQ(levels.Count(), 3u);
    // A dictionary is stored as two parallel lists, so the value at a position belongs to the key
    // at the same position.
    EXPECT_EQ(Text("PetLevel"), R"({"keys":[6,8,9],"values":[70,70,70]})");

    const IntDict none("SkillPos");
    EXPECT_EQ(none.Count(), 0u);
    EXPECT_EQ(Text("SkillPos"), R"({"keys":[],"values":[]})");
}

TEST_F(CollectionPrefs, DictionariesKeepInsertionOrder) {
    const IntDict dict("D");
    // The keys are deliberately unsorted, so a container that orders its keys would fail the
    // checks below.
    for (std::int32_t k : {9, 3, 7}) dict.Add(k, k * 10);
    EXPECT_EQ(Text("D"), R"({"keys":[9,3,7],"values":[90,30,70]})");
    EXPECT_EQ(dict.Values(), (std::vector<std::int32_t>{90, 30, 70}));
    std::vector<std::int32_t> keys;
    for (const auto& [k, v] : dict.GetValue()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{9, 3, 7}));

    dict.Remove(3);
    EXPECT_EQ(Text("D"), R"({"keys":[9,7],"values":[90,70]})");
}

TEST_F(CollectionPrefs, SetAtMovesTheKeyLast) {
    store.SetString("D", R"({"keys":[6,8],"values":[1,1]})");
    const IntDict dict("D");
    // Setting removes the pair and appends it again: with keys 6, 8, giving 6 the value 2 leaves
    // 8, 6. Code that shows entries in stored order will see the changed one move to the end.
    dict.SetAt(6, 2);
    EXPECT_EQ(Text("D"), R"({"keys":[8,6],"values":[1,2]})");
    dict.SetAt(5, 0);  // an absent key is simply added
    EXPECT_EQ(Text("D"), R"({"keys":[8,6,5],"values":[1,2,0]})");
}

TEST_F(CollectionPrefs, DictionaryErrorsWriteNothing) {
    const IntDict dict("D");
    dict.Add(1, 10);
    const std::string before = Text("D");
    // Add refuses an existing key and keeps its old value; SetAt is the call that replaces one.
    EXPECT_THROW(dict.Add(1, 11), DuplicateKeyError);
    EXPECT_THROW((void)dict.GetAt(2), MissingKeyError);
    EXPECT_EQ(Text("D"), before);
    EXPECT_TRUE(dict.ContainsKey(1));
    EXPECT_TRUE(dict.ContainsValue(10));
    // The number 1 is present as a key only, so this shows that the search looks at values and not
    // at keys.
    EXPECT_FALSE(dict.ContainsValue(1));
    dict.Clear();
    EXPECT_EQ(Text("D"), R"({"keys":[],"values":[]})");
}

TEST_F(CollectionPrefs, ReadingPairsKeysWithValuesUpToTheShorterList) {
    const IntDict dict("D");
    // Key 3 has no partner and is dropped, leaving the pairs 1-10 and 2-20. Unequal lengths are
    // not an error.
    store.SetString("D", R"({"keys":[1,2,3],"values":[10,20]})");
    EXPECT_EQ(dict.Count(), 2u);
    // An absent list counts as empty and an unknown member is ignored, so this text reads as an
    // empty dictionary and not as damaged.
    store.SetString("D", R"({"values":[10,20],"note":"x"})");  // no keys: empty
    EXPECT_EQ(dict.Count(), 0u);
}

TEST_F(CollectionPrefs, UnreadableStoredTextReadsTheDefaultUntilAWriteReplacesIt) {
    const IntList list("L", {6});
    const IntDict dict("D", {{1, 1}});
    // In order: an array where an object is expected, no JSON at all, a text item, a fraction, a
    // number above the 32-bit limit of 2147483647, and a values member that is not a list. One bad
    // item spoils the whole list; the good ones are not rescued.
    const char* badLists[] = {"[1,2]", "not json", R"({"values":[1,"a"]})", R"({"values":[1.5]})",
                              R"({"values":[3000000000]})", R"({"values":7})"};
    engine::LogCapture log;
    for (const char* bad : badLists) {
        store.SetString("L", bad);
        EXPECT_EQ(list.GetValue(), std::vector<std::int32_t>{6}) << bad;
        EXPECT_EQ(list.Count(), 1u) << bad;  // a second read of the same text is not logged again
        // Unlike absent or empty text, unreadable text is not replaced by a read, so the original
        // data remains there to be repaired.
        EXPECT_EQ(Text("L"), bad);
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), std::size(badLists));

    // A key given twice cannot be read either.
    store.SetString("D", R"({"keys":[4,4],"values":[1,2]})");
    EXPECT_EQ(dict.GetAt(1), 1);
    EXPECT_TRUE(log.Contains("\"D\""));

    // The stored text is still the last bad one. Add starts from the default {6}, appends 9 and
    // writes, and with that the damaged text is gone for good.
    list.Add(9);
    EXPECT_EQ(Text("L"), R"({"values":[6,9]})");
}

TEST_F(CollectionPrefs, SetFromStringStoresOnlyTheRightShape) {
    IntList list("L", {1});
    IntDict dict("D");
    list.SetFromString(R"({ "values": [3, 4] })");
    // The text is parsed and written anew, so the spaces in the input do not reach the store.
    EXPECT_EQ(Text("L"), R"({"values":[3,4]})");
    EXPECT_EQ(list.ToString(), R"({"values":[3,4]})");
    dict.SetFromString(R"({"keys":[2,1],"values":[20,10]})");
    EXPECT_EQ(dict.ToString(), R"({"keys":[2,1],"values":[20,10]})");

    engine::LogCapture log;
    // Empty text is refused here, although an empty text already in the store reads as the
    // default.
    for (const char* bad : {"", "[3]", "{\"values\":[\"x\"]}", "{\"values\":"}) {
        EXPECT_THROW(list.SetFromString(bad), PrefFormatError) << bad;
    }
    // Refused for text after the closing brace, for a key given twice, and for a keys member that
    // is not a list.
    for (const char* bad : {"{}x", R"({"keys":[1,1],"values":[1,2]})", R"({"keys":"1"})"}) {
        EXPECT_THROW(dict.SetFromString(bad), PrefFormatError) << bad;
    }
    EXPECT_EQ(Text("L"), R"({"values":[3,4]})");
    EXPECT_EQ(Text("D"), R"({"keys":[2,1],"values":[20,10]})");
    // Four refused list texts and three refused dictionary texts, each logged once as well as
    // thrown.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 7u);
}

}  // namespace
