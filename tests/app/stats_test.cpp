// The progress database: its tables, sessions and their minutes, answers, star ratings, sticker
// rows, and a database that cannot be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "gx/stats.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"

namespace fs = std::filesystem;
namespace stats = app::core::stats;
using app::Value;
using app::gx::statsAdd;

namespace {

// One row as text, columns joined by "|" (NULL as "~").
using testing_support::Rows;

class PlainScene : public eng::Scene {};

// A local date and time of day, as seconds since the epoch.
std::int64_t localTime(int year, int month, int day, int hour, int minute, int second) {
    // mktime wants years counted from 1900 and months from 0, so 2024-03-14 goes in as 124, 2, 14.
    // The negative tm_isdst lets the library work out whether summer time applies, and the result
    // follows the time zone of the machine, as the local dates in these tests do.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

class StatsTest : public testing_support::AppTest {
  protected:
    // Starts the program at once on a fresh folder. The tests of unusable databases replace this
    // step, because they must put something in the place of data.db before start() runs.
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    // Everything a run needs here: the scenes to be in, the player data loaded, a known day.
    void start() {
        // The scenes have to be registered before go() can enter them. They are empty, so the
        // timers and rows seen in a test come from the statistics and not from an activity.
        for (const char* name : {"selectLevel", "fractions", "geometry", "moon"})
            e().scenes().registerScene(name, [] { return std::make_shared<PlainScene>(); });
        // Expected rows carry the date 2024-03-14 because of this clock. Ten in the morning leaves
        // the short waits of the tests far from midnight.
        e().setWallTime(localTime(2024, 3, 14, 10, 0, 0));
        app::core::load();
        go("selectLevel");
    }
    void go(const std::string& scene) { e().scenes().gotoScene(scene); }

    // Reads through a connection of its own, as another program would see the file.
    Rows query(const std::string& sql) {
        // A second connection sees committed data only, so a row found here has really been
        // written and is not just held by the program.
        return testing_support::queryRows(docs_ / "data.db", sql);
    }
    // Runs a statement through a connection of its own, as another program would.
    void execute(const std::string& sql) { testing_support::execSql(docs_ / "data.db", sql); }
    // Sessions in the order they were made, one text per row, such as
    // "1|fractions|2024-03-14|2|1|1" for child 1 with two right, one wrong and one minute. The
    // column name right is quoted because it is also an SQL keyword.
    Rows sessions() {
        return query(
            "SELECT uid, lesson, date, \"right\", wrong, min_played FROM stats ORDER BY id");
    }
};

TEST_F(StatsTest, TablesHaveExactlyTheirColumns) {
    // The third column of each row is pk, which is 1 for the key column and 0 for the others.
    EXPECT_EQ(query("SELECT name, type, pk FROM pragma_table_info('stats')"),
              (Rows{"id|INTEGER|1", "uid|INTEGER|0", "lesson|TEXT|0", "date|TEXT|0",
                    "right|INTEGER|0", "wrong|INTEGER|0", "min_played|INTEGER|0"}));
    // x is a TEXT column while y is an INTEGER one. Code that reads or writes positions has to
    // keep this difference, since existing files have it.
    EXPECT_EQ(query("SELECT name, type, pk FROM pragma_table_info('stickers')"),
              (Rows{"id|INTEGER|1", "uid|INTEGER|0", "image|TEXT|0", "x|TEXT|0", "y|INTEGER|0",
                    "sprite|INTEGER|0", "ord|INTEGER|0"}));
    // A UNIQUE constraint would show up here as well, because SQLite makes an index for it. An
    // INTEGER PRIMARY KEY does not.
    EXPECT_EQ(query("SELECT count(*) FROM sqlite_master WHERE type = 'index'"), (Rows{"0"}));
}

// A session starts with one minute, and each 60 s tick that still finds its activity current adds
// one. Leaving after 59 s gives 1, after 61 s gives 2, and after 130 s, with ticks at 60 and 120
// s, gives 3.
TEST_F(StatsTest, MinutesCountWhileTheActivityStaysCurrent) {
    struct Case {
        double leaveAfterMs;
        const char* minutes;
    } cases[] = {{30000, "1"}, {59000, "1"}, {61000, "2"}, {130000, "3"}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.leaveAfterMs);
        go("fractions");
        statsAdd("fractions", "played");
        advance(c.leaveAfterMs);
        go("selectLevel");
        advance(200000);  // every later tick finds the menu current
        // Each round adds a row of its own, so the newest id is the session of this round.
        EXPECT_EQ(query("SELECT min_played FROM stats ORDER BY id DESC LIMIT 1"),
                  (Rows{c.minutes}));
    }
    // A tick that finds another scene current must also end its timer. Otherwise one timer would
    // be left over from each session.
    EXPECT_EQ(e().timers().size(), 0u) << "the counting has ended";
}

TEST_F(StatsTest, OverlaysDoNotStopTheCountButASceneChangeDoes) {
    go("fractions");
    statsAdd("fractions", "played");
    auto cover = eng::newRect(nullptr, 600, 400, 1200, 800);  // a reward screen over the activity
    // Ticks come at 60, 120 and 180 s, so the first minute grows to 4. The two minutes spent in
    // geometry afterwards add nothing.
    advance(185000);
    cover->removeSelf();
    go("geometry");
    advance(120000);
    EXPECT_EQ(sessions(), (Rows{"1|fractions|2024-03-14|0|0|4"}));
}

// The first session is left at 40 s, before its first tick, and keeps 1 minute. The second runs
// for 70 s, passes one tick and has 2. A leftover timer of the first session must not add to
// either row.
TEST_F(StatsTest, ANewSessionEndsTheCountOfTheLastOne) {
    go("fractions");
    statsAdd("fractions", "played");
    advance(40000);
    go("geometry");
    statsAdd("geometry", "played");
    advance(70000);  // the first session's tick would have come at 60 s
    EXPECT_EQ(sessions(), (Rows{"1|fractions|2024-03-14|0|0|1", "1|geometry|2024-03-14|0|0|2"}));
}

TEST_F(StatsTest, AnswersGoToTheSessionOfTheActivity) {
    go("fractions");
    statsAdd("fractions", "played");
    statsAdd("fractions", "correct");
    statsAdd("fractions", "correct");
    statsAdd("fractions", "wrong");
    // Words other than the known ones are ignored, and case matters: neither "skipped" nor
    // "Correct" changes a count, so the row ends with 2 right and 1 wrong.
    statsAdd("fractions", "skipped");
    statsAdd("fractions", "Correct");
    statsAdd("geometry", "correct");  // no session of geometry: not stored, no row made
    EXPECT_EQ(sessions(), (Rows{"1|fractions|2024-03-14|2|1|1"}));
}

TEST_F(StatsTest, TwoSessionsOnOneDayMakeTwoRowsAndTheNewerCounts) {
    go("fractions");
    statsAdd("fractions", "played");
    statsAdd("fractions", "correct");
    advance(10000);
    go("selectLevel");
    advance(5000);
    // Going back to the same activity on the same day does not continue the old row. The second
    // "played" makes a new one, and later answers and minutes go there, while the first row keeps
    // its 1 right, 0 wrong and 1 minute.
    go("fractions");
    statsAdd("fractions", "played");
    statsAdd("fractions", "wrong");
    statsAdd("fractions", "correct");
    advance(61000);
    EXPECT_EQ(sessions(), (Rows{"1|fractions|2024-03-14|1|0|1", "1|fractions|2024-03-14|1|1|2"}));
}

TEST_F(StatsTest, ASessionAcrossMidnightLosesNothing) {
    e().setWallTime(localTime(2024, 3, 14, 23, 59, 30));
    go("moon");
    statsAdd("moon", "played");
    statsAdd("moon", "correct");
    // 23:59:30 plus 45 s is 00:00:15 of the next day. The answers that follow must still reach the
    // row dated the 14th, so a running session is found by its row and not by today's date.
    advance(45000);
    ASSERT_EQ(e().localDate(), "2024-03-15");
    statsAdd("moon", "correct");
    statsAdd("moon", "wrong");
    // 45 s and 20 s make 65 s, just past the first tick, so the minutes go from 1 to 2 although
    // the date has changed.
    advance(20000);  // the tick at 60 s
    EXPECT_EQ(sessions(), (Rows{"1|moon|2024-03-14|2|1|2"}));
}

TEST_F(StatsTest, AnswersWithoutASessionGoToTodaysNewestRow) {
    // Rows that no session of this run made (imported ones): an answer finds the newest of today.
    stats::init(1, "fractions", "2024-03-14", 5, 1, 1);
    // The arguments after the date are minutes, right and wrong, in that order, which differs from
    // the order of the columns in sessions().
    stats::init(1, "fractions", "2024-03-14", 5, 2, 2);
    stats::init(1, "fractions", "2024-03-13", 5, 3, 3);
    statsAdd("fractions", "correct");
    // The second row goes from 2 to 3 right answers. The third row has the highest id but
    // yesterday's date, so it is passed over.
    EXPECT_EQ(query("SELECT \"right\" FROM stats ORDER BY id"), (Rows{"1", "3", "3"}));
}

TEST_F(StatsTest, SessionsAndAnswersBelongToTheCurrentChild) {
    // currentId() gives a reference, so this assignment switches the child for the sessions and
    // answers that follow.
    app::core::profile::currentId() = 4;
    go("geometry");
    statsAdd("geometry", "played");
    statsAdd("geometry", "correct");
    EXPECT_EQ(sessions(), (Rows{"4|geometry|2024-03-14|1|0|1"}));
    // Deleting a child without rows must leave the others alone, so child 4 still has its session
    // until its own number is given.
    stats::deleteUser(3);
    EXPECT_EQ(sessions().size(), 1u);
    stats::deleteUser(4);
    EXPECT_TRUE(sessions().empty());
}

// Neighbouring cases lie on both sides of a step: 25 right answers give half a star and 26 give
// one, and 80 give 4 where 81 give 4.5. Many of the later cases have 101 answers in total, so only
// the share differs between them: 62 of 101, about 61%, gives 1.5 stars and 64 of 101, about 63%,
// gives 2.
TEST_F(StatsTest, StarsFollowTheNumberAndShareOfRightAnswers) {
    struct Case {
        int right, wrong;
        double stars;
    } cases[] = {
        {0, 0, 0},   {25, 0, 0.5},  {26, 0, 1},   {45, 0, 1},   {46, 0, 1.5},  {70, 0, 2},
        {76, 0, 4},  {80, 0, 4},    {81, 0, 4.5}, {95, 5, 4.5}, {96, 5, 5},    {30, 30, 1.5},
        {2, 8, 0},   {3, 7, 0.5},   {101, 0, 5},  {94, 7, 4.5}, {62, 39, 1.5}, {69, 32, 2.5},
        {73, 28, 3}, {79, 22, 3.5}, {83, 18, 4},  {64, 37, 2},  {41, 60, 1},   {0, 200, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " right, " + std::to_string(c.wrong) + " wrong");
        // Both children are emptied, since the rows of the last round would otherwise add to the
        // sums of this one.
        stats::deleteUser(1);
        stats::deleteUser(2);
        // Spread over two sessions of the child, beside rows that must not count.
        stats::init(1, "geometry", "2024-03-01", 3, c.right / 2, c.wrong);
        // The second half is found by subtraction, so odd counts lose nothing: 45 is split into 22
        // and 23.
        stats::init(1, "geometry", "2024-03-02", 3, c.right - c.right / 2, 0);
        stats::init(2, "geometry", "2024-03-02", 3, 500, 0);
        stats::init(1, "moon", "2024-03-02", 3, 500, 0);
        // Exact comparison is fine here, because stars come in halves and a double holds these
        // without rounding.
        EXPECT_EQ(stats::getStarsSpecificLesson("geometry"), c.stars);
        stats::StarTable table = stats::getStars();
        EXPECT_EQ(table["geometry"].stars, c.stars);
        EXPECT_EQ(table["geometry"].right, c.right);
        EXPECT_EQ(table["geometry"].wrong, c.wrong);
    }
}

// Stored counts are outside input: sums and ratios of any of them stay defined (totals are held
// at the largest 64-bit count) and give the stars their share of right answers earns.
TEST_F(StatsTest, StarsOfExtremeStoredCounts) {
    // The sum of two such counts does not fit in 64 bits. With the largest count twice on the
    // right side the total stays at that count, and with it on both sides half of the answers are
    // right, which gives 1.5 stars, just as 30 right and 30 wrong do.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, std::int64_t>> rows;  // right, wrong
        std::int64_t right, wrong;
        double stars;
    } cases[] = {
        {"the largest count and one", {{kMost, 1}}, kMost, 1, 5},
        {"two of the largest", {{kMost, 0}, {kMost, 2}}, kMost, 2, 5},
        {"the largest both ways", {{kMost, kMost}}, kMost, kMost, 1.5},
        {"the largest wrong", {{5, kMost}}, 5, kMost, 0},
        {"the smallest", {{kLeast, 3}, {kLeast, 0}}, kLeast, 3, 0},
        {"a negative wrong", {{10, -5}}, 10, -5, 0.5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        stats::deleteUser(1);
        // The rows go in by plain SQL through another connection, as counts found in a file would,
        // without passing through the program's own writing functions.
        for (auto [right, wrong] : c.rows)
            execute(
                "INSERT INTO stats (uid, lesson, date, \"right\", wrong, min_played) VALUES (1, "
                "'geometry', '2024-03-01', " +
                std::to_string(right) + ", " + std::to_string(wrong) + ", 1)");
        EXPECT_EQ(stats::getStarsSpecificLesson("geometry"), c.stars);
        stats::StarTable table = stats::getStars();
        EXPECT_EQ(table["geometry"].stars, c.stars);
        // Negative counts are reported as they are stored and not raised to zero: 10 right and -5
        // wrong come back unchanged, with half a star.
        EXPECT_EQ(table["geometry"].right, c.right);
        EXPECT_EQ(table["geometry"].wrong, c.wrong);
    }
}

TEST_F(StatsTest, StarTableHoldsAllEighteenActivities) {
    stats::StarTable empty = stats::getStars();
    // Without a single stored row the table still has an entry for each activity, with its title
    // and zeros, so a report can be drawn from it directly.
    ASSERT_EQ(empty.size(), 18u);
    for (std::size_t i = 0; i < stats::reportLessons.size(); ++i) {
        const auto& entry = empty[std::string(stats::reportLessons[i])];
        EXPECT_EQ(entry.name, stats::reportLessonTitles[i]);
        EXPECT_EQ(entry.right + entry.wrong, 0);
        EXPECT_EQ(entry.stars, 0);
    }
    EXPECT_EQ(empty["synonyms"].name, "Synonyms & Ants.");
    EXPECT_EQ(stats::getStarsSpecificLesson("reading"), 0);

    stats::init(1, "oldgame", "2024-03-02", 3, 400, 0);  // not one of the eighteen
    stats::init(1, "weather", "2024-03-02", 3, 150, 3);
    stats::StarTable table = stats::getStars();
    EXPECT_EQ(table.size(), 18u);
    // The row stays in the database but gets no entry, so its 400 right answers appear nowhere in
    // the report.
    EXPECT_EQ(table.count("oldgame"), 0u);
    // 150 of 153 answers are right, about 98%, which earns the full five stars.
    EXPECT_EQ(table["weather"].stars, 5);
    // Stars are worked out for the whole table and for one lesson by two calls, and both must
    // agree on each activity, those without rows included.
    for (auto& [key, entry] : table)
        EXPECT_EQ(entry.stars, stats::getStarsSpecificLesson(key)) << key;
}

TEST_F(StatsTest, ValuesNeverBecomePartOfAStatement) {
    // The quote would end a text literal if the name were pasted into the SQL. Each such value has
    // to come back letter for letter, with the tables still there.
    const std::string key = "x'); DROP TABLE stats; --";
    go("selectLevel");
    statsAdd(key, "played");
    statsAdd(key, "correct");
    stats::init(1, "a\" OR 1=1 --", "2024'", 1, 2, 3);
    std::vector<stats::Sticker> list{
        {std::string("owl'); DELETE FROM stickers; --"), Value(1), Value(2), {}, {}}};
    stats::writeSticker(1, list);
    EXPECT_EQ(sessions(), (Rows{"1|" + key + "|2024-03-14|1|0|1", "1|a\" OR 1=1 --|2024'|2|3|1"}));
    EXPECT_EQ(query("SELECT image FROM stickers"), (Rows{"owl'); DELETE FROM stickers; --"}));
}

TEST_F(StatsTest, ANewStickerIsStoredAtItsRoundedPosition) {
    stats::Sticker s{std::string("stickers/owl"), Value(412.5), Value(300.49), Value(false), {}};
    stats::newSticker(1, s, 3);
    // The rounded values are also written back into the caller's sticker, so what is shown matches
    // what is stored: 412.5 becomes 413, 300.49 becomes 300 and false becomes 0.
    EXPECT_EQ(s.x, Value(413));
    EXPECT_EQ(s.y, Value(300));
    EXPECT_EQ(s.sprite, Value(0));
    EXPECT_EQ(query("SELECT uid, image, x, typeof(x), y, typeof(y), sprite, ord FROM stickers"),
              (Rows{"1|stickers/owl|413|text|300|integer|0|3"}));

    // Halves are rounded upwards and not away from zero: -0.5 gives 0 and -1.5 gives -1. The
    // stored text for the first is "0", without a minus sign.
    stats::Sticker lion{std::string("lion"), Value(-0.5), Value(-1.5), Value(true), {}};
    stats::newSticker(1, lion, 4);
    auto board = stats::getStickers(1);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].image, "stickers/owl");
    EXPECT_EQ(board[0].x, "413");
    EXPECT_EQ(board[0].y, 300);
    EXPECT_EQ(board[0].sprite, 0);
    EXPECT_EQ(board[1].image, "lion");
    EXPECT_EQ(board[1].x, "0");
    EXPECT_EQ(board[1].y, -1);
    EXPECT_EQ(board[1].sprite, 1);
    EXPECT_NE(board[0].id, board[1].id);
}

