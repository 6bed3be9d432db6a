// The program's one random generator. Every draw is a whole number, uniform, both ends included.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // A whole number from lo to hi, both included (lo when hi < lo).
    int between(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(gen_);
    }
    // 1 to n.
    int upTo(int n) { return between(1, n); }
    bool coin() { return between(1, 2) == 1; }
    // A real number in [0, 1).
    double fraction() { return std::uniform_real_distribution<double>(0, 1)(gen_); }

  private:
    std::mt19937 gen_;
};

}  // namespace eng
