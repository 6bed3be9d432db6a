// The questions of the fractions race: four types, each switched by its option
// "fractions_type<n>".
//
//   1 Equivalent       "Which answer is equivalent to" a fraction of the base list scaled up by
//                      m (2 to 6): the answers are four fractions of the base list, the first the
//                      one it was scaled from, so exactly one is equivalent
//   2 Addition         a/d + b/d with d from 3 to 10, a and b from 1 to d - 1 and a + b never d
//   3 Subtraction      a/d - b/d with a greater than b
//   4 Multiplication   a/d times a whole number k from 1 to 8, with d from 3 to 8
//
// In types 2 to 4 every answer is over d; the three wrong numerators are different from each other
// and from the right one (types 2 and 3: numerators 1 to 10; type 4: a times another factor from 1
// to 8). Fractions are never reduced: 2/4 stays 2 over 4.
#pragma once

#include <array>
#include <string>

namespace app::activities::fractions {

inline constexpr int kTypes = 4;

struct Fraction {
    int n = 0, d = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The base list of type 1: in lowest terms, no two of equal value.
inline constexpr std::array<Fraction, 11> kBase{
    {{1, 10}, {1, 8}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {3, 4}, {2, 5}, {3, 5}, {4, 5}}};

struct FractionQuestion {
    int type = 1;
    int multiplier = 0;               // type 1: m
    Fraction question;                // type 1: the fraction asked about
    int d = 0;                        // types 2 to 4: the common denominator
    int numer1 = 0, numer2 = 0;       // types 2 to 4: a and b (type 4: b is the whole number k)
    std::array<Fraction, 4> answers;  // entry 0 is right
};

// A question of the type (1 to 4), drawn with the program's random generator.
FractionQuestion makeFractionQuestion(int type);

// How a fraction is read: "3/4", a whole number "2", a mixed number "1 3/5".
std::string fractionText(Fraction f);

}  // namespace app::activities::fractions
