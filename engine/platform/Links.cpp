/*
 * Decides whether an address may be opened, refusing at the first rule it breaks. The whole
 * address is scanned for blanks and control characters, then the scheme is matched, and the text
 * up to the first /, ? or # is cut out as the authority. Backslash and @ are refused in that part
 * only, so a path or query may hold them. Host and port are checked last.
 */
#include "engine/platform/Links.h"

#include <cctype>

namespace engine {

namespace {

// Only s is lowered, so prefix must be given in lower case. An s shorter than the prefix fails at
// its end.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Registered names (with internationalised names as raw UTF-8) or a bracketed IPv6
// literal; the port, if any, is digits.
bool validHost(const std::string& authority, std::string& why) {
    const std::string& hostport = authority;
    std::string host, port;
    if (!hostport.empty() && hostport[0] == '[') {
        auto close = hostport.find(']');
        if (close == std::string::npos) {
            why = "unclosed [ in the host";
            return false;
        }
        host = hostport.substr(1, close - 1);
        std::string rest = hostport.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') {
                why = "unexpected text after the host";
                return false;
            }
            port = rest.substr(1);
        }
        if (host.empty()) {
            why = "no host";
            return false;
        }
        for (unsigned char ch : host)
            if (!std::isxdigit(ch) && ch != ':' && ch != '.') {
                why = "bad character in the IPv6 host";
                return false;
            }
    } else {
        // Splits at the first colon: "a.example:80:90" leaves "80:90" as the port, which the digit
        // test refuses, and an unbracketed "::1" leaves no host.
        auto colon = hostport.find(':');
        host = hostport.substr(0, colon);
        if (colon != std::string::npos) port = hostport.substr(colon + 1);
        if (host.empty()) {
            why = "no host";
            return false;
        }
        for (unsigned char ch : host)
            if (!(std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_' || ch >= 0x80)) {
                why = std::string("bad character '") + char(ch) + "' in the host";
                return false;
            }
    }
    // An empty port passes, so "a.example:" is accepted like "a.example".
    for (unsigned char ch : port)
        if (!std::isdigit(ch)) {
            why = "the port is not a number";
            return false;
        }
    return true;
}

}  // namespace

bool isOpenableAddress(const std::string& address, std::string& why) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and count as control
    // characters.
    for (unsigned char ch : address)
        if (ch <= 0x20 || ch == 0x7f) {
            why = "the address contains a space or a control character";
            return false;
        }
    std::size_t rest;
    if (startsWithNoCase(address, "https://"))
        rest = 8;
    else if (startsWithNoCase(address, "http://"))
        rest = 7;
    else {
        why = "only http:// and https:// addresses are opened";
        return false;
    }
    auto end = address.find_first_of("/?#", rest);
    std::string authority = address.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
    // Browsers read a backslash as a slash, so "http://a.example\@b.example" goes to
    // a.example while the host after the @ looks like b.example; and a user part only
    // serves to dress one host up as another. Neither is opened.
    if (authority.find('\\') != std::string::npos) {
        why = "a backslash before the path";
        return false;
    }
    if (authority.find('@') != std::string::npos) {
        why = "a user name in the address";
        return false;
    }
    if (!validHost(authority, why)) return false;
    // Drops any text the caller's string held before, so an accepted address leaves no reason
    // behind.
    why.clear();
    return true;
}

bool isOpenableAddress(const std::string& address) {
    std::string why;
    return isOpenableAddress(address, why);
}

}  // namespace engine
