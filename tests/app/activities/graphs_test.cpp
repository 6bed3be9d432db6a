// Graphs & Grids: the numbers of its rounds (goals, counts, totals, labels), its content file, and
// the scene: where the grid's points, axes and tray lie, what each kind of drop does, the
// pictograph's and bar chart's rows, bars and scale, the chart buttons, and the won round's waits.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/graphs/content.h"
#include "activities/graphs/graphs.h"
#include "activities/graphs/rounds.h"
#include "app.h"
#include "assets/asset_files.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "support/activity_fixture.h"
#include "support/engine_fixture.h"

namespace {

namespace gr = app::activities::graphs;
using gr::Graphs;
using gr::GridGoal;
using testing_support::centreOf;
using testing_support::Rows;

// The box of a shadowed text's main text on the screen, its shadow aside.
eng::Bounds mainBox(const app::gx::CustomText& t) {
    // The result of mainText is dereferenced at once, so t must have a main text. The texts that
    // textsReading returns have passed that check already.
    return app::gx::mainText(t)->contentBounds();
}

// ---- The numbers of a round -------------------------------------------------------------------

class GraphsRounds : public testing_support::EngineTest {};

// The test samples 2000 seeded rounds. Some rules are checked in each round, such as three
// different goals; others only show over the whole run, so the sets gather what turned up and are
// compared after the loop.
TEST_F(GraphsRounds, AGridRoundHasThreeDifferentGoalsForTheThreeShapes) {
    std::set<bool> letters;
    std::set<std::vector<std::string>> orders;
    std::set<int> xs, ys;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        // Seeding anew before each round ties the round to its seed, so the seed in a failure
        // message is enough to make the same round again.
        e().random().seed(seed);
        const gr::GridRound r = gr::makeGridRound();
        ASSERT_EQ(r.goals.size(), 3u);
        // The three comparisons cover each pair of goals. Two equal goals would put two shapes on
        // one grid point with the same label.
        EXPECT_FALSE(r.goals[0] == r.goals[1] || r.goals[0] == r.goals[2] ||
                     r.goals[1] == r.goals[2])
            << "seed " << seed;
        for (auto g : r.goals) {
            xs.insert(g.x);
            ys.insert(g.y);
        }
        // The set drops the order, so this compares only which shapes there are. The order itself
        // goes into orders below, as the unsorted vector.
        std::set<std::string> shapes(r.shapes.begin(), r.shapes.end());
        EXPECT_EQ(shapes, (std::set<std::string>{"triangle", "star", "circle"}));
        orders.insert(r.shapes);
        letters.insert(r.letters);
    }
    // Both ends count: 0 and 8 lie on the edges of the grid, so a goal may stand on an axis or in
    // a corner.
    EXPECT_EQ(xs, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ys, xs);
    // Three different shapes have 3 x 2 x 1 = 6 orders.
    EXPECT_EQ(orders.size(), 6u) << "every order of the shapes";
    EXPECT_EQ(letters.size(), 2u) << "digits and letters";
}

// Letters replace only the x number, the y number stays a digit. Counting starts at A for 0, so x
// = 2 gives C and the goal {2, 5} reads (C,5).
TEST_F(GraphsRounds, GoalsAndAxesReadAsDigitsOrLetters) {
    struct Case {
        GridGoal goal;
        bool letters;
        const char* label;
    } cases[] = {{{0, 4}, true, "(A,4)"},
                 {{8, 0}, true, "(I,0)"},
                 {{2, 5}, true, "(C,5)"},
                 {{0, 4}, false, "(0,4)"},
                 {{8, 8}, false, "(8,8)"}};
    for (const Case& c : cases) EXPECT_EQ(gr::goalLabel(c.goal, c.letters), c.label);
    // Joining the nine labels of each axis into one string checks their order and that each is a
    // single character, in one comparison.
    std::string digits, letters;
    for (int x = 0; x <= 8; ++x) {
        digits += gr::axisLabel(x, false);
        letters += gr::axisLabel(x, true);
    }
    EXPECT_EQ(digits, "012345678");
    EXPECT_EQ(letters, "ABCDEFGHI");
}

