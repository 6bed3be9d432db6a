/*
 * Builds a fraction as one group of separate text pieces, each placed by part at a fixed offset
 * from the group's origin, so a caller can move or hide the whole through the returned group.
 */
#include "activities/fractions/draw_fraction.h"

#include <string>

#include "gx/text.h"

namespace app::activities::fractions {

namespace {

void part(eng::Group& g, const std::string& text, const char* font, float size, float x, float y) {
    auto t = gx::makeCustomText(text, font, size, 3, std::nullopt, &g);
    t->x = x;
    t->y = y;
}

}  // namespace

std::shared_ptr<eng::Group> drawFraction(eng::Parent parent, int n, int d) {
    auto g = eng::newGroup(parent);
    if (d != 0 && n % d == 0) {
        part(*g, std::to_string(n / d), gx::kFont, 128, 0, 0);
    } else if (n > d) {
        // For 7 over 3 the large whole part is 7 / 3 = 2, and 7 % 3 = 1 goes over the 3.
        part(*g, std::to_string(n / d), gx::kFont, 104, -37, 0);
        part(*g, std::to_string(n % d), gx::kFont, 80, 35, -48);
        part(*g, "_", kBarFont, 80, 36, -24);
        part(*g, std::to_string(d), gx::kFont, 80, 35, 48);
    } else {
        part(*g, std::to_string(n), gx::kFont, 102, 0, -64);
        part(*g, "_", kBarFont, 128, 2, -31);
        part(*g, std::to_string(d), gx::kFont, 102, 0, 64);
    }
    return g;
}

}  // namespace app::activities::fractions
