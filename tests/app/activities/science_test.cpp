// The science family and its first three members: the rotation and the quiz pointer of each
// member, the quiz round in both layouts, the drag tiles (the radius, the tray, a drag after the
// solve, the name and definition clips), moon's phase label and which-phase choice, electricity's
// charge count and circuit drop, magnets' picker and attract-or-repel, and leaving mid-round.
// A fixture member (standing in for the Earth) plays the stacked layout and speaks definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/electricity/electricity.h"
#include "activities/families/drag_label/drag_label.h"
#include "activities/families/quiz/science_scene.h"
#include "activities/magnets/magnets.h"
#include "activities/moon/moon.h"
#include "app.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "gx/util.h"
#include "science_fixture.h"
#include "support/activity_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace sci = app::activities::science;
namespace moon = app::activities::moon;
namespace el = app::activities::electricity;
namespace mag = app::activities::magnets;
using sci::ScienceScene;
using testing_support::centreOf;
using testing_support::Rows;

// ---- A fixture member: stacked, with definitions -----------------------------------------------

constexpr std::string_view kFixtureSchedule[] = {"label", sci::kQuizRound};
// Definitions under the phases' names, made of clips that exist.
constexpr sci::DefinitionClip kFixtureDefinitions[] = {
    {"new moon", "voices/moon/which.mp3"},        {"full moon", "voices/moon/label.mp3"},
    {"first quarter", "voices/moon/which.mp3"},   {"last quarter", "voices/moon/label.mp3"},
    {"waxing crescent", "voices/moon/which.mp3"}, {"waning crescent", "voices/moon/label.mp3"},
    {"waxing gibbous", "voices/moon/which.mp3"},  {"waning gibbous", "voices/moon/label.mp3"},
};
// The path lives in a function's static so that SetUp can write it through the reference and
// member() can read it later. It must be set before a Fixture is created.
std::string& fixtureQuizFile() {
    static std::string path;
    return path;
}

// This stands in for a real member, with two slots in turn: its own label round and the quiz. It
// gives the tests a stacked quiz and spoken definitions with a table of just two rows, which makes
// the wrap of the quiz pointer quick to reach.
class Fixture : public ScienceScene {
  public:
    Fixture() : ScienceScene(member()) {}
    // It is static because it runs as the argument of the base constructor, before there is a
    // complete object. The quiz path is read at that moment, while the schedule and the
    // definitions come from arrays that live as long as the program.
    static sci::ScienceMember member() {
        return {
            .frame = {.key = "earth",
                      .background = "images/bg/chalkboard.jpg",
                      .did = {app::activities::DidStep::FirstRound, app::activities::DidStep::Panel,
                              app::activities::DidStep::Exit, app::activities::DidStep::Nothing},
                      .panelDelay = 1000,
                      .exitToFrontEachRound = true,
                      .panelAtRound = app::activities::PanelAtRound::AfterBuild},
            .layout = sci::QuizLayout::Stacked,
            .quizFile = fixtureQuizFile(),
            .schedule = kFixtureSchedule,
            .quizWait = 6500,
            .definitions = kFixtureDefinitions};
    }

  protected:
    // A label round of the moon's phases whose right drops speak definitions.
    void buildOwnRound(std::string_view) override {
        // The kind passed in is not looked at, since "label" is the one slot of the schedule that
        // is not a quiz.
        const app::Metrics& m = app::g().metrics;
        sci::LabelRound r;
        r.instruction = "moon/label";
        r.picture = "images/moon/phases.png";
        r.w = moon::kOrbitW;
        r.h = moon::kOrbitH;
        r.cx = m.screenMiddleX;
        r.cy = m.screenMiddleY - moon::kOrbitAbove;
        // A part carries the phase's name as its key, capitals included. The definitions are
        // listed in lower case, so whoever compares the two has to fold the case first.
        for (const auto& p : moon::kMoonPhases)
            r.parts.push_back({std::string(p.name), p.dx, p.dy, ""});
        r.trayPlaces = {-2, -1, 0, 1, 2};
        r.trayY = m.screenBottom - moon::kTrayAbove;
        r.nameClipFolder = "voices/moon/";
        // This switches on the spoken definitions. The finish delay of 11500 ms below leaves a
        // long pause after the solve before the next round.
        r.rules.definitions = true;
        r.rules.slide = 40;
        r.rules.finishDelay = 11500;
        drag().labelRound(r);
    }
};

// ---- The fixture of these tests ----------------------------------------------------------------

class ScienceTest : public testing_support::ScienceRounds {
  protected:
    // The order matters: the base brings up the app, then the path and the file are made, and last
    // the fixture takes over the name "earth". A scene entered after that finds its quiz file in
    // place.
    void SetUp() override {
        ScienceRounds::SetUp();
        quizDir_ = testing_support::freshDir("quiz");
        fixtureQuizFile() = (quizDir_ / "quiz.json").string();
        writeFixtureQuiz();
        e().scenes().registerScene("earth", [] { return std::make_shared<Fixture>(); });
    }
    // The base is torn down first, so the folder goes after the app that read from it. The error
    // code keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        ScienceRounds::TearDown();
        std::error_code ec;
        fs::remove_all(quizDir_, ec);
    }
    // Two rows, one with answers in lower case.
    void writeFixtureQuiz() {
        // The right answer is the first one of a row. One row starts in lower case and the other
        // with a capital, so the test of the stacked layout can tell whether a label was changed.
        eng::Files::writeTextAtomic(fixtureQuizFile(),
                                    R"({"quiz": [
                {"question": "Which gases do plants take in and give out?",
                 "answers": ["carbon dioxide, oxygen", "oxygen, helium", "helium, neon", "neon, steam"],
                 "explanation": "Yes! Plants take in carbon dioxide and give out oxygen."},
                {"question": "What do plants need to make food?",
                 "answers": ["Sunlight", "Sand", "Salt", "Snow"],
                 "explanation": "Right! Plants use sunlight to make food."}]})");
    }

    // The folder is made anew for each test and removed in TearDown, so a test may overwrite the
    // quiz file without touching the next one.
    fs::path quizDir_;
};

// ---- The rotation and the quiz pointer ----------------------------------------------------------

TEST_F(ScienceTest, EachMemberPlaysItsSlotsInTurnAndItsQuizzesWalkTheTable) {
    // The gaps come from the own rounds that also move the quiz pointer. In magnets attractRepel
    // does: quiz shows 1, the pointer goes to 2 and then 3, quiz shows 3, then 4. After row 10 it
    // wraps to 1, attractRepel makes it 2, and the quiz shows 2. Electricity starts at 2 because
    // chargeCount comes before its first quiz.
    struct Case {
        std::string key;
        std::vector<std::string> kinds;  // one pass of the rotation
        std::vector<int> quizRows;       // the rows the quiz rounds show, in a fresh visit
    } cases[] = {
        {"magnets",
         {"attractPick", "quiz", "attractRepel", "quiz"},
         {1, 3, 4, 6, 7, 9, 10, 2, 3, 5}},
        {"electricity",
         {"chargeCount", "quiz", "circuitDrop", "quiz"},
         {2, 3, 5, 6, 8, 9, 11, 12, 14, 1, 3}},
        {"moon", {"phaseLabel", "quiz", "whichPhase", "quiz"}, {1, 3, 4, 6, 7, 9, 10, 1, 2, 4}},
    };
    earnNothing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto s = revisit<ScienceScene>(c.key);
        ASSERT_TRUE(s);
        std::vector<int> rows;
        // The loop runs until enough quiz rounds were seen, not for a fixed number of rounds. With
        // two quizzes among four slots, ten rows take twenty rounds.
        for (int round = 1; rows.size() < c.quizRows.size(); ++round) {
            ASSERT_EQ(s->round(), round);
            ASSERT_EQ(std::string(s->roundKind()), c.kinds[static_cast<std::size_t>(round - 1) % 4])
                << "round " << round;
            // The number is taken while the quiz is still unanswered, because the right answer
            // moves the pointer and the wait below replaces the round.
            if (s->roundKind() == sci::kQuizRound) rows.push_back(shownRowNumber(*s));
            solve(*s);
            // A result of 0 means that no next round came. Asserting here stops the test at the
            // round that hangs instead of failing later on a wrong kind.
            ASSERT_GT(untilNextRound(*s), 0) << "round " << round << " never ended";
        }
        EXPECT_EQ(rows, c.quizRows);
        // The sizes explain the wraps in the table above: 10 rows for magnets, 11 for moon and 14
        // for electricity.
        EXPECT_EQ(s->quizTable().size(), c.key == "magnets" ? 10u : c.key == "moon" ? 11u : 14u);
    }
}

