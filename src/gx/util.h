// Small helpers of the toolkit: unique random numbers, shuffling, distance, capitalising.
// Every random choice draws from the program's one generator, eng::random().
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace app::gx {

// count different whole numbers from min to max (both included), none of them in excluded, in the
// order drawn; each draw is uniform over the numbers still admissible. When fewer than count
// numbers are admissible, all of them are returned (in random order); never hangs.
std::vector<int> getUniqueNumbers(int min, int max, int count,
                                  const std::vector<int>& excluded = {});

// Shuffles in place: for each position i from the last down to the second, swaps it with a
// position j drawn from the first to i.
template <class T>
void shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i >= 2; --i) {
        std::size_t j = static_cast<std::size_t>(eng::random().upTo(static_cast<int>(i)));
        if (i != j) std::swap(list[i - 1], list[j - 1]);
    }
}

// An image of path drawn at w by h units in parent (the stage when null), centred on (x, y).
std::shared_ptr<eng::Image> newImageAt(eng::Parent parent, const std::string& path, float w,
                                       float h, float x, float y);

// The straight-line distance between two points.
double distanceBetween(double x1, double y1, double x2, double y2);

// The text with its first character upper-cased when it is a letter a to z; else unchanged.
std::string firstToUpper(const std::string& text);

}  // namespace app::gx
