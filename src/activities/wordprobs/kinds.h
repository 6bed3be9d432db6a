// The five kinds of word problem: which numbers a problem of each kind takes, the ranges they are
// drawn from, its answer, the explanation shown after the right answer, and how a wrong answer is
// drawn.
//
//   kind       numbers (reading order)           answer           explanation
//   remainder  count a, count b                  a mod b          "a ÷ b = q r r"
//   multi      count a, count b, money c, d      a × c + b × d    "a x c + b x d = answer"
//   sub        money a, money b, money c         a + b − c        "a + b - c = answer"
//   left       money a, count b, money c         a − b × c        "a - b x c = answer"
//   floor      money a, money b, or count a, b   a ÷ b, down      "a ÷ b = q r r"
//
// q is a ÷ b rounded down and r is a mod b. A wrong answer is the product of two independent
// draws (one draw for floor); each rule gives at least fourteen different values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::wordprobs {

enum class Kind { Remainder, Multi, Sub, Left, Floor };

// A placeholder of a template's text: "$" a count, shown as the bare number; "#" an amount of
// money in whole dollars, shown as "$" and the number.
enum class Slot { Count, Money };

struct Range {
    int lo, hi;  // both included
};

struct KindRule {
    Kind kind;
    std::string_view name;
    int numbers;                  // how many numbers a problem of the kind takes
    std::array<Range, 4> ranges;  // the first `numbers` are used
    Range wrongA, wrongB;         // a wrong answer is a draw of wrongA times a draw of wrongB
};

inline constexpr std::array<KindRule, 5> kKinds{{
    {Kind::Remainder, "remainder", 2, {{{20, 80}, {4, 19}, {}, {}}}, {1, 5}, {1, 5}},
    {Kind::Multi, "multi", 4, {{{3, 10}, {2, 5}, {2, 10}, {2, 12}}}, {1, 12}, {1, 11}},
    {Kind::Sub, "sub", 3, {{{10, 40}, {10, 40}, {2, 19}, {}}}, {1, 8}, {1, 9}},
    {Kind::Left, "left", 3, {{{60, 80}, {2, 5}, {2, 11}, {}}}, {1, 10}, {1, 10}},
    {Kind::Floor, "floor", 2, {{{20, 80}, {3, 12}, {}, {}}}, {1, 15}, {1, 1}},
}};

const KindRule& ruleOf(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);

// Whether the placeholders of a text, in reading order, are those the kind takes.
bool slotsFit(Kind kind, const std::vector<Slot>& slots);

// The answer and the explanation line for numbers of the kind (as many as it takes, each within its
// range).
int answerOf(Kind kind, const std::vector<int>& n);
std::string explanationOf(Kind kind, const std::vector<int>& n);

// Every value the kind's wrong-answer rule can give, in increasing order.
std::vector<int> wrongValues(Kind kind);

}  // namespace app::activities::wordprobs
