/*
 * Gives preference values their store access and two ways of reporting bad text: log and carry on
 * when reading, log and throw when setting.
 */
#include "foundation/prefs/PrefValue.h"

#include "engine/prefs/Prefs.h"
#include "foundation/log/Dbg.h"

namespace bloomhold {

engine::PreferenceStore& PrefValue::Store() { return engine::Prefs::Current(); }

void PrefValue::ReportUnreadable(std::string_view storedText, std::string_view why) const {
    // A caller may read the value every frame; one line per bad text is enough.
    if (reported_ && lastReported_ == storedText) return;
    // Just the latest text is remembered, so bad texts A, B, A log three lines. The flag is needed
    // because an empty text equals the initial lastReported_.
    reported_ = true;
    lastReported_ = std::string(storedText);
    Dbg::LogError("preference \"" + key_ + "\" holds unreadable text \"" + std::string(storedText) + "\" (" +
                  std::string(why) + "); reading its default");
}

void PrefValue::RejectText(std::string_view text, std::string_view expected) const {
    std::string message =
        "preference \"" + key_ + "\": \"" + std::string(text) + "\" is not " + std::string(expected) + "; nothing stored";
    Dbg::LogError(message);
    throw PrefFormatError(message);
}

}  // namespace bloomhold
