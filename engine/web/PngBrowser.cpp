// The browser build writes no files for people to open: its pictures are the page's.
#include "engine/render/Offscreen.h"

namespace engine {

bool writePng(const std::string& path, int, int, const std::vector<std::uint32_t>&, std::string& error) {
    error = "cannot write " + path + ": the browser takes the page's pictures itself";
    return false;
}

bool readPng(const std::string& path, int&, int&, std::vector<std::uint32_t>&, std::string& error) {
    error = "cannot read " + path + ": there are no PNG files in the browser";
    return false;
}

}  // namespace engine
