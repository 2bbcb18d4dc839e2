#pragma once
#include <cstdint>

namespace engine {

// The one source of randomness for game code. A fixed algorithm (not the standard
// library's distributions, which differ between implementations) so that a seed
// replays the same session everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // Uniform in [0, 1).
    double next();
    // One of n (0 .. n-1): the fraction times n, cut down. n <= 0 gives 0.
    int choice(int n);

    // The process-wide source all game code draws from.
    static Random& shared();

private:
    std::uint64_t nextBits();
    std::uint64_t seed_ = 1, state_ = 0;
};

}  // namespace engine
