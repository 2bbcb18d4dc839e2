#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// A 64-bit FNV-1a hash of values' bytes: what the renderer compares to tell whether a
// picture, or one leaf of it, is drawn the same as before.
struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void add(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T> void add(const T& v) { add(&v, sizeof v); }
};

}  // namespace engine
