/*
 * Converts between doubles and text, choosing at compile time between the charconv functions and a
 * printf and strtod pair; with either, a parse that stops before the end of the string fails.
 */
#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

// Older C++ libraries (the browser build's) lack floating-point to_chars and from_chars.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string shortestText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<double> parseFinite(const std::string& s) {
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
#else
std::string shortestText(double v) {
    char buf[64];
    // The first precision that reads back equal wins: 0.1 stops at 1 digit, 0.1 + 0.2 needs all
    // 17. NaN equals nothing, so it runs to the end and keeps the last text.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::optional<double> parseFinite(const std::string& s) {
    // strtod would skip leading white space and take a plus sign or hexadecimal, which from_chars
    // refuses.
    if (s.empty() || s.find_first_of(" \t\n\r\f\v+xX") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
#endif

}  // namespace engine