// The four counts of a round share one worth, so different counts give different totals and the
// question has one answer. For example counts 2, 5, 7, 9 with a worth of 3 give 6, 15, 21, 27; if
// asked is 1, the total is 15 and no other row matches.
TEST_F(GraphsRounds, ChartRoundsAskATotalThatExactlyOneRowHas) {
    const std::vector<std::string> players{"Maya", "Omar", "Lily", "Kenji"};
    std::map<std::pair<int, gr::Context>, std::set<int>> worths;
    std::set<int> barTotals;
    for (int type : {2, 3})
        for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
            e().random().seed(seed);
            const gr::ChartRound r = gr::makeChartRound(type, players);
            SCOPED_TRACE("type " + std::to_string(type) + ", seed " + std::to_string(seed));
            // This must stop the test on failure: the lines below index the counts and take the
            // first and last element of a set built from them.
            ASSERT_EQ(r.counts.size(), 4u);
            // The set sorts the counts and merges equal ones, so its size shows whether they
            // differ, begin() is the smallest and rbegin() the largest.
            std::set<int> counts(r.counts.begin(), r.counts.end());
            EXPECT_EQ(counts.size(), 4u) << "four different counts";
            EXPECT_GE(*counts.begin(), 2);
            // A bar chart stops at 8 because its scale has eight steps of ten; a pictograph row
            // has room for nine icons.
            EXPECT_LE(*counts.rbegin(), type == 2 ? 9 : 8);
            EXPECT_EQ(r.total, r.counts[static_cast<std::size_t>(r.asked)] * r.worth);
            int rows = 0;
            // The comparison is made first and its result, 0 or 1, is added, so rows counts the
            // rows whose total is the one asked for.
            for (int c : r.counts) rows += c * r.worth == r.total;
            EXPECT_EQ(rows, 1) << "one row only has the total";
            EXPECT_EQ(r.rows, r.context == gr::Context::Goals
                                  ? players
                                  : std::vector<std::string>(gr::kDays.begin(), gr::kDays.end()));
            // The worths are kept apart by chart type and context, since each pair has its own
            // range of allowed values.
            worths[{type, r.context}].insert(r.worth);
            if (type == 3) barTotals.insert(r.total);
        }
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. A pair that no seed produced would read as an empty set here and fail the
    // comparison.
    EXPECT_EQ((worths[{2, gr::Context::Sales}]), (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ((worths[{2, gr::Context::Goals}]), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ((worths[{3, gr::Context::Sales}]), (std::set<int>{10}));
    EXPECT_EQ((worths[{3, gr::Context::Goals}]), (std::set<int>{10}));
    // With a worth of 10 and counts from 2 to 8 the totals run from 20 to 80; 10 is missing
    // because no count is below 2.
    EXPECT_EQ(barTotals, (std::set<int>{20, 30, 40, 50, 60, 70, 80}));
}

// The written question and the spoken one are built from the same context and total. The spoken
// one is a list of clips in speaking order, with the number's clip between the two halves of the
// sentence.
TEST_F(GraphsRounds, QuestionsKeysAndTheirClips) {
    EXPECT_EQ(gr::chartQuestion(gr::Context::Sales, 30), "Which day had $30 in sales?");
    EXPECT_EQ(gr::chartQuestion(gr::Context::Goals, 6), "Which player scored 6 goals?");
    EXPECT_EQ(gr::pictographKey(gr::Context::Sales, 1), "= $1 in sales");
    EXPECT_EQ(gr::pictographKey(gr::Context::Goals, 1), "= 1 goals");
    EXPECT_EQ(
        gr::chartVoice(gr::Context::Goals, 12),
        (std::vector<std::string>{"graphs/grid_player_1", "numbers/12", "graphs/grid_player_2"}));
    EXPECT_EQ(
        gr::chartVoice(gr::Context::Sales, 80),
        (std::vector<std::string>{"graphs/grid_sales_1", "numbers/80", "graphs/grid_sales_2"}));
}

// ---- The content file -------------------------------------------------------------------------

TEST_F(GraphsRounds, TheContentFileHoldsFourPlayersWhoseNamesFitAndTheColourTables) {
    const gr::GraphsContent c = gr::loadContent();
    // Each fault becomes a failure of its own and the test goes on, so one run lists all that
    // loadContent reported.
    for (const auto& f : c.faults) ADD_FAILURE() << f;
    ASSERT_EQ(c.players.size(), 4u);
    EXPECT_EQ(std::set<std::string>(c.players.begin(), c.players.end()).size(), 4u);
    std::vector<std::string> names = c.players;
    // The days join the players because a chart's rows and buttons show either of them, depending
    // on the context, and both must fit the same places.
    names.insert(names.end(), gr::kDays.begin(), gr::kDays.end());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_GE(gr::buttonLabelSize(name), 0.7f * gr::kButtonLabelSize)
            << "a button's label shrinks to 70 % at the most";
        // The pictograph's name column is 325 units wide, the bars 192 apart.
        EXPECT_LE(eng::Text(name, app::gx::kFont, gr::kRowNameSize).width(), 300);
        // Names stand 192 units apart like their bars, so two neighbours at the full 180 units
        // still leave 12 between them.
        EXPECT_LE(eng::Text(name, app::gx::kFont, gr::kBarNameSize).width(), 180);
    }
    // The colours are turned into tuples because a set needs an order to compare by. Only red,
    // green and blue count, so two colours that differ in alpha alone would be taken as the same.
    auto distinct = [](const std::vector<eng::Color>& list) {
        std::set<std::tuple<float, float, float>> s;
        for (auto& k : list) s.insert({k.r, k.g, k.b});
        return s.size();
    };
    EXPECT_EQ(distinct(c.shapeColours), 5u);
    // One colour for each of the four bars; a repeated one would make two bars look alike.
    EXPECT_EQ(distinct(c.barColours), 4u);
}

// Faults are matched by a fragment and other faults may stand beside it, so a case can leave out
// whole lists and still test one thing. Items are numbered from 1 in the messages: the fourth
// player is item 4.
TEST_F(GraphsRounds, AMalformedContentFileNamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* fault;
    } cases[] = {
        {"nonsense", "is not a JSON object"},
        {R"({"players": ["A", "B", "C"], "shapeColors": [], "barColors": []})",
         "\"players\" is not a list of 4"},
        {R"({"players": ["A", "B", "C", " D"]})", "item 4 \" D\" is not allowed"},
        {R"({"players": ["A", "B", "C", "D"], "shapeColors": ["#E24949", "#61C0EB", "#FFD818",
            "#72BE7D", "red"]})",
         "\"shapeColors\" item 5 \"red\" is not allowed"},
        {R"({"barColors": ["#61C0EB", "#FFD818", "#E24949", "#72BE7G"]})", "\"barColors\" item 4"},
    };
    for (const Case& k : cases) {
        const gr::GraphsContent c = gr::parseContent(k.json, "g.json");
        // One matching fault is enough. It has to begin with the file name handed to parseContent,
        // which is what rfind from position 0 checks, and hold the expected fragment somewhere
        // after that.
        bool named = false;
        for (const auto& f : c.faults)
            named |= f.rfind("g.json: ", 0) == 0 && f.find(k.fault) != std::string::npos;
        EXPECT_TRUE(named) << k.json;
    }
    // The good file also has a colour in small letters: #f450f2 is read as F4, 50, F2 just like
    // capitals.
    const auto good = gr::parseContent(R"({"players": ["A", "B", "C", "D"],
        "shapeColors": ["#E24949", "#61C0EB", "#FFD818", "#72BE7D", "#f450f2"],
        "barColors": ["#61C0EB", "#FFD818", "#E24949", "#72BE7D"]})",
                                       "g.json");
    EXPECT_TRUE(good.faults.empty());
    EXPECT_EQ(good.shapeColours[4], eng::Color::rgb255(0xF4, 0x50, 0xF2));
}

