// Word Problems: the kinds' answers and explanations, the wrong answers, the template parser and
// its faults, the draw of templates across rounds, the reading aloud; then the scene: balloons,
// the dart's hit and miss, the reading stopped by the right balloon only, one dart for two quick
// taps, the counter, the waits, and the tablet layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/wordprobs/kinds.h"
#include "activities/wordprobs/problem.h"
#include "activities/wordprobs/templates.h"
#include "activities/wordprobs/wordprobs.h"
#include "app.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "support/activity_fixture.h"
#include "support/engine_fixture.h"

namespace {

namespace wp = app::activities::wordprobs;
using testing_support::Rows;
using wp::Kind;
using wp::WordProbs;

// ---- The kinds --------------------------------------------------------------------------------

TEST(WordProblemKinds, AnswerAndExplanationOfEachKind) {
    // The numbers stand in the order of the placeholders in the text, so in a multi problem the
    // first count goes with the third number and the second with the fourth: {3, 5, 9, 4} gives 3
    // x 9 + 5 x 4 = 27 + 20 = 47. Remainder and floor share one form of explanation and differ in
    // the part of the division they take as the answer: 23 by 5 answers 3, what is left over,
    // while 38 by 12 answers 3, the quotient.
    struct Case {
        Kind kind;
        std::vector<int> n;
        int answer;
        const char* explanation;
    } cases[] = {
        {Kind::Remainder, {23, 5}, 3, "23 \u00F7 5 = 4 r 3"},
        {Kind::Remainder, {40, 8}, 0, "40 \u00F7 8 = 5 r 0"},  // an exact division: no remainder
        {Kind::Remainder, {20, 19}, 1, "20 \u00F7 19 = 1 r 1"},
        {Kind::Multi, {3, 5, 9, 4}, 47, "3 x 9 + 5 x 4 = 47"},
        {Kind::Multi, {10, 5, 10, 12}, 160, "10 x 10 + 5 x 12 = 160"},
        {Kind::Sub, {25, 30, 19}, 36, "25 + 30 - 19 = 36"},
        {Kind::Sub, {10, 10, 19}, 1, "10 + 10 - 19 = 1"},
        {Kind::Left, {75, 4, 6}, 51, "75 - 4 x 6 = 51"},
        {Kind::Left, {60, 5, 11}, 5, "60 - 5 x 11 = 5"},
        {Kind::Floor, {38, 12}, 3, "38 \u00F7 12 = 3 r 2"},
        {Kind::Floor, {80, 3}, 26, "80 \u00F7 3 = 26 r 2"},
        {Kind::Floor, {36, 12}, 3, "36 \u00F7 12 = 3 r 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explanation);
        EXPECT_EQ(wp::answerOf(c.kind, c.n), c.answer);
        EXPECT_EQ(wp::explanationOf(c.kind, c.n), c.explanation);
    }
}

TEST(WordProblemKinds, EveryAnswerOverTheWholeRangesStaysWithinItsBounds) {
    // The least and greatest answer each kind can have over every number its ranges allow.
    std::map<Kind, std::pair<int, int>> seen;
    for (const auto& rule : wp::kKinds) {
        std::vector<int> n(static_cast<std::size_t>(rule.numbers));
        // A counter that calls itself: position i runs through its range and hands on to i + 1,
        // and once i passes the last position the numbers are complete and get their answer. This
        // way one loop serves kinds with two, three or four numbers. The lambda needs a named
        // std::function type because it calls itself.
        std::function<void(std::size_t)> each = [&](std::size_t i) {
            if (i == n.size()) {
                const int a = wp::answerOf(rule.kind, n);
                // try_emplace leaves an entry that is already there alone, so a kind's first
                // answer sets both the least and the greatest. Starting from a default pair of
                // zeros would report a least answer of 0 for kinds whose answers all lie above it.
                auto& r = seen.try_emplace(rule.kind, a, a).first->second;
                r.first = std::min(r.first, a);
                r.second = std::max(r.second, a);
                return;
            }
            for (int v = rule.ranges[i].lo; v <= rule.ranges[i].hi; ++v) {
                n[i] = v;
                each(i + 1);
            }
        };
        each(0);
    }
    // Both lower bounds are met by rows of the table in the test above: 60 - 5 x 11 = 5 and 10 +
    // 10 - 19 = 1. Widening a range in the rules can break these limits, and this is where it
    // shows.
    EXPECT_EQ(seen[Kind::Left].first, 5) << "a left answer is never below 5";
    EXPECT_EQ(seen[Kind::Sub].first, 1) << "a sub answer is never below 1";
    EXPECT_EQ(seen[Kind::Floor], std::make_pair(1, 26));
    EXPECT_EQ(seen[Kind::Remainder], std::make_pair(0, 18));
}

TEST(WordProblemKinds, EachWrongAnswerRuleGivesAtLeastFourteenValues) {
    for (const auto& rule : wp::kKinds) {
        SCOPED_TRACE(std::string(rule.name));
        // Six wrong answers are drawn for a round and the right answer may itself be one of the
        // values, so fourteen leave at least thirteen to choose from.
        EXPECT_GE(wp::wrongValues(rule.kind).size(), 14u);
    }
    // The list is compared in ascending order, and a later test relies on that order for its
    // binary search. The values have gaps: 7 and 0, for example, can be right answers but are not
    // offered as wrong ones.
    EXPECT_EQ(wp::wrongValues(Kind::Remainder),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 20, 25}));
    EXPECT_EQ(wp::wrongValues(Kind::Floor).size(), 15u);
}

