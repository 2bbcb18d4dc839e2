#pragma once
#include <string>

namespace engine {

// Whether an address may be handed to the system's browser: only http:// and
// https:// addresses (the scheme in any case) with a host (a name of non-empty labels, or
// an IPv6 address in brackets) and at most a port from 0 to 65535, no user part
// ("user@") and no backslash before the path (browsers take it for a slash), and
// nothing in them that a shell, a URL handler or a log line could misread (no spaces,
// no control characters, nothing but ASCII: other characters come percent-encoded,
// names of other scripts as xn--). Everything else (file:, javascript:, intent:, mailto:, relative
// paths) is refused, so a bad address in the game can never start another program.
bool isOpenableAddress(const std::string& address);
// The same; when refused, `why` says what is wrong with the address.
bool isOpenableAddress(const std::string& address, std::string& why);

}  // namespace engine
