// Two replays of tests/replays/ played through the program itself: the classroom link on the
// tablet build, whose recorded classroom calls the developer's log shows in order, and the first
// start on an older version's documents, which imports their data once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/db_rows.h"
#include "support/program.h"

namespace fs = std::filesystem;

namespace {

// A replay of tests/replays/ without its screenshots, written into dir.
fs::path withoutShots(const std::string& name, const fs::path& dir) {
    std::ifstream in(fs::path(TILLOWBY_SOURCE_DIR) / "tests" / "replays" / name);
    std::ostringstream out;
    // getline drops the line break, so each kept line gets it back. A replay that cannot be opened
    // gives no lines and so an empty script.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("shot ", 0) != 0) out << line << "\n";
    fs::path script = dir / name;
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before a program is started on it.
    std::ofstream(script) << out.str();
    return script;
}

// The lines of the log that begin with "classroom: ", without that.
std::vector<std::string> classroomCalls(const std::string& log) {
    std::vector<std::string> calls;
    std::istringstream in(log);
    // The mark may stand anywhere in a line, after whatever the log puts before it. It is 13
    // characters long, so "[x] classroom: save" gives "save". Lines without it are skipped and the
    // order of the rest is kept.
    for (std::string line; std::getline(in, line);)
        if (auto at = line.find("] classroom: "); at != std::string::npos)
            calls.push_back(line.substr(at + 13));
    return calls;
}

TEST(ReplayRuns, TheClassroomReplayReportsProgressScoreAndCompletion) {
    auto dir = testing_support::freshDir("classroom-replay");
    auto script = withoutShots("classroom.txt", dir);
    std::vector<std::string> args{"--script",    script.string(),
                                  "--documents", (dir / "docs").string(),
                                  "--seed",      "48",
                                  "--build",     "ios",
                                  "--size",      "1024x768",
                                  "--link",      "quenlark://geometry",
                                  "--verbose"};
    // The platform goes into a copy, so that the second run below can use the plain arguments and
    // differ in nothing else.
    auto platform = args;
    platform.insert(platform.end(), {"--platform", "iOS:12.4"});
    auto run = testing_support::runProgram(platform, dir, 120);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    EXPECT_EQ(run.err.find("tillowby: "), std::string::npos) << "no warning";

    auto calls = classroomCalls(run.err);
    std::vector<std::string> expected{"the classroom service is there (iOS 12.4)",
                                      "register 18 items", "create org.tillowby.geometry",
                                      "start org.tillowby.geometry"};
    // Eleven steps with two calls each, after the four opening calls, make 26 expected entries.
    for (const char* p :
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}) {
        expected.push_back(std::string("progress ") + p);
        expected.push_back("save");
    }
    // Five closing calls follow the 26, so 31 in all. This has to be an ASSERT: the lines below
    // index up to calls[n + 4] and would read past the end of a shorter list.
    ASSERT_EQ(calls.size(), expected.size() + 5) << run.err.substr(0, 4000);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(calls[i], expected[i]) << i;
    const std::size_t n = expected.size();
    // The points themselves are left open: only the start of the call and its "/100" ending with
    // the activity are checked.
    EXPECT_EQ(calls[n].rfind("score Score ", 0), 0u) << calls[n];
    EXPECT_NE(calls[n].find("/100 org.tillowby.geometry"), std::string::npos) << calls[n];
    EXPECT_EQ(calls[n + 1], "progress 1");
    EXPECT_EQ(calls[n + 2], "complete org.tillowby.geometry");
    EXPECT_EQ(calls[n + 3], "stop org.tillowby.geometry");
    EXPECT_EQ(calls[n + 4], "save");

    // The same run on the desktop's own system: the link does nothing.
    fs::remove_all(dir / "docs");
    // Only the documents were removed, so this run starts without the first one's progress but
    // still finds the script in dir.
    auto desktop = testing_support::runProgram(args, dir, 120);
    ASSERT_TRUE(desktop.finished);
    EXPECT_EQ(desktop.status, 0);
    EXPECT_EQ(classroomCalls(desktop.err), std::vector<std::string>{});
    fs::remove_all(dir);
}

TEST(ReplayRuns, AnOlderVersionsFolderIsImportedOnce) {
    auto dir = testing_support::freshDir("old-data-replay");
    const fs::path docs = dir / "docs";
    // The old data must be in place before the first start. The single quotes keep a path with
    // spaces as one argument of the shell.
    const std::string seed =
        std::string(TILLOWBY_SOURCE_DIR) + "/tools/seed-old-version '" + docs.string() + "'";
    ASSERT_EQ(std::system(seed.c_str()), 0);
    auto script = withoutShots("old-data.txt", dir);
    // RIGHT is an SQL keyword, hence the quotes around that column. Sorting by id fixes the order
    // of rows that the lists below rely on.
    const std::string sessions =
        "SELECT uid, lesson, \"right\", wrong, min_played FROM stats ORDER BY id";
    const std::string stickers = "SELECT uid, image, x, y, sprite, ord FROM stickers ORDER BY id";
    // Both starts use the same folder and must show the same rows. An import repeated at the
    // second start would add to them, giving six sessions, say, instead of three.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        auto run = testing_support::runProgram(
            {"--script", script.string(), "--documents", docs.string(), "--seed", "3"}, dir, 120);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(
            testing_support::queryRows(docs / "data.db", sessions),
            (testing_support::Rows{"1|geometry|30|6|20", "1|fractions|9|3|10", "1|moon|5|0|5"}));
        // The last column counts within each child: 1 to 4 for the first, and from 1 again for the
        // second.
        EXPECT_EQ(
            testing_support::queryRows(docs / "data.db", stickers),
            (testing_support::Rows{"1|stickers/acorn|300|260|0|1", "1|turtle|640|331|1|2",
                                   "1|stickers/harp|880|420|0|3", "1|stickers/balloon|420|520|0|4",
                                   "2|stickers/cat|500|400|0|1"}));
    }
    // A failed ASSERT leaves the test before this line, so the folder then stays on disk.
    fs::remove_all(dir);
}

}  // namespace