// ---- The template parser ----------------------------------------------------------------------

TEST(WordProblemTemplates, TheTextIsCutIntoPiecesAndPlaceholders) {
    // In a template $ stands for a count and # for an amount of money. The dollar sign in the
    // finished question therefore comes from the # placeholder: "cost # each" becomes "cost $9
    // each", while "$ kids" becomes "3 kids".
    auto t = wp::parseTemplates(
        R"({"templates": [{"number": 4, "kind": "multi",
            "text": "$ kids want a hot dog and $ kids want popcorn. Hot dogs cost # each and popcorn costs # a bag. How much?"}]})",
        "t.json");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(t.faults.empty()) << t.faults.front();
    ASSERT_EQ(t.templates.size(), 1u);
    const auto& w = t.templates[0];
    EXPECT_EQ(w.slots(), (std::vector<wp::Slot>{wp::Slot::Count, wp::Slot::Count, wp::Slot::Money,
                                                wp::Slot::Money}));
    // The pieces lose the spaces next to the placeholders, and a text that begins with a
    // placeholder gets no empty first piece. Punctuation stays with its words.
    EXPECT_EQ(w.pieces(), (std::vector<std::string>{"kids want a hot dog and",
                                                    "kids want popcorn. Hot dogs cost",
                                                    "each and popcorn costs", "a bag. How much?"}));
    // The numbers fill the placeholders from left to right. The voice list follows the same path:
    // a clip for the number, then the clip of the piece after it, named by the template's number
    // and the piece's position from 1. Four numbers and four pieces make eight clips, and the
    // third piece of template 4 is word/4_3.
    const auto p = wp::problemOf(w, {3, 5, 9, 4});
    EXPECT_EQ(p.question,
              "3 kids want a hot dog and 5 kids want popcorn. Hot dogs cost $9 each and popcorn "
              "costs $4 a bag. How much?");
    EXPECT_EQ(p.answer, 47);
    EXPECT_EQ(p.explain, "3 x 9 + 5 x 4 = 47");
    // It begins with a number; money is spoken as the bare number.
    EXPECT_EQ(p.voice,
              (std::vector<std::string>{"numbers/3", "word/4_1", "numbers/5", "word/4_2",
                                        "numbers/9", "word/4_3", "numbers/4", "word/4_4"}));
}

