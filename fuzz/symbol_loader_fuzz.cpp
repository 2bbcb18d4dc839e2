// Fuzz target for the symbol loader: the input is one symbol file. Whatever the loader
// accepts must then build, play and measure: every symbol is created, put on a stage,
// played and sent to its last frame, and its bounds must be finite numbers. Anything
// the loader refuses must be refused with an AssetError and nothing else.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/SymbolLibrary.h"
#include "engine/display/Stage.h"

namespace {
// Symbols built per input: enough for any small file, few enough to keep runs quick.
constexpr size_t kSymbolsBuilt = 64;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "symbol_loader_fuzz: %s\n", what.c_str());
    std::abort();
}

bool finite(const engine::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The real asset folder, so that inputs may use the real art.
    engine::SymbolLibrary lib(LIMELIGHT_FUZZ_ASSETS);
    try {
        lib.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const engine::AssetError&) {
        if (!lib.symbols().empty()) fail("a refused load left symbols behind");
        return 0;
    }
    auto stage = std::make_shared<engine::Stage>();
    size_t built = 0;
    for (const std::string& name : lib.symbols()) {
        if (built++ == kSymbolsBuilt) break;
        std::shared_ptr<engine::Clip> clip = lib.create(name);
        if (!clip) fail("no instance of loaded symbol '" + name + "'");
        stage->addChild(clip);
        stage->tick(2);
        clip->gotoAndStop(clip->totalFrames());
        stage->tick();
        if (!finite(clip->bounds(nullptr))) fail("symbol '" + name + "' has bounds that are not finite");
        stage->removeChild(clip.get());
    }
    return 0;
}