TEST_F(ScienceTest, EveryVisitShufflesItsTableAndStartsAtTheFirstSlot) {
    // The questions of a visit are kept in table order as one entry, so the set grows only when a
    // visit has an order not seen before. Two different orders in six visits are enough.
    std::set<std::vector<std::string>> orders;
    for (int visit = 0; visit < 6; ++visit) {
        auto s = revisit<ScienceScene>("moon");
        EXPECT_EQ(s->roundKind(), moon::kPhaseLabel);
        // The pointer counts from 1 and starts there at each visit, whatever the shuffle did to
        // the rows.
        EXPECT_EQ(s->quizIndex(), 1);
        std::vector<std::string> order;
        for (const auto& row : s->quizTable()) order.push_back(row.question);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u) << "the same order every visit";
}

TEST_F(ScienceTest, ALevelUpBetweenRoundsUsesNoSlot) {
    // The experience is set one point below the level-up and before the scene is entered, so the
    // first solved round brings the reward.
    app::fileHandler::setValue("exp_1", 12);
    auto s = enter<mag::Magnets>("magnets");
    ASSERT_EQ(s->roundKind(), mag::kAttractPick);
    solve(*s);  // the 13th point: the reward comes before the next round
    // The picker's next round is due 1250 + 6000 = 7250 ms after the win, so at 7300 the reward
    // has to stand in its place.
    advance(7300);
    ASSERT_TRUE(rewardScreen());
    // The round number has not moved while the reward is up. It goes to 2 once the sticker is
    // taken, and the quiz that was next in the rotation follows.
    EXPECT_EQ(s->round(), 1);
    takeASticker();
    EXPECT_EQ(s->round(), 2);
    EXPECT_EQ(s->roundKind(), sci::kQuizRound) << "the slot that was due";
}

// ---- The quiz round --------------------------------------------------------------------------

TEST_F(ScienceTest, TheRowQuizHidesAWrongAnswerAndDecidesOnceOnTheRightOne) {
    auto s = enter<mag::Magnets>("magnets");
    // The first slot is left without an answer, so no point and no session line exist before the
    // quiz begins.
    s->startRound();  // slot 2: the quiz
    ASSERT_EQ(s->roundKind(), sci::kQuizRound);
    const app::Metrics& m = app::g().metrics;
    // The row shown is kept apart from the quiz pointer: its explanation is still compared after
    // the answer, when the pointer has already gone on to 2.
    const auto& row = s->shownRow();

    // The question in white over its black copy 3 to the lower right, wrapped to 1100.
    auto q = s->question(), shadow = s->questionShadow();
    ASSERT_TRUE(q && shadow);
    EXPECT_EQ(q->text(), row.question);
    EXPECT_EQ(shadow->text(), row.question);
    EXPECT_FLOAT_EQ(q->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(q->y, m.screenMiddleY - 100);
    EXPECT_FLOAT_EQ(shadow->x - q->x, 3);
    EXPECT_FLOAT_EQ(shadow->y - q->y, 3);
    // The wrap follows the window: the 1100 of the usual run is its width of 1200 less 100.
    EXPECT_FLOAT_EQ(q->wrapWidth(), m.screenWidth - 100);
    EXPECT_EQ(shadow->fill, (eng::Color{0, 0, 0, 1}));
    // A lower index in the view lies further back, so the black copy has to come before the white
    // text or it would cover it.
    EXPECT_LT(s->view()->indexOf(shadow.get()), s->view()->indexOf(q.get()));

    // Four buttons in a row 180 above the bottom, the first answer the right one.
    ASSERT_EQ(s->choices().size(), 4u);
    std::set<float> xs;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& b = s->choices()[i];
        EXPECT_EQ(b.correct, i == 0);
        EXPECT_EQ(b.what, row.answers[i]);
        // The row layout raises the first letter on the button but leaves the answer itself as
        // written in the file, so what and label may differ.
        EXPECT_EQ(b.button->label(), app::gx::firstToUpper(row.answers[i]));
        EXPECT_FLOAT_EQ(b.button->y, m.screenBottom - 180);
        EXPECT_FLOAT_EQ(b.button->normalImage().width(), 278.46f);
        xs.insert(b.button->x - m.screenMiddleX);
    }
    // Four buttons 295 apart around the middle: 1.5 steps are 442.5 and half a step is 147.5. They
    // are compared as a set because the place of the right answer among them is not fixed.
    EXPECT_EQ(xs, (std::set<float>{-442.5f, -147.5f, 147.5f, 442.5f}));

    // The points are noted before the wrong answers, so the check after them proves that a wrong
    // answer costs and earns nothing.
    const double before = points();
    int wrong = 0;
    for (std::size_t i = 1; i < 4; ++i) {
        choose(*s, i);
        ++wrong;
        EXPECT_FALSE(s->choices()[i].button->isVisible);
        EXPECT_EQ(sessions(), (Rows{"magnets|0|" + std::to_string(wrong)}));
        EXPECT_FALSE(s->roundOver());
        choose(*s, i);  // its place takes no second tap
        EXPECT_EQ(sessions(), (Rows{"magnets|0|" + std::to_string(wrong)}));
    }
    // Six taps were made but three encouragements are counted, so the second tap on a hidden
    // button's place makes no sound either.
    EXPECT_EQ(played("voices/general/"), 3) << "an encouragement for each";
    EXPECT_EQ(points(), before);

    e().audio().clearPlayed();
    choose(*s, 0);
    const double answered = elapsed();
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(sessions(), (Rows{"magnets|1|3"}));
    EXPECT_EQ(points(), before + 1);
    EXPECT_EQ(played("voices/general/"), 1) << "a praise at once";
    // The pointer moves with the right answer and not when the next round starts. The first quiz
    // used row 1, so it is now 2.
    EXPECT_EQ(s->quizIndex(), 2);
    choose(*s, 0);  // a second release on it does nothing
    EXPECT_EQ(sessions(), (Rows{"magnets|1|3"}));
    EXPECT_EQ(points(), before + 1);

    // The explanation replaces the question 10 ms after the answer, in both the white text and its
    // black copy.
    advance(40);
    EXPECT_EQ(q->text(), row.explanation);
    EXPECT_EQ(shadow->text(), row.explanation);
    // By now the right button has slid along the row to the middle; in this layout its height does
    // not change.
    advance(400);
    EXPECT_FLOAT_EQ(s->choices()[0].button->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(s->choices()[0].button->y, m.screenBottom - 180);
    EXPECT_EQ(played("voices/general/"), 1) << "no second praise with the explanation";
    // The next round 10 + 8000 ms after the answer.
    untilNextRound(*s);
    EXPECT_NEAR(elapsed() - answered, 8010, 70);
}

TEST_F(ScienceTest, TheStackedQuizKeepsLowerCaseAndExplainsAfterAPause) {
    // A visit whose first quiz shows the row with its answers in lower case.
    std::shared_ptr<Fixture> s;
    // The table is shuffled at each visit and has two rows, so about every second visit starts
    // with the wanted one. Thirty visits make a miss very unlikely, and the assertion after the
    // loop still catches one.
    for (int visit = 0; visit < 30; ++visit) {
        // The scene is left before it is entered again, since the shuffle belongs to a new visit.
        e().scenes().gotoScene("selectLevel");
        advance(100);
        s = enter<Fixture>("earth");
        ASSERT_EQ(s->roundKind(), "label");
        toKind(*s, sci::kQuizRound);
        if (s->shownRow().answers[0] == "carbon dioxide, oxygen") break;
    }
    ASSERT_EQ(s->shownRow().answers[0], "carbon dioxide, oxygen");
    const app::Metrics& m = app::g().metrics;
    auto q = s->question();
    ASSERT_TRUE(q);
    EXPECT_FALSE(s->questionShadow()) << "plain text, no shadow";
    EXPECT_FLOAT_EQ(q->y, m.screenMiddleY - 194);
    EXPECT_FLOAT_EQ(q->wrapWidth(), m.screenWidth - 360);
    std::set<float> ys;
    for (const auto& b : s->choices()) {
        // Unlike the row layout, the stacked one puts the answer on the button unchanged, so
        // "carbon dioxide, oxygen" keeps its small c.
        EXPECT_EQ(b.button->label(), b.what) << "as written";
        EXPECT_FLOAT_EQ(b.button->x, m.screenMiddleX);
        EXPECT_FLOAT_EQ(b.button->normalImage().width(), 592.5f);
        ys.insert(b.button->y - m.screenMiddleY);
    }
    // The buttons stand in one column 100 apart, the top one 4 below the middle of the screen. The
    // order of the answers within the column is open, hence the set.
    EXPECT_EQ(ys, (std::set<float>{4, 104, 204, 304}));

    e().audio().clearPlayed();
    choose(*s, rightChoice(*s));
    const double answered = elapsed();
    EXPECT_EQ(played("voices/general/"), 0) << "the praise comes with the explanation";
    // The change comes after a pause of 50 ms: at 20 the question still stands, and at 80 the
    // explanation and the praise are both there.
    advance(20);
    EXPECT_EQ(q->text(), s->shownRow().question) << "not before 50 ms";
    advance(60);
    EXPECT_EQ(q->text(), s->shownRow().explanation);
    EXPECT_EQ(played("voices/general/"), 1);
    advance(400);
    const auto& b = s->choices()[rightChoice(*s)].button;
    EXPECT_FLOAT_EQ(b->x, m.screenMiddleX);
    // The button moves along the column to one fixed place, 150 below the middle, whichever of the
    // four heights it started from.
    EXPECT_FLOAT_EQ(b->y, m.screenMiddleY + 150);
    untilNextRound(*s);
    // The 6500 is the quizWait that the fixture sets in member(), counted from the explanation and
    // not from the answer.
    EXPECT_NEAR(elapsed() - answered, 50 + 6500, 70);
    EXPECT_EQ(s->roundKind(), "label");
    // The exit button comes to the front of every round after the first.
    const int exit = s->view()->indexOf(s->exitButton().get());
    for (auto& o : s->roundObjects()) EXPECT_LT(s->view()->indexOf(o.get()), exit);
}

TEST_F(ScienceTest, AfterTheLastRowTheQuizStartsOverInTheSameOrder) {
    auto s = enter<Fixture>("earth");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // The fixture's slots alternate, so one startRound leads from the label round to the quiz
        // and the one at the end of the pass leads back.
        s->startRound();
        ASSERT_EQ(s->roundKind(), sci::kQuizRound);
        shown.push_back(s->shownRow().question);
        choose(*s, rightChoice(*s));
        s->startRound();  // the label round
    }
    ASSERT_EQ(s->quizTable().size(), 2u);
    EXPECT_EQ(shown[0], s->quizTable()[0].question);
    EXPECT_EQ(shown[1], s->quizTable()[1].question);
    // Two rows and three quizzes: the pointer goes 1, 2 and back to 1, and the table is not
    // shuffled anew at the wrap.
    EXPECT_EQ(shown[2], shown[0]);
}

