// The Progress Report and its lesson detail: what they show for a child with and without rows,
// the dropdown that shows another child's report without switching or storing anything, the rows'
// shades, a drag that scrolls and a tap that opens the detail, the back key's order, and the
// backgrounds that cover every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/core.h"
#include "core/profile.h"
#include "core/report_view.h"
#include "core/stats.h"
#include "engine/image_button.h"
#include "engine/progress_disc.h"
#include "engine/scroll_view.h"
#include "support/local_time.h"
#include "support/screens.h"

namespace fs = std::filesystem;
namespace stats = app::core::stats;
using testing_support::centreOf;
using testing_support::findAll;
using testing_support::imagesIn;
using testing_support::tagged;
using testing_support::textsIn;

namespace {

// Matches a whole text, not a part of one, so an expected string must carry even its trailing
// spaces, as "Correct: 75%  " does further down.
bool has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Shared ground for the report tests. Names are written as files, and session rows wait in a queue
// until the program has started. The helpers then find parts of the report by tag or image path,
// so a test can fetch them again after the report has been rebuilt.
class ReportScreen : public testing_support::ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        importedAlready();  // the children's names written below stay
        // The clock is fixed because the tests' session dates are read against it: 2024-03-14 is
        // today for them and 2024-03-01 is thirteen days ago.
        e().setWallTime(testing_support::localTime(2024, 3, 14));
    }
    // Writes the file directly instead of going through the profile code, so a test can also plant
    // an empty or damaged name. The tests call it before startToMenu().
    void name(int slot, const std::string& n) {
        std::ofstream(docs_ / ("profile_name_" + std::to_string(slot) + ".txt")) << n;
    }
    // A session row, stored once the program has opened its database.
    void row(int slot, const char* lesson, const char* date, int right, int wrong, int minutes) {
        // The lambda copies the pointers, not the characters, so lesson and date must outlive the
        // call, as string literals do. Note the order too: stats::init takes the minutes before
        // the right and wrong counts, while row() takes them last.
        pending_.push_back([=] { stats::init(slot, lesson, date, minutes, right, wrong); });
    }
    // Runs the ordinary start first, because the queued inserts need an open database. Clearing
    // the queue keeps a second start from storing the same sessions twice. A row queued after this
    // call stays unstored until the next start.
    void startToMenu() {
        ScreensTest::startToMenu();
        for (auto& insert : pending_) insert();
        pending_.clear();
    }
    std::vector<std::function<void()>> pending_;
    std::shared_ptr<eng::Group> open() {
        stats::showParentsView();
        // Covers both delays of an opening: rows appear after 250 ms and the discs need about 1200
        // ms to fill. Tests that look at the states in between call showParentsView() themselves.
        advance(1300);  // the rows have appeared and the discs are full
        auto r = screen("report");
        EXPECT_TRUE(r);
        return r;
    }
    // Tests index this list by lesson, so it relies on the tagged rows coming back in the order of
    // stats::reportLessons. The cast is unchecked: whatever carries the "lessonRow" tag must be a
    // Group.
    std::vector<std::shared_ptr<eng::Group>> rows(const eng::Group& report) {
        std::vector<std::shared_ptr<eng::Group>> out;
        for (auto& o : tagged(report, "lessonRow"))
            out.push_back(std::static_pointer_cast<eng::Group>(o));
        return out;
    }
    // The background picture of a row, whose alpha is the row's shade. at(0) throws if the picture
    // is missing, which fails the test instead of reading past the end.
    std::shared_ptr<eng::Image> picture(const eng::Group& row) {
        return imagesIn(row, "images/core/row.png").at(0);
    }
    std::shared_ptr<eng::ScrollView> body(const eng::Group& report) {
        return std::static_pointer_cast<eng::ScrollView>(tagged(report, "reportBody").at(0));
    }
    // Scrolls the body until the row stands in its upper part, then taps the row.
    void tapRow(const eng::Group& report, const std::string& lesson) {
        for (auto& r : rows(report)) {
            if (r->fields.text("lesson") != lesson) continue;
            // Row positions are in the body's own coordinates and scrolling up is negative. The
            // first row, at y 600, gives -(600 - 300) = -300, which brings it to 300 below the top
            // of the content's resting place.
            body(report)->scrollTo(std::nullopt, -(r->y - 300));
            advance(50);
            // The centre is taken only after the scroll has been applied, since the row's place on
            // the screen has changed by then.
            auto p = centreOf(*r);
            tap(p.x - 300, p.y);
            return;
        }
        // Reached only when no row carries the lesson, because the loop returns after its tap. The
        // failure isn't fatal, so the calling test goes on.
        ADD_FAILURE() << "no row " << lesson;
    }
};