// One bad row must not cost the whole file. Of the twelve rows two are kept and ten are reported,
// in file order. The second row repeats number 1, and it is the later row that is dropped, which
// is why the kept numbers are 1 and 9 and not 1, 1 and 9.
TEST(WordProblemTemplates, AMalformedRowIsNamedAndLeftOutAndTheOthersKept) {
    struct Case {
        const char* row;
        // A part of the expected message, not the whole of it, so the wording around it may change
        // freely.
        const char* fault;  // empty: the row is kept
    } cases[] = {
        {R"({"number": 1, "kind": "floor", "text": "Jack has #. One costs #. How many?"})", ""},
        {R"({"number": 1, "kind": "floor", "text": "$ and $?"})", "is used twice"},
        {R"({"number": 2, "kind": "share", "text": "$ and $?"})", "none of the five kinds"},
        {R"({"number": 3, "kind": "sub", "text": "A # and a #. How much?"})",
         "not those of the kind \"sub\""},
        {R"({"number": 4, "kind": "remainder", "text": "Share $$ among friends?"})",
         "no words between them"},
        {R"({"number": 5, "kind": "remainder", "text": "Share $   $ among friends?"})",
         "no words between them"},
        {R"({"number": 0, "kind": "floor", "text": "$ and $?"})", "not from 1 to 1000"},
        {R"({"number": 6.5, "kind": "floor", "text": "$ and $?"})", "no whole \"number\""},
        {R"({"number": 7, "kind": "floor"})", "no \"text\""},
        {R"({"number": 8, "text": "$ and $?"})", "no \"kind\""},
        {R"(["not", "a", "row"])", "is not an object"},
        {R"({"number": 9, "kind": "left", "text": "Ann has #. She buys $ at # each. Left?"})", ""},
    };
    std::string rows;
    for (const Case& c : cases) rows += (rows.empty() ? "" : ",") + std::string(c.row);
    auto t = wp::parseTemplates("{\"templates\": [" + rows + "]}", "activities/t.json");
    std::vector<int> kept;
    for (const auto& w : t.templates) kept.push_back(w.number);
    EXPECT_EQ(kept, (std::vector<int>{1, 9}));
    std::size_t fault = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Kept rows have no fault, so the index into the faults moves on for bad rows only and
        // lags behind the row number: the fault at index 0 belongs to row 2, the one at index 9 to
        // row 11.
        if (!*cases[i].fault) continue;
        ASSERT_LT(fault, t.faults.size());
        const std::string& f = t.faults[fault++];
        // rfind with a start of 0 can match at the beginning only, which makes it a test for a
        // prefix. Rows are counted from 1 in the message.
        EXPECT_EQ(f.rfind("activities/t.json: row " + std::to_string(i + 1) + ": ", 0), 0u) << f;
        EXPECT_NE(f.find(cases[i].fault), std::string::npos) << f;
    }
    // Nothing may be left over: a bad row yields exactly one fault, even if more than one thing is
    // wrong with it.
    EXPECT_EQ(fault, t.faults.size());

    // Here the file as a whole is unusable, for instance a list at the top, an object where the
    // list of templates belongs, or JSON that breaks off. The result is no templates and a single
    // fault that names the file.
    for (const char* file : {"", "[]", "{\"templates\": {}}", "{\"templates\": [", "\xff\xfe"}) {
        auto bad = wp::parseTemplates(file, "x.json");
        EXPECT_TRUE(bad.templates.empty());
        ASSERT_EQ(bad.faults.size(), 1u) << file;
        EXPECT_EQ(bad.faults[0].rfind("x.json: ", 0), 0u);
    }
}

// ---- Drawing problems -------------------------------------------------------------------------

class WordProblemDraws : public testing_support::EngineTest {
  protected:
    // Fifteen templates of the Part's kinds, numbered 1 to 15.
    std::vector<wp::WordTemplate> fifteen() {
        // Each of the five kinds occurs three times, so the draws below cover all the rules. The
        // position in this list plus 1 becomes the template's number, and a later test uses number
        // - 1 to find the template again.
        const char* kinds[] = {"remainder", "remainder", "remainder", "multi", "multi",
                               "multi",     "sub",       "sub",       "left",  "left",
                               "floor",     "floor",     "floor",     "sub",   "left"};
        const std::map<std::string, std::string> texts = {
            {"remainder", "Share $ among $ friends. Left?"},
            {"multi", "Buy $ and $ at # and #. Total?"},
            {"sub", "A # and a #. Have #. More?"},
            {"left", "Have #. Buy $ at # each. Left?"},
            {"floor", "Have #. One costs #. How many?"}};
        std::string rows;
        for (int i = 0; i < 15; ++i)
            rows += (i ? "," : "") + std::string("{\"number\": ") + std::to_string(i + 1) +
                    ", \"kind\": \"" + kinds[i] + "\", \"text\": \"" + texts.at(kinds[i]) + "\"}";
        auto t = wp::parseTemplates("{\"templates\": [" + rows + "]}", "t.json");
        // An ASSERT macro returns from its function without a value, so it cannot stand in a
        // function that returns the templates; EXPECT reports the fault and goes on.
        EXPECT_TRUE(t.faults.empty());
        return t.templates;
    }
};

TEST_F(WordProblemDraws, AnySevenRoundsInARowUseSevenTemplates) {
    const auto templates = fifteen();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        e().random().seed(seed);
        // The history starts empty for each seed and is handed to every draw of that seed, which
        // updates it. A repeat across two seeds is therefore allowed, but not within seven rounds
        // of one seed.
        std::vector<int> history, used;
        for (int round = 0; round < 60; ++round) {
            used.push_back(wp::makeWordProblem(templates, history).templateNumber);
            EXPECT_LE(history.size(), wp::kHistory);
        }
        // A window of seven slides over the sixty rounds: it starts at 0 and last at 53, which
        // makes 54 windows. A set drops duplicates, so a repeated template would leave fewer than
        // seven members.
        for (std::size_t i = 0; i + 7 <= used.size(); ++i) {
            std::set<int> seven(used.begin() + static_cast<std::ptrdiff_t>(i),
                                used.begin() + static_cast<std::ptrdiff_t>(i + 7));
            ASSERT_EQ(seven.size(), 7u) << "seed " << seed << ", rounds " << i + 1 << " on";
        }
    }
}