TEST_F(GraphsRounds, EveryPictureAndClipOfTheRoundsIsMade) {
    // The question is put to the manifest's list of outputs, by path, and not to the files on the
    // disk.
    auto made = [](const std::string& p) { return assets_test::manifest().outputs.count(p) > 0; };
    for (auto shape : gr::kShapes)
        EXPECT_TRUE(made("images/graphs/" + std::string(shape) + ".png"));
    for (const auto& c : gr::kContexts) {
        // The icon is stored as a full path, while the voices are stored without folder and
        // ending, which are added here.
        EXPECT_TRUE(made(std::string(c.icon)));
        EXPECT_TRUE(made("voices/" + std::string(c.voice1) + ".mp3"));
        EXPECT_TRUE(made("voices/" + std::string(c.voice2) + ".mp3"));
    }
    // Every total a chart can ask: a pictograph's up to 9 x 5, a bar chart's up to 80.
    for (int n = 2; n <= 80; ++n) EXPECT_TRUE(made("voices/numbers/" + std::to_string(n) + ".mp3"));
}

// ---- The scene --------------------------------------------------------------------------------

class GraphsTest : public testing_support::ActivityTest {
  protected:
    // Writes all three settings, so a type switched on by an earlier call is switched off again.
    // only({2}) sets graphs_type21 to true and graphs_type11 and graphs_type31 to false.
    void only(std::set<int> types) {
        for (int n = 1; n <= 3; ++n)
            app::fileHandler::setValue("graphs_type" + std::to_string(n) + "1", types.count(n) > 0);
    }
    // The settings are written before the scene is entered, so the scene starts with just the
    // wanted type switched on.
    std::shared_ptr<Graphs> enter(int type, double fade = 0) {
        only({type});
        return go<Graphs>("graphs", fade);
    }
    // The texts of the round whose main text reads text.
    std::vector<std::shared_ptr<app::gx::CustomText>> textsReading(const Graphs& g,
                                                                   const std::string& text) {
        std::vector<std::shared_ptr<app::gx::CustomText>> out;
        // The result keeps the order of roundObjects, which callers rely on when they take front()
        // or back(). Objects that are no text, or have no main text, are passed over, and the text
        // must match as a whole: "1" does not find "10".
        for (auto& o : g.roundObjects())
            if (auto t = std::dynamic_pointer_cast<app::gx::CustomText>(o))
                if (auto main = app::gx::mainText(*t); main && main->text() == text)
                    out.push_back(t);
        return out;
    }
    // Drags a shape by its centre to (x, y) and lets go there (or cancels the touch there).
    void dragShape(const gr::GridShape& s, float x, float y, bool cancel = false) {
        // The start is copied before the first touch, because the image moves along with the drag
        // and its centre would then be another point.
        const eng::Point from = centreOf(*s.image);
        e().touch(0, eng::Phase::Began, from.x, from.y);
        // The drag goes through a halfway point, so the shape gets two moves before the release
        // and does not jump there in one.
        e().touch(0, eng::Phase::Moved, (from.x + x) / 2, (from.y + y) / 2);
        e().touch(0, eng::Phase::Moved, x, y);
        // A cancelled drag ends at the same place as a real one; only the last phase differs.
        e().touch(0, cancel ? eng::Phase::Cancelled : eng::Phase::Ended, x, y);
    }
    // The buttons stand in row order, so the index of the asked row is also the index of its
    // button.
    const gr::AnswerButton& rightButton(const Graphs& g) {
        return g.answerButtons()[static_cast<std::size_t>(g.chart().asked)];
    }
};