TEST_F(StatsTest, ImportedStickersKeepTheirPlaceInTheList) {
    struct Entry {
        // An empty optional stands for a field the imported entry does not have.
        std::optional<std::string> name;
        std::optional<Value> x, y, sprite;
    };
    std::vector<stats::Sticker> list;
    for (Entry e : std::vector<Entry>{
             {"owl", Value("100.4"), Value("200.6"), Value("true")},
             {"cat", Value("1"), std::nullopt, Value(1)},   // no y: skipped
             {std::nullopt, Value(1), Value(1), Value(1)},  // no name: skipped
             {"dog", Value("5"), Value("6"), Value("TRUE")},
             {"bee", Value("7"), Value("8"), Value("1")},
             {"ant", Value("9"), Value("10"), Value(2)},
             {"elk", Value("11"), Value("12"), std::nullopt},
             {"fox", Value("13"), Value("14"), Value(1)},
         })
        list.push_back({e.name, e.x, e.y, e.sprite, {}});
    // The order number is the place in the given list, counted from 1, and skipped entries use up
    // theirs: dog is the fourth entry and gets 4. Numbers in texts are rounded as well, so "100.4"
    // and "200.6" are stored as 100 and 201. The sprite flag is 1 for "true", "1" and 1, and 0 for
    // "TRUE", 2 or a missing value.
    stats::writeSticker(2, list);
    EXPECT_EQ(query("SELECT uid, image, x, y, sprite, ord FROM stickers ORDER BY id"),
              (Rows{"2|owl|100|201|1|1", "2|dog|5|6|0|4", "2|bee|7|8|1|5", "2|ant|9|10|0|6",
                    "2|elk|11|12|0|7", "2|fox|13|14|1|8"}));
    EXPECT_TRUE(stats::getStickers(1).empty());
}

