// The questions of Angles & Geometry: four types, each switched by its option "geometry_type<n>".
//
//   1 angle type          "Acute" 10 to 80, "Obtuse" 100 to 170, "Right" 90, "Straight" 180
//                         degrees, each kind at even odds; the right answer is explained aloud
//   2 fraction of a turn  one of four turn pictures, "1/4 Turn" to "1 Full Turn"
//   3 protractor          a measure from 20 to 170 in steps of 5, 160 left out, to be measured
//                         with the draggable protractor
//   4 estimate            one of 5, 30, 60, 90, 120, 150, 175 degrees
//
// The three wrong answers are always three different labels, none of them the answer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::geometry {

inline constexpr int kTypes = 4;
inline constexpr double kNextGameDelay = 3500;

struct AngleQuestion {
    int type = 1;
    std::string question;                    // shown at the top
    std::vector<std::string> questionVoice;  // {"geometry/<type>"}
    std::string right;                       // type 1: the explanation line; else empty
    std::vector<std::string> rightVoice;     // type 1: {"geometry/correct_<kind>"}; else empty
    double nextGameDelay = kNextGameDelay;   // 7000 once the celebration runs
    std::string answer;                      // the right answer's label
    std::vector<std::string> wrong;          // three wrong labels
    std::optional<int> angle;                // degrees to draw (types 1, 3 and 4)
    std::optional<std::string> turn;         // type 2: "right", "half", "threequart" or "full"
    bool protractor = false;                 // type 3
};

struct AngleKind {
    std::string_view name;  // the answer
    int lo, hi;             // the angle drawn, both ends included
    std::string_view right;
    std::string_view clip;  // "correct_<kind>"
};
inline constexpr std::array<AngleKind, 4> kKinds{{
    {"Acute", 10, 80, "Yes, this is an acute angle!", "correct_acute"},
    {"Obtuse", 100, 170, "Right, this is an obtuse angle!", "correct_obtuse"},
    {"Right", 90, 90, "Correct, this is a right angle!", "correct_right"},
    {"Straight", 180, 180, "Correct, this is a straight angle!", "correct_straight"},
}};

struct Turn {
    std::string_view name;  // the picture "images/geometry/turn_<name>.png"
    std::string_view label;
};
inline constexpr std::array<Turn, 4> kTurns{{
    {"right", "1/4 Turn"},
    {"half", "1/2 Turn"},
    {"threequart", "3/4 Turn"},
    {"full", "1 Full Turn"},
}};

inline constexpr std::array<std::string_view, kTypes> kQuestionTexts{
    "Is this angle acute, right, obtuse, or straight?",
    "What fraction of a turn is this angle?",
    "Find the measure of this angle.",
    "Estimate the measure of this angle.",
};

inline constexpr std::array<int, 7> kEstimates{5, 30, 60, 90, 120, 150, 175};

// The 30 measures of type 3: every multiple of 5 from 20 to 170 but 160.
std::vector<int> measures();

// "45°"
std::string degrees(int value);

// A question of the type (1 to 4), drawn with the program's random generator.
AngleQuestion makeAngleQuestion(int type);

}  // namespace app::activities::geometry
