/*
 * Answers questions about a kind by looking up its row in kKinds and, where the arithmetic or the
 * placeholders differ, by a switch over the kinds. The answer, the explanation line and the wrong
 * values all go through ruleOf, so the table and the switches must be changed together.
 */
#include "activities/wordprobs/kinds.h"

#include <set>

namespace app::activities::wordprobs {

// Scans the table by its kind field, so the order of the rows is free; a kind without a row gets
// the first rule.
const KindRule& ruleOf(Kind kind) {
    for (const auto& r : kKinds)
        if (r.kind == kind) return r;
    return kKinds.front();
}

std::optional<Kind> kindNamed(std::string_view name) {
    for (const auto& r : kKinds)
        if (r.name == name) return r.kind;
    return std::nullopt;
}

// Compares the whole list, so count and order both matter: money, count, money fits Left, while
// count, money, money does not.
bool slotsFit(Kind kind, const std::vector<Slot>& slots) {
    using S = std::vector<Slot>;
    constexpr Slot C = Slot::Count, M = Slot::Money;
    switch (kind) {
        case Kind::Remainder:
            return slots == S{C, C};
        case Kind::Multi:
            return slots == S{C, C, M, M};
        case Kind::Sub:
            return slots == S{M, M, M};
        case Kind::Left:
            return slots == S{M, C, M};
        case Kind::Floor:
            return slots == S{M, M} || slots == S{C, C};
    }
    return false;
}

// Too few numbers or a divisor of zero give 0. Within the table's ranges the differences stay
// positive: the least Sub is 10 + 10 - 19 = 1, the least Left 60 - 5 x 11 = 5.
int answerOf(Kind kind, const std::vector<int>& n) {
    const std::size_t need = static_cast<std::size_t>(ruleOf(kind).numbers);
    if (n.size() < need) return 0;
    switch (kind) {
        case Kind::Remainder:
            return n[1] > 0 ? n[0] % n[1] : 0;
        case Kind::Multi:
            return n[0] * n[2] + n[1] * n[3];
        case Kind::Sub:
            return n[0] + n[1] - n[2];
        case Kind::Left:
            return n[0] - n[1] * n[2];
        case Kind::Floor:
            return n[1] > 0 ? n[0] / n[1] : 0;
    }
    return 0;
}

std::string explanationOf(Kind kind, const std::vector<int>& n) {
    const std::size_t need = static_cast<std::size_t>(ruleOf(kind).numbers);
    if (n.size() < need) return "";
    auto s = [](int v) { return std::to_string(v); };
    const std::string answer = s(answerOf(kind, n));
    switch (kind) {
        case Kind::Remainder:
        case Kind::Floor:
            if (n[1] <= 0) return "";
            // For 50 and 7 this reads "50 ÷ 7 = 7 r 1": Remainder asks for the 1, Floor for the 7,
            // and the line shows both.
            return s(n[0]) + " \u00F7 " + s(n[1]) + " = " + s(n[0] / n[1]) + " r " + s(n[0] % n[1]);
        case Kind::Multi:
            return s(n[0]) + " x " + s(n[2]) + " + " + s(n[1]) + " x " + s(n[3]) + " = " + answer;
        case Kind::Sub:
            return s(n[0]) + " + " + s(n[1]) + " - " + s(n[2]) + " = " + answer;
        case Kind::Left:
            return s(n[0]) + " - " + s(n[1]) + " x " + s(n[2]) + " = " + answer;
    }
    return "";
}

std::vector<int> wrongValues(Kind kind) {
    const KindRule& r = ruleOf(kind);
    // The set both sorts the products and drops repeats: the 25 pairs of the remainder rule leave
    // 14 values.
    std::set<int> values;
    for (int a = r.wrongA.lo; a <= r.wrongA.hi; ++a)
        for (int b = r.wrongB.lo; b <= r.wrongB.hi; ++b) values.insert(a * b);
    return {values.begin(), values.end()};
}

}  // namespace app::activities::wordprobs