TEST_F(StatsTest, UpdateStickerChangesOnlyTheChildsOwnRows) {
    stats::Sticker mine{std::string("stickers/owl"), Value(10), Value(20), Value(0), {}};
    stats::Sticker theirs{std::string("lion"), Value(30), Value(40), Value(1), {}};
    stats::newSticker(1, mine, 1);
    stats::newSticker(2, theirs, 1);
    std::int64_t mineId = stats::getStickers(1).at(0).id;
    std::int64_t theirId = stats::getStickers(2).at(0).id;

    // Slot 1's board claims both ids, in this stacking order.
    std::vector<stats::Sticker> board{
        {std::string("lion"), Value(500.5), Value(600.2), Value(true), theirId},
        {std::string("stickers/owl"), Value(700.7), Value(800), Value(false), mineId},
    };
    // A row changes only if both its id and its child match. The lion belongs to child 2 and stays
    // at 30, 40, while the owl, second in the list, moves to 701, 800 and gets order 2.
    stats::updateSticker(1, board);
    // The entries in the list are rounded in place even where no row was changed, as with this
    // lion.
    EXPECT_EQ(board[0].x, Value(501));
    EXPECT_EQ(board[0].sprite, Value(1));
    EXPECT_EQ(query("SELECT uid, image, x, y, sprite, ord FROM stickers ORDER BY id"),
              (Rows{"1|stickers/owl|701|800|0|2", "2|lion|30|40|1|1"}));

    // A row that is gone, or an entry without a position, changes nothing.
    std::vector<stats::Sticker> stale{
        {std::string("x"), Value(1), Value(1), Value(0), 999},
        {std::string("stickers/owl"), std::nullopt, Value(1), Value(0), mineId}};
    stats::updateSticker(1, stale);
    EXPECT_EQ(query("SELECT x, y, ord FROM stickers WHERE id = " + std::to_string(mineId)),
              (Rows{"701|800|2"}));
}