TEST_F(ReportScreen, AChildWithoutRowsShowsNoughtsAndEighteenUnstartedRows) {
    startToMenu();
    auto report = open();
    auto texts = textsIn(*report);
    for (const char* t : {"Progress Report", "Student", "Total Time: 0 minutes",
                          "Topics Mastered: 0 / 18", "Questions Answered: 0", "Math", "Language",
                          "Science", "LESSON", "GRADE", "STATUS", "TREND"})
        EXPECT_TRUE(has(texts, t)) << t;
    // One "0%" for each of the three subject discs.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0%"), 3);
    for (auto& disc : findAll<eng::ProgressDisc>(*report)) EXPECT_FLOAT_EQ(disc->fraction(), 0);

    auto all = rows(*report);
    ASSERT_EQ(all.size(), 18u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->fields.text("lesson"), stats::reportLessons[i]);
        // The texts of a row come in a fixed order: title, grade, status. An unplayed lesson has
        // "--" as its grade.
        EXPECT_EQ(textsIn(*all[i]),
                  (std::vector<std::string>{std::string(stats::reportLessonTitles[i]), "--",
                                            "Not Started"}));
        EXPECT_EQ(imagesIn(*all[i], "images/core/trend/0.png").size(), 1u);
        // Rows stand 135 apart from 600 on, so the last of the eighteen is at 600 + 135 x 17 =
        // 2895.
        EXPECT_FLOAT_EQ(all[i]->y, 600 + 135.f * static_cast<float>(i));
    }
    EXPECT_EQ(app::core::backDepth(), 1u);
}

// One mastered lesson fills a sixth of its subject: 1/6 is shown as 0.167 and "16.7%". The moon
// session has 3 of 4 right and gives 10 x 3/4 x 1/6 = 1.25, shown as 0.013 and "1.3%". The discs
// hold the rounded values, so the exact comparisons use three decimals.
TEST_F(ReportScreen, TheCurrentChildsFiguresFillTheDiscsAtAnEvenPace) {
    row(1, "geometry", "2024-03-14", 117, 13, 70);  // Mastered, recent: 90 %
    row(1, "moon", "2024-03-01", 3, 1, 5);
    startToMenu();
    // Opened without open(), which would let the whole animation pass before the first check.
    stats::showParentsView();
    auto report = screen("report");
    ASSERT_TRUE(report);
    auto discs = findAll<eng::ProgressDisc>(*report);
    ASSERT_EQ(discs.size(), 3u);
    EXPECT_EQ(discs[0]->fields.text("subject"), "Math");
    EXPECT_FALSE(rows(*report)[0]->isVisible) << "rows appear after 250 ms";
    advance(600);
    EXPECT_NEAR(discs[0]->fraction(), 0.167 / 2, 0.01) << "half way after half the time";
    advance(700);
    EXPECT_FLOAT_EQ(discs[0]->fraction(), 0.167f);
    EXPECT_FLOAT_EQ(discs[1]->fraction(), 0);
    EXPECT_FLOAT_EQ(discs[2]->fraction(), 0.013f) << "moon: 10 x 3/4 x 1/6";
    EXPECT_TRUE(rows(*report)[0]->isVisible);

    auto texts = textsIn(*report);
    // The totals run over both sessions: 70 + 5 minutes make 1 hour, 15 minutes, and 117 + 13 + 3
    // + 1 make 134 questions.
    for (const char* t : {"Total Time: 1 hour, 15 minutes", "Topics Mastered: 1 / 18",
                          "Questions Answered: 134", "16.7%", "0%", "1.3%"})
        EXPECT_TRUE(has(texts, t)) << t;
    auto geometry = rows(*report)[0];
    EXPECT_EQ(textsIn(*geometry),
              (std::vector<std::string>{"Angles & Geometry", "A-", "Mastered"}));
    EXPECT_EQ(imagesIn(*geometry, "images/core/trend/2.png").size(), 1u);
}

