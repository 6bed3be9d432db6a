#include "activities/families/race/ranking.h"

#include <algorithm>
#include <numeric>

namespace app::activities::race {

std::vector<std::size_t> rankByY(const std::vector<float>& ys) {
    std::vector<std::size_t> order(ys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable: equal positions keep their order, and the player comes first.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ys[a] < ys[b]; });
    return order;
}

}  // namespace app::activities::race