TEST_F(GraphsTest, TheGridsPointsAxesAndTrayStandWhereTheyBelong) {
    struct Shape {
        int w, h;
    };
    // The three screens have the ratios 3:2, 4:3 and 20:9. The expected places are worked out from
    // the metrics, so the same checks hold on each of them.
    for (Shape shape : {Shape{1200, 800}, Shape{1024, 768}, Shape{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        startRun(shape.w, shape.h);
        // Several visits, since each makes a new random round and the x axis may carry digits in
        // one and letters in another.
        for (int visit = 0; visit < 4; ++visit) {
            auto g = enter(1);
            ASSERT_TRUE(g);
            const app::Metrics& m = app::g().metrics;
            const gr::GridRound& r = g->grid();
            auto board = g->board();
            EXPECT_EQ(board->path(), "images/graphs/grid.png");
            EXPECT_FLOAT_EQ(board->width(), 600);
            EXPECT_FLOAT_EQ(board->x, m.screenMiddleX + 175);
            EXPECT_FLOAT_EQ(board->y, m.screenMiddleY + 5);
            // On the screen y grows downwards, so yMax is the lower edge of the grid and the point
            // (0,0) lies at xMin, yMax.
            const eng::Bounds b = board->contentBounds();
            EXPECT_EQ(g->gridPoint({0, 0}), (eng::Point{b.xMin, b.yMax})) << "lower left";
            EXPECT_EQ(g->gridPoint({8, 8}), (eng::Point{b.xMax, b.yMin})) << "upper right";
            // The board's 600 units make 8 steps of 75, so (3,5) lies 3 x 75 = 225 to the right
            // and 5 x 75 = 375 up.
            EXPECT_EQ(g->gridPoint({3, 5}), (eng::Point{b.xMin + 225, b.yMax - 375}));
            EXPECT_GE(b.yMin, m.screenTop + 60) << "below the instruction";

            for (int i = 0; i <= 8; ++i) {
                SCOPED_TRACE(i);
                // The y axis has digits in both kinds of round, so this search does not depend on
                // r.letters as the next one does.
                auto y = textsReading(*g, std::to_string(i));
                auto x = textsReading(*g, gr::axisLabel(i, r.letters));
                ASSERT_FALSE(y.empty());
                ASSERT_FALSE(x.empty());
                // A digit axis shows each digit twice: the y label is the one left of the grid.
                auto yl = y.front()->x < b.xMin ? y.front() : y.back();
                // With letters there is a single match, and front and back are the same text. The
                // allowance of 1 unit is for x = 0, whose label stands right on the grid's left
                // edge and could fall just short of it by rounding.
                auto xl = x.back()->x >= b.xMin - 1 ? x.back() : x.front();
                EXPECT_NEAR(mainBox(*yl).xMax, b.xMin - 10, 0.01);
                EXPECT_NEAR(yl->y, b.yMax - 75 * i, 0.01);
                EXPECT_NEAR(xl->x, b.xMin + 75 * i, 0.01);
                EXPECT_NEAR(mainBox(*xl).yMin, b.yMax, 0.01) << "just below the grid";
                EXPECT_LE(xl->contentBounds().yMax, m.screenBottom);
                EXPECT_FLOAT_EQ(app::gx::mainText(*xl)->size(), 55);
                EXPECT_EQ(xl->numChildren(), 1u) << "no shadow";
            }

            // The tray is centred between the screen's left edge and the right edge of the y
            // labels, then moved 2 units left. With a screenLeft of 0 and b.xMin at 475 that is (0
            // + 465) / 2 - 2 = 230.5.
            const float trayX = (m.screenLeft + b.xMin - 10) / 2 - 2;
            ASSERT_EQ(g->shapes().size(), 3u);
            for (std::size_t i = 0; i < 3; ++i) {
                const gr::GridShape& s = g->shapes()[i];
                EXPECT_EQ(s.image->path(), "images/graphs/" + r.shapes[i] + ".png");
                EXPECT_FLOAT_EQ(s.image->x, trayX);
                // The index less 1 gives -1, 0 and 1, so the shapes stand 200 above the middle, on
                // it and 200 below.
                EXPECT_FLOAT_EQ(s.image->y, m.screenMiddleY + 200 * (static_cast<float>(i) - 1));
                EXPECT_FLOAT_EQ(s.image->width(), 80);
                EXPECT_TRUE(s.goal == r.goals[i]);
                auto label = textsReading(*g, gr::goalLabel(s.goal, r.letters));
                // One match only, which holds because the three goals of a round differ.
                ASSERT_EQ(label.size(), 1u);
                EXPECT_FLOAT_EQ(label[0]->x, trayX);
                EXPECT_NEAR(mainBox(*label[0]).yMin, s.image->y + 40, 0.01) << "under it";
                EXPECT_GT(s.image->contentBounds().xMin, m.screenLeft);
            }
            // Leaving the scene lets the next visit enter it afresh with a new round.
            e().scenes().gotoScene("selectLevel");
        }
    }
}

// All cases use the same shape and the same round, one after the other. This works because none of
// them places it: after each one it is back in the tray, ready for the next, while the wrong count
// carries on.
TEST_F(GraphsTest, EachKindOfDropIsJudgedAsTheChildMeantIt) {
    auto g = enter(1);
    ASSERT_TRUE(g);
    const app::Metrics& m = app::g().metrics;
    // A reference to the scene's own shape, so placed and the image's position are read as they
    // are after each drop.
    const gr::GridShape& s = g->shapes()[0];
    const eng::Point goal = g->gridPoint(s.goal);
    const eng::Point other = g->gridPoint(g->shapes()[1].goal);
    // For the tap x and y are not used, as it goes through press. The two distances around the
    // goal pin down the snapping range: 27 units is a wrong drop, and 26, tried after the loop, is
    // a hit.
    struct Case {
        const char* what;
        float x, y;
        bool cancel;
        bool answer;  // a real drop elsewhere: "wrong"
    } cases[] = {
        {"a tap", s.origX, s.origY, false, false},
        {"a cancelled touch", goal.x, goal.y, true, false},
        {"put back on its tray place", s.origX + 20, s.origY - 15, false, false},
        {"27 units from its goal", goal.x + 27, goal.y, false, true},
        {"on another shape's goal", other.x, other.y, false, true},
        {"off the screen", m.screenRight + 50, m.screenMiddleY, false, true},
    };
    // The expected number of wrong drops so far. It reaches 3 by the end of the cases, which is
    // why the row after the loop reads graphs|1|3.
    int wrong = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the sound counts below belong to this drop alone.
        e().audio().clearPlayed();
        // The string is needed for comparing the words; two plain char pointers would be compared
        // by address.
        if (std::string(c.what) == "a tap")
            press(*s.image);
        else
            dragShape(s, c.x, c.y, c.cancel);
        wrong += c.answer;
        EXPECT_FALSE(s.placed);
        EXPECT_FLOAT_EQ(s.image->x, s.origX) << "back in the tray at once";
        EXPECT_FLOAT_EQ(s.image->y, s.origY);
        EXPECT_EQ(sessions(), (Rows{"graphs|0|" + std::to_string(wrong)}));
        // The pop belongs to the touch going down, so it is heard even for a tap or a touch that
        // is cancelled later.
        EXPECT_EQ(played("sounds/pop.mp3"), 1) << "picked up";
        EXPECT_EQ(played("sounds/spring.mp3"), c.answer ? 1 : 0);
    }
    // 26 units away: it snaps exactly onto its goal and stays there.
    e().audio().clearPlayed();
    dragShape(s, goal.x - 26, goal.y);
    EXPECT_TRUE(s.placed);
    EXPECT_EQ((eng::Point{s.image->x, s.image->y}), goal);
    EXPECT_EQ(sessions(), (Rows{"graphs|1|3"}));
    EXPECT_EQ(played("sounds/bonus"), 1);
    dragShape(s, goal.x + 200, goal.y);
    EXPECT_EQ((eng::Point{s.image->x, s.image->y}), goal) << "a placed shape no longer moves";
    // Pulling at a placed shape counts as neither correct nor wrong.
    EXPECT_EQ(sessions(), (Rows{"graphs|1|3"}));
}

TEST_F(GraphsTest, AGridSolvedWithoutAWrongDropRecordsTwoCorrectAndShowsThePraise) {
    auto g = enter(1, 500);
    const app::Metrics& m = app::g().metrics;
    // 600 ms is longer than the fade of 500, so the scene has fully come in before the panel and
    // the question are looked at.
    advance(600);
    ASSERT_TRUE(app::edu::isBuilt());
    auto question = g->question();
    ASSERT_TRUE(question);
    EXPECT_EQ(app::gx::mainText(*question)->text(), "Drag the shapes to the correct coordinates");
    for (std::size_t i = 0; i < 3; ++i) {
        e().audio().clearPlayed();
        const eng::Point goal = g->gridPoint(g->shapes()[i].goal);
        dragShape(g->shapes()[i], goal.x, goal.y);
        EXPECT_TRUE(g->shapes()[i].placed);
        EXPECT_EQ(played("sounds/bonus"), i < 2 ? 1 : 0) << "the last drop earns the praise";
    }
    // The record is written for the round as a whole: 2 correct for a clean grid, although three
    // shapes were dropped. The other grid test shows that a correct drop after wrong ones stands
    // as 1.
    EXPECT_EQ(sessions(), (Rows{"graphs|2|0"}));
    EXPECT_TRUE(g->roundOver());
    // The points start at 10 and the solved round adds one, not one for each shape.
    EXPECT_DOUBLE_EQ(points(), 11);
    EXPECT_FALSE(question->isVisible);
    EXPECT_FALSE(app::edu::group()->isVisible) << "the panel hides";
    EXPECT_EQ(played("voices/general/"), 1) << "a short praise";
    advance(400);
    std::shared_ptr<app::gx::CustomText> praise;
    // The praise is told from the other texts by its size of 60, not by its words; the axis
    // labels, at 55, do not match.
    for (auto& o : g->roundObjects())
        if (auto t = std::dynamic_pointer_cast<app::gx::CustomText>(o))
            if (auto main = app::gx::mainText(*t); main && main->size() == 60) praise = t;
    ASSERT_TRUE(praise);
    EXPECT_NEAR(praise->y, m.screenTop + 30, 0.01);
}

TEST_F(GraphsTest, AChartRoundAfterThreeWrongTapsRecordsThreeWrongOneCorrectAndOnePoint) {
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        auto g = enter(type, 500);
        const app::Metrics& m = app::g().metrics;
        const auto& buttons = g->answerButtons();
        ASSERT_EQ(buttons.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(buttons[i].label, g->chart().rows[i]) << "in row order";
            EXPECT_EQ(buttons[i].button->label(), g->chart().rows[i]);
            EXPECT_EQ(buttons[i].value, g->chart().counts[i] * g->chart().worth);
            EXPECT_FLOAT_EQ(buttons[i].button->y, m.screenBottom - 90);
            // Centre to centre the buttons are 294 apart in a pictograph and 292 in a bar chart.
            // The factor runs from -1.5 to 1.5, so the outer centres lie 441 or 438 from the
            // middle and the row is centred.
            const float gap = type == 2 ? 24 : 22;
            EXPECT_FLOAT_EQ(buttons[i].button->x,
                            m.screenMiddleX + (270 + gap) * (static_cast<float>(i) - 1.5f));
            const auto box = buttons[i].button->contentBounds();
            EXPECT_FLOAT_EQ(box.width(), 270);
            EXPECT_FLOAT_EQ(box.height(), 108);
            EXPECT_GE(box.xMin, m.screenLeft);
            EXPECT_LE(box.xMax, m.screenRight);
        }
        const std::size_t right = static_cast<std::size_t>(g->chart().asked);
        int wrong = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // The right button is left for last, since pressing it ends the round.
            if (i == right) continue;
            press(*buttons[i].button);
            EXPECT_FALSE(buttons[i].button->isVisible);
            press(*buttons[i].button);  // gone: the place takes no further tap
            ++wrong;
            // Each pass of the outer loop enters the scene again, so back() picks the row of the
            // present visit, whose counts start from 0.
            EXPECT_EQ(sessions().back(), "graphs|0|" + std::to_string(wrong));
        }
        EXPECT_FALSE(g->roundOver());
        // Wrong taps take no points away.
        EXPECT_DOUBLE_EQ(points(), 10);
        press(*buttons[right].button);
        EXPECT_EQ(sessions().back(), "graphs|1|3");
        EXPECT_DOUBLE_EQ(points(), 11);
        EXPECT_TRUE(g->roundOver());
        for (auto& b : buttons) EXPECT_FALSE(b.button->isVisible);
        advance(400);
        auto name = textsReading(*g, g->chart().rows[right]);
        ASSERT_FALSE(name.empty());
        // The row's name may also stand on the chart itself, so the last match is taken, the one
        // added after the answer; its size of 96 confirms it.
        EXPECT_FLOAT_EQ(app::gx::mainText(*name.back())->size(), 96);
        EXPECT_NEAR(name.back()->y, m.screenBottom - 90, 0.01) << "where the buttons stood";
        // The points go back to 10, so that the bar chart's pass can expect 10 and 11 as well.
        app::fileHandler::setValue("exp_1", 10);
        e().scenes().gotoScene("selectLevel");
    }
}