// Slot 1 is the current child, slot 3 has no name file, and slots 5 and 6 hold the two kinds of
// name that the list leaves out.
TEST_F(ReportScreen, TheDropdownShowsAnotherChildWithoutSwitchingOrStoringAnything) {
    name(1, "Maya");
    name(2, "Leo");
    name(4, "Ava");
    name(5, "NA");
    name(6, "");
    row(2, "vowels", "2024-03-13", 10, 2, 7);
    startToMenu();
    auto report = open();
    auto dropdown = std::static_pointer_cast<eng::ImageButton>(tagged(*report, "dropdown").at(0));
    // Taken after the report has opened, so the comparison below covers just what the dropdown and
    // the choice of a child do.
    const auto before = documents();
    const int clicks = plays("sounds/click.mp3");

    tapObject(*dropdown);
    auto entries = tagged(*report, "dropdownEntry");
    ASSERT_EQ(entries.size(), 2u) << "Leo and Ava; not the shown child, an empty name or NA";
    EXPECT_EQ(entries[0]->fields.number("slot"), 2);
    EXPECT_EQ(entries[1]->fields.number("slot"), 4);
    // Entries are placed by their position in the list, not by slot number: slot 4 takes the
    // second place because slot 3 is skipped.
    EXPECT_FLOAT_EQ(entries[1]->y, dropdown->y + 176);
    EXPECT_EQ(plays("sounds/click.mp3"), clicks + 1);

    tapObject(*entries[0]);
    advance(300);
    EXPECT_TRUE(tagged(*report, "dropdownEntry").empty()) << "the list closes";
    auto texts = textsIn(*report);
    EXPECT_TRUE(has(texts, "Leo"));
    EXPECT_FALSE(has(texts, "Maya"));
    EXPECT_TRUE(has(texts, "Questions Answered: 12"));
    // The rows are fetched afresh for the child now shown. Vowels is at index 7, and 10 right of
    // 12 is about 83 %, a B that still counts as "Needs Practice".
    EXPECT_EQ(textsIn(*rows(*report)[7]),
              (std::vector<std::string>{"Missing Vowels", "B", "Needs Practice"}));
    // The report's shown child is separate from the profile's current child: Leo is on view while
    // slot 1 stays current.
    EXPECT_EQ(app::core::profile::currentId(), 1);
    EXPECT_EQ(app::core::profile::currentName(), "Maya");
    EXPECT_EQ(documents(), before) << "nothing is stored";

    // The list now offers the current child and Ava.
    tapObject(*dropdown);
    // The entries are looked up again because the list was closed in between. Leo, now on view,
    // has left it, and Maya has taken the first place.
    entries = tagged(*report, "dropdownEntry");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->fields.number("slot"), 1);

    // A new opening starts from the current child again.
    back();
    EXPECT_FALSE(screen("report"));
    report = open();
    EXPECT_TRUE(has(textsIn(*report), "Maya"));
    // Zero again, because the only stored session belongs to Leo.
    EXPECT_TRUE(has(textsIn(*report), "Questions Answered: 0"));
}

// A name file is outside input: the report shows a damaged one cut as a saved name is cut.
TEST_F(ReportScreen, ANameFromADamagedFileIsShownCutToOneShortLine) {
    // The first line alone has 17 characters and the whole text about ten thousand, so both the
    // line break and the length are tested. What remains is the first 13 characters, "Leonardo da
    // V".
    std::string damaged = "Leonardo da Vinci";
    for (int i = 0; i < 2000; ++i) damaged += "\nline";
    name(1, "Maya");
    name(2, damaged);
    startToMenu();
    auto report = open();
    tapObject(*tagged(*report, "dropdown").at(0));
    auto entries = tagged(*report, "dropdownEntry");
    ASSERT_EQ(entries.size(), 1u);
    // The name is checked twice, here as a list entry and below as the shown child, since each
    // place displays it separately.
    EXPECT_TRUE(has(textsIn(*report), "Leonardo da V")) << "in the list";
    tapObject(*entries[0]);
    advance(300);
    EXPECT_TRUE(has(textsIn(*report), "Leonardo da V"));
    EXPECT_FALSE(has(textsIn(*report), damaged));
}

