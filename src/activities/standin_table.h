// What differs between the stand-in activities besides their titles (the catalog's): the backdrop
// of their subject, when the first round starts after show "did", and whether the exit button is
// made already in show "will". An activity that is built leaves this table.
#pragma once

#include <array>
#include <string_view>

namespace app::activities {

struct StandInFacts {
    std::string_view key;
    std::string_view backdrop;  // drawn at bg_sizes w / 1.25 by h / 1.25, centred
    double firstRoundDelay;     // ms after show "did"; 0 calls nextGame at once
    bool exitButtonOnWill;      // made in show "will" instead of "did"
};

inline constexpr std::string_view kMathBackdrop = "images/core/bg.jpg";

inline constexpr std::array<StandInFacts, 0> kStandInFacts{};

}  // namespace app::activities