TEST_F(ScienceTest, AQuizFileWithoutRowsPassesOverTheQuizSlots) {
    // The file is overwritten before the scene is entered, because the table is loaded then. Its
    // one row has a question but no answers and is dropped, which leaves the table empty.
    eng::Files::writeTextAtomic(fixtureQuizFile(), R"({"quiz": [{"question": "Q"}]})");
    // The capture encloses just the entry, where the file is read and the complaint is written.
    // Rows are numbered from 1 in that message.
    testing::internal::CaptureStderr();
    auto s = enter<Fixture>("earth");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("quiz.json: row 1: answers: missing"), std::string::npos) << err;
    EXPECT_TRUE(s->quizTable().empty());
    for (int i = 0; i < 3; ++i) {
        // The schedule would make every second round a quiz. With an empty table that slot is
        // passed over, so three starts in a row all land on the label round.
        s->startRound();
        EXPECT_EQ(s->roundKind(), "label");
    }
}

TEST_F(ScienceTest, AChoiceRoundOfPicturesJudgesLikeTheQuiz) {
    // A member's own choice of pictures without labels (as the Earth's volcano types).
    auto s = enter<Fixture>("earth");
    // The label round built on entry is cleared away, so the two pictures are the only choices of
    // the round.
    s->clearRound();
    std::vector<std::size_t> rights;
    std::vector<sci::Choice> choices(2);
    // The fields are the label, the key, whether it is right, x, y and the picture's path. The
    // empty label leaves the picture to speak for itself.
    choices[0] = {"", "shield", true, 400, 400, "images/moon/fullmoon.png"};
    choices[1] = {"", "strato", false, 800, 400, "images/moon/newmoon.png"};
    // The callback is called with the index of the right choice. The wrong ones are dealt with
    // before it and never reach it, as the empty list below shows.
    s->makeChoices(choices, {.w = 300, .h = 300}, true,
                   [&](std::size_t i) { rights.push_back(i); });
    ASSERT_EQ(s->choices().size(), 2u);
    EXPECT_EQ(s->choices()[0].button->normalImage().path(), "images/moon/fullmoon.png");
    EXPECT_EQ(s->choices()[1].button->normalImage().path(), "images/moon/newmoon.png");
    EXPECT_EQ(s->choices()[0].button->label(), "");
    e().audio().clearPlayed();
    choose(*s, 1);
    EXPECT_FALSE(s->choices()[1].button->isVisible);
    EXPECT_EQ(lastSession(), "earth|0|1");
    EXPECT_EQ(played("sounds/click.mp3"), 1);
    EXPECT_EQ(played("voices/general/"), 1);
    EXPECT_TRUE(rights.empty());
    choose(*s, 0);
    EXPECT_EQ(rights, (std::vector<std::size_t>{0}));
    // The shared code records a wrong choice by itself, but on a right one it just calls back. A
    // member that forgets to record the answer in its callback would leave the session at 0|1.
    EXPECT_EQ(lastSession(), "earth|0|1") << "the member records its own right answer";
}

// ---- The drag tiles ----------------------------------------------------------------------------