TEST_F(StatsTest, StickersComeBackInStackingOrderAndGoApartFromSessions) {
    // Added out of order on purpose, so that sorting by id would give c, a, b and be noticed.
    for (auto [name, ord] :
         std::vector<std::pair<const char*, int>>{{"c", 3}, {"a", 1}, {"b", 2}}) {
        stats::Sticker s{std::string(name), Value(1), Value(1), Value(0), {}};
        stats::newSticker(5, s, ord);
    }
    stats::init(5, "moon", "2024-03-02", 3, 4, 5);
    std::vector<std::string> order;
    for (auto& r : stats::getStickers(5)) order.push_back(r.image);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));

    stats::deleteUser(5);
    // Deleting a child's sessions leaves the stickers, and clearing the stickers leaves the
    // sessions. The session is made again below so that the second half has a row to keep.
    EXPECT_EQ(stats::getStickers(5).size(), 3u);
    stats::init(5, "moon", "2024-03-02", 3, 4, 5);
    stats::clearStickers(5);
    EXPECT_TRUE(stats::getStickers(5).empty());
    EXPECT_EQ(sessions().size(), 1u);
}

TEST_F(StatsTest, ProgressOutlivesARestartAndTheDatabaseClosesOnExit) {
    go("fractions");
    statsAdd("fractions", "played");
    statsAdd("fractions", "correct");
    e().exitApplication();
    EXPECT_FALSE(stats::isOpen());
    statsAdd("fractions", "correct");  // after the close: nothing, and nothing breaks

    restart();
    start();
    EXPECT_TRUE(stats::isOpen());
    // One right answer and not two: the one sent after the close was dropped and is not made up
    // for later.
    EXPECT_EQ(sessions(), (Rows{"1|fractions|2024-03-14|1|0|1"}));
}

