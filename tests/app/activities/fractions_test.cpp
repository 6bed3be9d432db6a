// Fractions: its four question types over many seeds (one equivalent answer, sums, differences
// and products right, wrong answers never the right value), how a fraction is drawn, and what the
// question overlay shows before and after a right and a wrong answer.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "activities/fractions/draw_fraction.h"
#include "activities/fractions/fractions.h"
#include "activities/fractions/questions.h"
#include "app.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "support/race_fixture.h"

namespace {

namespace fr = app::activities::fractions;
using fr::Fraction;
using fr::FractionQuestion;
using testing_support::Rows;

// a/b and c/d are of equal value.
bool equal(Fraction a, Fraction b) {
    // Cross-multiplying compares the values without dividing or rounding: 2/4 and 1/2 give 2 * 2
    // == 1 * 4. Neither fraction has to be reduced, but both denominators must be non-zero, as 0/0
    // would equal everything here.
    return a.n * b.d == b.n * a.d;
}

class FractionQuestions : public testing_support::EngineTest {};

TEST_F(FractionQuestions, EquivalentAsksAScaledFractionWithExactlyOneEquivalentAnswer) {
    std::set<int> multipliers;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        // Seeding anew before each question keeps a draw from depending on the draws before it, so
        // a failing seed can be run alone.
        e().random().seed(seed);
        const FractionQuestion q = fr::makeFractionQuestion(1);
        ASSERT_EQ(q.type, 1);
        multipliers.insert(q.multiplier);
        // A common factor above 1 means the question can be reduced, as 4/6 can by 2. The
        // equivalent answer is in lowest terms, so it never looks the same as the question.
        EXPECT_GT(std::gcd(q.question.n, q.question.d), 1) << "never in lowest terms";
        EXPECT_LE(q.question.n, 24);
        EXPECT_LE(q.question.d, 60);
        int equivalents = 0;
        std::set<std::pair<int, int>> seen;
        for (const Fraction& a : q.answers) {
            EXPECT_EQ(std::gcd(a.n, a.d), 1) << "answers in lowest terms";
            // The bool adds 0 or 1, so this counts the answers of the question's value.
            equivalents += equal(a, q.question);
            seen.emplace(a.n, a.d);
        }
        EXPECT_EQ(equivalents, 1) << "seed " << seed;
        EXPECT_TRUE(equal(q.answers[0], q.question)) << "and it is the first";
        // The pairs are compared as written, but since each answer is in lowest terms, four
        // different pairs are also four different values.
        EXPECT_EQ(seen.size(), 4u);
    }
    // One seed shows one multiplier, so the set is compared after the loop. Equality asks that
    // each of 2 to 6 turns up and that nothing else does; a 1 would leave the question unscaled.
    EXPECT_EQ(multipliers, (std::set<int>{2, 3, 4, 5, 6}));
}

