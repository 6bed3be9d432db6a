// Patterns: its four question types over many seeds (one rule per table, wrong answers never a
// term of a growth, times never past "11:45"), and what the question overlay shows before and
// after a right and a wrong answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/patterns/patterns.h"
#include "activities/patterns/questions.h"
#include "app.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "support/race_fixture.h"

namespace {

namespace pa = app::activities::patterns;
using pa::PatternQuestion;
using testing_support::Rows;

// Tests the pattern questions on two levels. The generator runs over seeds 1 to 3000 for each
// type: the rules are checked on each question, while the blanks, steps and rules met are gathered
// over the whole run, so that a choice that no longer comes up is noticed too. The overlay is then
// driven through a race, with the current question telling what its cells, texts and sounds should
// be. In both, answers[0] is the right answer. Numbers shown as text come back through number(),
// where std::stoi throws on text that does not begin with a number.
int number(const std::string& s) {
    return std::stoi(s);
}

// The index of a time in the clock's table, or -1.
int clockIndex(const std::string& t) {
    // The index counts quarter hours from 12:00, so "1:00" is 4 and the difference of two indexes
    // is the time between them. That lets the tests do sums with times.
    const auto& table = pa::timeTable();
    auto it = std::find(table.begin(), table.end(), t);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

// The tests need EngineTest for e(), whose random source they seed before a question is made.
class PatternQuestions : public testing_support::EngineTest {};

// An entry's index divided by four gives the hours and the quarters: 42 is 10 hours and 2
// quarters, so "10:30", and 47 is "11:45". Hour 0 is written as 12.
TEST_F(PatternQuestions, TheClockRunsInQuarterHoursFromTwelveToElevenFortyFive) {
    const auto& t = pa::timeTable();
    EXPECT_EQ(t.front(), "12:00");
    EXPECT_EQ(t[1], "12:15");
    EXPECT_EQ(t[3], "12:45");
    EXPECT_EQ(t[4], "1:00");
    EXPECT_EQ(t[42], "10:30");
    EXPECT_EQ(t.back(), "11:45");
    // Twelve hours of four quarters, none twice, so a time has one index and clockIndex() is
    // unambiguous.
    EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 48u);
}

// Checks that one rule holds through all five rows, that the right answer is the value of the
// blank cell, and that the wrong ones stay near it. The table keeps its full values and the blank
// is marked by row and column alone, so the rule can be checked on the blank row too.
TEST_F(PatternQuestions, AnInOutTableKeepsOneRuleAndItsBlankIsTheAnswer) {
    // These sets outlive the loop; what they hold at its end shows that the whole range of choices
    // is used.
    std::set<std::pair<int, int>> blanks;
    std::set<int> differences, factors;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        // Seeding for each question ties it to one seed, so a failing one can be made again by
        // itself.
        e().random().seed(seed);
        const PatternQuestion q = pa::makePatternQuestion(1);
        ASSERT_EQ(q.type, 1);
        EXPECT_EQ(q.line1, "Which number");
        EXPECT_EQ(q.line2, "completes the table?");
        // Taken from the first two rows, then required of the others in the loop.
        const int step = q.table[1].in - q.table[0].in;
        EXPECT_TRUE(step >= 1 && step <= 3);
        for (std::size_t i = 0; i < 5; ++i) {
            if (i > 0) {
                EXPECT_EQ(q.table[i].in - q.table[i - 1].in, step) << "inputs grow evenly";
            }
            // With rule 4, an input of 3 gives 12 in a multiplying table and 7 in an adding one.
            if (q.multiplying)
                EXPECT_EQ(q.table[i].out, q.table[i].in * q.rule);
            else
                EXPECT_EQ(q.table[i].out - q.table[i].in, q.rule);
        }
        (q.multiplying ? factors : differences).insert(q.rule);
        blanks.emplace(q.blankRow, q.blankColumn);
        const auto& row = q.table[static_cast<std::size_t>(q.blankRow)];
        // Column 0 is the input and column 1 the output, the same numbering that the overlay's
        // cells follow.
        const int answer = q.blankColumn == 0 ? row.in : row.out;
        EXPECT_EQ(number(q.answers[0]), answer);
        std::set<int> answers;
        for (const auto& a : q.answers) answers.insert(number(a));
        EXPECT_EQ(answers.size(), 4u);
        // With an answer of 7, the choices lie from 1 to 12. The upper bound moves with the
        // answer, so large products do not get small wrong answers alone.
        for (int a : answers) EXPECT_TRUE(a >= 1 && a <= answer + 5);
    }
    // Equality asks for two things: no rule outside the range came up, and none inside it was left
    // out. 3000 seeds leave ample chances for each.
    EXPECT_EQ(differences, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(factors, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(blanks.size(), 10u) << "any cell, in or out, in any row";
}

// Type 2 adds a fixed step and type 3 multiplies by a fixed ratio; both show six terms. The step
// or ratio is worked out from the first two terms, which is possible because terms keeps the
// missing one and just the sequence text hides it.
TEST_F(PatternQuestions, AGrowthMissesAMiddleTermAndNoWrongAnswerIsATerm) {
    std::set<int> places[2];
    bool above36 = false;
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
            e().random().seed(seed);
            const PatternQuestion q = pa::makePatternQuestion(type);
            ASSERT_EQ(q.terms.size(), 6u);
            std::vector<int> t;
            for (const auto& s : q.terms) t.push_back(number(s));
            int ratio = 0;
            if (type == 2) {
                // The start is a multiple of the step, at most four times it. With step 5 and
                // start 20 the terms are 20, 25, 30, 35, 40, 45.
                const int s = t[1] - t[0];
                EXPECT_TRUE(s >= 2 && s <= 5);
                EXPECT_EQ(t[0] % s, 0);
                EXPECT_LE(t[0], 4 * s);
                for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(t[i] - t[i - 1], s);
            } else {
                // The division is exact for a sound growth, and the loop below would show a
                // remainder. With ratio 3 and start 6 the terms are 6, 18, 54, 162, 486, 1458.
                ratio = t[1] / t[0];
                EXPECT_TRUE(ratio >= 2 && ratio <= 5);
                EXPECT_TRUE(t[0] == ratio || t[0] == 2 * ratio);
                for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(t[i], t[i - 1] * ratio);
            }
            places[type - 2].insert(q.missing);
            const int answer = t[static_cast<std::size_t>(q.missing)];
            EXPECT_EQ(number(q.answers[0]), answer);
            // Wrong answers of type 2 stop at 36 but the right one need not: in 20, 25, 30, 35,
            // 40, 45 the fifth term may be missing, and it is 40.
            above36 |= type == 2 && answer > 36;
            std::set<std::string> shown(q.answers.begin(), q.answers.end());
            EXPECT_EQ(shown.size(), 4u);
            for (std::size_t i = 1; i < 4; ++i) {
                const int w = number(q.answers[i]);
                // A term that is already on show would be an odd choice, and the missing one would
                // be a second right answer, so neither may come up as wrong.
                EXPECT_EQ(std::find(t.begin(), t.end(), w), t.end()) << w << " is a term";
                EXPECT_GE(w, 1);
                // For type 3 the limit is the ratio cubed. The tightest case is ratio 2 from start
                // 2: of 1 to 8, the terms 2, 4 and 8 fall out, which leaves 1, 3, 5, 6 and 7 for
                // three wrong answers.
                EXPECT_LE(w, type == 2 ? 36 : ratio * ratio * ratio);
            }
            // "2, 4, ?, 8" with the answer in the place of the mark.
            std::string expected, correct;
            for (std::size_t i = 0; i < 6; ++i) {
                const std::string sep = i ? ", " : "";
                // The mark takes the place of the term and the separators stay, so both texts have
                // the same number of parts.
                expected += sep + (static_cast<int>(i) == q.missing ? "?" : q.terms[i]);
                correct += sep + q.terms[i];
            }
            EXPECT_EQ(q.sequence, expected);
            EXPECT_EQ(q.correctSeqText, correct);
        }
    }
    // Counted from 0 over six terms, so neither the first nor the last is ever missing. In a
    // multiplying growth the fifth is always shown as well.
    EXPECT_EQ(places[0], (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(places[1], (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(above36) << "an increasing answer can be above 36";
}

// Works on the clock indexes of the five terms, where equal steps are equal differences and a run
// past the end of the table would break them.
TEST_F(PatternQuestions, TimesStepEvenlyAndNeverRunPastElevenFortyFive) {
    std::set<int> steps;
    int latest = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        e().random().seed(seed);
        const PatternQuestion q = pa::makePatternQuestion(4);
        ASSERT_EQ(q.terms.size(), 5u);
        EXPECT_EQ(q.line1, "Which time");
        std::vector<int> at;
        for (const auto& t : q.terms) at.push_back(clockIndex(t));
        const int step = at[1] - at[0];
        steps.insert(step);
        // A wrap from "11:45" to "12:00" would go from 47 to 0, a difference of -47 instead of the
        // step.
        for (std::size_t i = 1; i < 5; ++i)
            EXPECT_EQ(at[i] - at[i - 1], step) << "no wrap to 12:00";
        // Gathered over the seeds and required to be 47 at the end, which shows that the last
        // entry is really reached.
        latest = std::max(latest, at.back());
        EXPECT_TRUE(q.missing >= 1 && q.missing <= 3);
        EXPECT_EQ(q.answers[0], q.terms[static_cast<std::size_t>(q.missing)]);
        std::set<std::string> answers(q.answers.begin(), q.answers.end());
        EXPECT_EQ(answers.size(), 4u) << "never the answer, never another wrong one";
        // A wrong time has to be an entry of the table too, not merely a text that looks like one.
        for (const auto& a : q.answers) EXPECT_GE(clockIndex(a), 0) << a;
        EXPECT_NE(q.sequence.find("???"), std::string::npos);
    }
    // In quarter hours, so steps of 15, 30 and 60 minutes.
    EXPECT_EQ(steps, (std::set<int>{1, 2, 4}));
    EXPECT_EQ(latest, 47) << "the latest time shown is 11:45";
}

// ---- The overlay
// ---------------------------------------------------------------------------------

class PatternsRace : public testing_support::RaceTest {
  protected:
    // A race of the type's questions, its first question open. The child's points start at 0, so
    // that no level-up reward comes before the race.
    std::shared_ptr<pa::Patterns> questionOf(int type) {
        app::fileHandler::setValue("exp_1", 0);
        // Switches on the wanted type and turns the other three off, before the race is entered.
        // Without the loop's false values, a type left on from an earlier pass could be dealt.
        for (int n = 1; n <= 4; ++n)
            app::fileHandler::setValue("patterns_type" + std::to_string(n) + "1", n == type);
        auto r = enterRace<pa::Patterns>("patterns");
        // The caller has to test for null, which the tests do together with the check for an open
        // overlay.
        if (!r) return nullptr;
        untilStarted(*r);
        EXPECT_TRUE(untilQuestionOrFinish(*r));
        return r;
    }
};

TEST_F(PatternsRace, EveryBoatLeavesAWakeMarkEveryThirdFrameOnlyWhileTheRaceRuns) {
    auto r = enterRace<pa::Patterns>("patterns");
    ASSERT_TRUE(r);
    untilStarted(*r);
    advance(600);  // the panel's tab is in
    int made = 0;
    std::set<eng::Object*> seen;
    // A mark stays on the track for several frames, so it is counted once, when its address is
    // first met. Counting the images of a frame would take the same mark again and again.
    auto count = [&] {
        for (auto& w : testing_support::imagesOf(*r->track(), "images/patterns/wake.png"))
            made += seen.insert(w.get()).second;
    };
    count();
    // The call above put the marks already on the track into seen; setting the sum back leaves the
    // new ones to be counted.
    made = 0;
    for (int i = 0; i < 30; ++i) {
        advance(eng::Engine::kFrameMs);
        count();
    }
    // 30 frames hold 10 turns of three, and four boats leave one mark in each: 40.
    EXPECT_EQ(made, 4 * 10) << "four boats, every third frame";
    toggleBoard();
    ASSERT_TRUE(r->racePaused());
    // seen is not cleared, so marks from before the pause that still fade do not count as new.
    made = 0;
    for (int i = 0; i < 30; ++i) {
        advance(eng::Engine::kFrameMs);
        count();
    }
    EXPECT_EQ(made, 0) << "none while the race stands still";
    // Each mark drifts 25 units down and is gone after 500 ms.
    EXPECT_TRUE(testing_support::imagesOf(*r->track(), "images/patterns/wake.png").empty());
}

// Follows one table from opening to closing: voice, picture, the text and place of each cell, then
// a right answer with its sound, its record and the time at which the overlay goes.
TEST_F(PatternsRace, ATableShowsItsCellsAndARightAnswerFillsTheBlank) {
    auto r = questionOf(1);
    ASSERT_TRUE(r && r->overlay());
    const app::Metrics& m = app::g().metrics;
    auto& q = r->questions();
    EXPECT_EQ(e().audio().played().back().path, "voices/patterns/table.mp3");
    auto table = testing_support::imageOf(*r->overlay()->group, "images/patterns/inouttable.png");
    ASSERT_TRUE(table);
    EXPECT_FLOAT_EQ(table->y, m.screenMiddleY + 114);
    auto cells = q.cells();
    ASSERT_EQ(cells.size(), 10u);
    const auto& pq = q.current();
    for (std::size_t row = 0; row < 5; ++row)
        for (std::size_t col = 0; col < 2; ++col) {
            // Cells are stored row by row, input before output, so row 3, column 1 is cell 7. The
            // first row stands 4.8 below the middle and the fifth 278, with 68.3 from one to the
            // next.
            auto& cell = cells[row * 2 + col];
            EXPECT_NEAR(cell->y, m.screenMiddleY - 63.5f + 68.3f * (row + 1), 0.01);
            EXPECT_FLOAT_EQ(cell->x, m.screenMiddleX + (col == 0 ? -46 : 46));
            EXPECT_EQ(cell->fill, (eng::Color{0, 0, 0, 1}));
            const bool blank =
                static_cast<int>(row) == pq.blankRow && static_cast<int>(col) == pq.blankColumn;
            const int value = col == 0 ? pq.table[row].in : pq.table[row].out;
            EXPECT_EQ(cell->text(), blank ? "?" : std::to_string(value));
        }
    // The labels grow with their wheels.
    EXPECT_LT(r->overlay()->wheels[0].label->xScale, 0.5f);
    advance(600);
    EXPECT_NEAR(r->overlay()->wheels[0].label->xScale, 1, 0.01);

    // Forgets the question's own voice, so that the count below takes in just what follows the
    // answer.
    e().audio().clearPlayed();
    answer(*r, true);
    EXPECT_EQ(q.questionMark()->text(), pq.answers[0]);
    EXPECT_TRUE(table->visibleOnStage()) << "the table stays";
    advance(500);
    EXPECT_EQ(played("voices/general/"), 1) << "a praise 400 ms after the tap";
    EXPECT_EQ(sessions(), (Rows{"patterns|1|0"}));
    // 500 and 1400 make 1900 ms, with the overlay still open; 200 more make 2100, past the 2000 at
    // which it closes. Checking on both sides allows for the length of a frame.
    advance(2000 - 500 - 100);
    EXPECT_TRUE(r->overlay());
    advance(200);
    EXPECT_FALSE(r->overlay()) << "closed 2000 ms after a right answer";
}

// Goes through the three sequence types with both outcomes, as they differ in voice, letter size,
// final text and closing time. Each pass enters a race of its own.
TEST_F(PatternsRace, ASequenceIsWrittenOutWhenRightAndStaysBlankWhenWrong) {
    for (int type : {2, 3, 4}) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::to_string(type) + (right ? " right" : " wrong"));
            auto r = questionOf(type);
            ASSERT_TRUE(r && r->overlay());
            auto& q = r->questions();
            const char* voice =
                type == 4 ? "voices/patterns/time.mp3" : "voices/patterns/missing.mp3";
            EXPECT_EQ(e().audio().played().back().path, voice);
            auto seq = q.sequenceText();
            ASSERT_TRUE(seq);
            // The text is drawn with a shadow, so the sequence is a group of texts; mainText()
            // picks the one on top.
            EXPECT_EQ(app::gx::mainText(*seq)->text(), q.current().sequence);
            EXPECT_FLOAT_EQ(app::gx::mainText(*r->overlay()->wheels[0].label)->size(),
                            type == 4 ? 98 : 128);
            e().audio().clearPlayed();
            answer(*r, right);
            for (auto& t : testing_support::findAll<eng::Text>(*seq))
                EXPECT_EQ(t->text(), right ? q.current().correctSeqText : q.current().sequence)
                    << "the shadow too";
            // No time has passed since the answer, so the encouragement plays in the same step,
            // unlike the praise for a right answer.
            if (!right) {
                EXPECT_EQ(played("voices/general/"), 1) << "an encouragement at once";
            }
            // A wrong answer keeps the overlay open longer than a right one, hence the two waits.
            advance(right ? 2100 : 4100);
            EXPECT_FALSE(r->overlay());
            // Leaves the race, so that the next pass enters a new one and does not find this one
            // still on stage.
            e().scenes().gotoScene("selectLevel");
            advance(100);
        }
    }
}

}  // namespace
