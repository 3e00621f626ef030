#pragma once
// A value bound to one preference key with a default. Nothing is held in memory: every read
// goes to the current preference store (engine::Prefs::Current()) and every write goes
// straight to it. Constructing a value never touches the store.
//
// The common text interface (ToString / SetFromString) is what the debug panel edits:
// SetFromString parses the text into the form's own type and stores it, or throws
// PrefFormatError (naming the key and the text) and stores nothing.
//
// A stored text that cannot be read back (a damaged list, a date in a foreign form) never
// throws at the reader: it is logged once per distinct text and read as the default.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace bloomhold {

// A text that does not parse as the value's type; nothing was stored.
class PrefFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class PrefValue {
public:
    virtual ~PrefValue() = default;
    PrefValue(const PrefValue&) = delete;
    PrefValue& operator=(const PrefValue&) = delete;

    const std::string& Key() const { return key_; }

    // Parses `text` and stores the result; PrefFormatError when it does not parse.
    virtual void SetFromString(std::string_view text) = 0;
    // The current stored value as text.
    virtual std::string ToString() const = 0;

protected:
    explicit PrefValue(std::string key) : key_(std::move(key)) {}

    static engine::PreferenceStore& Store();

    // Logs that the text stored under the key cannot be read (once per distinct text) and
    // lets the caller fall back to its default.
    void ReportUnreadable(std::string_view storedText, std::string_view why) const;
    // Logs and throws the PrefFormatError of a rejected SetFromString text.
    [[noreturn]] void RejectText(std::string_view text, std::string_view expected) const;

private:
    std::string key_;
    mutable std::string lastReported_;
    mutable bool reported_ = false;
};

}  // namespace bloomhold
