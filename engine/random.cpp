/*
 * Expands one 64-bit seed into four state words and draws all random numbers from them. Integer
 * and real draws both go through next_u64(), so the results depend on the seed and on the order of
 * calls. An extra draw anywhere shifts what follows it.
 */
#include "engine/random.hpp"

#include <utility>

namespace eng {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

std::uint64_t FixedSeedSource::next_seed() { return splitmix64(state_); }

Random::Random(SeedSource& source) : source_(source) { set_seed(source_.next_seed()); }

void Random::reseed() { set_seed(source_.next_seed()); }

void Random::set_seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // Works on the copy x, because splitmix64 advances its argument and seed_ must keep the seed
    // as given.
    for (auto& s : s_) s = splitmix64(x);
}

// xoshiro256**
std::uint64_t Random::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::irandom_range(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened to 64 bits because the full int range has 2^32 values. For 3 to 7 the span is 5, and
    // a draw with remainder 4 gives 7.
    const std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a)) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do r = next_u64();
    while (r >= limit);
    return int(std::int64_t(a) + std::int64_t(r % span));
}

double Random::random_range(double a, double b) {
    const double unit = double(next_u64() >> 11) * 0x1.0p-53;  // [0, 1)
    return a + (b - a) * unit;
}

}  // namespace eng