// A database that cannot be opened, or a file that is no database: the program runs on and the
// file is left alone.
class UnusableDatabaseTest : public StatsTest {
  protected:
    // Calls the base fixture directly and leaves out StatsTest::SetUp, so no database has been
    // opened yet and each test can prepare its obstacle and then call start() itself.
    void SetUp() override { AppTest::SetUp(); }
    // Goes through the operations on sessions, stars and stickers with the database closed and
    // expects empty or zero results. It ends with the program's exit, so call it after the other
    // checks that need a running program.
    void everyOperationDoesNothing() {
        EXPECT_FALSE(stats::isOpen());
        go("fractions");
        statsAdd("fractions", "played");
        statsAdd("fractions", "correct");
        // Long enough for two minute ticks, so a timer that tried to write would do it here.
        advance(130000);
        stats::init(1, "fractions", "2024-03-14", 1, 2, 3);
        stats::deleteUser(1);
        stats::StarTable table = stats::getStars();
        EXPECT_EQ(table.size(), 18u);
        for (auto& [key, entry] : table)
            EXPECT_EQ(entry.right + entry.wrong + entry.stars, 0) << key;
        EXPECT_EQ(stats::getStarsSpecificLesson("fractions"), 0);
        stats::Sticker s{std::string("owl"), Value(1.5), Value(2), Value(1), {}};
        stats::newSticker(1, s, 1);
        std::vector<stats::Sticker> list{s};
        stats::writeSticker(1, list);
        stats::updateSticker(1, list);
        stats::clearStickers(1);
        EXPECT_TRUE(stats::getStickers(1).empty());
        e().exitApplication();
    }
};

