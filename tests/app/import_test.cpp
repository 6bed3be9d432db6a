// The one-time import of an older version's data: what a fresh installation is left with, a
// folder of old files imported once (and a second start that changes nothing), flags that cannot
// be read, CRLF lines, damaged counters, slot 1's own sticker file, and a failed insert that
// leaves all of a half's rows or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/legacy.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "selectLevel.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"
#include "support/local_time.h"

namespace fs = std::filesystem;

namespace {

namespace legacy = app::core::legacy;
using testing_support::Rows;

// Two edge cases fix the rule. A carriage return goes when it ends a line, even the last one
// without a line feed, so "\r" is one empty line, while one in the middle of "a\rb" stays. A line
// feed ends a line and does not begin another: "a\n" is one line, "\n\nc" is three.
TEST(LegacyFormats, LinesDropTheirLineFeedAndOneCarriageReturn) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\r\n", {"a\r"}},
        {"a\rb\n", {"a\rb"}},
        {"\n\nc", {"", "", "c"}},
        {"\r", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(legacy::lines(c.text), c.lines);
    }
}

// A line needs three pieces to be kept. A comma at the very front is skipped before the pieces are
// counted, so ",a,b" has two and is dropped while ",a,b,c" reads as a, b, c. An empty piece in the
// middle still counts. The sprite is 1 for a fourth piece of exactly "true"; capitals or a
// trailing blank make it 0, and a fifth piece is ignored.
TEST(LegacyFormats, StickerLinesAreSplitAtCommasWithoutTrimming) {
    struct Case {
        std::string line;
        bool kept;
        std::string name, x, y, sprite;
    } cases[] = {
        {"owl,100.4,200.6,true", true, "owl", "100.4", "200.6", "1"},
        {"owl,100.4,200.6,TRUE", true, "owl", "100.4", "200.6", "0"},
        {"owl,100.4,200.6", true, "owl", "100.4", "200.6", "0"},
        {"owl,1,2,true,more", true, "owl", "1", "2", "1"},
        {"owl,1,2,true ", true, "owl", "1", "2", "0"},
        {"a,b,c,", true, "a", "b", "c", "0"},
        {",a,b", false, "", "", "", ""},
        {",a,b,c", true, "a", "b", "c", "0"},
        {"a,,c", true, "a", "", "c", "0"},
        {" owl , 1 , 2", true, " owl ", " 1 ", " 2", "0"},
        {"owl,1", false, "", "", "", ""},
        {"", false, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto s = legacy::sticker(c.line);
        ASSERT_EQ(s.has_value(), c.kept);
        // A dropped line has no fields to look at. For a kept one the four fields are dereferenced
        // unchecked, so a kept line must have them all filled.
        if (!s) continue;
        EXPECT_EQ(*s->name, c.name);
        EXPECT_EQ(s->x->text(), c.x);
        EXPECT_EQ(s->y->text(), c.y);
        EXPECT_EQ(s->sprite->text(), c.sprite);
    }
}

// The whole value has to be a number: "12abc" gives 0 and not 12, and a leading blank spoils it
// too. Nine digits still count, 999999999 reading as itself, and the ten of 1000000000 give 0. A
// stored number is taken as well as its text, but a stored true is not 1.
TEST(LegacyFormats, CountersThatAreNoWholeNumberOfZeroOrMoreReadAsZero) {
    struct Case {
        app::Value stored;
        int count;
    } cases[] = {{"12", 12},
                 {"0", 0},
                 {app::Value(7), 7},
                 {"999999999", 999999999},
                 {"1000000000", 0},
                 {"-3", 0},
                 {"2.5", 0},
                 {"12abc", 0},
                 {"abc", 0},
                 {"", 0},
                 {" 7", 0},
                 {app::Value(-1), 0},
                 {app::Value(2.5), 0},
                 {app::Value(true), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.text());
        EXPECT_EQ(legacy::count(c.stored), c.count);
    }
}

std::vector<std::string> gameKeys() {
    return {app::selectLevel::games.begin(), app::selectLevel::games.end()};
}

class ImportTest : public testing_support::AppTest {
  protected:
    // The clock stands at nine in the morning of 14 March 2024, which is why the imported sessions
    // below carry the date 2024-03-13.
    void SetUp() override {
        AppTest::SetUp();
        e().setWallTime(testing_support::localTime(2024, 3, 14, 9));
    }
    // Binary mode keeps "\r\n" and "\n" as the test wrote them on every platform. The stream is a
    // temporary, closed at the end of the statement, so the content is on disk before the next
    // step reads it.
    void put(const std::string& file, const std::string& content) {
        std::ofstream(docs_ / file, std::ios::binary) << content;
    }
    // Empty when the file cannot be read, which lets a test tell a missing file from an empty one.
    std::optional<std::string> file(const std::string& name) {
        return eng::Files::readText(docs_ / name);
    }
    // Every file of the documents folder but the database, with its content.
    std::map<std::string, std::string> documents() {
        std::map<std::string, std::string> out;
        for (auto& f : fs::directory_iterator(docs_)) {
            std::string name = f.path().filename().string();
            // A prefix test, so that files SQLite may keep beside the database, such as
            // data.db-journal, are left out too.
            if (name.rfind("data.db", 0) == 0) continue;
            // A folder is entered as "/" and an unreadable file as "?", so neither drops out of a
            // comparison.
            out[name] = fs::is_regular_file(f) ? eng::Files::readText(f.path()).value_or("?") : "/";
        }
        return out;
    }
    // Ordered by id, so the rows come in the order they were inserted and a test can check that
    // the import follows the menu. The quotes are there because RIGHT is a keyword of SQL.
    Rows sessions() {
        return testing_support::queryRows(
            docs_ / "data.db",
            "SELECT uid, lesson, date, \"right\", wrong, min_played FROM stats ORDER BY id");
    }
    // Ordered by child and stacking number, so the order of insertion plays no part in these
    // comparisons.
    Rows stickers() {
        return testing_support::queryRows(
            docs_ / "data.db",
            "SELECT uid, image, x, y, sprite, ord FROM stickers ORDER BY uid, ord");
    }
    // A start of the program up to its menu, whose loading runs the import; then the program
    // ends (a new run over the same documents for the next start).
    void startAndEnd() {
        startAtMenu();
        restart();
        e().setWallTime(testing_support::localTime(2024, 3, 14, 9));
    }
};

TEST_F(ImportTest, AFreshInstallationIsLeftWithWhatTheImportMakesAndNothingMore) {
    // Loading comes before the first snapshot, so files it makes itself are not charged to the
    // import.
    app::core::load();
    auto before = documents();
    app::core::init(gameKeys());
    auto after = documents();

    std::map<std::string, std::string> expected{{"profile_name_1.txt", "Student"},
                                                {"profile_avatar_1.txt", "1"},
                                                {"stickers_1.txt", ""},
                                                {"profile_done_import.txt", "true"},
                                                {"sticker_done_import.txt", "true"}};
    for (const auto& key : gameKeys())
        for (const char* counter : {"_played", "_correct", "_wrong"})
            expected[key + counter + ".txt"] = "0";
    // 18 games with three counters each make 54 files, and the five above bring them to 59. A game
    // added to the menu changes this number.
    ASSERT_EQ(expected.size(), 59u);
    for (const auto& [name, content] : after) {
        // A file that init left as it was is not judged here; what counts is what is new or has
        // changed.
        if (before.count(name) && before[name] == content) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(expected.count(name)) << "not made by the import";
        EXPECT_EQ(content, expected[name]);
    }
    // The same comparison from the other side: a counter file that was not made reads as empty
    // here and differs from "0".
    for (const auto& [name, content] : expected) EXPECT_EQ(after[name], content) << name;
    EXPECT_EQ(sessions(), Rows{});
    EXPECT_EQ(stickers(), Rows{});
}

TEST_F(ImportTest, OldFilesAreImportedOnceAndASecondStartChangesNothing) {
    // Positions are rounded, halves upwards: 100.4 becomes 100, 200.6 becomes 201, 12.5 becomes 13
    // and -0.5 becomes 0. The line "short,1" is dropped, so harp gets stacking number 3.
    put("stickers.txt",
        "owl,100.4,200.6,true\r\nstickers/acorn,12.5,-0.5\r\nshort,1\r\nharp,3,4,TRUE\r\n");
    put("stickers_3.txt", ",lead,1,2\nbee,5,6,true");
    // Here x is no number. The line has its three pieces, so it uses up number 1 before it is
    // skipped, and b is stored with 2.
    put("stickers_4.txt", "a,x,1\nb,2,3\n");
    put("stickers_7.txt", "seven,1,2\n");  // no such slot
    // Three sessions at 5 minutes give the 15 in the last column of the row for fractions.
    put("fractions_played.txt", "3");
    put("fractions_correct.txt", "12");
    put("fractions_wrong.txt", "4");
    put("graphs_played.txt", "2");  // no answer: no row
    // A damaged counter spoils itself and not its game: played and wrong read as 0, and the 7
    // right answers still make a row. In the same way spelling below loses its "2.5" but keeps its
    // 3 wrong answers.
    put("moon_played.txt", "x");
    put("moon_correct.txt", "7\r\n");
    put("moon_wrong.txt", "-2");
    put("spelling_correct.txt", "2.5");
    put("spelling_wrong.txt", "3");
    put("profile_name_1.txt", "Old name");

    startAndEnd();
    // In the menu's order, dated yesterday, 5 minutes for each session played.
    const Rows imported{"1|fractions|2024-03-13|12|4|15", "1|moon|2024-03-13|7|0|0",
                        "1|spelling|2024-03-13|0|3|0"};
    EXPECT_EQ(sessions(), imported);
    // Slot 1 takes the single-profile file; a dropped line leaves its stacking number to the next
    // line, a skipped entry (x not a number) keeps its own.
    const Rows boards{"1|owl|100|201|1|1", "1|stickers/acorn|13|0|0|2",
                      "1|harp|3|4|0|3",    "3|lead|1|2|0|1",
                      "3|bee|5|6|1|2",     "4|b|2|3|0|2"};
    EXPECT_EQ(stickers(), boards);
    // Slot 1's file holds the text of the single-profile file with plain line feeds. Lines that
    // made no sticker, such as "short,1", are still in it.
    EXPECT_EQ(file("stickers_1.txt"),
              "owl,100.4,200.6,true\nstickers/acorn,12.5,-0.5\nshort,1\nharp,3,4,TRUE\n");
    EXPECT_EQ(file("profile_name_1.txt"), "Student");
    EXPECT_EQ(file("profile_done_import.txt"), "true");
    EXPECT_EQ(file("sticker_done_import.txt"), "true");

    // The old files and counters are still there (and more would appear): nothing is imported
    // again, and nothing of the import is stored again.
    put("stickers_2.txt", "late,1,1\n");
    // With an answer counted, this would add a session row if the first half ran again, as the
    // late sticker would if the second did.
    put("geometry_correct.txt", "9");
    auto before = documents();
    startAndEnd();
    EXPECT_EQ(sessions(), imported);
    EXPECT_EQ(stickers(), boards);
    auto after = documents();
    // Limited to the counters, the sticker files and the profile files; other documents may change
    // at a start without concerning the import.
    for (const auto& [name, content] : before) {
        if (name.find("_played") != std::string::npos ||
            name.find("_correct") != std::string::npos ||
            name.find("_wrong") != std::string::npos || name.rfind("sticker", 0) == 0 ||
            name.rfind("profile_", 0) == 0) {
            EXPECT_EQ(after[name], content) << name;
        }
    }
}

TEST_F(ImportTest, SlotOnesOwnStickerFileIsKeptWhenThereIsNoSingleProfileFile) {
    put("stickers_1.txt", "owl,10,20\nbee,30,40,true\n");
    startAndEnd();
    EXPECT_EQ(file("stickers_1.txt"), "owl,10,20\nbee,30,40,true\n");
    EXPECT_EQ(stickers(), (Rows{"1|owl|10|20|0|1", "1|bee|30|40|1|2"}));
}

TEST_F(ImportTest, AHalfRunsOnlyWhenItsFlagIsMissingOrReadsFalse) {
    struct Case {
        const char* name;
        const char* flag;  // nullptr: no file; "/": a folder under the flag's name
        bool runs;
    } cases[] = {{"missing", nullptr, true},
                 {"false", "false", true},
                 {"false with a line feed", "false\n", true},
                 {"true", "true", false},
                 {"unreadable", "/", false},
                 {"damaged", "fals", false},
                 {"empty", "", false}};
    for (const auto& c : cases) {
        for (const char* half : {"profile_done_import", "sticker_done_import"}) {
            SCOPED_TRACE(std::string(c.name) + " " + half);
            restart();
            // The database goes with the files, so rows and flags of the previous case cannot
            // reach this one. One of the flags may be a folder, which remove_all takes as well.
            for (auto& f : fs::directory_iterator(docs_)) fs::remove_all(f);
            // The other half is done already.
            put(std::string(half) == "profile_done_import" ? "sticker_done_import.txt"
                                                           : "profile_done_import.txt",
                "true");
            const std::string flag = std::string(half) + ".txt";
            // A folder in the flag's place exists but cannot be read as text, which must not be
            // taken for a missing flag.
            if (c.flag && std::string(c.flag) == "/")
                fs::create_directory(docs_ / flag);
            else if (c.flag)
                put(flag, c.flag);
            put("moon_correct.txt", "4");
            put("stickers_2.txt", "owl,1,2\n");

            startAndEnd();
            const bool counters = std::string(half) == "profile_done_import";
            // One counter file and one sticker line are in place, so the half under test can add a
            // single row and the half marked done must add none.
            EXPECT_EQ(sessions().size(), counters && c.runs ? 1u : 0u);
            EXPECT_EQ(stickers().size(), !counters && c.runs ? 1u : 0u);
            if (c.runs) {
                EXPECT_EQ(file(flag), "true");
            } else if (c.flag && std::string(c.flag) == "/") {
                EXPECT_TRUE(fs::is_directory(docs_ / flag)) << "left as it is";
            } else {
                // The flag is not null here, since the one case without a file is a case that
                // runs.
                EXPECT_EQ(file(flag), c.flag) << "left as it is";
            }
            // Unreadable, damaged or not: a flag that exists never lets its half run twice.
            startAndEnd();
            // A half that ran has "true" in its flag by now, so its count stays at 1 instead of
            // growing to 2.
            EXPECT_EQ(sessions().size(), counters && c.runs ? 1u : 0u);
            EXPECT_EQ(stickers().size(), !counters && c.runs ? 1u : 0u);
        }
    }
}

TEST_F(ImportTest, AFailedInsertLeavesNoneOfItsHalfsRowsAndTheHalfRunsAgainNextTime) {
    const fs::path db = docs_ / "data.db";
    // The tables are made before the first start so that the trigger can already hang on one of
    // them. It aborts the insert of the moon row, after that of fractions has succeeded.
    testing_support::execSql(
        db,
        "CREATE TABLE stats (id INTEGER PRIMARY KEY, uid INTEGER, lesson TEXT, date TEXT, "
        "\"right\" INTEGER, wrong INTEGER, min_played INTEGER);"
        "CREATE TABLE stickers (id INTEGER PRIMARY KEY, uid INTEGER, image TEXT, x TEXT, "
        "y INTEGER, sprite INTEGER, ord INTEGER);"
        "CREATE TRIGGER refuse_moon BEFORE INSERT ON stats WHEN NEW.lesson = 'moon' "
        "BEGIN SELECT RAISE(ABORT, 'the disk failed'); END;");
    // fractions comes before moon in the menu's order, weather after it.
    for (const char* key : {"fractions", "moon", "weather"})
        put(std::string(key) + "_correct.txt", "2");
    // The bee is in the middle, so a refusal of its row comes when the owl's has already gone in.
    put("stickers_2.txt", "owl,1,2\nbee,3,4\ncat,5,6\n");
    put("stickers.txt", "fox,7,8\n");
    put("profile_name_1.txt", "Zoe");

    startAndEnd();
    EXPECT_EQ(sessions(), Rows{}) << "fractions' row went with moon's";
    EXPECT_EQ(file("profile_name_1.txt"), "Zoe") << "nothing else of the half is done";
    EXPECT_FALSE(file("stickers_1.txt"));
    EXPECT_EQ(stickers(), Rows{}) << "the sticker half waits for the first half";
    // "false" is a value that lets a half run, so the next start tries again.
    EXPECT_EQ(file("profile_done_import.txt"), "false");
    EXPECT_FALSE(file("sticker_done_import.txt"));

    // The disk works again for sessions, and fails for one sticker.
    testing_support::execSql(
        db,
        "DROP TRIGGER refuse_moon;"
        "CREATE TRIGGER refuse_bee BEFORE INSERT ON stickers WHEN NEW.image = 'bee' "
        "BEGIN SELECT RAISE(ABORT, 'the disk failed'); END;");
    startAndEnd();
    const Rows imported{"1|fractions|2024-03-13|2|0|0", "1|moon|2024-03-13|2|0|0",
                        "1|weather|2024-03-13|2|0|0"};
    EXPECT_EQ(sessions(), imported);
    EXPECT_EQ(file("profile_name_1.txt"), "Student");
    // The file for slot 1 stays although no sticker row does. The next start must still give the
    // fox just one row.
    EXPECT_EQ(file("stickers_1.txt"), "fox,7,8\n");
    EXPECT_EQ(stickers(), Rows{}) << "owl's and fox's rows went with bee's";
    EXPECT_EQ(file("profile_done_import.txt"), "true");
    EXPECT_EQ(file("sticker_done_import.txt"), "false");

    // With the first half's flag at "true", this last start has the stickers alone to do.
    testing_support::execSql(db, "DROP TRIGGER refuse_bee;");
    startAndEnd();
    EXPECT_EQ(sessions(), imported) << "the sessions are not imported twice";
    EXPECT_EQ(stickers(),
              (Rows{"1|fox|7|8|0|1", "2|owl|1|2|0|1", "2|bee|3|4|0|2", "2|cat|5|6|0|3"}));
    EXPECT_EQ(file("sticker_done_import.txt"), "true");
}

// The first case steps back over a leap day, the second into the year before. Hours from 0 to 23
// show that the time of day does not shift the date.
TEST_F(ImportTest, YesterdayIsTheCalendarDayBefore) {
    struct Case {
        int year, month, day, hour;
        const char* yesterday;
    } cases[] = {{2024, 3, 1, 0, "2024-02-29"},
                 {2024, 1, 1, 23, "2023-12-31"},
                 {2024, 3, 31, 3, "2024-03-30"},  // a night on which many zones change clocks
                 {2024, 10, 28, 1, "2024-10-27"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yesterday);
        restart();
        for (auto& f : fs::directory_iterator(docs_)) fs::remove_all(f);
        // The clock is set after the restart and before the menu, because the import runs while
        // the menu loads and takes its date from there.
        e().setWallTime(testing_support::localTime(c.year, c.month, c.day, c.hour));
        // A single wrong answer is enough for a row, with no file for the other two counters: 0
        // right, 1 wrong, 0 minutes.
        put("geometry_wrong.txt", "1");
        startAtMenu();
        EXPECT_EQ(sessions(), (Rows{"1|geometry|" + std::string(c.yesterday) + "|0|1|0"}));
    }
}

}  // namespace
