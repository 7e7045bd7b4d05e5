/*
 * Checks which addresses UrlOpener passes on and what it does with the rest. Open first validates
 * the address against the allowed schemes, then gives it to the handler if one is set; a refused
 * address returns false and logs a warning instead.
 */
#include <gtest/gtest.h>

#include "engine/runtime/UrlOpener.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(UrlOpener, OpensOnlyWellFormedAddressesOfAllowedSchemes) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    std::vector<std::string> opened;
    // The handler stands in for the system browser and records what gets through. Returning true
    // reports the address as opened, which Open passes back.
    UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.example.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"1http://example.com", false},
    };
    // Scheme matching ignores case, so the uppercase entry opens. A host must follow the two
    // slashes, and blanks or line breaks are refused anywhere in the address.
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::Open(c.url), c.opens) << c.url;
    EXPECT_EQ(opened.size(), 3u);
    // 14 cases less the 3 that open leave 11, one warning for each refusal.
    EXPECT_EQ(log.Count(LogLevel::Warning), 11);
    EXPECT_TRUE(log.Contains("the scheme 'file' is not allowed"));
}

TEST(UrlOpener, AllowListCanBeChangedAndStoreAddressesBecomeWebPages) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    // Replaces the whole list rather than adding to it, so the market scheme, which the default
    // list allows, is now refused.
    UrlOpener::SetAllowedSchemes({"https"});
    // Check returns the reason for a refusal, so an empty result means the address may be opened.
    EXPECT_FALSE(UrlOpener::Check("market://details?id=x").empty());
    EXPECT_TRUE(UrlOpener::Check("https://x.org").empty());
    EXPECT_EQ(UrlOpener::DesktopAddress("market://details?id=com.example.game"),
              "https://play.google.com/store/apps/details?id=com.example.game");
    EXPECT_EQ(UrlOpener::DesktopAddress("https://x.org"), "https://x.org");
    // Headless runs log what they would open instead of starting a browser.
    EXPECT_TRUE(UrlOpener::Open("https://x.org/help"));
    EXPECT_TRUE(log.Contains("https://x.org/help"));
}
