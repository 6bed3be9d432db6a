// The program starts on any documents folder: on each damaged one it plays to the menu, into an
// activity and back without a crash, and says on standard error what it cannot save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "support/db_rows.h"
#include "support/engine_fixture.h"
#include "support/program.h"

namespace fs = std::filesystem;

namespace {

// Each case spoils a documents folder and then runs the real program on it as a separate process,
// so a crash shows up as a signal in the result and does not end the tests. A script of taps and
// screenshots drives the run, and the case passes on exit status, memory, time, the last
// screenshot and standard error together. The spoiling runs before the program starts, on a folder
// that already exists.
struct DamagedFolder {
    // Also becomes the test's name, so it must be unique and made of letters and digits. One name
    // is compared in the test body to choose a deeper folder, so renaming that case means changing
    // both places.
    const char* name;
    std::function<void(const fs::path& docs)> damage;
    const char* says;  // part of standard error; "" when nothing may be printed
};

// GoogleTest finds this by argument lookup and prints the name in failures where it would
// otherwise dump the object's bytes.
void PrintTo(const DamagedFolder& c, std::ostream* os) {
    *os << c.name;
}

void write(const fs::path& file, const std::string& content) {
    // Binary mode keeps line breaks as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before the program reads it.
    std::ofstream(file, std::ios::binary) << content;
}

std::string lines(std::size_t n, const std::string& each) {
    std::string s;
    s.reserve(n * each.size());
    for (std::size_t i = 0; i < n; ++i) s += each;
    return s;
}

class DamagedDocuments : public ::testing::TestWithParam<DamagedFolder> {};

TEST_P(DamagedDocuments, TheProgramPlaysOnAndTellsWhatItCannotSave) {
    const DamagedFolder& c = GetParam();
    auto dir = testing_support::freshDir("damaged");
    // A documents folder deep enough to be too long for the database, whatever the temp folder.
    fs::path docs =
        std::string(c.name) == "APathTooLongForTheDatabase"
            ? dir / std::string(200, 'd') / std::string(200, 'e') / std::string(100, 'f')
            : dir / "docs";
    // In the deep case each folder name stays below the usual limit of 255 bytes, so the folders
    // can be made although the whole path, over 500 characters, is too long for the database.
    fs::create_directories(docs);
    c.damage(docs);
    // The menu (drawn, with the child's name), one answer in Fractions, the menu again.
    write(dir / "play.txt",
          "wait 5000\nshot " + (dir / "menu.png").string() +
              "\ntap 297 300\nwait 1200\ntap 400 490\nwait 1600\ntap 1126 74\nwait 300\ntap "
              "1126 74\nwait 1200\nshot " +
              (dir / "again.png").string() + "\n");
    // The fixed seed makes the activity draw the same numbers on every run. The 120 s limit only
    // ends a hanging run; the 30 s check below judges speed.
    auto run = testing_support::runProgram(
        {"--documents", docs.string(), "--seed", "4", "--script", (dir / "play.txt").string()}, dir,
        120);
    ASSERT_TRUE(run.finished) << "still running after 120 s";
    EXPECT_FALSE(run.signalled) << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    // Under the sanitizers a plain start takes about 200 MiB and a second or two.
    EXPECT_LT(run.peakKiB, 1024 * 1024) << "peak memory in KiB";
    EXPECT_LT(run.seconds, 30);
    // The last line of the script writes this picture, so its presence shows that the script
    // played to the end.
    EXPECT_TRUE(fs::exists(dir / "again.png"));
    // An empty text demands that nothing at all is printed, so a new message on these folders
    // fails the case.
    if (*c.says)
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    else
        EXPECT_EQ(run.err, "");
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DamagedDocuments,
    ::testing::Values(
        DamagedFolder{
            "ANameOfAHundredThousandLines",
            [](const fs::path& d) { write(d / "profile_name_1.txt", lines(100000, "Zoe\n")); }, ""},
        DamagedFolder{"ANameOfSevenMillionLineBreaks",
                      [](const fs::path& d) {
                          // 3 + 7,400,000 + 3 bytes, nearly all of them empty lines between two
                          // pieces of text.
                          write(d / "profile_name_1.txt",
                                "Zoe" + std::string(7400000, '\n') + "Zoe");
                      },
                      ""},
        DamagedFolder{
            "AOneLineNameOf32Megabytes",
            [](const fs::path& d) { write(d / "profile_name_1.txt", std::string(32 << 20, 'W')); },
            ""},
        DamagedFolder{"ANameOfManyLinesWithinTheLimit",
                      [](const fs::path& d) {
                          // 3000 lines of 14 bytes, 42,000 bytes in all: many wide lines, but a
                          // small file.
                          write(d / "profile_name_1.txt", lines(3000, "WWWWWWWWWWWWW\n"));
                      },
                      ""},
        DamagedFolder{"CountsAtTheEndOfTheRange",
                      [](const fs::path& d) {
                          // Each count is 2^63 - 1, the largest a 64-bit integer holds. Adding the
                          // one wrong answer to the fractions row, or the two geometry rows
                          // together, passes the range, and SQLite's sum() reports an error on
                          // such an overflow. The column "right" is quoted because RIGHT is an SQL
                          // keyword.
                          testing_support::execSql(
                              d / "data.db",
                              "CREATE TABLE stats (id INTEGER PRIMARY KEY, uid INTEGER, lesson "
                              "TEXT, date TEXT, \"right\" INTEGER, wrong INTEGER, min_played "
                              "INTEGER); INSERT INTO stats (uid, lesson, date, \"right\", wrong, "
                              "min_played) VALUES (1, 'fractions', '2024-03-01', "
                              "9223372036854775807, 1, 1), (1, 'geometry', '2024-03-01', "
                              "9223372036854775807, 0, 1), (1, 'geometry', '2024-03-02', "
                              "9223372036854775807, 0, 1)");
                      },
                      ""},
        DamagedFolder{
            "ADamagedPage",
            [](const fs::path& d) { testing_support::writeDamagedDatabase(d / "data.db"); },
            "is damaged"},
        DamagedFolder{"ADatabaseThatIsAFolder",
                      [](const fs::path& d) { fs::create_directory(d / "data.db"); },
                      "cannot open the progress database"},
        DamagedFolder{"APathTooLongForTheDatabase", [](const fs::path&) {}, "is too long"}),
    [](const ::testing::TestParamInfo<DamagedFolder>& i) { return std::string(i.param.name); });

}  // namespace
