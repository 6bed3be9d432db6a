// The Earth, Life Science and Weather on the science family: each member's rotation, its waits
// and its quiz pointer; the plates that snap only onto their own places; the volcano choice; the
// life cycle of every animal; the plant and the flower; the weather report's symbols beside the
// right cities and its distractors; the symbol-or-tool choice; the clouds in both layouts; and
// leaving mid-round with definitions loaded and sounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/earth/earth.h"
#include "activities/life/life.h"
#include "activities/weather/weather.h"
#include "app.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "science_fixture.h"

namespace {

namespace sci = app::activities::science;
namespace earth = app::activities::earth;
namespace life = app::activities::life;
namespace wea = app::activities::weather;
using testing_support::centreOf;
using testing_support::Rows;

// The helpers read what the scene holds at the moment of the call and answer null or an empty
// string when nothing matches. A test therefore asserts on the result before it goes through the
// pointer, and fetches its tiles again once a new round has been built.
class MembersTest : public testing_support::ScienceRounds {
  protected:
    std::string textOf(const eng::Object& customText) {
        // An object that is not a group, and a group without a main text, both end as an empty
        // string. Pictures and tiles can thus be passed in without a check, but a search for the
        // empty string would match the first of them.
        auto g = dynamic_cast<const eng::Group*>(&customText);
        auto t = g ? app::gx::mainText(*g) : nullptr;
        return t ? t->text() : "";
    }
    // The round's custom text whose main text is text, or null.
    std::shared_ptr<eng::Object> roundText(const ScienceScene& s, const std::string& text) {
        // The search runs in the order of the round's objects, so of two texts with the same words
        // the first is returned.
        for (auto& o : s.roundObjects())
            if (textOf(*o) == text) return o;
        return nullptr;
    }
    // Tiles are matched by their key, not by the word written under them. In the life cycle, for
    // example, the key is the stage number "1" to "4" while the word is the stage's name.
    std::shared_ptr<const DragTile> tileOf(const ScienceScene& s, const std::string& what) {
        for (auto& t : s.drag().tiles())
            if (t->what == what) return t;
        return nullptr;
    }
    // The play log is not cleared here. When nothing has sounded since the last step, the answer
    // is still the clip of an earlier step, so a check for silence has to use a count or a cleared
    // log instead.
    std::string lastPlayed() {
        auto& p = e().audio().played();
        return p.empty() ? "" : p.back().path;
    }
};

// ---- The rotations
// -------------------------------------------------------------------------------

TEST_F(MembersTest, EachMemberPlaysItsSlotsWaitsItsTimesAndWalksItsQuiz) {
    // The weather's rows jump because a solved symbolTool round moves the quiz pointer too. Row 1
    // is shown and the pointer goes to 2, symbolTool moves it to 3, the next quiz shows 3, and
    // after clouds, report and another symbolTool the third quiz shows 5. The Earth and Life
    // Science have no such slot, so their rows run 1, 2, 3 without a gap.
    struct Case {
        std::string key;
        std::vector<std::string> kinds;      // one pass of the rotation
        std::map<std::string, double> wait;  // from the solve to the next round, by kind
        std::vector<int> quizRows;           // the rows the quiz rounds show, in a fresh visit
        std::size_t rows;
    } cases[] = {
        {"earth",
         {"layers", "quiz", "plates", "quiz", "volcano", "quiz", "plates", "quiz"},
         {{"layers", 11500}, {"plates", 11500}, {"volcano", 8250}, {"quiz", 6550}},
         {1, 2, 3, 4, 5, 6, 7, 8},
         17},
        {"life",
         {"cycle", "quiz", "plant", "quiz", "quiz"},
         {{"cycle", 6800}, {"plant", 5500}, {"quiz", 6550}},
         {1, 2, 3, 4, 5, 6},
         15},
        {"weather",
         {"report", "quiz", "symbolTool", "clouds", "quiz", "report", "symbolTool", "quiz"},
         {{"report", 6500}, {"symbolTool", 6750}, {"clouds", 9000}, {"quiz", 7550}},
         {1, 3, 5, 6, 8, 10},
         23},
    };
    // The loops below solve dozens of rounds. A level-up on the way would put a reward between two
    // rounds and upset both the round count and the measured waits.
    earnNothing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto s = revisit<ScienceScene>(c.key);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->quizTable().size(), c.rows);
        std::vector<int> rows;
        const int rounds = static_cast<int>(c.kinds.size()) + 1;  // a pass and the first again
        for (int round = 1; round <= rounds; ++round) {
            ASSERT_EQ(s->round(), round);
            const std::string kind(s->roundKind());
            // Rounds count from 1 and the list from 0. With the Earth's eight slots, round 9 gives
            // 8 % 8 = 0 and must be "layers" again.
            ASSERT_EQ(kind, c.kinds[static_cast<std::size_t>(round - 1) % c.kinds.size()])
                << "round " << round;
            // The loop stops before solving, so the scene stands on the unsolved first slot of the
            // second pass and the quiz loop further down goes on from there.
            if (round == rounds) break;
            // The row number has to be read before the wait below, which ends with another round
            // on the screen.
            if (kind == sci::kQuizRound) rows.push_back(shownRowNumber(*s));
            solve(*s);
            ASSERT_TRUE(s->roundOver()) << kind << " not solved";
            const double waited = untilNextRound(*s);
            // The lookup with at() throws for a kind without an entry, so a slot added to a
            // rotation needs its wait in the table as well.
            EXPECT_NEAR(waited, c.wait.at(kind), 50) << kind;
        }
        // A second pass of the quiz slots, quickly: the pointer moves on the same way.
        while (rows.size() < c.quizRows.size()) {
            // The first pass gave the Earth four quiz rows and the other two members three, so
            // this loop runs through about one more pass to reach eight or six. Slots of other
            // kinds are solved too, since some of them move the pointer.
            if (s->roundKind() == sci::kQuizRound) rows.push_back(shownRowNumber(*s));
            solve(*s);
            ASSERT_GT(untilNextRound(*s), 0);
        }
        EXPECT_EQ(rows, c.quizRows);
    }
}