TEST_F(ReportScreen, WithNoOtherChildTheDropdownOpensAnEmptyListAndClicks) {
    startToMenu();
    auto report = open();
    const int clicks = plays("sounds/click.mp3");
    tapObject(*tagged(*report, "dropdown").at(0));
    EXPECT_TRUE(tagged(*report, "dropdownEntry").empty());
    EXPECT_EQ(plays("sounds/click.mp3"), clicks + 1);
}

TEST_F(ReportScreen, RowsAlternateTheirShadeFromTheFirstRowOfEveryBuild) {
    name(2, "Leo");
    startToMenu();
    auto shades = [&](const eng::Group& report) {
        std::vector<float> out;
        for (auto& r : rows(report)) out.push_back(picture(*r)->alpha);
        return out;
    };
    // The vectors are compared with exact float equality, so a row's alpha must be precisely 0.5f
    // or 0.4f, not a value that merely comes close.
    std::vector<float> expected;
    for (int i = 0; i < 18; ++i) expected.push_back(i % 2 == 0 ? 0.5f : 0.4f);

    auto report = open();
    EXPECT_EQ(shades(*report), expected);
    tapObject(*tagged(*report, "dropdown").at(0));
    tapObject(*tagged(*report, "dropdownEntry").at(0));
    advance(300);
    EXPECT_EQ(shades(*report), expected) << "after a switch of the shown child";
    back();
    report = open();
    EXPECT_EQ(shades(*report), expected) << "on a new opening";
}

TEST_F(ReportScreen, ADragFromARowScrollsAndATapOpensItsDetail) {
    startToMenu();
    auto report = open();
    auto view = body(*report);
    const float x = 300, y = 780;  // on the first row, half shown at the bottom
    // The moves are measured from the point of touch: 6 units leave the content still, while 20
    // and then 300 carry it along. The finger went down on a row, so the release also proves that
    // a drag isn't taken for a tap.
    e().touch(0, eng::Phase::Began, x, y);
    advance(40);
    e().touch(0, eng::Phase::Moved, x, y - 6);
    advance(40);
    EXPECT_FLOAT_EQ(view->contentPosition().y, 0) << "6 units: not yet a drag";
    e().touch(0, eng::Phase::Moved, x, y - 20);
    advance(40);
    e().touch(0, eng::Phase::Moved, x, y - 300);
    advance(40);
    e().touch(0, eng::Phase::Ended, x, y - 300);
    advance(1500);
    // Less than the full 300 is demanded, which leaves room for the distance a drag may use up
    // before it begins to scroll.
    EXPECT_LT(view->contentPosition().y, -250) << "the body scrolled with the finger";
    EXPECT_FALSE(screen("reportDetail"));

    // Counted after the drag, so exactly one click must come from the tap. tapRow() sets its own
    // scroll position, so it doesn't matter where the drag left the body.
    const int clicks = plays("sounds/click.mp3");
    tapRow(*report, "geometry");
    auto first = picture(*rows(*report)[0]);
    EXPECT_FLOAT_EQ(first->alpha, 0.8f) << "the tapped row lights up";
    EXPECT_EQ(plays("sounds/click.mp3"), clicks + 1);
    ASSERT_TRUE(screen("reportDetail"));
    advance(700);
    EXPECT_FLOAT_EQ(first->alpha, 0.5f) << "and returns to its own shade";
}