// Each way the progress cannot be saved is told on standard error (without --verbose) in one line
// that names the file and what the user can do.
struct Told {
    // Holds the whole captured output, which may be several lines. Tests that want exactly one
    // count the newlines themselves.
    std::string line;
    bool names(const std::string& what) const { return line.find(what) != std::string::npos; }
};

// The capture covers just the call that is passed in. What the program prints before or after it
// is not part of the result.
Told startTelling(const std::function<void()>& start) {
    testing::internal::CaptureStderr();
    start();
    return Told{testing::internal::GetCapturedStderr()};
}

TEST_F(UnusableDatabaseTest, ADatabaseThatCannotBeOpened) {
    // A folder with the name of the file cannot be opened as a database whatever rights the user
    // has, which makes the failure dependable.
    fs::create_directory(docs_ / "data.db");
    Told told = startTelling([this] { start(); });
    EXPECT_TRUE(
        told.names("tillowby: cannot open the progress database " + (docs_ / "data.db").string()))
        << told.line;
    EXPECT_TRUE(told.names("--documents")) << told.line;
    EXPECT_EQ(std::count(told.line.begin(), told.line.end(), '\n'), 1) << told.line;
    everyOperationDoesNothing();
    EXPECT_TRUE(fs::is_directory(docs_ / "data.db"));
}