TEST_F(GraphsTest, ThePictographsRowsIconsAndKey) {
    auto g = enter(2);
    const app::Metrics& m = app::g().metrics;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The chart, board and icons belong to the present round. nextGame replaces the round, so
        // it has to stay the last step of the loop.
        const gr::ChartRound& c = g->chart();
        auto board = g->board();
        EXPECT_EQ(board->path(), "images/graphs/pictograph.png");
        EXPECT_FLOAT_EQ(board->x, m.screenMiddleX);
        EXPECT_FLOAT_EQ(board->y, m.screenMiddleY - 15);
        const eng::Bounds b = board->contentBounds();
        const std::string icon(gr::factsOf(c.context).icon);
        // This collects the icon pictures of the whole view, the key's among them; the rows are
        // sorted out below by height and width.
        auto icons = testing_support::imagesOf(*g->view(), icon);
        int rowIcons = 0;
        for (int i = 0; i < 4; ++i) {
            // The four rows lie 55, 160, 265 and 370 below the board's upper edge.
            const float y = b.yMin + 55 + 105 * static_cast<float>(i);
            auto name = textsReading(*g, c.rows[static_cast<std::size_t>(i)]);
            ASSERT_FALSE(name.empty());
            EXPECT_FLOAT_EQ(name.front()->x, b.xMin + 162.5f);
            EXPECT_FLOAT_EQ(name.front()->y, y);
            std::vector<float> xs;
            // The heights are compared exactly, so a row's icons must sit on the very y of its
            // name. The key's icon is above the board and drops out here.
            for (auto& img : icons)
                if (img->y == y && img->width() == 50) xs.push_back(img->x);
            ASSERT_EQ(xs.size(), static_cast<std::size_t>(c.counts[static_cast<std::size_t>(i)]));
            // The icons are 70 apart, starting 120 left of the middle. The ninth is centred at
            // -120 + 8 x 70 = 440, and half its width of 50 brings its right edge to 465.
            for (std::size_t j = 0; j < xs.size(); ++j)
                EXPECT_FLOAT_EQ(xs[j], m.screenMiddleX - 120 + 70 * static_cast<float>(j));
            EXPECT_LE(xs.back() + 25, b.xMax) << "the ninth icon still on the board";
            rowIcons += static_cast<int>(xs.size());
        }
        EXPECT_EQ(icons.size(), static_cast<std::size_t>(rowIcons) + 1) << "and the key's";
        auto key = textsReading(*g, gr::pictographKey(c.context, c.worth));
        ASSERT_EQ(key.size(), 1u);
        EXPECT_GT(key[0]->contentBounds().xMin, m.screenMiddleX - 125);
        EXPECT_LT(key[0]->contentBounds().yMax, b.yMin) << "between the question and the board";
        EXPECT_GT(key[0]->contentBounds().yMin, g->question()->contentBounds().yMax);
        g->nextGame();
    }
}

