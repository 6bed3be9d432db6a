// Two instances of the program playing at once on one documents folder: each waits for the
// other's hold on the progress database instead of dropping its writes, so every answer of both is
// recorded, and their settings files stay whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/db_rows.h"
#include "support/engine_fixture.h"
#include "support/program.h"

namespace fs = std::filesystem;
using testing_support::Rows;

namespace {

// The menu, a tile, then a tap every 1600 ms on a tile of the tray of the activity's first round,
// which is a wrong drop each time: the tile goes home and the round stays open.
std::string playScript(float tileX, float tileY, float answerX, float answerY, int answers) {
    std::string s =
        "wait 5000\ntap " + std::to_string(tileX) + " " + std::to_string(tileY) + "\nwait 1200\n";
    for (int i = 0; i < answers; ++i)
        s += "tap " + std::to_string(answerX) + " " + std::to_string(answerY) + "\nwait 1600\n";
    return s;
}

TEST(TwoInstances, PlayingAtOnceOnOneFolderRecordEveryAnswer) {
    constexpr int kAnswers = 150;
    auto dir = testing_support::freshDir("two");
    auto docs = dir / "docs";
    // The Earth's layers and Weather's report: a layer's tile, a symbol's tile.
    std::ofstream(dir / "right.txt") << playScript(997, 700, 672, 716, kAnswers);
    std::ofstream(dir / "wrong.txt") << playScript(297, 700, 719, 716, kAnswers);

    // The child earns no rewards, so that no level-up screen stops the right answers.
    fs::create_directories(docs);
    std::ofstream(docs / "profile_setting1_1.txt") << "false";
    // Both start on a folder without a database at the same moment, so both also make it at once.
    auto right = std::make_unique<testing_support::Program>(
        std::vector<std::string>{"--documents", docs.string(), "--seed", "1", "--script",
                                 (dir / "right.txt").string()},
        dir, "right");
    auto wrong = std::make_unique<testing_support::Program>(
        std::vector<std::string>{"--documents", docs.string(), "--seed", "2", "--script",
                                 (dir / "wrong.txt").string()},
        dir, "wrong");
    for (auto* p : {right.get(), wrong.get()}) {
        auto run = p->wait(240);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "") << "neither waits in vain for the other";
    }

    EXPECT_EQ(testing_support::queryRows(
                  docs / "data.db", "SELECT lesson, \"right\", wrong FROM stats ORDER BY lesson"),
              (Rows{"earth|0|150", "weather|0|150"}));
    EXPECT_EQ(testing_support::queryRows(docs / "data.db", "PRAGMA integrity_check"), (Rows{"ok"}));
    std::string leftovers;  // anything but the settings files and the database
    for (auto& e : fs::directory_iterator(docs)) {
        std::string name = e.path().filename().string();
        bool setting = name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
        if (!setting && name != "data.db") leftovers += name + " ";
    }
    EXPECT_EQ(leftovers, "");
    fs::remove_all(dir);
}

}  // namespace
