#include "engine/platform/Links.h"

#include <arpa/inet.h>
#include <netinet/in.h>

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

// A registered name: dot-separated labels of letters, digits, '-' and '_', none empty (a
// single dot may end the name), each at most 63 long and 253 in all. Names of other
// scripts come as their xn-- form.
bool validName(const std::string& host, std::string& why) {
    if (host.size() > 253) {
        why = "the host name is longer than 253 characters";
        return false;
    }
    const std::string name = host.back() == '.' ? host.substr(0, host.size() - 1) : host;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = name.find('.', start);
        const std::size_t length = (dot == std::string::npos ? name.size() : dot) - start;
        if (length == 0) {
            why = "an empty name between the dots of the host";
            return false;
        }
        if (length > 63) {
            why = "a name in the host is longer than 63 characters";
            return false;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    for (unsigned char ch : name)
        if (!(std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_')) {
            why = std::string("bad character '") + char(ch) + "' in the host";
            return false;
        }
    return true;
}

// A registered name or a bracketed IPv6 literal; the port, if given, is 1 to 5 digits
// up to 65535.
bool validHost(const std::string& hostport, std::string& why) {
    std::string host;
    std::size_t portAt = std::string::npos;  // where the ':' before the port is
    if (!hostport.empty() && hostport[0] == '[') {
        auto close = hostport.find(']');
        if (close == std::string::npos) {
            why = "unclosed [ in the host";
            return false;
        }
        host = hostport.substr(1, close - 1);
        if (close + 1 < hostport.size()) {
            if (hostport[close + 1] != ':') {
                why = "unexpected text after the host";
                return false;
            }
            portAt = close + 1;
        }
        if (host.empty()) {
            why = "no host";
            return false;
        }
        in6_addr address{};
        if (inet_pton(AF_INET6, host.c_str(), &address) != 1) {
            why = "the host in brackets is no IPv6 address";
            return false;
        }
    } else {
        portAt = hostport.find(':');
        host = hostport.substr(0, portAt);
        if (host.empty()) {
            why = "no host";
            return false;
        }
        if (!validName(host, why)) return false;
    }
    if (portAt == std::string::npos) return true;
    const std::string port = hostport.substr(portAt + 1);
    if (port.empty()) {
        why = "an empty port";
        return false;
    }
    for (unsigned char ch : port)
        if (!std::isdigit(ch)) {
            why = "the port is not a number";
            return false;
        }
    if (port.size() > 5 || std::stoul(port) > 65535) {
        why = "the port is beyond 65535";
        return false;
    }
    return true;
}

}  // namespace

bool isOpenableAddress(const std::string& address, std::string& why) {
    for (unsigned char ch : address) {
        if (ch <= 0x20 || ch == 0x7f) {
            why = "the address contains a space or a control character";
            return false;
        }
        // Raw, a letter of another script can pass for a Latin one, and some characters
        // (U+202E) turn the rest of the line around; they are written %XX or xn--.
        if (ch >= 0x80) {
            why = "the address contains a character that is not ASCII";
            return false;
        }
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
    why.clear();
    return true;
}

bool isOpenableAddress(const std::string& address) {
    std::string why;
    return isOpenableAddress(address, why);
}

}  // namespace engine
