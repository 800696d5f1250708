// The run's one random generator. Deterministic on every platform for a given seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace eng {

// Where reseeds take their seeds from: the clock in a real run, a fixed sequence in tests.
class SeedSource {
public:
    virtual ~SeedSource() = default;
    virtual std::uint64_t next_seed() = 0;
};

// A fixed source: the same sequence of seeds for the same start value.
class FixedSeedSource : public SeedSource {
public:
    explicit FixedSeedSource(std::uint64_t start) : state_(start) {}
    std::uint64_t next_seed() override;

private:
    std::uint64_t state_;
};

class Random {
public:
    explicit Random(SeedSource& source);

    void reseed();  // a new seed from the source
    void set_seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Whole number from a to b, both ends included (in either order).
    int irandom_range(int a, int b);
    // Real number in [a, b).
    double random_range(double a, double b);
    // Real number in [0, n).
    double random(double n) { return random_range(0, n); }
    template <class T>
    T choose(std::initializer_list<T> values) {
        if (values.size() == 0) throw std::logic_error("choose from nothing");
        return *(values.begin() + irandom_range(0, int(values.size()) - 1));
    }

    std::uint64_t next_u64();

private:
    SeedSource& source_;
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4] = {};
};

}  // namespace eng
