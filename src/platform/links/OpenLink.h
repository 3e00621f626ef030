#pragma once
// The game's one road to an outside page: the settings popup's legal, store and social links
// and the rating prompt's store link, all texts of the configuration tables. Only https links
// and the store's own "market://" links are handed on; anything else is refused and logged.
// With a system handler installed (the desktop backend) the link opens there; headless the
// link is only written to the log.

#include <string_view>

namespace bloomhold {

enum class LinkOutcome {
    Opened,   // the system's handler took it
    Logged,   // no handler (headless) or the handler failed: written to the log only
    Refused,  // not an https or store link: logged as an error, nothing opened
};

// True for "https://<something>" and "market://<something>" (scheme in any case) without
// spaces or control characters.
bool IsOpenableLink(std::string_view url);
// Opens `url` as described above.
LinkOutcome OpenLink(std::string_view url);

}  // namespace bloomhold
