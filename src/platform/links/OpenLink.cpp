/*
 * Checks a link's scheme and characters, then hands it to the system's opener or, failing that,
 * only writes it to the log; the returned outcome tells the caller which of these happened.
 */
#include "platform/links/OpenLink.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/log/Log.h"
#include "engine/native/SystemLinks.h"

namespace bloomhold {

namespace {

constexpr std::string_view kContext = "OpenLink";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values other than EOF, so a char that may be signed
        // goes through unsigned char first.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("market://")}) {
        if (StartsWithNoCase(url, scheme)) {
            rest = url.substr(scheme.size());
            break;
        }
    }
    if (rest.empty()) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text in a link is accepted.
        return u <= 0x20 || u == 0x7f;
    });
}

LinkOutcome OpenLink(std::string_view url) {
    const std::string link(url);
    if (!IsOpenableLink(url)) {
        engine::Log::Error("refused to open a link that is not https or the store's: \"" + link + "\"", kContext);
        return LinkOutcome::Refused;
    }
    engine::SystemLinks* links = engine::SystemLinks::Current();
    if (links != nullptr && links->HasOpener() && links->Open(link)) {
        engine::Log::Info("opened link " + link, kContext);
        return LinkOutcome::Opened;
    }
    engine::Log::Info("open link " + link, kContext);
    return LinkOutcome::Logged;
}

}  // namespace bloomhold
