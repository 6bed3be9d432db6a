/*
 * The values read at load are dropped here and nothing is cached, so each later call of option or
 * pickType asks edu::readOption again.
 */
#include "activities/frame/options.h"

#include <string>
#include <vector>

#include "edu/option_forms.h"
#include "engine/engine.h"

namespace app::activities {

void readOptionsAtLoad(std::string_view activityKey) {
    for (const auto& row : edu::formFor(activityKey)) edu::readOption(activityKey, row.name);
}

Value option(std::string_view activityKey, std::string_view name) {
    return edu::readOption(activityKey, name);
}

int pickType(std::string_view activityKey, int count) {
    if (count <= 1) return 1;
    std::vector<int> on;
    for (int n = 1; n <= count; ++n)
        if (option(activityKey, "type" + std::to_string(n)).readsTrue()) on.push_back(n);
    if (on.empty()) return eng::random().upTo(count);
    // upTo(n) draws from 1 to n, hence the - 1: with types 1 and 4 on, a draw of 2 takes on[1],
    // type 4.
    return on[static_cast<std::size_t>(eng::random().upTo(static_cast<int>(on.size())) - 1)];
}

}  // namespace app::activities
