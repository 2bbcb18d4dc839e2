#pragma once
#include <optional>
#include <string>

namespace engine {

// Numbers written and read the same way on every platform, whatever the C++ library
// offers: the shortest text that reads back as the same double, and a whole string read
// as a finite double (no spaces, no '+', no hexadecimal).
std::string shortestText(double v);
std::optional<double> parseFinite(const std::string& s);

}  // namespace engine
