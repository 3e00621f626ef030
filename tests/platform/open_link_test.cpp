/*
 * Checks which links the game agrees to open and what becomes of each one. A table of addresses
 * first tests the filter alone, without an engine. The other tests run OpenLink against a headless
 * engine, with an opener set in SystemLinks standing for the system handler. A link that passes
 * the filter goes to that opener and counts as opened only if it returns true; otherwise it is
 * just logged. A link that fails the filter is refused and does not reach the opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/native/SystemLinks.h"
#include "platform/links/OpenLink.h"

namespace {

using bloomhold::LinkOutcome;

TEST(OpenLinkTest, OnlyHttpsAndStoreLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    for (const Case& c : std::vector<Case>{
             {"https://example.invalid/bloomhold/privacy", true},
             {"HTTPS://example.invalid/x", true},
             {"market://details?id=invalid.example.bloomhold", true},
             {"http://example.invalid/", false},
             {"https://", false},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"intent://scan/#Intent;end", false},
             {"https://example.invalid/a b", false},
             {"https://example.invalid/\n--flag", false},
             {"", false},
             {"example.invalid", false},
         }) {
        // Adds the address to a failure message, which would otherwise not tell which row failed.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(bloomhold::IsOpenableLink(c.url), c.openable);
    }
}

TEST(OpenLinkTest, AnAllowedLinkGoesToTheSystemHandlerAndARefusedOneNever) {
    engine::HeadlessRunner runner;
    std::vector<std::string> opened;
    engine::SystemLinks::Install(runner.engine()).SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::LogCapture log;
    EXPECT_EQ(bloomhold::OpenLink("https://example.invalid/terms"), LinkOutcome::Opened);
    EXPECT_EQ(bloomhold::OpenLink("file:///etc/passwd"), LinkOutcome::Refused);
    // Comparing the whole list shows both that the allowed link arrived unchanged and that the
    // refused one did not arrive.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/terms"});
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

TEST(OpenLinkTest, HeadlessOrWhenTheSystemFailsTheLinkIsOnlyLogged) {
    engine::HeadlessRunner runner;
    engine::LogCapture log;
    // No opener has been set at this point, so the link can only be logged.
    EXPECT_EQ(bloomhold::OpenLink("https://example.invalid/social"), LinkOutcome::Logged);
    EXPECT_TRUE(log.Contains("open link https://example.invalid/social"));
    engine::SystemLinks::Install(runner.engine()).SetOpener([](const std::string&) { return false; });
    EXPECT_EQ(bloomhold::OpenLink("market://details?id=x"), LinkOutcome::Logged);
    // Neither a missing opener nor one that fails is logged as an error, whereas a refused link
    // is.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
