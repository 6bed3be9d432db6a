/*
 * Draws a division with a usable remainder and decides which lane carries that remainder. Drawing
 * is by rejection, and dealing looks at where the monsters stand at the moment of the call, so
 * positions have to be read afresh for a new question.
 */
#include "activities/remainders/division.h"

#include <vector>

#include "engine/engine.h"
#include "gx/util.h"

namespace app::activities::remainders {

std::string Division::shown() const {
    return std::to_string(a) + " \u00F7 " + std::to_string(b);
}

std::string Division::solved() const {
    return shown() + " = " + std::to_string(quotient()) + " R " + std::to_string(r());
}

Division drawDivision() {
    // Of the 207 pairs drawn, 88 are accepted: the loop ends after a few draws.
    for (;;) {
        Division d{eng::random().between(2, 24), eng::random().between(2, 10)};
        // b = 2 cannot pass, as its remainder is at most 1. 14 and 4 pass with remainder 2; 9 and
        // 4 are drawn again, with remainder 1.
        if (d.b < d.a && d.r() >= 2) return d;
    }
}

float carrierThreshold(const std::string& difficulty, float screenMiddleX, float screenRight) {
    if (difficulty == "normal") return screenMiddleX + 50;
    if (difficulty == "hard") return screenRight;
    return screenMiddleX;
}

std::array<int, 4> dealValues(int r, const std::array<std::optional<float>, 4>& laneX,
                              float threshold) {
    std::vector<int> distractors = gx::getUniqueNumbers(1, 10, 3, {r});
    gx::shuffle(distractors);
    int carrier = 0;
    for (int i = 1; i <= 4; ++i) {
        const auto& x = laneX[static_cast<std::size_t>(i - 1)];
        // Later lanes overwrite earlier ones. With x = 500, 300, 620, none and threshold 450,
        // lanes 1 and 3 qualify and 3 wins; r = 2 and distractors 7, 1, 9 then give 7, 1, 2, 9.
        if (x && *x > threshold) carrier = i;
    }
    std::array<int, 4> values{};
    if (carrier > 0) {
        std::size_t next = 0;
        for (int i = 1; i <= 4; ++i)
            values[static_cast<std::size_t>(i - 1)] = i == carrier ? r : distractors[next++];
    } else {
        distractors.push_back(r);
        gx::shuffle(distractors);
        for (std::size_t i = 0; i < 4; ++i) values[i] = distractors[i];
    }
    return values;
}

}  // namespace app::activities::remainders