TEST_F(WordProblemDraws, EveryTemplatesAnswersAreSixDistinctWrongOnesAndTheNumbersInRange) {
    const auto templates = fifteen();
    std::map<int, int> drawn;  // template -> problems seen
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        e().random().seed(seed);
        // With an empty history for every seed all fifteen templates are open to each draw. 3000
        // draws give about 200 for each template if they are drawn evenly, and the fixed seeds
        // make the outcome repeatable.
        std::vector<int> history;
        const wp::WordProblem p = wp::makeWordProblem(templates, history);
        const wp::WordTemplate& t = templates[static_cast<std::size_t>(p.templateNumber - 1)];
        const wp::KindRule& rule = wp::ruleOf(t.kind);
        drawn[p.templateNumber] += 1;
        ASSERT_EQ(p.numbers.size(), static_cast<std::size_t>(rule.numbers));
        for (std::size_t i = 0; i < p.numbers.size(); ++i) {
            EXPECT_GE(p.numbers[i], rule.ranges[i].lo);
            EXPECT_LE(p.numbers[i], rule.ranges[i].hi);
        }
        EXPECT_EQ(p.answer, wp::answerOf(t.kind, p.numbers));
        ASSERT_EQ(p.wrong.size(), 6u);
        std::set<int> all(p.wrong.begin(), p.wrong.end());
        EXPECT_EQ(all.size(), 6u) << "six different wrong answers";
        EXPECT_EQ(all.count(p.answer), 0u) << "none is the answer";
        const auto values = wp::wrongValues(t.kind);
        // binary_search is valid only on sorted values, so this check depends on wrongValues
        // returning them in ascending order.
        for (int w : p.wrong) EXPECT_TRUE(std::binary_search(values.begin(), values.end(), w)) << w;
        for (const auto& clip : p.voice)
            if (clip.rfind("numbers/", 0) == 0) {
                // The prefix "numbers/" is eight characters long, so "numbers/23" leaves "23". A
                // number without a recording would leave a gap in the reading, hence the limits
                // checked here.
                const int n = std::stoi(clip.substr(8));
                EXPECT_GE(n, 2) << "there is a clip for every number from 2 to 80";
                EXPECT_LE(n, 80);
            }
    }
    // An entry is made only when a template is drawn, so fifteen entries mean that none was left
    // out.
    EXPECT_EQ(drawn.size(), 15u) << "every template is drawn";
}

TEST_F(WordProblemDraws, WrongAnswersAvoidTheAnswerEvenWhereTheRuleHasFewValuesLeft) {
    // floor's rule gives 1 to 15; whichever the answer, six others are found.
    for (int answer = 1; answer <= 26; ++answer)
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            e().random().seed(seed);
            auto w = wp::wrongAnswers(Kind::Floor, answer);
            std::set<int> all(w.begin(), w.end());
            ASSERT_EQ(all.size(), 6u);
            ASSERT_EQ(all.count(answer), 0u);
        }
}

// ---- The scene --------------------------------------------------------------------------------

class WordProbsTest : public testing_support::ActivityTest {
  protected:
    std::shared_ptr<WordProbs> enter(double fade = 0) { return go<WordProbs>("wordprobs", fade); }
    // Without a right balloon this records a failure and returns 0, so the calling test runs on
    // with a valid index for a filled list but is still marked as failed.
    std::size_t rightIndex(const WordProbs& w) {
        for (std::size_t i = 0; i < w.balloons().size(); ++i)
            if (w.balloons()[i].correct) return i;
        ADD_FAILURE() << "no right balloon";
        return 0;
    }
    // The next balloon round the circle, so 6 wraps to 0. It is wrong because a round has exactly
    // one right balloon.
    std::size_t wrongIndex(const WordProbs& w) { return (rightIndex(w) + 1) % 7; }
    // A tap on the middle of a balloon's picture.
    void tapBalloon(const WordProbs& w, std::size_t i) {
        // The centre is worked out at the moment of the tap, because the balloons bob and a stored
        // position would go out of date.
        auto p = testing_support::centreOf(*w.balloons()[i].picture);
        tap(p.x, p.y);
    }
    std::string counterText(const WordProbs& w) { return app::gx::mainText(*w.counter())->text(); }
    int channelOf(const std::string& path) {
        int channel = 0;
        for (auto& p : e().audio().played())
            if (p.path == path) channel = p.channel;
        return channel;
    }
};