TEST_F(GraphsTest, TheBarChartsBarsEndOnTheGridLineOfTheirTotal) {
    auto g = enter(3);
    const app::Metrics& m = app::g().metrics;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const gr::ChartRound& c = g->chart();
        auto board = g->board();
        EXPECT_EQ(board->path(), "images/graphs/barchart.png");
        EXPECT_FLOAT_EQ(board->y, m.screenMiddleY - 63);
        const eng::Bounds b = board->contentBounds();
        // Eight steps of 51 make the board 408 high, so a count of 8 reaches exactly its upper
        // edge.
        EXPECT_FLOAT_EQ(b.height(), 8 * 51);
        ASSERT_EQ(g->bars().size(), 4u);
        std::set<std::tuple<float, float, float>> colours;
        for (std::size_t i = 0; i < 4; ++i) {
            const eng::Bounds bar = g->bars()[i]->contentBounds();
            // The bars' centres lie 192, 384, 576 and 768 from the board's left edge; the first is
            // a whole step in, not on the edge.
            EXPECT_FLOAT_EQ((bar.xMin + bar.xMax) / 2, b.xMin + 192 * static_cast<float>(i + 1));
            EXPECT_FLOAT_EQ(bar.width(), 40);
            EXPECT_NEAR(bar.yMax, b.yMax - 2, 0.01);
            // The top is measured from the board's lower edge, not from the bar's foot, which sits
            // 2 units higher. A count of 5 ends 255 above the edge, level with the label 50, and
            // the bar itself is 253 high.
            EXPECT_NEAR(bar.yMin, b.yMax - 51 * static_cast<float>(c.counts[i]), 0.01);
            colours.insert({g->bars()[i]->fill.r, g->bars()[i]->fill.g, g->bars()[i]->fill.b});
            auto name = textsReading(*g, c.rows[i]);
            ASSERT_FALSE(name.empty());
            EXPECT_FLOAT_EQ(name.front()->x, b.xMin + 192 * static_cast<float>(i + 1));
            EXPECT_NEAR(mainBox(*name.front()).yMin, b.yMax, 0.01);
        }
        EXPECT_EQ(colours.size(), 4u);
        // Nine labels for eight steps, as 0 stands on the lower edge. Only whole texts match, so
        // each number is found once.
        for (int line = 0; line <= 8; ++line) {
            auto label = textsReading(*g, std::to_string(10 * line));
            ASSERT_EQ(label.size(), 1u) << 10 * line;
            EXPECT_NEAR(mainBox(*label[0]).xMax, b.xMin - 4, 0.01);
            EXPECT_FLOAT_EQ(label[0]->y, b.yMax - 51 * static_cast<float>(line));
        }
        auto title = textsReading(*g, std::string(gr::factsOf(c.context).axisTitle));
        ASSERT_EQ(title.size(), 1u);
        EXPECT_FLOAT_EQ(title[0]->x, b.xMin - 78);
        EXPECT_FLOAT_EQ(title[0]->y, (b.yMin + b.yMax) / 2);
        EXPECT_FLOAT_EQ(title[0]->rotation, -90);
        EXPECT_GE(title[0]->contentBounds().xMin, m.screenLeft);
        g->nextGame();
    }
}

