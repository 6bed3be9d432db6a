// The divisions of Remainders and where the right value is dealt.
//
// A division a ÷ b is drawn from the 88 pairs with 2 <= a <= 24, 2 <= b <= 10, b < a and a mod b
// at least 2, each equally likely: b is 3 to 10, the remainder r = a mod b is 2 to 9 and the
// quotient 1 to 7. The four lanes get r and three distractors: distinct numbers from 1 to 10, none
// of them r.
//
// Where r goes: on "normal" the threshold is screenMiddleX + 50, on "hard" screenRight (which no
// monster reaches), on any other text (easy) screenMiddleX. r goes to the highest-numbered lane
// whose monster stands right of the threshold, the distractors to the others in lane order; when
// no monster is past it, the four values are shuffled over the lanes.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace app::activities::remainders {

struct Division {
    int a = 0, b = 1;
    int r() const { return a % b; }
    int quotient() const { return a / b; }
    // "14 ÷ 4"
    std::string shown() const;
    // "14 ÷ 4 = 3 R 2"
    std::string solved() const;
};

// A division drawn with the program's random generator.
Division drawDivision();

// The threshold x for a difficulty, with the screen's middle and right edge.
float carrierThreshold(const std::string& difficulty, float screenMiddleX, float screenRight);

// The values of lanes 1 to 4 for remainder r, the monsters' current x (none for an empty lane)
// and the threshold.
std::array<int, 4> dealValues(int r, const std::array<std::optional<float>, 4>& laneX,
                              float threshold);

}  // namespace app::activities::remainders