TEST_F(ReportScreen, TheBackKeyClosesTheDetailFirstThenTheReport) {
    startToMenu();
    auto report = open();
    tapRow(*report, "geometry");
    ASSERT_TRUE(screen("reportDetail"));
    // The report and the detail each hold one entry for the back key, and each press must remove
    // just the topmost.
    EXPECT_EQ(app::core::backDepth(), 2u);
    back();
    EXPECT_FALSE(screen("reportDetail"));
    EXPECT_TRUE(screen("report"));
    EXPECT_EQ(app::core::backDepth(), 1u);
    back();
    EXPECT_FALSE(screen("report"));
    EXPECT_EQ(app::core::backDepth(), 0u);
    // Closing both overlays leaves the menu scene beneath them in place.
    EXPECT_EQ(e().scenes().currentName(), "selectLevel");
}

TEST_F(ReportScreen, TheExitPictureAppearsLateAndClosesTheReport) {
    startToMenu();
    // open() would already have passed the delay, and the picture's hidden state couldn't be seen.
    stats::showParentsView();
    auto report = screen("report");
    auto exit = imagesIn(*report, "images/exit.png").at(0);
    EXPECT_FALSE(exit->isVisible);
    advance(300);
    EXPECT_TRUE(exit->isVisible);
    const int clicks = plays("sounds/click.mp3");
    tapObject(*exit);
    EXPECT_FALSE(screen("report"));
    EXPECT_EQ(plays("sounds/click.mp3"), clicks + 1);
    // Closing by the picture must also give up the report's back entry, or the next back key would
    // be spent on a report that is gone.
    EXPECT_EQ(app::core::backDepth(), 0u);
}

// Three cases in turn: a single short session, two sessions, and a lesson never played.
TEST_F(ReportScreen, TheDetailShowsGradePercentTimeLastDayAndEverySession) {
    name(1, "Maya");
    row(1, "geometry", "2024-03-07", 3, 1, 4);
    row(1, "fractions", "2024-03-01", 20, 5, 30);
    row(1, "fractions", "2024-03-12", 9, 1, 70);
    startToMenu();
    auto report = open();

    tapRow(*report, "geometry");
    auto detail = screen("reportDetail");
    ASSERT_TRUE(detail);
    auto texts = textsIn(*detail);
    // Three of four right is 75 %, yet the grade stays "--": a percentage can be shown where there
    // is no grade.
    for (const char* t : {"Maya - Angles & Geometry", "Grade: --", "Correct: 75%  ",
                          "Time Played: 4 minutes", "Last Played: Thu, Mar 07", "History", "DATE",
                          "PLAYED", "RIGHT/WRONG", "GRADE", "2024-03-07", "3/1"})
        EXPECT_TRUE(has(texts, t)) << t;
    // The detail has to be closed before the next tapRow(), because it lies over the rows.
    back();

    tapRow(*report, "fractions");
    detail = screen("reportDetail");
    ASSERT_TRUE(detail);
    auto history = std::static_pointer_cast<eng::Group>(tagged(*detail, "history").at(0));
    // The sessions were stored oldest first, so the order here comes from the date. 9 of 10 is 90
    // %, an A-, and 20 of 25 is 80 %, a B-. The single space ends the list even when there are no
    // sessions, as the last check of this test shows.
    EXPECT_EQ(textsIn(*history),
              (std::vector<std::string>{"2024-03-12", "1 hour, 10 minutes", "9/1", "A-",
                                        "2024-03-01", "30 minutes", "20/5", "B-", " "}))
        << "newest first, each with its own grade";
    EXPECT_TRUE(has(textsIn(*detail), "Last Played: Tue, Mar 12"));
    back();

    tapRow(*report, "electricity");  // never played
    detail = screen("reportDetail");
    ASSERT_TRUE(detail);
    texts = textsIn(*detail);
    EXPECT_TRUE(has(texts, "Grade: --"));
    EXPECT_TRUE(has(texts, "Time Played: 0 minutes"));
    for (const auto& t : texts) {
        EXPECT_EQ(t.find("Correct:"), std::string::npos);
        EXPECT_EQ(t.find("Last Played"), std::string::npos);
    }
    // The same words also occur in texts flagged "border", so these are left out to measure the
    // main text alone.
    auto grade = findAll<eng::Text>(*detail, [](const eng::Text& t) {
        return t.text() == "Grade: --" && !t.fields.flag("border");
    });
    EXPECT_FLOAT_EQ(centreOf(*grade.at(0)).x, 600) << "alone at the middle";
    history = std::static_pointer_cast<eng::Group>(tagged(*detail, "history").at(0));
    EXPECT_EQ(textsIn(*history), (std::vector<std::string>{" "}));
}

