#include <gtest/gtest.h>

#include "engine/platform/Links.h"

TEST(Links, OnlyWebAddressesWithAHostAreOpened) {
    struct Case {
        std::string address;
        bool open;
    } cases[] = {
        {"https://example.com", true},
        {"http://example.com/", true},
        {"HTTPS://Example.COM/apps?id=7&x=y#top", true},
        {"HtTp://example.com", true},
        {"https://example.com:8443/path", true},
        {"https://[2001:db8::1]:443/", true},
        {"https://xn--bcher-kva.example/", true},
        {"https://example.com/a%20b", true},

        {"", false},
        {"example.com", false},
        {"//example.com", false},
        {"/local/path", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"httpx://example.com", false},
        {"https:example.com", false},
        {"https:/example.com", false},
        {"http://", false},
        {"https:///path", false},
        {"https://?q=1", false},
        {"https://user@/", false},
        {"https://:80/", false},
        {"https://[]/", false},
        {"https://[::1/", false},
        {"https://example.com:80x/", false},
        {"https://exa mple.com", false},
        {" https://example.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\tx", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
        {"https://exa\\mple.com/", false},
        // A user part or a backslash in the authority: the host a browser goes to is not
        // the one the address seems to name.
        {"http://evil.example\\@good.example", false},
        {"http://evil.example\\@good.example/path", false},
        {"https://evil.example\\.good.example/", false},
        {"https://user@example.com/", false},
        {"https://user:secret@example.com/", false},
        {"https://good.example@evil.example/", false},
        {"https://@example.com/", false},
        {"https://example.com/a\\b", true},
        {"https://example.com/path?to=a@b", true},
        {"https://example.com/#a\\b", true},
        {"https://exa<mple.com/", false},
        // Odd hosts: empty names between the dots, a port that is empty or beyond 65535,
        // an IPv6 literal that is none.
        {"https://./", false},
        {"https://../", false},
        {"https://.example.com/", false},
        {"https://example..com/", false},
        {"https://example.com./", true},
        {"https://example.com:/", false},
        {"https://example.com:65535/", true},
        {"https://example.com:65536/", false},
        {"https://example.com:99999999999999999999999/", false},
        {"https://[::1]:/", false},
        {"https://[:::]/", false},
        {"https://[1.2.3.4]/", false},
        {"https://" + std::string(64, 'a') + ".example/", false},
        {"https://" + std::string(63, 'a') + ".example/", true},
        // Only ASCII: a name of another script is written as xn--, other characters
        // percent-encoded. Raw, they can pass for other letters, and U+202E turns the
        // rest of a line around.
        {"https://b\xc3\xbc" "cher.example/", false},
        {"https://example.com/\xe2\x80\xaeexe.txt", false},
        {"https://example.com/?q=\xc3\xa9", false},
        {"https://exa\xe2\x80\xaemple.com/", false},
        {"https://example.com/%C3%A9", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::string why;
        EXPECT_EQ(engine::isOpenableAddress(c.address, why), c.open) << why;
        EXPECT_EQ(engine::isOpenableAddress(c.address), c.open);
        EXPECT_EQ(why.empty(), c.open) << "a refusal says why";
    }
}