TEST_F(ScienceTest, ADropBelowTheRadiusSnapsAndCountsAndEveryOtherDropGoesHome) {
    auto s = enter<moon::Moon>("moon");
    ASSERT_EQ(s->roundKind(), moon::kPhaseLabel);
    ASSERT_EQ(s->drag().tiles().size(), 8u);
    EXPECT_EQ(s->drag().neededCount(), 5);
    int shownPlaced = 0;
    for (auto& t : s->drag().tiles()) {
        auto o = t->object.get();
        auto goal = t->goal.get();
        ASSERT_TRUE(o && goal);
        // The goal carries the key of its tile, which ties the two together independently of where
        // they stand.
        EXPECT_EQ(goal->fields.text("what"), t->what);
        if (t->placed) {
            ++shownPlaced;
            EXPECT_FLOAT_EQ(o->x, goal->x);
            EXPECT_FLOAT_EQ(o->y, goal->y);
        } else {
            EXPECT_FLOAT_EQ(o->y, app::g().metrics.screenBottom - 94);
        }
    }
    // Eight phases less the three shown leave the five that are needed to solve the round.
    EXPECT_EQ(shownPlaced, 3);
    advance(500);  // popped in

    // The offsets are added to the tile's own goal. The radius is 75 and the comparison strict, so
    // 75 goes home and 74.5 snaps. The four wrong drops come before the two right ones, which
    // gives the final score of 2 right and 4 wrong.
    struct Drop {
        std::string name;
        float dx, dy;  // from the tile's own goal
        bool other;    // onto another part's goal instead
        bool right;
    } drops[] = {
        {"a tap", 0, 0, false, false},  // the tile did not move: dragTileTo below is skipped
        {"exactly at the radius", 75, 0, false, false},
        {"onto another goal", 0, 0, true, false},
        {"far away", -200, -300, false, false},
        {"just inside", 0, -74.5f, false, true},
        {"on the goal", 0, 0, false, true},
    };
    int wrong = 0, right = 0;
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.name);
        // A tile is picked anew for every drop. After a wrong one the same tile may come again,
        // since it is back in the tray; after a right one it has to be another.
        auto t = trayTile(*s);
        ASSERT_TRUE(t);
        auto o = t->object.get();
        // The tray place is noted before the drop, so the way home is checked against where the
        // tile started.
        const float ox = t->origX, oy = t->origY;
        const std::size_t from = e().audio().played().size();
        // Pressing and letting go without a move is judged like any other drop: the tile is far
        // from its goal, so the tap counts as wrong and springs back.
        if (d.name == "a tap") {
            press(*o);
        } else if (d.other) {
            std::shared_ptr<eng::Object> otherGoal;
            // The loop leaves the goal of the last tile that is not this one. Being exactly on a
            // goal does not help when it belongs to another part.
            for (auto& u : s->drag().tiles())
                if (u != t) otherGoal = u->goal.get();
            dragTileTo(*t, otherGoal->x, otherGoal->y);
        } else {
            dragTileTo(*t, t->goal.get()->x + d.dx, t->goal.get()->y + d.dy);
        }
        EXPECT_EQ(playedSince(from, "sounds/click.mp3"), 1) << "a click at the grab";
        EXPECT_EQ(playedSince(from, "voices/moon/" + t->what + ".mp3"), 1) << "its name";
        if (d.right) {
            ++right;
            EXPECT_TRUE(t->placed);
            EXPECT_FLOAT_EQ(o->x, t->goal.get()->x);
            EXPECT_FLOAT_EQ(o->y, t->goal.get()->y);
            // Just the start of the name is given, so whichever of the bonus sounds is played
            // counts.
            EXPECT_EQ(playedSince(from, "sounds/bonus"), 1);
        } else {
            ++wrong;
            EXPECT_FALSE(t->placed);
            EXPECT_EQ(playedSince(from, "sounds/spring.mp3"), 1);
            advance(350);
            EXPECT_FLOAT_EQ(o->x, ox) << "back in the tray";
            EXPECT_FLOAT_EQ(o->y, oy);
            // The label is an object of its own, so it has to be brought back along with the tile.
            auto word = t->word.get();
            EXPECT_FLOAT_EQ(word->x, ox) << "its label with it";
        }
        // The three phases shown from the start are not part of this count; it holds the child's
        // own right drops.
        EXPECT_EQ(s->drag().placedCount(), right);
        EXPECT_EQ(sessions(),
                  (Rows{"moon|" + std::to_string(right) + "|" + std::to_string(wrong)}));
    }

    // A placed tile, shown or dropped, takes no touch.
    for (auto& t : s->drag().tiles())
        if (t->placed) {
            // This goes through the three shown tiles and the two dropped ones alike. Any that
            // moved would also have added a wrong drop to the session.
            auto o = t->object.get();
            const float x = o->x;
            dragTileTo(*t, x - 300, o->y - 100);
            EXPECT_FLOAT_EQ(o->x, x);
        }
    EXPECT_EQ(sessions(), (Rows{"moon|2|4"}));
}

TEST_F(ScienceTest, ACancelledTouchIsJudgedWhereTheTileIs) {
    auto s = enter<moon::Moon>("moon");
    advance(500);
    auto t = trayTile(*s);
    // The system may take a touch away in the middle of a drag. The tile is then judged at its
    // last position: 10 from its goal it snaps, and the second one, 300 above its tray place, goes
    // home and counts as wrong.
    dragTileTo(*t, t->goal.get()->x + 10, t->goal.get()->y, eng::Phase::Cancelled);
    EXPECT_TRUE(t->placed);
    auto u = trayTile(*s);
    dragTileTo(*u, u->origX, u->origY - 300, eng::Phase::Cancelled);
    EXPECT_FALSE(u->placed);
    EXPECT_EQ(sessions(), (Rows{"moon|1|1"}));
}

TEST_F(ScienceTest, TheFifthRightDropSolvesThePhaseLabelAndNothingCanBeDraggedAfter) {
    auto s = enter<moon::Moon>("moon");
    advance(500);
    const double before = points();
    for (int i = 0; i < 5; ++i) {
        auto t = trayTile(*s);
        ASSERT_TRUE(t);
        // The check stands before the drop, so it proves that the round is still open after four
        // right drops.
        EXPECT_FALSE(s->roundOver());
        dragTileTo(*t, t->goal.get()->x, t->goal.get()->y);
    }
    const double solved = elapsed();
    // The objects' heights are taken right after the last drop. Anything that is not in the map
    // later was added by the solve itself.
    std::map<const eng::Object*, float> ys;  // where everything stands as the slide begins
    for (auto& o : s->roundObjects()) ys[o.get()] = o->y;
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(points(), before + 1);
    EXPECT_EQ(sessions(), (Rows{"moon|5|0"}));
    advance(400);
    int slid = 0, stayed = 0;
    for (auto& o : s->roundObjects()) {
        if (!ys.count(o.get())) continue;  // the stars
        // The strip of sunlight is marked with a field of its own, which tells it apart from
        // everything that slides down by 70.
        if (o->fields.flag("sun")) {
            EXPECT_FLOAT_EQ(o->y, ys[o.get()]) << "the sunlight strip stays";
            ++stayed;
        } else {
            EXPECT_NEAR(o->y - ys[o.get()], 70, 0.01);
            ++slid;
        }
    }
    EXPECT_EQ(stayed, 1);
    // Eight phases with a goal, a tile and a label are 24 objects, and the picture makes 25. A
    // label left behind by the slide would be missing here.
    EXPECT_EQ(slid, 1 + 8 * 3) << "the picture and every goal, tile and label";

    // Every tile is placed now: a drag anywhere records nothing.
    for (auto& t : s->drag().tiles()) dragTileTo(*t, 100, 100);
    EXPECT_EQ(sessions(), (Rows{"moon|5|0"}));
    untilNextRound(*s);
    EXPECT_NEAR(elapsed() - solved, 4000, 70);
    EXPECT_EQ(s->roundKind(), sci::kQuizRound);
}

TEST_F(ScienceTest, NoTileCanBeGrabbedOnceTheRoundIsDecided) {
    // The circuit drop is decided by one drop while three tiles stay in the tray.
    auto s = enter<el::Electricity>("electricity");
    // This kind of round is chosen because one right drop solves it. In the phase label no tile
    // would be left in the tray to try afterwards.
    toKind(*s, el::kCircuitDrop);
    advance(500);
    solve(*s);
    ASSERT_TRUE(s->roundOver());
    const Rows after = sessions();
    // The mark is set after the solve, so its own sounds are left out and the count covers the
    // three attempts below.
    const std::size_t from = e().audio().played().size();
    for (auto& t : s->drag().tiles()) {
        if (t->placed) continue;
        auto o = t->object.get();
        const float x = o->x, y = o->y;
        // The tile is dragged straight to the square. Its place must stay the same even before any
        // flight home, as the grab itself is refused.
        dragTileTo(*t, t->goal.get()->x, t->goal.get()->y);
        EXPECT_FLOAT_EQ(o->x, x);
        EXPECT_FLOAT_EQ(o->y, y);
    }
    EXPECT_EQ(sessions(), after) << "a drag after the solve records nothing";
    EXPECT_EQ(playedSince(from, "sounds/"), 0) << "nor plays anything";
}