// The stored text passes through unchanged in both places, the "Last Played" line and the history.
TEST_F(ReportScreen, ADateThatDoesNotParseIsShownAsStored) {
    row(1, "reading", "someday", 12, 0, 3);
    startToMenu();
    auto report = open();
    tapRow(*report, "reading");
    auto detail = screen("reportDetail");
    ASSERT_TRUE(detail);
    EXPECT_TRUE(has(textsIn(*detail), "Last Played: someday"));
    EXPECT_TRUE(has(textsIn(*detail), "someday"));
}

TEST_F(ReportScreen, ADatabaseThatCannotBeOpenedGivesTheReportOfAChildWithoutRows) {
    // A directory stands where the database file belongs, so it can't be opened as a file. It has
    // to exist before startToMenu(), which is when the program opens its database.
    fs::create_directories(docs_ / "data.db");
    startToMenu();
    // Proves that the obstacle worked; otherwise the checks below would pass with an ordinary
    // empty database.
    ASSERT_FALSE(stats::isOpen());
    auto report = open();
    auto texts = textsIn(*report);
    EXPECT_TRUE(has(texts, "Questions Answered: 0"));
    EXPECT_TRUE(has(texts, "Topics Mastered: 0 / 18"));
    EXPECT_EQ(rows(*report).size(), 18u);
}

// The parameter is the window's width and height.
class ReportShapes : public ReportScreen,
                     public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ReportShapes, BothBackgroundsCoverTheScreenAndSwallowItsEdges) {
    // The window shape is set before the start, and the metrics are read after it, so the edges
    // below belong to this shape.
    restart(GetParam().first, GetParam().second);
    startToMenu();
    stats::showParentsView();
    advance(300);
    auto report = screen("report");
    ASSERT_TRUE(report);
    const app::Metrics& m = app::g().metrics;
    // Used for the report and for the detail. An ASSERT inside a lambda leaves only the lambda, so
    // a failure on the report doesn't keep the detail from being checked.
    auto check = [&](const eng::Group& overlay) {
        auto bg = imagesIn(overlay, "images/core/bg.jpg").at(0);
        auto b = bg->contentBounds();
        // The picture may reach past the screen on any side, but it may not fall short of an edge.
        EXPECT_LE(b.xMin, m.screenLeft);
        EXPECT_GE(b.xMax, m.screenRight);
        EXPECT_LE(b.yMin, m.screenTop);
        EXPECT_GE(b.yMax, m.screenBottom);
        // The four corners, each moved one unit inwards so that the point lies on the screen.
        for (auto [x, y] : {std::pair{m.screenLeft + 1, m.screenTop + 1},
                            {m.screenRight - 1, m.screenTop + 1},
                            {m.screenLeft + 1, m.screenBottom - 1},
                            {m.screenRight - 1, m.screenBottom - 1}}) {
            auto hit = e().input().hitTest(x, y);
            ASSERT_TRUE(hit) << x << "," << y;
            bool inside = false;
            // The object hit may be the overlay itself or anything inside it, so the search climbs
            // through the parents. Ending at the root without meeting the overlay means that the
            // touch went to something beneath it.
            for (auto* p = hit.get(); p; p = p->parent()) inside = inside || p == &overlay;
            EXPECT_TRUE(inside) << "a touch at " << x << "," << y << " reaches the menu";
        }
    };
    check(*report);
    tapRow(*report, "geometry");
    advance(300);
    auto detail = screen("reportDetail");
    ASSERT_TRUE(detail);
    check(*detail);
}

// The shapes are 3:2, 4:3 and a wide 20:9. The generated names, such as "1200x800", join the
// numbers with a letter because GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Windows, ReportShapes,
                         testing::Values(std::pair{1200, 800}, std::pair{1024, 768},
                                         std::pair{2400, 1080}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& i) {
                             return std::to_string(i.param.first) + "x" +
                                    std::to_string(i.param.second);
                         });

}  // namespace