TEST_F(WordProbsTest, ARoundShowsTheProblemSevenBalloonsAndReadsItPieceByPiece) {
    auto w = enter(500);
    ASSERT_TRUE(w);
    const app::Metrics& m = app::g().metrics;
    EXPECT_EQ(counterText(*w), "Correct: 0");
    EXPECT_FLOAT_EQ(w->counter()->y, m.screenTop + 25);
    auto dart = w->dart();
    ASSERT_TRUE(dart);
    EXPECT_FLOAT_EQ(dart->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(dart->y, m.screenBottom + 150);
    EXPECT_TRUE(w->exitButton());

    const wp::WordProblem& p = w->problem();
    ASSERT_EQ(w->balloons().size(), 7u);
    std::set<std::string> labels;
    int right = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        const wp::Balloon& b = w->balloons()[i];
        const wp::BalloonPlace& place = wp::kPlaces[i];
        SCOPED_TRACE(i);
        // Places count from 1 while the table of places is indexed from 0; the tablet test
        // subtracts the 1 again.
        EXPECT_EQ(b.place, static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(b.group->x, m.screenMiddleX + 320 * place.column);
        // y grows downwards, so the upper row rests 220 units above the lower one. The resting
        // height y0 is compared and not the group's own y, which moves as the balloon bobs.
        EXPECT_FLOAT_EQ(b.y0, place.upper ? m.screenMiddleY - 210 : m.screenMiddleY + 10);
        EXPECT_FLOAT_EQ(b.picture->xScale, place.upper ? 0.85f : 1);
        EXPECT_EQ(b.picture->path().rfind("images/wordprobs/balloon_", 0), 0u);
        EXPECT_FLOAT_EQ(b.label->y, -15);
        EXPECT_EQ(app::gx::mainText(*b.label)->text(), b.text);
        EXPECT_EQ(b.text.find('$'), std::string::npos) << "bare numbers, also for money";
        labels.insert(b.text);
        // The flag adds 1 when true, so the sum is the number of right balloons.
        right += b.correct;
        if (b.correct) {
            EXPECT_EQ(b.text, std::to_string(p.answer));
            EXPECT_EQ(b.explain, p.explain);
        }
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(labels.size(), 7u) << "the answer and six different wrong answers";

    // The question: white over its black shadow, its bottom 50 units above the screen's bottom.
    auto q = w->question();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->text(), p.question);
    EXPECT_FLOAT_EQ(q->size(), 42);
    EXPECT_FLOAT_EQ(q->wrapWidth(), m.screenWidth - 120);
    EXPECT_NEAR(q->contentBounds().yMax, m.screenBottom - 50, 0.01);
    EXPECT_FLOAT_EQ(w->questionShadow()->x - q->x, 4);
    EXPECT_FLOAT_EQ(w->questionShadow()->y - q->y, 4);
    EXPECT_EQ(w->questionShadow()->fill, (eng::Color{0, 0, 0, 1}));
    EXPECT_LE(q->lines().size(), 3u);
    auto bands = testing_support::imagesOf(*w->view(), "images/wordprobs/gradient.png");
    ASSERT_EQ(bands.size(), 2u);
    for (auto& band : bands) {
        EXPECT_FLOAT_EQ(band->width(), m.screenWidth);
        EXPECT_FLOAT_EQ(band->height(), q->height());
        EXPECT_NEAR(band->contentBounds().yMax, m.screenBottom, 0.01);
        EXPECT_LT(w->view()->indexOf(band.get()), w->view()->indexOf(q.get()));
    }

    // Read aloud in order, each clip when the one before has ended.
    advance(30000);
    std::vector<std::string> heard;
    // The list of played sounds holds other sounds too, so the clips of the reading are picked out
    // by their folders. Comparing the whole list checks order, gaps and repeats in one step.
    for (auto& played : e().audio().played())
        if (played.path.rfind("voices/word/", 0) == 0 ||
            played.path.rfind("voices/numbers/", 0) == 0)
            heard.push_back(played.path);
    std::vector<std::string> expected;
    for (const auto& clip : p.voice) expected.push_back("voices/" + clip + ".mp3");
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(app::g().voiceChannel);
}

TEST_F(WordProbsTest, TheRightBalloonPopsCountsAndExplainsAndTheNextRoundFollows) {
    auto w = enter(500);
    const app::Metrics& m = app::g().metrics;
    const std::size_t r = rightIndex(*w);
    // A copy, so that the group can still be looked at whatever the scene does with its own list
    // when the balloon is hit.
    const wp::Balloon b = w->balloons()[r];
    const std::string explain = w->problem().explain;
    // Empties the list of played sounds so that the counts below start at the tap.
    e().audio().clearPlayed();
    tapBalloon(*w, r);
    EXPECT_TRUE(w->dartBusy());
    EXPECT_FLOAT_EQ(w->dart()->rotation, wp::kPlaces[r].goalAngle);
    EXPECT_EQ(played("sounds/woosh.mp3"), 1);
    // It flies in 750 ms times the flight factor.
    const double thrown = elapsed();
    while (b.group->isVisible && elapsed() - thrown < 2000) advance(10);
    const double hit = elapsed();
    EXPECT_NEAR(hit - thrown, wp::kHitFlightMs * wp::kPlaces[r].arrowS, 40);
    EXPECT_FALSE(w->dart()->isVisible) << "the dart, the balloon and its label are gone";
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    EXPECT_EQ(played("voices/general/"), 1) << "a short praise";
    EXPECT_EQ(counterText(*w), "Correct: 1");
    // The row holds the activity, the right answers and the wrong ones. The points begin at 10, as
    // the test of the misses shows, and a right answer adds 1.
    EXPECT_EQ(sessions(), (Rows{"wordprobs|1|0"}));
    EXPECT_DOUBLE_EQ(points(), 11);
    auto explanation = w->explanation();
    EXPECT_EQ(app::gx::mainText(*explanation)->text(), explain);
    EXPECT_FLOAT_EQ(explanation->y, m.screenBottom + 200);
    advance(550 + 500 + 40);
    EXPECT_FLOAT_EQ(explanation->y, m.screenMiddleY - 50) << "risen into the middle";
    // 1090 ms have passed since the hit, so this brings the time to 2590 ms, just after the rise
    // ends.
    advance(1500);  // 2500 ms after the hit the balloons have risen 1000 units
    for (const auto& other : w->balloons())
        EXPECT_NEAR(other.group->y, other.y0 - 1000, 25.5) << "from wherever it bobbed";

    // Until the next round no dart is thrown; it comes 7500 ms after the hit.
    w->throwDart((r + 1) % 7);
    EXPECT_EQ(played("sounds/woosh.mp3"), 1);
    while (w->round() == 1 && elapsed() - hit < 9000) advance(10);
    EXPECT_NEAR(elapsed() - hit, 7500, 40);
    EXPECT_FALSE(w->dartBusy());
    EXPECT_TRUE(w->dart()->isVisible);
    EXPECT_FLOAT_EQ(w->dart()->y, m.screenBottom + 150);
    EXPECT_FLOAT_EQ(w->dart()->xScale, 1);
    EXPECT_FLOAT_EQ(w->dart()->rotation, 0);
}

TEST_F(WordProbsTest, AWrongBalloonIsMissedAndCanBeTappedAgainOnceTheDartIsBack) {
    auto w = enter(500);
    const app::Metrics& m = app::g().metrics;
    const std::size_t i = wrongIndex(*w);
    const wp::BalloonPlace& place = wp::kPlaces[i];
    for (int miss = 1; miss <= 2; ++miss) {
        SCOPED_TRACE(miss);
        tapBalloon(*w, i);
        ASSERT_TRUE(w->dartBusy());
        // 850 ms lies between the miss at 800 ms and the dart's return at 1050 ms, so the dart can
        // be seen at its far end, small and still busy. The 260 ms that follow bring the time to
        // 1110 ms, when it is back.
        advance(850);  // the flight takes 800 ms
        EXPECT_FLOAT_EQ(w->dart()->x, m.screenMiddleX + 650 * place.column);
        EXPECT_FLOAT_EQ(w->dart()->y, m.screenTop - 200);
        EXPECT_FLOAT_EQ(w->dart()->xScale, 0.3f);
        // The second miss raises the count in the same row instead of adding a row: a visit keeps
        // one row.
        EXPECT_EQ(sessions(), (Rows{"wordprobs|0|" + std::to_string(miss)}));
        EXPECT_TRUE(w->balloons()[i].group->isVisible) << "the missed balloon stays";
        EXPECT_TRUE(w->dartBusy());
        advance(260);
        EXPECT_FALSE(w->dartBusy()) << "back 250 ms after the miss";
        EXPECT_FLOAT_EQ(w->dart()->y, m.screenBottom + 150);
        EXPECT_FLOAT_EQ(w->dart()->xScale, 1);
    }
    EXPECT_EQ(counterText(*w), "Correct: 0") << "the counter counts right answers only";
    EXPECT_DOUBLE_EQ(points(), 10);
    EXPECT_EQ(played("voices/general/"), 2) << "an encouragement each";

    // The encouragement drops in and fades.
    std::shared_ptr<app::gx::CustomText> caption;
    // The caption is found by its text size and its landing height. The exact comparison of y
    // works once the drop has ended, and the last match wins if several captions are there.
    for (auto& o : w->roundObjects())
        if (auto g = std::dynamic_pointer_cast<app::gx::CustomText>(o))
            if (auto t = app::gx::mainText(*g); t && t->size() == 80 && g->y == m.screenTop + 40)
                caption = g;
    ASSERT_TRUE(caption);
    advance(1000);
    EXPECT_FLOAT_EQ(caption->alpha, 0);
}

TEST_F(WordProbsTest, TheRightBalloonStopsTheReadingAndAWrongOneDoesNot) {
    for (bool rightFirst : {false, true}) {
        SCOPED_TRACE(rightFirst ? "right" : "wrong");
        auto w = enter();
        advance(300);
        ASSERT_TRUE(app::g().voiceChannel) << "the problem is being read";
        const std::size_t clips = w->problem().voice.size();
        std::size_t start = 0;
        auto reading = [&] {  // clips of the reading played since the tap
            std::size_t n = 0;
            const auto& all = e().audio().played();
            for (std::size_t k = start; k < all.size(); ++k)
                n += all[k].path.rfind("voices/word/", 0) == 0 ||
                     all[k].path.rfind("voices/numbers/", 0) == 0;
            return n;
        };
        // Clips still sounding, but for the music, the whoosh and those given.
        auto audible = [&](bool readingToo) {
            // Channels are used again, so a later entry overwrites an earlier one and the map ends
            // with the latest sound on each channel. That is the one to name if the channel is
            // still active.
            std::map<int, std::string> last;
            for (auto& p : e().audio().played()) last[p.channel] = p.path;
            int n = 0;
            for (auto& [channel, path] : last) {
                const bool reading =
                    path.rfind("voices/word/", 0) == 0 || path.rfind("voices/numbers/", 0) == 0;
                n += channel > 1 && e().audio().isActive(channel) && path != "sounds/woosh.mp3" &&
                     (readingToo || !reading);
            }
            return n;
        };
        // The two counts differ only by the clips of the reading, so a higher first count means
        // that one of them is sounding.
        auto readingAudible = [&] { return audible(true) > audible(false); };
        if (rightFirst) {
            // A miss first: its encouragement is still being said when the right balloon is hit.
            tapBalloon(*w, wrongIndex(*w));
            advance(850 + 260);
            ASSERT_FALSE(w->dartBusy());
            ASSERT_GT(audible(false), 0) << "the encouragement";
            ASSERT_TRUE(readingAudible());
        }
        // Marks the end of the list before the tap; reading() sees this variable by reference and
        // counts just what is played from here on.
        start = e().audio().played().size();
        tapBalloon(*w, rightFirst ? rightIndex(*w) : wrongIndex(*w));
        if (rightFirst) {
            EXPECT_EQ(audible(true), 0) << "every clip stops; the whoosh flies";
            EXPECT_FALSE(app::g().voiceChannel);
            advance(3000);
            EXPECT_EQ(reading(), 0u) << "no clip after the stop";
        } else {
            EXPECT_TRUE(readingAudible()) << "the reading goes on";
            advance(30000);
            EXPECT_EQ(w->round(), 1);
            EXPECT_GE(reading(), 1u);
            // The total over the visit must equal the problem's clips: more would mean that the
            // reading began again, fewer that it was cut short.
            std::size_t all = 0;
            for (auto& p : e().audio().played())
                all +=
                    p.path.rfind("voices/word/", 0) == 0 || p.path.rfind("voices/numbers/", 0) == 0;
            EXPECT_EQ(all, clips) << "read to its end";
        }
        // Leaving the scene and emptying the list gives the second pass a new visit and a count
        // from nothing.
        e().scenes().gotoScene("selectLevel");
        e().audio().clearPlayed();
    }
}

TEST_F(WordProbsTest, TwoQuickTapsThrowOneDart) {
    auto w = enter(500);
    const std::size_t first = wrongIndex(*w), second = rightIndex(*w);
    e().audio().clearPlayed();
    tapBalloon(*w, first);
    // This tap would count as right if it were let through or kept for later, so a row of 0 right
    // and 1 wrong proves that it was dropped while the first dart was flying.
    tapBalloon(*w, second);
    tapBalloon(*w, first);
    EXPECT_EQ(played("sounds/woosh.mp3"), 1);
    advance(900);
    EXPECT_EQ(sessions(), (Rows{"wordprobs|0|1"})) << "the first throw only";
    EXPECT_TRUE(w->balloons()[second].group->isVisible);
}

TEST_F(WordProbsTest, LeavingWhileTheDartFliesOrDuringTheWaitDoesNothingMore) {
    app::fileHandler::setValue("exp_1", 12);
    auto w = enter(500);
    tapBalloon(*w, rightIndex(*w));
    advance(1000);
    ASSERT_DOUBLE_EQ(points(), 13);
    auto exit = w->exitButton();
    press(*exit);
    advance(200);
    press(*exit);
    // Together with the 200 ms between the presses this goes well past the 7500 ms after which the
    // next round would come. The round staying at 1 shows that the pending wait has no effect
    // after leaving.
    advance(8000);
    EXPECT_EQ(w->round(), 1);
    EXPECT_FALSE(rewardScreen());

    // A dart in flight when the child leaves finds the scene gone.
    app::fileHandler::setValue("exp_1", 0);
    w = enter(500);
    // The text and the group are held from before the exit, so their state can be checked after
    // the scene has been left.
    auto counter = app::gx::mainText(*w->counter());
    auto popped = w->balloons()[rightIndex(*w)].group;
    tapBalloon(*w, rightIndex(*w));
    exit = w->exitButton();
    press(*exit);
    advance(200);
    press(*exit);
    advance(2000);
    EXPECT_EQ(counter->text(), "Correct: 0");
    EXPECT_TRUE(popped->isVisible) << "the dart arrived at a hidden scene and did nothing";
    // One row for each visit: the first hit was counted, while the second dart was still in flight
    // at the exit and adds nothing to its row.
    EXPECT_EQ(sessions(), (Rows{"wordprobs|1|0", "wordprobs|0|0"}));
}

TEST_F(WordProbsTest, SevenRoundsOfAVisitUseSevenTemplatesAndASecondVisitStartsAfresh) {
    auto w = enter();
    std::set<int> used;
    for (int round = 0; round < 7; ++round) {
        // The template is noted before moving on, so the seven rounds noted are followed by an
        // eighth, which is the one on screen after the loop. The history still holds six entries
        // because older ones drop out.
        used.insert(w->problem().templateNumber);
        w->nextGame();
    }
    EXPECT_EQ(used.size(), 7u);
    EXPECT_EQ(w->problemHistory().size(), 6u);
    tapBalloon(*w, rightIndex(*w));
    advance(1000);
    ASSERT_EQ(counterText(*w), "Correct: 1");

    e().scenes().gotoScene("selectLevel");
    advance(100);
    w = enter();
    EXPECT_EQ(counterText(*w), "Correct: 0");
    // A new visit starts with an empty history, and its first round has already added one entry.
    EXPECT_EQ(w->problemHistory().size(), 1u);
}

TEST_F(WordProbsTest, TheTabletLayoutSetsBothRowsFortyUnitsLower) {
    struct Case {
        const char* build;
        int w, h;
        // How far both rows move down. The cases show that build and screen shape must both fit:
        // 1024 by 768 is lowered on ios but not on generic, and the wider 1200 by 800 is not
        // lowered on ios.
        float lower;
    } cases[] = {{"ios", 1024, 768, 40}, {"ios", 1200, 800, 0}, {"generic", 1024, 768, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " " + std::to_string(c.w));
        restart(c.w, c.h);
        app::Options o;
        o.seed = 3;
        o.build = c.build;
        app::startUp(o);
        // The program is started anew for each case, so the splash must run out before the
        // activity can be entered.
        advance(app::splash::kChainMs + 1600);
        auto w = enter();
        ASSERT_TRUE(w);
        const app::Metrics& m = app::g().metrics;
        for (const auto& b : w->balloons()) {
            const bool upper = wp::kPlaces[static_cast<std::size_t>(b.place - 1)].upper;
            EXPECT_FLOAT_EQ(b.y0, (upper ? m.screenMiddleY - 210 : m.screenMiddleY + 10) + c.lower);
        }
    }
}

}  // namespace
