/*
 * Draws numbers from one 64-bit state that moves on with every draw, so the seed and the order of
 * calls together decide each result.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    state_ = seed;
}

// splitmix64: small, fast and well distributed for game use.
std::uint64_t Random::nextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
double Random::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

int Random::choice(int n) {
    // Returns without drawing, so the sequence does not move.
    if (n <= 0) return 0;
    int k = static_cast<int>(next() * n);
    return k < n ? k : n - 1;
}

Random& Random::shared() {
    static Random r;
    return r;
}

}  // namespace engine