// ---- The Earth ---------------------------------------------------------------------------------

TEST_F(MembersTest, APlateSnapsOnlyOntoItsOwnPlaceAndFourRightDropsSolveTheRound) {
    auto s = enter<earth::Earth>("earth");
    const app::Metrics& m = app::g().metrics;
    // The plates stand in the third slot of the rotation, so the rounds before them are passed
    // over first. Clearing the log afterwards keeps what those rounds played out of the later
    // counts.
    toKind(*s, earth::kPlatesRound);
    e().audio().clearPlayed();
    advance(500);
    // The plates' offsets are measured from the middle of the map, which lies kMapAbove higher
    // than the middle of the screen. A goal is that point plus the plate's own dx and dy.
    const float cx = m.screenMiddleX, cy = m.screenMiddleY - earth::kMapAbove;
    ASSERT_EQ(s->drag().tiles().size(), 7u);
    int shown = 0;
    for (auto& t : s->drag().tiles()) {
        const earth::Plate* plate = nullptr;
        // The pointer goes into the constant table, so it stays good after the loop. It stays null
        // for a key the table does not know, which the assertion below reports.
        for (auto& p : earth::kPlates)
            if (p.key == t->what) plate = &p;
        ASSERT_TRUE(plate) << t->what;
        auto o = t->object.get();
        auto picture = std::dynamic_pointer_cast<eng::Image>(o);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->path(), "images/earth/" + t->what + ".png");
        // The table holds a plate's width before scaling; the picture is made at width times
        // scale, so xScale is free to tell the tray size 0.4 from the full size 1.
        EXPECT_NEAR(picture->width(), plate->w * plate->scale, 0.01);
        EXPECT_FLOAT_EQ(o->alpha, 0.7f);
        EXPECT_FLOAT_EQ(t->goal.get()->alpha, 0) << "the places are invisible";
        EXPECT_FLOAT_EQ(t->goal.get()->x, cx + plate->dx);
        EXPECT_FLOAT_EQ(t->goal.get()->y, cy + plate->dy);
        // Three of the seven plates are already in place as a help and the other four wait in the
        // tray, which is why the placed flag decides which position and size to expect.
        if (t->placed) {
            ++shown;
            EXPECT_FLOAT_EQ(o->x, t->goal.get()->x);
            EXPECT_FLOAT_EQ(o->xScale, 1);
        } else {
            EXPECT_FLOAT_EQ(o->xScale, 0.4f) << "small in the tray";
            EXPECT_FLOAT_EQ(o->y, m.screenBottom - 84);
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(s->drag().neededCount(), 4);

    // A shown plate does not move.
    for (auto& t : s->drag().tiles())
        if (t->placed) {
            // The x is kept before the attempt because the plate has to be found exactly there
            // afterwards, although the finger travelled 200 to the left and 100 down.
            const float x = t->object.get()->x;
            dragTileTo(*t, x - 200, t->object.get()->y + 100);
            EXPECT_FLOAT_EQ(t->object.get()->x, x);
            break;
        }
    // A session line reads key, right answers, wrong answers. The attempt on the shown plate must
    // have added to neither count.
    EXPECT_EQ(lastSession(), "earth|0|0");

    // Onto another plate's place: wrong, home and small again; a grab says its name.
    auto first = trayTile(*s);
    // The loop leaves the last tile that is not the grabbed one. It may be a shown plate or one
    // from the tray, as a place belonging to another plate is wrong in either case.
    std::shared_ptr<const DragTile> other;
    for (auto& t : s->drag().tiles())
        if (t != first) other = t;
    // The length of the log is kept as a mark, and playedSince counts the clips added after it.
    // This lets several checks below share one starting point without clearing the log.
    const std::size_t from = e().audio().played().size();
    dragTileTo(*first, other->goal.get()->x, other->goal.get()->y);
    EXPECT_EQ(playedSince(from, "voices/earth/" + first->what + ".mp3"), 1);
    EXPECT_FALSE(first->placed);
    // A wrong plate travels home over some time. Its place and size are compared once 350 ms have
    // passed, because before that they may still be on their way.
    advance(350);
    EXPECT_FLOAT_EQ(first->object.get()->x, first->origX);
    EXPECT_FLOAT_EQ(first->object.get()->xScale, 0.4f);
    EXPECT_EQ(lastSession(), "earth|0|1");

    // Onto its own place: it stays there, full size; a name sounding is silenced, no definition.
    dragTileTo(*first, first->goal.get()->x + 40, first->goal.get()->y - 40);
    // The drop was 40 off in both directions, about 57 from the place, and still counted. The tile
    // must then stand on the exact place, not where the finger let go.
    ASSERT_TRUE(first->placed);
    EXPECT_FLOAT_EQ(first->object.get()->x, first->goal.get()->x);
    EXPECT_FLOAT_EQ(first->object.get()->xScale, 1);
    // Channel 0 stands for no clip. Plates speak no definition of their own on a right drop; the
    // one for the whole round follows when the fourth is placed.
    EXPECT_EQ(s->drag().nameChannel(), 0);
    EXPECT_EQ(s->drag().definitionChannel(), 0);
    EXPECT_EQ(lastSession(), "earth|1|1");

    while (auto t = trayTile(*s)) dragTileTo(*t, t->goal.get()->x, t->goal.get()->y);
    // trayTile gives null once no plate waits, which ends the loop. One plate was placed before it
    // and three inside it, hence the 4 in the session line; the single wrong drop stays counted.
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(lastSession(), "earth|4|1") << "solved by exactly four right drops";
    advance(100);
    EXPECT_EQ(playedSince(from, "voices/earth/plates_def.mp3"), 1);
}

// The first half looks at many volcano rounds for the layout and the drawing of the question, and
// the second half plays one through: three wrong pictures, then the right one, then a tap after
// the decision.
TEST_F(MembersTest, TheVolcanoChoiceHidesWrongPicturesAndShowsTheRightOneWithItsName) {
    auto s = enter<earth::Earth>("earth");
    const app::Metrics& m = app::g().metrics;
    std::set<std::string> asked;
    for (int pass = 0; pass < 12; ++pass) {
        toKind(*s, earth::kVolcanoRound);
        asked.insert(s->askedVolcano());
        ASSERT_EQ(s->choices().size(), 4u);
        std::set<std::pair<int, int>> corners;
        for (auto& c : s->choices()) {
            // The offsets are cut to whole numbers so that they can be compared exactly. As a set
            // they do not depend on which picture got which corner, and two pictures on one corner
            // would leave fewer than four entries and fail.
            corners.insert(
                {int(c.button->x - m.screenMiddleX), int(c.button->y - m.screenMiddleY)});
            EXPECT_EQ(c.correct, c.what == s->askedVolcano());
        }
        EXPECT_EQ(corners, (std::set<std::pair<int, int>>{
                               {-250, -122}, {-250, 206}, {250, -122}, {250, 206}}));
        // Starting the next round by hand leaves the volcano slot without an answer, so that the
        // next pass meets a newly built one.
        s->startRound();
    }
    EXPECT_GT(asked.size(), 2u) << "the asked kind is drawn anew";
    advance(8000);  // the prompts of the rounds started above have played out

    toKind(*s, earth::kVolcanoRound);
    const std::string key = s->askedVolcano();
    std::string name;
    // The key names the files and is what the choices carry, while the name is what the child
    // reads. The texts are searched for by name and the clip by key.
    for (auto& v : earth::kVolcanoTypes)
        if (v.key == key) name = std::string(v.name);
    ASSERT_TRUE(roundText(*s, "Which one of these is a"));
    ASSERT_TRUE(roundText(*s, name + "?"));
    const auto rows = sessions();
    const std::size_t right = rightChoice(*s);
    // The three wrong pictures are tried in turn. Each one vanishes and adds one wrong answer, and
    // the round stays open until the right one is chosen.
    for (std::size_t i = 0; i < 4; ++i) {
        if (i == right) continue;
        choose(*s, i);
        EXPECT_FALSE(s->choices()[i].button->isVisible);
    }
    EXPECT_EQ(lastSession(), "earth|0|3");
    choose(*s, right);
    EXPECT_EQ(lastSession(), "earth|1|3");
    EXPECT_EQ(lastPlayed(), "voices/earth/def_" + key + ".mp3");
    // The two lines of the question are hidden but still belong to the round, which is why they
    // can be found by their text here.
    EXPECT_FALSE(roundText(*s, "Which one of these is a")->isVisible);
    EXPECT_FALSE(roundText(*s, name + "?")->isVisible);
    advance(400);
    // By 400 ms the chosen picture has moved from its corner to the middle, 78 above the centre,
    // and grown to 1.2, with the name written below it.
    auto picture = s->choices()[right].button;
    EXPECT_NEAR(picture->x, m.screenMiddleX, 0.5);
    EXPECT_NEAR(picture->y, m.screenMiddleY - 78, 0.5);
    EXPECT_NEAR(picture->xScale, 1.2, 0.001);
    ASSERT_TRUE(s->volcanoName());
    EXPECT_EQ(textOf(*s->volcanoName()), name);
    EXPECT_NEAR(s->volcanoName()->y, m.screenMiddleY + 156, 0.5);
    choose(*s, right);  // nothing reacts any more
    EXPECT_EQ(lastSession(), "earth|1|3");
}

// ---- Life Science ------------------------------------------------------------------------------

TEST_F(MembersTest, EveryAnimalsStagesStandClockwiseFromTheTopAndOnlyTheirOwnPointTakesThem) {
    auto s = enter<life::Life>("life");
    const app::Metrics& m = app::g().metrics;
    const float cx = m.screenMiddleX, cy = m.screenMiddleY - life::kCycleAbove;
    // Offsets from the centre of the cycle for stages 1 to 4. As y grows downwards, -201.5 is the
    // top, and the order top, right, bottom, left is clockwise.
    const std::pair<float, float> points[4] = {
        {0, -201.5f}, {201.5f, 0}, {0, 201.5f}, {-201.5f, 0}};
    std::vector<std::string> seen;
    for (int cycle = 0; cycle < 5; ++cycle) {
        toKind(*s, life::kCycleRound, 5);
        const std::string animal = s->shown();
        seen.push_back(animal);
        SCOPED_TRACE(animal);
        const life::Animal* a = nullptr;
        for (auto& x : life::kAnimals)
            if (x.key == animal) a = &x;
        ASSERT_TRUE(a);
        ASSERT_EQ(s->drag().tiles().size(), 4u);
        for (int n = 1; n <= 4; ++n) {
            auto t = tileOf(*s, std::to_string(n));
            ASSERT_TRUE(t);
            auto goal = t->goal.get();
            EXPECT_FLOAT_EQ(goal->x, cx + points[n - 1].first);
            EXPECT_FLOAT_EQ(goal->y, cy + points[n - 1].second);
            // The tile keys count from 1 and the stage names from 0, so tile "1" carries
            // stages[0].
            EXPECT_EQ(textOf(*t->word.get()), a->stages[static_cast<std::size_t>(n - 1)]);
            EXPECT_FLOAT_EQ(t->word.get()->x, goal->x) << "the name stands on its point";
            auto picture = std::dynamic_pointer_cast<eng::Image>(t->object.get());
            EXPECT_EQ(picture->path(), "images/life/" + animal + "_" + std::to_string(n) + ".png");
        }
        s->startRound();
    }
    std::vector<std::string> order(s->animals().begin(), s->animals().end());
    // Both lists are sorted because the order differs from visit to visit and only the contents
    // matter. An animal shown twice would push another one out of the five and make the lists
    // differ.
    std::vector<std::string> sorted = seen, all = order;
    std::sort(sorted.begin(), sorted.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(sorted, all) << "five cycles show each animal once";

    // The drops: below 90 of its own point is right, at 90 or onto another point wrong.
    toKind(*s, life::kCycleRound, 5);
    advance(500);
    // The tiles are fetched only now, as the ones checked in the loop above belonged to rounds
    // that are gone.
    auto one = tileOf(*s, "1"), two = tileOf(*s, "2");
    const std::size_t from = e().audio().played().size();
    dragTileTo(*one, two->goal.get()->x, two->goal.get()->y);
    EXPECT_EQ(playedSince(from, "voices/life/1.mp3"), 1) << "the grab says its stage";
    EXPECT_FALSE(one->placed);
    advance(350);
    EXPECT_FLOAT_EQ(one->object.get()->xScale, 0.75f);
    // The offset runs along x alone, so the distance is exactly the number given: 90 fails because
    // the test is strictly below the radius, and 89 passes.
    dragTileTo(*one, one->goal.get()->x + 90, one->goal.get()->y);
    EXPECT_FALSE(one->placed) << "exactly 90 is too far";
    advance(350);
    dragTileTo(*one, one->goal.get()->x + 89, one->goal.get()->y);
    ASSERT_TRUE(one->placed);
    EXPECT_FLOAT_EQ(one->object.get()->x, one->goal.get()->x);
    // The grab speaks a clip shared by all the animals, such as 1.mp3, but the right drop speaks
    // the one of this animal and stage.
    EXPECT_EQ(lastPlayed(), "voices/life/" + s->shown() + "_1.mp3");
}

TEST_F(MembersTest, ThePlantAndTheFlowerTakeTurnsEachWithFiveToDrag) {
    auto s = enter<life::Life>("life");
    std::vector<std::string> kinds;
    for (int i = 0; i < 4; ++i) {
        toKind(*s, life::kPlantRound, 5);
        // Which of the two comes first is left open; the checks below ask only that they alternate
        // over four plant rounds.
        kinds.push_back(s->shown());
        std::size_t placed = 0;
        // The flag counts as 0 or 1. The flower shows 8 of 13 parts and the plant 2 of 7, and both
        // leave five to drag.
        for (auto& t : s->drag().tiles()) placed += t->placed;
        EXPECT_EQ(s->drag().tiles().size(), s->shown() == "flower" ? 13u : 7u);
        EXPECT_EQ(placed, s->shown() == "flower" ? 8u : 2u);
        EXPECT_EQ(s->drag().neededCount(), 5);
        s->startRound();
    }
    EXPECT_NE(kinds[0], kinds[1]);
    EXPECT_EQ(kinds[0], kinds[2]);
    EXPECT_EQ(kinds[1], kinds[3]);

    // The pollen tube: its name and definition are written without the blank.
    while (true) {
        toKind(*s, life::kPlantRound, 5);
        // A plant round may have no such tile, and in a flower round it may be among the parts
        // already shown. The loop goes on until the tube is there and still waits in the tray.
        auto t = tileOf(*s, "Pollen Tube");
        if (s->shown() == "flower" && t && !t->placed) break;
        s->startRound();
    }
    advance(500);
    auto tube = tileOf(*s, "Pollen Tube");
    const std::size_t from = e().audio().played().size();
    dragTileTo(*tube, tube->goal.get()->x, tube->goal.get()->y);
    // The key "Pollen Tube" becomes pollentube in both file names, in lower case and without the
    // blank.
    EXPECT_EQ(playedSince(from, "voices/life/pollentube.mp3"), 1);
    EXPECT_EQ(lastPlayed(), "voices/life/def_pollentube.mp3");
}

// ---- Weather -----------------------------------------------------------------------------------

TEST_F(MembersTest, TheReportsSymbolsSettleBesideTheirCitiesAndTheOthersGoWhenSolved) {
    auto s = enter<wea::Weather>("weather");
    const app::Metrics& m = app::g().metrics;
    const float cx = m.screenMiddleX, cy = m.screenMiddleY - wea::kMapAbove;
    std::set<std::string> states;
    for (int report = 0; report < 12; ++report) {
        toKind(*s, wea::kReportRound);
        // The report is read afresh in each pass, since startRound at the end of the pass moves on
        // to other rounds.
        const auto& r = s->shownReport();
        states.insert(r.state);
        ASSERT_NE(r.a.name, r.b.name);
        // The report names city A with the first two symbols' words, city B with the last two.
        std::array<std::string, 4> words;
        for (std::size_t i = 0; i < 4; ++i)
            words[i] = std::string(wea::findSymbol(r.keys[i])->word);
        // The first full stop followed by a blank ends the sentence about city A, and the second
        // sentence starts two characters later. A city's name must therefore not contain that pair
        // itself.
        const auto stop = r.text.find(". ");
        ASSERT_NE(stop, std::string::npos);
        const std::string first = r.text.substr(0, stop), second = r.text.substr(stop + 2);
        EXPECT_NE(first.find(r.a.name), std::string::npos) << r.text;
        EXPECT_NE(first.find(words[0] + " and " + words[1]), std::string::npos) << r.text;
        EXPECT_NE(second.find(r.b.name), std::string::npos) << r.text;
        EXPECT_NE(second.find(words[2] + " and " + words[3]), std::string::npos) << r.text;
        EXPECT_EQ(r.text.back(), '.');
        ASSERT_EQ(s->drag().tiles().size(), 8u);
        for (std::size_t i = 0; i < 4; ++i) {
            auto t = tileOf(*s, r.keys[i]);
            ASSERT_TRUE(t && t->goal);
            // Keys 0 and 1 belong to city A, 2 and 3 to city B, and within a city the even one
            // stands on the left. Both symbols of a city share one goal point and differ only in
            // the side.
            const wea::City& city = i < 2 ? r.a : r.b;
            EXPECT_FLOAT_EQ(t->goal.get()->x, cx + city.dx);
            EXPECT_FLOAT_EQ(t->goal.get()->y, cy + city.dy);
            EXPECT_EQ(t->goal.get()->fields.text("side"), i % 2 == 0 ? "left" : "right");
        }
        for (auto& key : r.distractors) {
            auto t = tileOf(*s, key);
            ASSERT_TRUE(t);
            // Without a goal there is no point onto which a distractor could snap, so wherever it
            // is dropped it counts as wrong.
            EXPECT_FALSE(t->goal) << key << " has no goal";
        }
        s->startRound();
    }
    EXPECT_GT(states.size(), 1u);

    toKind(*s, wea::kReportRound);
    advance(500);
    // This is a copy, so the drops below are measured against the report as it stood when they
    // began.
    const auto r = s->shownReport();
    // A symbol on the other city's point is wrong and goes home; a distractor always is.
    auto second = tileOf(*s, r.keys[1]);
    dragTileTo(*second, cx + r.b.dx, cy + r.b.dy);
    EXPECT_FALSE(second->placed);
    auto stray = tileOf(*s, r.distractors[0]);
    dragTileTo(*stray, cx + r.a.dx, cy + r.a.dy);
    EXPECT_FALSE(stray->placed);
    EXPECT_EQ(lastSession(), "weather|0|2");
    advance(350);
    EXPECT_FLOAT_EQ(second->object.get()->x, second->origX);

    // Whichever comes first, the first named settles on the left, the second on the right.
    dragTileTo(*second, cx + r.a.dx + 30, cy + r.a.dy - 30);
    ASSERT_TRUE(second->placed);
    advance(400);
    // The symbols do not rest on the city's point itself but 52 above it and 34 to one side,
    // shrunk to 0.6, so that two of them fit beside one city.
    EXPECT_NEAR(second->object.get()->x, cx + r.a.dx + 34, 0.5);
    EXPECT_NEAR(second->object.get()->y, cy + r.a.dy - 52, 0.5);
    EXPECT_NEAR(second->object.get()->xScale, 0.6, 0.001);
    for (std::size_t i : {0, 2, 3}) {
        auto t = tileOf(*s, r.keys[i]);
        dragTileTo(*t, t->goal.get()->x, t->goal.get()->y);
    }
    EXPECT_TRUE(s->roundOver());
    EXPECT_EQ(lastSession(), "weather|4|2");
    auto first = tileOf(*s, r.keys[0]);
    // This is the height at which city A's symbols settle. After the solve the map and its symbols
    // move down together, so the final height is this plus 70.
    const float settledY = cy + r.a.dy - 52;
    advance(300);
    EXPECT_TRUE(stray->object.get()->isVisible) << "the others stay a moment";
    // The mark is set 300 ms after the solve and read 500 ms later, so the praise has to fall
    // between the two. The folder alone is given because which praise is spoken is not fixed.
    const std::size_t from = e().audio().played().size();
    advance(500);
    for (auto& key : r.distractors) EXPECT_FALSE(tileOf(*s, key)->object.get()->isVisible);
    EXPECT_NEAR(first->object.get()->x, cx + r.a.dx - 34, 0.5);
    EXPECT_NEAR(first->object.get()->y, settledY + 70, 0.5) << "the rest slid down 70";
    EXPECT_EQ(playedSince(from, "voices/general/"), 1) << "a praise";
}

TEST_F(MembersTest, TheSymbolOrToolChoiceOffersFourNamesOfEitherKindAndSpeaksNoPraise) {
    auto s = enter<wea::Weather>("weather");
    const app::Metrics& m = app::g().metrics;
    bool mixed = false;
    for (int pass = 0; pass < 30; ++pass) {
        toKind(*s, wea::kSymbolToolRound);
        const std::string asked = s->askedName();
        std::string_view prompt;
        // The prompt tells the two kinds apart: symbols and tools are asked about with different
        // sentences. An empty prompt after the loop means the asked name is not in the table.
        for (auto& row : wea::kSymbolsAndTools)
            if (row.name == asked) prompt = row.prompt;
        ASSERT_FALSE(prompt.empty()) << asked;
        ASSERT_TRUE(roundText(*s, std::string(prompt)));
        ASSERT_EQ(s->choices().size(), 4u);
        for (auto& c : s->choices()) {
            EXPECT_EQ(c.correct, c.what == asked);
            EXPECT_EQ(c.button->label(), wea::titleCase(c.what));
            // An offered name whose prompt differs from the asked one's is of the other kind. One
            // such offer in thirty passes is enough.
            for (auto& row : wea::kSymbolsAndTools)
                if (row.name == c.what && row.prompt != prompt) mixed = true;
        }
        s->startRound();
    }
    EXPECT_TRUE(mixed) << "names of the other kind are offered too";
    advance(8000);  // the prompts of the rounds started above have played out

    toKind(*s, wea::kSymbolToolRound);
    const int quiz = s->quizIndex();
    const std::string asked = s->askedName();
    const std::size_t right = rightChoice(*s);
    const float y = s->choices()[right].button->y;
    EXPECT_FLOAT_EQ(y, m.screenBottom - 200);
    e().audio().clearPlayed();
    choose(*s, right);
    EXPECT_EQ(s->quizIndex(), quiz + 1);
    EXPECT_TRUE(e().audio().played().empty()) << "no praise";
    // The definition is due about 250 ms after the answer, so nothing may have sounded at 240 and
    // the clip must be there at 260.
    advance(240);
    EXPECT_TRUE(e().audio().played().empty());
    advance(20);
    EXPECT_EQ(lastPlayed(), "voices/weather/def_" + wea::withoutBlanks(asked) + ".mp3");
    advance(200);
    EXPECT_NEAR(s->choices()[right].button->x, m.screenMiddleX, 0.5);
    EXPECT_NEAR(s->choices()[right].button->y, y - 55, 0.5);
    // The 6500 ms run from the definition, of which 200 have passed. Together with the 250 before
    // it this is the 6750 listed for symbolTool in the rotation test.
    EXPECT_NEAR(untilNextRound(*s), 6500 - 200, 50);
}

TEST_F(MembersTest, TheSkyTakesItsLayoutFromTheWindowsShape) {
    struct Case {
        // The cases sit close to both sides of the change: 1200x800 is 1.5 to 1 and takes layout
        // B, 1280x800 is 1.6 to 1 and takes the other. The last one is a very wide window, where
        // the tray stands 10 higher.
        int w, h;
        bool b;
        float trayAbove;
    } cases[] = {{1200, 800, true, 84},
                 {1280, 800, false, 84},
                 {1024, 768, true, 84},
                 {2400, 1080, false, 94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        startRun(c.w, c.h);
        // The metrics are read after startRun, since they depend on the window that the run was
        // started with.
        const app::Metrics& m = app::g().metrics;
        EXPECT_EQ(wea::cloudLayoutB(m.screenWidth, m.screenHeight, app::g().extraWideScreen), c.b);
        auto s = enter<wea::Weather>("weather");
        toKind(*s, wea::kCloudRound);
        auto sky = testing_support::imageOf(*s->view(), "images/weather/cycle.png");
        ASSERT_TRUE(sky);
        // In layout B the picture is slightly narrower: 1200 * 30 / 31 is about 1161.3.
        EXPECT_NEAR(sky->width(), c.b ? 1200 * 30.0 / 31 : 1200, 0.01);
        const float cx = m.screenMiddleX, cy = m.screenMiddleY - 25;
        for (auto& cloud : wea::kClouds) {
            auto t = tileOf(*s, std::string(cloud.name));
            ASSERT_TRUE(t);
            // The table holds two positions for a cloud, ax and ay for one layout and bx and by
            // for the other, both measured from the middle of the picture.
            EXPECT_FLOAT_EQ(t->goal.get()->x, cx + (c.b ? cloud.bx : cloud.ax));
            EXPECT_FLOAT_EQ(t->goal.get()->y, cy + (c.b ? cloud.by : cloud.ay));
            if (!t->placed) {
                EXPECT_FLOAT_EQ(t->origY, m.screenBottom - c.trayAbove);
            }
        }
        e().scenes().gotoScene("selectLevel");
        advance(100);
    }
}

// ---- Leaving -----------------------------------------------------------------------------------

TEST_F(MembersTest, LeavingMidRoundReleasesEveryDefinitionAndNothingActsAfter) {
    struct Case {
        std::string key;
        std::string_view kind;    // a round whose right drop speaks a definition
        std::size_t definitions;  // files loaded on create
    } cases[] = {{"earth", earth::kLayersRound, 8},
                 {"life", life::kPlantRound, 40},
                 {"weather", wea::kCloudRound, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto s = revisit<ScienceScene>(c.key);
        std::set<const eng::Sound*> files;
        // The list holds weak pointers, so a clip that is already released does not count. The set
        // counts a clip once even if it is listed twice.
        for (auto& w : s->drag().soundsEverLoaded())
            if (auto sound = w.lock()) files.insert(sound.get());
        EXPECT_EQ(files.size(), c.definitions);
        toKind(*s, c.kind);
        advance(500);
        auto t = trayTile(*s);
        dragTileTo(*t, t->goal.get()->x, t->goal.get()->y);
        ASSERT_GT(s->drag().definitionChannel(), 0) << "a definition sounds";
        // The second tile is pressed without a release, so that on leaving there are a sounding
        // definition, a sounding name and a finger still down.
        auto u = trayTile(*s);
        auto p = centreOf(*u->object.get());
        e().touch(0, eng::Phase::Began, p.x, p.y);  // held: its name sounds
        const Rows rows = sessions();
        const int round = s->round();
        // The copy holds weak pointers and keeps no clip alive. The scene itself is still held by
        // s at the end, so the clips must be released by leaving and not merely by the scene's
        // destruction.
        const auto sounds = s->drag().soundsEverLoaded();
        tapExitTwice(*s);
        advance(700);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
        const std::size_t from = e().audio().played().size();
        e().touch(0, eng::Phase::Ended, 300, 300);
        // This is longer than the longest wait of the rotation test, 11500 ms, so a next round or
        // a late voice still pending would show itself.
        advance(15000);
        for (auto& w : sounds) EXPECT_TRUE(w.expired()) << "a clip still loaded";
        EXPECT_EQ(playedSince(from, "voices/"), 0);
        EXPECT_EQ(s->round(), round);
        EXPECT_EQ(sessions(), rows);
    }
}

}  // namespace