TEST_F(ScienceTest, ATileHeldByAnotherFingerWhenTheRoundIsDecidedCountsNothing) {
    auto s = enter<el::Electricity>("electricity");
    toKind(*s, el::kCircuitDrop);
    advance(500);
    std::shared_ptr<const sci::DragTile> right, other;
    // The conditional picks the variable to assign to, so right gets the one accepted tile and
    // other ends as the last of those not accepted.
    for (auto& t : s->drag().tiles()) (t->accepted ? right : other) = t;
    auto goal = right->goal.get();
    // Finger 1 holds a wrong object over the square while finger 0 drops the right one.
    auto held = centreOf(*other->object.get());
    // Finger 1 takes the tile at its centre. The move then adds the distance from the object's own
    // x and y to the goal, so the object lands on the square wherever within it the finger holds.
    e().touch(1, eng::Phase::Began, held.x, held.y);
    e().touch(1, eng::Phase::Moved, held.x + goal->x - other->object.get()->x,
              held.y + goal->y - other->object.get()->y);
    dragTileTo(*right, goal->x, goal->y);
    ASSERT_TRUE(s->roundOver());
    e().touch(1, eng::Phase::Ended, held.x + goal->x - other->object.get()->x,
              held.y + goal->y - other->object.get()->y);
    // The held tile was grabbed before the decision, so refusing new grabs is not enough: its
    // release must not be judged either. A wrong drop would read 1|1.
    EXPECT_EQ(lastSession(), "electricity|1|0") << "no wrong drop after the solve";
    advance(350);
    // Although it is not counted, the tile must not hang over the circuit and returns to its tray
    // place.
    EXPECT_FLOAT_EQ(other->object.get()->x, other->origX) << "it went home";
    EXPECT_FALSE(other->placed);
}

// ---- Name and definition clips
// -------------------------------------------------------------------

TEST_F(ScienceTest, ARightDropSpeaksItsDefinitionAndStopsThePreviousOne) {
    auto s = enter<Fixture>("earth");
    advance(500);
    auto& drag = s->drag();
    auto first = trayTile(*s);
    auto o = first->object.get();
    auto c = centreOf(*o);
    // The touch is sent phase by phase and not with dragTileTo, because the name clip has to be
    // checked between the grab and the drop.
    e().touch(0, eng::Phase::Began, c.x, c.y);
    const int name = drag.nameChannel();
    ASSERT_GT(name, 0);
    EXPECT_TRUE(e().audio().isActive(name));
    // One clip is loaded for the name at the grab. The count must return to 0, whether the clip is
    // stopped by a definition or plays to its end.
    EXPECT_EQ(drag.loadedNameClips(), 1u);
    const float gx = first->goal.get()->x, gy = first->goal.get()->y;
    e().touch(0, eng::Phase::Moved, c.x + gx - o->x, c.y + gy - o->y);
    e().touch(0, eng::Phase::Ended, c.x + gx - o->x, c.y + gy - o->y);
    ASSERT_TRUE(first->placed);
    // A grab, a right drop and the next grab treat the two channels differently: the drop silences
    // the name and starts the definition, while a grab leaves a definition running.
    EXPECT_EQ(drag.nameChannel(), 0) << "the definition stopped the name";
    EXPECT_EQ(drag.loadedNameClips(), 0u) << "and the stopped name clip is released";
    const int def1 = drag.definitionChannel();
    ASSERT_GT(def1, 0);
    EXPECT_TRUE(e().audio().isActive(def1));

    // A grab does not stop the definition: both sound together.
    auto second = trayTile(*s);
    o = second->object.get();
    c = centreOf(*o);
    e().touch(0, eng::Phase::Began, c.x, c.y);
    EXPECT_TRUE(e().audio().isActive(def1));
    EXPECT_GT(drag.nameChannel(), 0);
    EXPECT_TRUE(e().audio().isActive(drag.nameChannel()));
    // Its right drop stops the first definition and starts its own.
    const float hx = second->goal.get()->x, hy = second->goal.get()->y;
    e().touch(0, eng::Phase::Moved, c.x + hx - o->x, c.y + hy - o->y);
    e().touch(0, eng::Phase::Ended, c.x + hx - o->x, c.y + hy - o->y);
    const int def2 = drag.definitionChannel();
    ASSERT_GT(def2, 0);
    std::string key = second->what;
    // The tile's key is the phase's name with capitals and the table is in lower case, so the key
    // is folded before the lookup.
    std::transform(key.begin(), key.end(), key.begin(), ::tolower);
    std::string want;
    for (const auto& d : kFixtureDefinitions)
        if (d.key == key) want = std::string(d.path);
    EXPECT_EQ(e().audio().played().back().path, want);
    EXPECT_EQ(e().audio().played().back().channel, def2);
    // The second definition may have been given the channel that the first one just freed. That
    // channel is then active for the new clip, so its state says nothing about the old one.
    EXPECT_TRUE(def1 == def2 || !e().audio().isActive(def1)) << "the first definition stopped";

    // A name clip that plays out is released.
    auto third = trayTile(*s);
    // A tap is a wrong drop, so no definition starts that would cut the name short, and the clip
    // can play to its end.
    press(*third->object.get());
    EXPECT_EQ(drag.loadedNameClips(), 1u);
    advance(4000);
    EXPECT_EQ(drag.loadedNameClips(), 0u);
    EXPECT_EQ(drag.nameChannel(), 0);
    // The second tile's definition has also run out in these 4000 ms, and its channel number goes
    // back to 0 with it.
    EXPECT_EQ(drag.definitionChannel(), 0) << "forgotten when it completes";
}

// Each member is left at a moment when something is still to come, so leaving has to cancel four
// different kinds of step: sounding clips, a late praise, a flight with its clang and a late
// explanation.
TEST_F(ScienceTest, LeavingMidRoundLeavesNoClipLoadedAndNoStepActing) {
    struct Case {
        std::string key;
        std::string step;  // what is under way when the child leaves
    } cases[] = {
        {"earth", "a tile held, its name sounding, a definition sounding"},
        {"moon", "the which-phase praise still to come"},
        {"magnets", "a thing of iron in flight, its clang still to come"},
        {"electricity", "a right quiz answer, its explanation still to come"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + ": " + c.step);
        auto s = revisit<ScienceScene>(c.key);
        advance(500);
        std::vector<std::weak_ptr<eng::Sound>> sounds;
        // One tile is dropped to start a definition and another is kept held so that its name
        // sounds. "earth" is the fixture here, whose label round stands first, so no other slot
        // has to be looked for.
        if (c.key == "earth") {
            auto t = trayTile(*s);
            dragTileTo(*t, t->goal.get()->x, t->goal.get()->y);  // a definition
            auto u = trayTile(*s);
            auto p = centreOf(*u->object.get());
            e().touch(0, eng::Phase::Began, p.x, p.y);  // held: its name sounds
            ASSERT_EQ(s->drag().loadedNameClips(), 1u);
            ASSERT_GT(s->drag().definitionChannel(), 0);
        } else if (c.key == "moon") {
            toKind(*s, moon::kWhichPhase);
            choose(*s, rightChoice(*s));
        } else if (c.key == "magnets") {
            // The cast to a reference throws if the scene is not the magnets one, so no null has
            // to be handled.
            auto& m = dynamic_cast<mag::Magnets&>(*s);
            // Just the first thing of iron is pressed. One is not enough to win the picker, so the
            // scene is left in an undecided round.
            for (auto& p : m.picks())
                if (p.mag) {
                    press(*p.picture);
                    break;
                }
        } else {
            toKind(*s, sci::kQuizRound);
            choose(*s, rightChoice(*s));
        }
        const Rows rows = sessions();
        const int round = s->round();
        // The weak pointers are copied before leaving and keep nothing alive. Since s still holds
        // the scene when they are checked, it is leaving that must release the clips.
        sounds = s->drag().soundsEverLoaded();

        tapExitTwice(*s);
        // The mark stands right after the exit taps, so voices during the change of scenes count
        // as well, not only those after it.
        const std::size_t from = e().audio().played().size();
        advance(700);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
        EXPECT_EQ(s->drag().loadedNameClips(), 0u);
        e().touch(0, eng::Phase::Ended, 300, 300);  // the held tile, if any, is let go
        // The longest delay among these rounds is the fixture's 11500 ms, so 15000 would bring to
        // light any step that was not cancelled.
        advance(15000);
        for (auto& w : sounds) EXPECT_TRUE(w.expired()) << "a clip still loaded";
        EXPECT_EQ(playedSince(from, "voices/"), 0) << "a voice after leaving";
        EXPECT_EQ(playedSince(from, "sounds/clang"), 0);
        EXPECT_EQ(s->round(), round) << "no round after leaving";
        EXPECT_FALSE(rewardScreen());
        EXPECT_EQ(sessions(), rows) << "nothing recorded after leaving";
    }
}

