// The questions of the patterns race: four types, each switched by its option "patterns_type<n>".
//
//   1 In Out Tables      five rows {in, out} under one rule, adding (out = in + 1 to 5) or
//                        multiplying (out = in times 2 to 4), the inputs growing by a step of 1 to
//                        3; one cell, an input or an output in any row, is blank ("?")
//   2 Increasing Growth  six terms growing by a step of 2 to 5 from a multiple of it; one of the
//                        middle four (places 2 to 5) is missing
//   3 Geometric Growth   six terms, each r (2 to 5) times the one before, from r or 2r; place 2, 3
//                        or 4 is missing
//   4 Time               five quarter-hour times of a 12-hour clock a quarter hour, half an hour
//                        or an hour apart, never running past "11:45"; place 2, 3 or 4 is
//                        missing ("???")
//
// The wrong answers are three different values besides the right one: for a table, numbers from
// 1 to the answer + 5; for the growths, numbers from 1 to 36 (increasing) or to r * r * r
// (geometric) that are none of the sequence's terms; for the times, any other times of the clock
// (they may be times the sequence shows elsewhere).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace app::activities::patterns {

inline constexpr int kTypes = 4;

struct TableRow {
    int in = 0, out = 0;
};

struct PatternQuestion {
    int type = 1;
    std::string line1, line2;
    // Type 1.
    bool multiplying = false;
    int rule = 0;  // the difference (adding) or the factor (multiplying)
    std::array<TableRow, 5> table;
    int blankRow = 0, blankColumn = 0;  // 0 to 4; 0 is "in", 1 is "out"
    // Types 2 to 4.
    std::vector<std::string> terms;      // every term as shown, the missing one included
    int missing = 0;                     // its place, from 0
    std::string sequence;                // the terms joined by ", " with "?" ("???") in its place
    std::string correctSeqText;          // the terms joined by ", "
    std::array<std::string, 4> answers;  // entry 0 is right
};

// "12:00", "12:15", ... "11:45": the 48 quarter hours of a 12-hour clock.
const std::array<std::string, 48>& timeTable();

// A question of the type (1 to 4), drawn with the program's random generator.
PatternQuestion makePatternQuestion(int type);

}  // namespace app::activities::patterns