// The wait is measured by moving time on in small steps until the round number changes, and the
// cheer sound tells which of the two lengths to expect.
TEST_F(GraphsTest, ASolvedRoundWaitsFourAndAHalfSecondsOrSevenWithACelebration) {
    auto g = enter(2);
    std::map<bool, int> waits;
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        // The points go back to 0 before each round, so they do not pile up over the fifteen
        // rounds.
        app::fileHandler::setValue("exp_1", 0);
        e().audio().clearPlayed();
        const int before = g->round();
        press(*rightButton(*g).button);
        double waited = 0;
        // The limit of 9000 ends the loop if no new round comes; the wait then misses both
        // expected lengths and the test fails instead of hanging.
        while (g->round() == before && waited < 9000) {
            advance(50);
            waited += 50;
        }
        // Read only after the wait, so a cheer at any moment between the tap and the next round is
        // counted.
        const bool cheered = played("sounds/cheer.mp3") > 0;
        // Time moves in steps of 50, so a change is noticed up to one step late; the tolerance of
        // 60 just covers that.
        EXPECT_NEAR(waited, cheered ? 7000 : 4500, 60) << "from the release";
        waits[cheered] += 1;
    }
    // Both kinds of ending must have come up, otherwise one of the two waits would have gone
    // untested without notice.
    EXPECT_GT(waits[true], 0);
    EXPECT_GT(waits[false], 0);
}

}  // namespace