// ---- Moon ------------------------------------------------------------------------------------

TEST_F(ScienceTest, TheWhichPhaseChoiceOffersTheAnswerAndThreeOtherPhases) {
    auto s = enter<moon::Moon>("moon");
    const app::Metrics& m = app::g().metrics;
    std::set<std::string> asked;
    for (int pass = 0; pass < 40; ++pass) {
        // The round is moved on before the search, so that a pass does not look at the same
        // which-phase round again.
        s->startRound();
        toKind(*s, moon::kWhichPhase);
        asked.insert(s->askedPhase());
        ASSERT_EQ(s->choices().size(), 4u);
        std::set<std::string> offered;
        for (const auto& b : s->choices()) {
            offered.insert(b.what);
            EXPECT_FLOAT_EQ(b.button->y, m.screenBottom - 140);
            bool isPhase = false;
            // The choice carries the phase's key, which also names its picture and clip, while the
            // button shows the phase's name.
            for (const auto& p : moon::kMoonPhases)
                if (p.key == b.what) {
                    isPhase = true;
                    EXPECT_EQ(b.button->label(), p.name);
                }
            EXPECT_TRUE(isPhase) << b.what;
        }
        // Four choices and four different keys mean that the answer is not offered a second time
        // among the wrong ones.
        EXPECT_EQ(offered.size(), 4u);
        // The right one is first in the list, as in the quiz. This is the order of the list and
        // says nothing about its place on the screen.
        EXPECT_EQ(s->choices()[0].what, s->askedPhase());
        EXPECT_TRUE(s->choices()[0].correct);
        auto picture =
            testing_support::imageOf(*s->view(), "images/moon/" + s->askedPhase() + ".png");
        ASSERT_TRUE(picture);
        EXPECT_FLOAT_EQ(picture->y, m.screenMiddleY - 80);
        auto sun = testing_support::imageOf(*s->view(), "images/moon/sunlight.png");
        ASSERT_TRUE(sun);
        EXPECT_FLOAT_EQ(sun->y, m.screenMiddleY - 80);
    }
    // The asked phases gather over forty rounds; eight different ones are the whole circle.
    EXPECT_EQ(asked.size(), 8u) << "every phase is asked";
}

TEST_F(ScienceTest, ARightPhaseSaysItsNamePraisesLaterAndMovesTheQuizOn) {
    auto s = enter<moon::Moon>("moon");
    toKind(*s, moon::kWhichPhase);
    const int quiz = s->quizIndex();
    const double before = points();
    // Three wrong choices leave only the right one.
    for (std::size_t i = 1; i < 4; ++i) choose(*s, i);
    EXPECT_TRUE(s->choices()[0].button->isVisible);
    EXPECT_EQ(sessions(), (Rows{"moon|0|3"}));
    e().audio().clearPlayed();
    choose(*s, 0);
    const double answered = elapsed();
    // The name of the phase sounds at once, and the praise is held back so that the two do not
    // sound over each other.
    EXPECT_EQ(played("voices/moon/" + s->askedPhase() + ".mp3"), 1);
    EXPECT_EQ(played("voices/general/"), 0);
    EXPECT_EQ(s->quizIndex(), quiz + 1);
    EXPECT_EQ(points(), before + 1);
    EXPECT_EQ(sessions(), (Rows{"moon|1|3"}));
    // The praise is due at 2000 ms, so the checks stand at 1900 and 2100. The next round follows
    // 5000 ms after the answer.
    advance(1900);
    EXPECT_EQ(played("voices/general/"), 0);
    advance(200);
    EXPECT_EQ(played("voices/general/"), 1) << "the praise 2000 ms after";
    untilNextRound(*s);
    EXPECT_NEAR(elapsed() - answered, 5000, 70);
}

// ---- Electricity -----------------------------------------------------------------------------

TEST_F(ScienceTest, EveryChargeLayoutIsAnsweredByTheSideWithMoreCharges) {
    auto s = enter<el::Electricity>("electricity");
    const app::Metrics& m = app::g().metrics;
    // The number of charges in each layout. With 5, 7 or 9 of them, in layouts 2, 4 and 5, the two
    // signs cannot be equal; with 4 or 6 they can.
    const std::map<int, std::size_t> counts{{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 9}, {6, 4}, {7, 6}};
    std::map<int, std::set<std::string>> answers;
    // The layout is drawn at random, so the loop goes on until all seven were met and gives up
    // after 300 rounds.
    for (int pass = 0; pass < 300 && answers.size() < 7; ++pass) {
        s->startRound();
        toKind(*s, el::kChargeCount);
        const int layout = s->layout();
        auto plus = testing_support::imagesOf(*s->view(), "images/electricity/positive.png");
        auto minus = testing_support::imagesOf(*s->view(), "images/electricity/negative.png");
        ASSERT_EQ(plus.size() + minus.size(), counts.at(layout));
        // The first point holds a plus, the second a minus.
        const auto& first = el::kChargeLayouts[static_cast<std::size_t>(layout - 1)][0];
        const auto& second = el::kChargeLayouts[static_cast<std::size_t>(layout - 1)][1];
        // The grid has steps of 60 around a point 100 above the middle: a point at (1, -1) lies 60
        // to the right and 160 above the middle of the screen.
        auto at = [&](const std::vector<std::shared_ptr<eng::Image>>& list, el::GridPoint p) {
            for (auto& img : list)
                if (img->x == m.screenMiddleX + 60 * p.dx &&
                    img->y == m.screenMiddleY - 100 + 60 * p.dy)
                    return true;
            return false;
        };
        EXPECT_TRUE(at(plus, first));
        EXPECT_TRUE(at(minus, second));
        // The expected answer is worked out from the pictures on the screen and not from the
        // scene's own list, so a wrong picture would show up as well.
        const std::string want = plus.size() > minus.size()   ? "Positive Charge"
                                 : minus.size() > plus.size() ? "Negative Charge"
                                                              : "No Charge";
        ASSERT_EQ(s->choices().size(), 3u);
        EXPECT_EQ(s->choices()[rightChoice(*s)].what, want);
        std::set<std::string> labels;
        std::set<float> xs;
        for (const auto& b : s->choices()) {
            labels.insert(b.what);
            xs.insert(b.button->x - m.screenMiddleX);
            EXPECT_FLOAT_EQ(b.button->y, m.screenBottom - 140);
        }
        EXPECT_EQ(labels,
                  (std::set<std::string>{"Positive Charge", "Negative Charge", "No Charge"}));
        EXPECT_EQ(xs, (std::set<float>{-360, 0, 360}));
        answers[layout].insert(want);
    }
    // Each layout must have been entered once; without this the checks on odd numbers below could
    // pass on empty sets.
    ASSERT_EQ(answers.size(), 7u) << "every layout was drawn";
    for (int odd : {2, 4, 5}) EXPECT_FALSE(answers[odd].count("No Charge")) << odd;
    EXPECT_TRUE(answers[1].count("No Charge") || answers[3].count("No Charge"));
}

