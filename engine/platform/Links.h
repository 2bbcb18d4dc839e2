#pragma once
#include <string>

namespace engine {

// Whether an address may be handed to the system's browser: only http:// and
// https:// addresses (the scheme in any case) with a host, no user part ("user@") and
// no backslash before the path (browsers take it for a slash), and nothing in them that
// a shell, a URL handler or a log line could misread (no spaces, no control
// characters). Everything else (file:, javascript:, intent:, mailto:, relative
// paths) is refused, so a bad address in the game can never start another program.
bool isOpenableAddress(const std::string& address);
// The same; when refused, `why` says what is wrong with the address.
bool isOpenableAddress(const std::string& address, std::string& why);

}  // namespace engine