TEST_F(UnusableDatabaseTest, AFileThatIsNoDatabase) {
    const std::string junk(4096, 'J');
    std::ofstream(docs_ / "data.db", std::ios::binary) << junk;
    Told told = startTelling([this] { start(); });
    EXPECT_TRUE(told.names((docs_ / "data.db").string() + " is damaged")) << told.line;
    everyOperationDoesNothing();
    // Compared with == inside EXPECT_TRUE, so that a failure does not print thousands of letters.
    EXPECT_TRUE(eng::Files::readText(docs_ / "data.db") == junk) << "the file is left as it is";
}

// A database with one damaged page is treated as one that cannot be opened: nothing is read from
// it or written into it, and the user is told.
TEST_F(UnusableDatabaseTest, ADamagedPage) {
    auto db = docs_ / "data.db";
    // The bytes are kept from before the start and compared after the exit, so a write made while
    // closing would show too.
    const std::string bytes = testing_support::writeDamagedDatabase(db);

    restart();
    Told told = startTelling([this] { start(); });
    EXPECT_TRUE(told.names(db.string() + " is damaged")) << told.line;
    EXPECT_TRUE(told.names("left as it is")) << told.line;
    everyOperationDoesNothing();
    EXPECT_TRUE(eng::Files::readText(db) == bytes) << "the damaged file is never written into";
}

// Another program holds the database locked past the wait: the user is told once, and the program
// records again as soon as the lock is gone.
TEST_F(UnusableDatabaseTest, ADatabaseLockedByAnotherProgram) {
    // The first run leaves a sound database with its tables. The lock is then the one thing that
    // stands in the way of the second run.
    start();
    e().exitApplication();
    restart();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((docs_ / "data.db").c_str(), &other), SQLITE_OK);
    // The exclusive transaction stays open until the COMMIT below, so the whole start and the
    // calls after it meet the lock.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Told told = startTelling([this] {
        start();
        go("fractions");
        statsAdd("fractions", "played");
        statsAdd("fractions", "correct");
        stats::getStarsSpecificLesson("fractions");
    });
    EXPECT_TRUE(told.names("tillowby: the progress database " + (docs_ / "data.db").string() +
                           " is locked by another program"))
        << told.line;
    // Several calls in a row fail on the lock, yet the user reads a single line.
    EXPECT_EQ(std::count(told.line.begin(), told.line.end(), '\n'), 1) << told.line;

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No restart is needed, but what was sent during the lock is lost. A new "played" makes the
    // session, and the one right answer in the row is the one that follows it.
    statsAdd("fractions", "played");
    statsAdd("fractions", "correct");
    EXPECT_EQ(sessions(), (Rows{"1|fractions|2024-03-14|1|0|1"}));
}

// SQLite takes paths of a limited length: with a documents folder deep enough, the database cannot
// be made, and the user is told to choose a shorter folder.
TEST_F(UnusableDatabaseTest, ADocumentsPathTooLongForTheDatabase) {
    fs::path root = testing_support::freshDir("long");
    // Each name is short enough for common file systems, so the folders can be made. Together the
    // three names and their separators add more than 500 characters to the root.
    docs_ = root / std::string(200, 'd') / std::string(200, 'e') / std::string(100, 'f');
    ASSERT_GE(docs_.string().size(), 497u);
    // The program has to be set up again for the new folder to take effect before start().
    restart();
    Told told = startTelling([this] { start(); });
    EXPECT_TRUE(told.names("is too long")) << told.line;
    EXPECT_TRUE(told.names("--documents")) << told.line;
    everyOperationDoesNothing();
    EXPECT_FALSE(fs::exists(docs_ / "data.db"));
    EXPECT_TRUE(fs::exists(docs_ / "profile_last_user.txt")) << "the settings are kept";
    fs::remove_all(root);
}

}  // namespace