TEST_F(ScienceTest, TheRightChargeStopsTheClipsExplainsAndMovesTheQuizOn) {
    auto s = enter<el::Electricity>("electricity");
    ASSERT_EQ(s->roundKind(), el::kChargeCount);
    int p = 0, n = 0;
    // The conditional chooses which of the two counters goes up, so p ends as the number of plus
    // charges and n as that of the minus charges.
    for (auto c : s->charges()) (c == el::Charge::Positive ? p : n) += 1;
    // A wrong choice clicks, records "wrong" and goes.
    std::size_t wrong = rightChoice(*s) == 0 ? 1 : 0;
    choose(*s, wrong);
    EXPECT_FALSE(s->choices()[wrong].button->isVisible);
    EXPECT_EQ(played("sounds/click.mp3"), 1);
    EXPECT_EQ(sessions(), (Rows{"electricity|0|1"}));
    e().audio().clearPlayed();
    choose(*s, rightChoice(*s));
    const double answered = elapsed();
    // The clip depends on both counts, so the explanation spoken fits the picture and not just the
    // answer.
    EXPECT_EQ(played("voices/" + std::string(el::chargeClip(p, n)) + ".mp3"), 1);
    int active = 0;
    // The count starts at channel 2, so channel 1 has no part in it. Of the others just one may be
    // active, the one with the explanation.
    for (int ch = 2; ch <= eng::Audio::kChannels; ++ch) active += e().audio().isActive(ch);
    EXPECT_EQ(active, 1) << "the click and the prompt were stopped: only the explanation sounds";
    EXPECT_EQ(s->quizIndex(), 2);
    EXPECT_EQ(sessions(), (Rows{"electricity|1|1"}));
    e().audio().clearPlayed();
    choose(*s, rightChoice(*s));  // a tap after the solve: nothing, not even a click
    EXPECT_EQ(played("sounds/"), 0);
    untilNextRound(*s);
    // The same wait runs in both outcomes of the count, 7510 ms from the right answer and not from
    // the wrong one before it.
    EXPECT_NEAR(elapsed() - answered, 7510, 70);
}

TEST_F(ScienceTest, TheCircuitTakesOnlyTheAskedObjectWithinItsRadius) {
    auto s = enter<el::Electricity>("electricity");
    std::set<char> kinds;
    // The asked kind is drawn for a round, so visits are repeated until both 'c' and 'i' were
    // played through. Forty visits bound the search and the last check makes sure that it
    // succeeded.
    for (int pass = 0; pass < 40 && kinds.size() < 2; ++pass) {
        SCOPED_TRACE(pass);
        e().scenes().gotoScene("selectLevel");
        advance(100);
        s = enter<el::Electricity>("electricity");
        toKind(*s, el::kCircuitDrop);
        const char asked = s->askedKind();
        // A kind that was already played is passed over, so the long part below runs once for
        // either.
        if (kinds.count(asked)) continue;
        kinds.insert(asked);
        advance(500);

        auto& tiles = s->drag().tiles();
        ASSERT_EQ(tiles.size(), 4u);
        std::set<std::string> pictures;
        std::shared_ptr<const sci::DragTile> right;
        for (auto& t : tiles) {
            // The key of a tile is one letter, and the tile is accepted exactly when it is the
            // asked letter. The other three share the other letter or at least not this one.
            EXPECT_EQ(t->what == std::string(1, asked), t->accepted);
            if (t->accepted) right = t;
            auto group = std::dynamic_pointer_cast<eng::Group>(t->object.get());
            ASSERT_TRUE(group);
            auto img = testing_support::imageOf(*group, "images/electricity/");
            ASSERT_TRUE(img);
            // The folder "images/electricity/" is 19 characters long, so character 19 is the kind
            // and the rest from 20 on the number: c3.png gives "c" and "3.png".
            EXPECT_EQ(img->path().substr(19, 1), t->what);
            pictures.insert(img->path().substr(20));
            EXPECT_FLOAT_EQ(group->xScale, 0.75f);
        }
        EXPECT_EQ(pictures.size(), 4u) << "four different numbers";
        ASSERT_TRUE(right);
        auto goal = right->goal.get();
        EXPECT_FLOAT_EQ(goal->y, app::g().metrics.screenMiddleY - 160);
        auto lit = testing_support::imageOf(*s->view(), "images/electricity/circuit_c.png");
        auto dark = testing_support::imageOf(*s->view(), "images/electricity/circuit_i.png");
        ASSERT_TRUE(lit && dark);
        // Both pictures of the circuit are on the screen from the start, one of them transparent.
        // The solve swaps the two alphas instead of loading a picture.
        EXPECT_EQ(lit->alpha, 0) << "a circuit with a gap: its bulb is dark";
        EXPECT_EQ(dark->alpha, 1);

        // A wrong object on the square, and the right one exactly 120 away: both go back.
        for (auto& t : tiles)
            if (!t->accepted) {
                dragTileTo(*t, goal->x, goal->y);
                break;
            }
        // At exactly 120 the drop is still too far, and at 119.5 it counts. With the wrong object
        // before it this makes the two wrong drops in the session.
        dragTileTo(*right, goal->x + 120, goal->y);
        advance(350);
        EXPECT_FALSE(right->placed);
        EXPECT_FLOAT_EQ(right->object.get()->xScale, 0.75f) << "back at its tray size";
        EXPECT_EQ(lastSession(), "electricity|0|2");

        e().audio().clearPlayed();
        dragTileTo(*right, goal->x + 119.5f, goal->y);
        EXPECT_TRUE(right->placed);
        EXPECT_TRUE(s->roundOver());
        EXPECT_FLOAT_EQ(right->object.get()->x, goal->x);
        // The object does not rest on the goal's own point but 60 below it, and the goal and the
        // word vanish.
        EXPECT_FLOAT_EQ(right->object.get()->y, goal->y + 60);
        EXPECT_EQ(goal->alpha, 0);
        EXPECT_EQ(right->word.get()->alpha, 0);
        // The right drop closes the circuit only for a conductor. With an insulator the drop is
        // just as right, but the bulb stays dark.
        EXPECT_EQ(lit->alpha, asked == 'c' ? 1 : 0) << "a conductor closes the circuit";
        EXPECT_EQ(dark->alpha, asked == 'c' ? 0 : 1);
        EXPECT_EQ(
            played(asked == 'c' ? "voices/electricity/yes_con" : "voices/electricity/yes_ins"), 1);
        EXPECT_EQ(played("sounds/pop.mp3"), 1);
        EXPECT_EQ(lastSession(), "electricity|1|2");
        EXPECT_NEAR(untilNextRound(*s), 6800, 70);
    }
    EXPECT_EQ(kinds.size(), 2u);
}

// ---- Magnets ---------------------------------------------------------------------------------