TEST_F(FractionQuestions, SumsDifferencesAndProductsAreRightAndNoWrongAnswerHasTheirValue) {
    std::map<int, std::set<int>> denominators;
    // These start false and are only ever set, so one seed in the whole run is enough for each.
    // The range checks in the loop would also pass if such a question were never drawn.
    bool sumAboveOne = false, productWhole = false, timesOne = false;
    for (int type = 2; type <= 4; ++type) {
        SCOPED_TRACE(type);
        for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
            e().random().seed(seed);
            const FractionQuestion q = fr::makeFractionQuestion(type);
            ASSERT_EQ(q.type, type);
            denominators[type].insert(q.d);
            const int a = q.numer1, b = q.numer2, d = q.d;
            for (const Fraction& f : q.answers) EXPECT_EQ(f.d, d) << "every answer over d";
            int right = 0;
            if (type == 2) {
                EXPECT_TRUE(a >= 1 && a < d && b >= 1 && b < d);
                EXPECT_NE(a + b, d) << "the sum is never exactly 1";
                right = a + b;
                // With d = 5, 4/5 + 3/5 gives 7, which is above 5 and sets the flag.
                sumAboveOne |= right > d;
            } else if (type == 3) {
                // The first numerator has no upper limit of its own here; only the difference must
                // stay below d. 7/5 - 4/5 = 3/5 would pass.
                EXPECT_GT(a, b);
                EXPECT_LT(b, d);
                right = a - b;
                EXPECT_GE(right, 1);
                EXPECT_LT(right, d) << "a proper fraction";
            } else {
                // In a product the second number is a whole number from 1 to 8, not a numerator
                // over d: 2/5 x 3 is 6/5.
                EXPECT_TRUE(d >= 3 && d <= 8 && a >= 1 && a < d && b >= 1 && b <= 8);
                right = a * b;
                // 2/4 x 6 is 12/4; 12 leaves no remainder by 4, so the product is the whole number
                // 3.
                productWhole |= right % d == 0;
                timesOne |= b == 1;
            }
            EXPECT_EQ(q.answers[0].n, right);
            // All answers are over the same d, so different numerators are enough to prove
            // different values.
            std::set<int> numerators;
            for (const Fraction& f : q.answers) numerators.insert(f.n);
            EXPECT_EQ(numerators.size(), 4u) << "four different values";
            for (std::size_t i = 1; i < 4; ++i) {
                const int n = q.answers[i].n;
                if (type == 4) {
                    // A wrong product is the same fraction times another whole number. For 2/5 x
                    // 3, 8 passes as 2 * 4, 7 fails because it is no multiple of 2, and 6 fails
                    // because it is the right answer.
                    EXPECT_EQ(n % a, 0);
                    EXPECT_TRUE(n / a >= 1 && n / a <= 8 && n / a != b);
                } else {
                    // The limit of 10 holds for the wrong numerators alone; the loop starts at 1
                    // and so skips the right one, which can be larger: 9/10 + 8/10 gives 17.
                    EXPECT_TRUE(n >= 1 && n <= 10);
                }
            }
        }
    }
    EXPECT_EQ(denominators[2], (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(denominators[4], (std::set<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(sumAboveOne) << "a sum may exceed 1";
    EXPECT_TRUE(productWhole) << "a product may be a whole number";
    EXPECT_TRUE(timesOne);
}

TEST_F(FractionQuestions, FractionsReadAsWholeMixedOrPlainAndAreNeverReduced) {
    // 6/3 and 4/4 divide evenly and read as whole numbers, 8/5 is 1 with 3 left over, and 2/4 lies
    // below 1 and keeps its terms instead of turning into 1/2.
    EXPECT_EQ(fr::fractionText({6, 3}), "2");
    EXPECT_EQ(fr::fractionText({8, 5}), "1 3/5");
    EXPECT_EQ(fr::fractionText({2, 4}), "2/4");
    EXPECT_EQ(fr::fractionText({4, 4}), "1");
}

TEST_F(FractionQuestions, AFractionIsDrawnWholeMixedOrAsNumeratorBarAndDenominator) {
    struct Part {
        std::string text, font;
        float size, x, y;
    };
    // The parts stand in the order of the drawing's children, because the loop below compares them
    // by index. A change in the order of drawing needs the same change here.
    struct Case {
        int n, d;
        std::vector<Part> parts;
    } cases[] = {
        {6, 3, {{"2", "PoetsenOne-Regular", 128, 0, 0}}},
        {2, 2, {{"1", "PoetsenOne-Regular", 128, 0, 0}}},
        {8,
         5,
         {{"1", "PoetsenOne-Regular", 104, -37, 0},
          {"3", "PoetsenOne-Regular", 80, 35, -48},
          {"_", "bdcartoonshout", 80, 36, -24},
          {"5", "PoetsenOne-Regular", 80, 35, 48}}},
        {2,
         4,
         {{"2", "PoetsenOne-Regular", 102, 0, -64},
          {"_", "bdcartoonshout", 128, 2, -31},
          {"4", "PoetsenOne-Regular", 102, 0, 64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.d));
        auto g = fr::drawFraction(nullptr, c.n, c.d);
        // The count is asserted first, so that the loop never asks for a child that does not
        // exist.
        ASSERT_EQ(g->numChildren(), c.parts.size());
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            auto part = std::dynamic_pointer_cast<eng::Group>(g->child(i));
            ASSERT_TRUE(part);
            auto text = app::gx::mainText(*part);
            EXPECT_EQ(text->text(), c.parts[i].text);
            EXPECT_EQ(text->font(), c.parts[i].font);
            EXPECT_FLOAT_EQ(text->size(), c.parts[i].size);
            EXPECT_EQ(text->fill, (eng::Color{1, 1, 1, 1})) << "white";
            EXPECT_EQ(part->numChildren(), 2u) << "with its shadow";
            EXPECT_FLOAT_EQ(part->x, c.parts[i].x);
            EXPECT_FLOAT_EQ(part->y, c.parts[i].y);
        }
        g->removeSelf();
    }
}

// ---- The overlay
// ---------------------------------------------------------------------------------

class FractionsRace : public testing_support::RaceTest {
  protected:
    // The first digit of the key is the type and the last is the first child, so type 3 is
    // fractions_type31. All four switches are written, so a later call in the same test undoes an
    // earlier one.
    void only(int type) {
        for (int n = 1; n <= 4; ++n)
            app::fileHandler::setValue("fractions_type" + std::to_string(n) + "1", n == type);
    }
    // A race of the type's questions, its first question open. The child's points start at 0, so
    // that no level-up reward comes before the race.
    std::shared_ptr<fr::Fractions> questionOf(int type) {
        // The switches and the points have to be stored before the race is entered, since the race
        // reads them as it goes.
        only(type);
        app::fileHandler::setValue("exp_1", 0);
        auto r = enterRace<fr::Fractions>("fractions");
        // A helper that returns a value cannot use the ASSERT macros, so it hands back null and
        // each test asserts on the result before using it.
        if (!r) return nullptr;
        untilStarted(*r);
        EXPECT_TRUE(untilQuestionOrFinish(*r));
        return r;
    }
    std::vector<std::string> overlayTexts(fr::Fractions& r) {
        std::vector<std::string> out;
        // Hidden texts and those flagged "border" are skipped. The strings are copies from the
        // moment of the call, so take a new list after any step that changes the overlay.
        for (auto& t : testing_support::findAll<eng::Text>(*r.overlay()->group))
            if (t->visibleOnStage() && t->fields.flag("border") == false) out.push_back(t->text());
        return out;
    }
    // The whole string must match: "=" is found only as a text of its own, not inside a longer
    // one.
    bool has(const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
};

TEST_F(FractionsRace, AnEquivalentQuestionShowsItsPromptAndARightAnswerIsExplainedAloud) {
    auto r = questionOf(1);
    ASSERT_TRUE(r && r->overlay());
    const app::Metrics& m = app::g().metrics;
    auto& q = r->questions();
    EXPECT_EQ(e().audio().played().back().path, "voices/fractions/equiv.mp3");
    auto texts = overlayTexts(*r);
    EXPECT_TRUE(has(texts, "Which answer"));
    EXPECT_TRUE(has(texts, "is equivalent to"));
    auto asked = q.qFraction();
    ASSERT_TRUE(asked);
    EXPECT_FLOAT_EQ(asked->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(asked->y, m.screenMiddleY + 100);
    // Each wheel carries its answer, the right one on the correct wheel, at full size at once.
    for (std::size_t i = 0; i < 4; ++i) {
        auto& w = r->overlay()->wheels[i];
        // The right answer is entry 0 of the wheels, which is why later checks read wheels[0] for
        // it.
        EXPECT_EQ(w.correct, i == 0);
        EXPECT_FLOAT_EQ(w.label->x, w.button->x);
        EXPECT_FLOAT_EQ(w.label->xScale, 1);
    }

    e().audio().clearPlayed();
    answer(*r, true);
    // No time is advanced before this check, so the prompt has to be taken away while the tap is
    // handled.
    EXPECT_FALSE(has(overlayTexts(*r), "Which answer")) << "the prompt goes at the tap";
    advance(600);
    texts = overlayTexts(*r);
    EXPECT_TRUE(has(texts, "Yes, these fractions are equivalent!"));
    EXPECT_TRUE(has(texts, "="));
    EXPECT_EQ(played("voices/fractions/right_equiv"), 1);
    EXPECT_EQ(played("voices/general/"), 0) << "no praise beside the explanation";
    auto chosen = r->overlay()->wheels[0].label;
    EXPECT_TRUE(chosen->isVisible);
    EXPECT_FLOAT_EQ(chosen->x, m.screenMiddleX - 160);
    EXPECT_FLOAT_EQ(asked->x, m.screenMiddleX + 160);
    // A row reads activity, right answers, wrong answers.
    EXPECT_EQ(sessions(), (Rows{"fractions|1|0"}));
    // 600 ms have passed since the tap, so this stops at 3400 ms and the next step at 3600 ms, one
    // on each side of the 3500 ms limit.
    advance(3500 - 600 - 100);
    EXPECT_TRUE(r->overlay()) << "open until 3500 ms after the tap";
    advance(200);
    EXPECT_FALSE(r->overlay());
}

TEST_F(FractionsRace, AWrongEquivalentAnswerCrossesOutTheEqualsBehindTheBuzzer) {
    auto r = questionOf(1);
    ASSERT_TRUE(r && r->overlay());
    e().audio().clearPlayed();
    answer(*r, false);
    EXPECT_EQ(played("sounds/buzzer"), 1);
    EXPECT_EQ(played("voices/fractions/wrong_equiv"), 0);
    advance(520);
    EXPECT_EQ(played("voices/fractions/wrong_equiv"), 1) << "500 ms after the buzzer";
    auto texts = overlayTexts(*r);
    EXPECT_TRUE(has(texts, "No, these fractions are not equivalent."));
    EXPECT_TRUE(has(texts, "="));
    EXPECT_TRUE(has(texts, "/"));
    // The wheels are hidden, the right one included, so that a wrong answer does not give the
    // solution away.
    EXPECT_FALSE(r->overlay()->wheels[0].label->isVisible) << "the right answer is not shown";
    EXPECT_EQ(sessions(), (Rows{"fractions|0|1"}));
    advance(4000 - 520 - 100);
    EXPECT_TRUE(r->overlay());
    advance(200);
    EXPECT_FALSE(r->overlay()) << "closed 4000 ms after the tap";
}

TEST_F(FractionsRace, ARightSumBecomesTheWholeEquationInARow) {
    for (int type : {2, 3, 4}) {
        SCOPED_TRACE(type);
        auto r = questionOf(type);
        ASSERT_TRUE(r && r->overlay());
        const app::Metrics& m = app::g().metrics;
        auto& q = r->questions();
        // The array is indexed by the type, so the first two places are only fillers: type 3 picks
        // "sub".
        const char* voices[] = {"", "", "add", "sub", "mult"};
        EXPECT_EQ(e().audio().played().back().path,
                  "voices/fractions/" + std::string(voices[type]) + ".mp3");
        auto left = q.qFraction1(), sign = q.plus(), right = q.qFraction2();
        ASSERT_TRUE(left && sign && right);
        EXPECT_FLOAT_EQ(left->x, m.screenMiddleX - 110);
        EXPECT_FLOAT_EQ(right->x, m.screenMiddleX + (type == 4 ? 100 : 110));
        EXPECT_EQ(app::gx::mainText(*sign)->text(), type == 2 ? "+" : type == 3 ? "-" : "x");
        if (type == 4) {
            EXPECT_EQ(app::gx::mainText(*right)->text(), std::to_string(q.current().numer2));
        }
        e().audio().clearPlayed();
        answer(*r, true);
        advance(520);
        // The objects held from before the answer are the ones that move: left operand at -300,
        // sign at -150, right operand in the middle, and the tapped wheel's own label at +300.
        EXPECT_FLOAT_EQ(left->x, m.screenMiddleX - 300);
        EXPECT_FLOAT_EQ(sign->x, m.screenMiddleX - 150);
        EXPECT_FLOAT_EQ(right->x, m.screenMiddleX);
        auto answerLabel = r->overlay()->wheels[0].label;
        EXPECT_FLOAT_EQ(answerLabel->x, m.screenMiddleX + 300);
        EXPECT_FLOAT_EQ(answerLabel->y, m.screenMiddleY);
        EXPECT_TRUE(has(overlayTexts(*r), "="));
        EXPECT_EQ(played("voices/general/"), 1) << "a praise";
        // Leaving the race lets the next type start from a race of its own; the 100 ms give the
        // scene change time to run.
        e().scenes().gotoScene("selectLevel");
        advance(100);
    }
}

TEST_F(FractionsRace, AWrongSumShowsTheQuestionAgainWithoutTheAnswer) {
    auto r = questionOf(2);
    ASSERT_TRUE(r && r->overlay());
    const app::Metrics& m = app::g().metrics;
    auto& q = r->questions();
    e().audio().clearPlayed();
    answer(*r, false);
    // Counted before any time passes, so the clip must start with the tap itself.
    EXPECT_EQ(played("voices/general/"), 1) << "an encouragement at once";
    advance(600);
    EXPECT_TRUE(q.qFraction1()->isVisible);
    EXPECT_FLOAT_EQ(q.qFraction1()->x, m.screenMiddleX - 110) << "where it stood";
    for (auto& w : r->overlay()->wheels) EXPECT_FALSE(w.label->isVisible);
    EXPECT_FALSE(has(overlayTexts(*r), "="));
}

}  // namespace
