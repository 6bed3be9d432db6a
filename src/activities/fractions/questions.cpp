/*
 * Draws random fraction questions of four kinds and turns a fraction into readable text.
 * makeFractionQuestion picks the builder for a type; addition and subtraction share operands,
 * which draws the numbers, and overD, which fills in the answers. The right answer leaves here in
 * entry 0, and no order for showing the four is chosen.
 */
#include "activities/fractions/questions.h"

#include <vector>

#include "engine/engine.h"
#include "gx/util.h"

namespace app::activities::fractions {

namespace {

int rnd(int lo, int hi) {
    return eng::random().between(lo, hi);
}

FractionQuestion equivalent() {
    FractionQuestion q;
    q.type = 1;
    std::vector<Fraction> base(kBase.begin(), kBase.end());
    gx::shuffle(base);
    q.multiplier = rnd(2, 6);
    // For base[0] = 3/4 and a multiplier of 5 this asks about 15/20.
    q.question = {base[0].n * q.multiplier, base[0].d * q.multiplier};
    for (std::size_t i = 0; i < 4; ++i) q.answers[i] = base[i];
    return q;
}

// Types 2 and 3: the three wrong numerators from 1 to 10 besides the right one.
void overD(FractionQuestion& q, int right) {
    // A right sum can lie above 10, as 15 does in 7/10 + 8/10; the wrong numerators still come
    // from 1 to 10.
    q.answers[0] = {right, q.d};
    const auto wrong = gx::getUniqueNumbers(1, 10, 3, {right});
    for (std::size_t i = 0; i < 3; ++i) q.answers[i + 1] = {wrong[i], q.d};
}

// Types 2 and 3: d from 3 to 10 and a and b from 1 to d - 1, drawn again until they suit.
template <class Suits>
FractionQuestion operands(int type, Suits suits) {
    FractionQuestion q;
    q.type = type;
    do {
        q.d = rnd(3, 10);
        q.numer1 = rnd(1, q.d - 1);
        q.numer2 = rnd(1, q.d - 1);
    } while (!suits(q.numer1, q.numer2, q.d));
    return q;
}

FractionQuestion addition() {
    // Refusing a + b == d keeps the sum from being exactly 1; larger sums such as 4/5 + 3/5 = 7/5
    // pass.
    FractionQuestion q = operands(2, [](int a, int b, int d) { return a + b != d; });
    overD(q, q.numer1 + q.numer2);
    return q;
}

FractionQuestion subtraction() {
    FractionQuestion q = operands(3, [](int a, int b, int) { return a > b; });
    overD(q, q.numer1 - q.numer2);
    return q;
}

FractionQuestion multiplication() {
    FractionQuestion q;
    q.type = 4;
    q.d = rnd(3, 8);
    q.numer1 = rnd(1, q.d - 1);
    q.numer2 = rnd(1, 8);
    q.answers[0] = {q.numer1 * q.numer2, q.d};
    // Since numer1 is at least 1, different factors give different numerators: 3/5 times 4 is
    // 12/5, and the factors 2, 7 and 1 give 6/5, 21/5 and 3/5.
    auto others = gx::getUniqueNumbers(1, 8, 3, {q.numer2});
    gx::shuffle(others);
    for (std::size_t i = 0; i < 3; ++i) q.answers[i + 1] = {q.numer1 * others[i], q.d};
    return q;
}

}  // namespace

FractionQuestion makeFractionQuestion(int type) {
    switch (type) {
        case 2:
            return addition();
        case 3:
            return subtraction();
        case 4:
            return multiplication();
        default:
            return equivalent();
    }
}

std::string fractionText(Fraction f) {
    if (f.d != 0 && f.n % f.d == 0) return std::to_string(f.n / f.d);
    // The part left over keeps its denominator, so 6/4 reads "1 2/4".
    if (f.n > f.d)
        return std::to_string(f.n / f.d) + " " + std::to_string(f.n % f.d) + "/" +
               std::to_string(f.d);
    return std::to_string(f.n) + "/" + std::to_string(f.d);
}

}  // namespace app::activities::fractions