TEST_F(ScienceTest, ThePickerIsWonByTheSecondThingOfIron) {
    auto s = enter<mag::Magnets>("magnets");
    ASSERT_EQ(s->roundKind(), mag::kAttractPick);
    const auto& picks = s->picks();
    ASSERT_EQ(picks.size(), 4u);
    std::vector<std::size_t> iron, other;
    // The indices are sorted into the two kinds, so the test can press them in a chosen order
    // although the pictures stand at random.
    for (std::size_t i = 0; i < 4; ++i) (picks[i].mag ? iron : other).push_back(i);
    ASSERT_EQ(iron.size(), 2u);
    for (std::size_t i : iron) {
        // Searching backwards from position 0 asks whether the path starts with these letters. The
        // things of iron are pictures borrowed from electricity's folder.
        const std::string path = picks[i].picture->normalImage().path();
        EXPECT_EQ(path.rfind("images/electricity/c", 0), 0u) << path;
    }
    const double before = points();

    // Two wrong picks: each goes and records "wrong"; only the first says why.
    press(*picks[other[0]].picture);
    EXPECT_FALSE(picks[other[0]].picture->isVisible);
    EXPECT_EQ(played("voices/magnets/no.mp3"), 1);
    press(*picks[other[1]].picture);
    EXPECT_EQ(played("voices/magnets/no.mp3"), 1);
    EXPECT_EQ(sessions(), (Rows{"magnets|0|2"}));

    // The first thing of iron flies under the magnet and clangs when it arrives.
    e().audio().clearPlayed();
    press(*picks[iron[0]].picture);
    EXPECT_EQ(played("sounds/pop.mp3"), 1);
    EXPECT_EQ(played("voices/magnets/yes.mp3"), 1);
    EXPECT_EQ(sessions(), (Rows{"magnets|1|2"}));
    press(*picks[iron[0]].picture);  // a tapped thing takes no second tap
    EXPECT_EQ(sessions(), (Rows{"magnets|1|2"}));
    // The clang belongs to the arrival and not to the tap: at 1000 ms the thing is still on its
    // way, and by 1200 it has hit the magnet.
    advance(1000);
    EXPECT_EQ(played("sounds/clang.mp3"), 0);
    advance(200);
    EXPECT_EQ(played("sounds/clang.mp3"), 1);
    auto magnet = s->pickMagnet();
    // The thing hangs 140 below the magnet's centre and at most 80 to either side, with a
    // hundredth allowed for rounding.
    EXPECT_NEAR(picks[iron[0]].picture->y, magnet->y + 140, 0.01);
    EXPECT_LE(std::abs(picks[iron[0]].picture->x - magnet->x), 80.01);
    EXPECT_FALSE(s->roundOver());

    // Two right picks win, however many wrong ones came before. The point is given for the win,
    // not for the first right pick.
    press(*picks[iron[1]].picture);
    const double won = elapsed();
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(points(), before + 1);
    EXPECT_EQ(played("voices/magnets/yes.mp3"), 1) << "only the first right pick says why";
    EXPECT_EQ(sessions(), (Rows{"magnets|2|2"}));
    advance(1100);
    // Things carry the field "mag", true for iron. By 1100 ms the others have faded out and the
    // iron and the magnet remain.
    for (auto& o : s->roundObjects())
        if (o->fields.has("mag")) {
            EXPECT_EQ(o->alpha, o->fields.flag("mag") ? 1 : 0);
        }
    EXPECT_EQ(magnet->alpha, 1);
    // The log is cleared at 1100 ms and read at 1300, so the praise due at 1250 falls inside and
    // nothing spoken earlier is counted.
    e().audio().clearPlayed();
    advance(200);
    EXPECT_EQ(played("voices/general/"), 1) << "the praise 1250 ms after the win";
    untilNextRound(*s);
    EXPECT_NEAR(elapsed() - won, 1250 + 6000, 70);
}

// The position of each pole letter on the screen, and its letter.
struct Pole {
    eng::Point at;
    std::string letter;
    float rotation;  // on the screen
};
// The letters are found by their field and not by their place among the children. Their positions
// are turned into screen coordinates, so letters on a turned or shrunk magnet can be compared with
// those on the other one.
std::vector<Pole> polesOf(const eng::Group& magnet) {
    std::vector<Pole> out;
    for (auto& c : magnet.children())
        if (c->fields.has("pole"))
            out.push_back(
                {c->localToContent(0, 0), c->fields.text("pole"), magnet.rotation + c->rotation});
    return out;
}

TEST_F(ScienceTest, AttractOrRepelFacesUnlikePolesForAttractAndLikeOnesForRepel) {
    auto s = enter<mag::Magnets>("magnets");
    const app::Metrics& m = app::g().metrics;
    const float mx = m.screenMiddleX, my = m.screenMiddleY;
    // Where the two magnets stand in each layout.
    const std::map<int, std::array<eng::Point, 2>> places{
        {1, {{{mx - 270, my - 100}, {mx + 270, my - 100}}}},
        {2, {{{mx - 202, my - 100}, {mx + 202, my - 100}}}},
        {3, {{{mx, my - 210}, {mx, my + 10}}}},
        {4, {{{mx, my - 239.75f}, {mx, my + 45}}}},
    };
    std::set<std::pair<int, int>> seen;
    // Four layouts with two answers make eight pairs. The loop ends once all were met, and 400
    // rounds bound the search.
    for (int pass = 0; pass < 400 && seen.size() < 8; ++pass) {
        s->startRound();
        toKind(*s, mag::kAttractRepel);
        const int layout = s->layout();
        const bool attract = s->answer() == mag::Pull::Attract;
        SCOPED_TRACE("layout " + std::to_string(layout) + (attract ? " attract" : " repel"));
        seen.insert({layout, attract});
        auto magnets = s->magnets();
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(magnets[k]);
            EXPECT_NEAR(magnets[k]->x, places.at(layout)[k].x, 0.01);
            EXPECT_NEAR(magnets[k]->y, places.at(layout)[k].y, 0.01);
        }
        EXPECT_FLOAT_EQ(magnets[1]->xScale, layout == 4 ? 0.7f : 1.f);

        auto a = polesOf(*magnets[0]), b = polesOf(*magnets[1]);
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(b.size(), 2u);
        // The angle is the magnet's plus the letter's own. On a magnet that is turned, the letter
        // must be turned back by as much for the sum to be 0.
        for (auto& p : a) EXPECT_NEAR(p.rotation, 0, 0.01) << "the letters read upright";
        for (auto& p : b) EXPECT_NEAR(p.rotation, 0, 0.01) << "the letters read upright";
        // The poles that face each other: the nearest pairs across the two magnets.
        double nearest = 1e9;
        for (auto& p : a)
            for (auto& q : b)
                nearest = std::min(nearest, double(std::hypot(p.at.x - q.at.x, p.at.y - q.at.y)));
        int facing = 0;
        for (auto& p : a)
            for (auto& q : b)
                if (std::hypot(p.at.x - q.at.x, p.at.y - q.at.y) < nearest + 1) {
                    // A pair within 1 of the shortest distance counts as facing. Layout 1 has one
                    // such pair, end to end; in the others two pairs face each other, and both
                    // must agree with the answer.
                    ++facing;
                    EXPECT_EQ(p.letter != q.letter, attract) << p.letter << " faces " << q.letter;
                }
        EXPECT_EQ(facing, layout == 1 ? 1 : 2);

        ASSERT_EQ(s->choices().size(), 2u);
        // The right word comes first in the list, so index 0 is the answer, while its side on the
        // screen may be either.
        EXPECT_EQ(s->choices()[0].what, attract ? "Attract" : "Repel");
        std::set<float> xs{s->choices()[0].button->x - mx, s->choices()[1].button->x - mx};
        EXPECT_EQ(xs, (std::set<float>{-220, 220}));
    }
    EXPECT_EQ(seen.size(), 8u) << "every layout with both answers";
}

TEST_F(ScienceTest, TheRightPullMovesTheMagnetsAndTheQuizOn) {
    auto s = enter<mag::Magnets>("magnets");
    std::set<bool> answers;
    for (int pass = 0; pass < 40 && answers.size() < 2; ++pass) {
        s->startRound();
        toKind(*s, mag::kAttractRepel);
        const bool attract = s->answer() == mag::Pull::Attract;
        // A pull that was already tried is passed over before anything is chosen, so that the part
        // below runs once for attract and once for repel.
        if (answers.count(attract)) continue;
        answers.insert(attract);
        auto magnets = s->magnets();
        // The distance between the two centres serves for magnets side by side and for those one
        // above the other, so the layout does not matter here.
        auto gap = [&] {
            return std::hypot(magnets[0]->x - magnets[1]->x, magnets[0]->y - magnets[1]->y);
        };
        const double before = gap();
        const int quiz = s->quizIndex();
        e().audio().clearPlayed();
        // The wrong word is tried first. It must neither move the magnets nor the quiz pointer,
        // since both are compared with their values from before it.
        choose(*s, 1);  // the wrong one
        EXPECT_EQ(played("sounds/click.mp3"), 1);
        choose(*s, 0);
        const double answered = elapsed();
        EXPECT_EQ(played("voices/magnets/" + std::string(attract ? "attract" : "repel") + ".mp3"),
                  1);
        // The table of magnets has ten rows, so from row 10 the pointer goes back to 1.
        EXPECT_EQ(s->quizIndex(), quiz == 10 ? 1 : quiz + 1);
        advance(450);
        // The centres come 100 closer for attract and go 100 further apart for repel, and 450 ms
        // are enough for the movement to end.
        EXPECT_NEAR(gap(), before + (attract ? -100 : 100), 0.01);
        untilNextRound(*s);
        EXPECT_NEAR(elapsed() - answered, 4010, 70);
    }
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
