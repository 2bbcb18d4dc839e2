#pragma once
#include <string>
#include <vector>

// Lines as one text for a failure message, each ended by a newline.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}
