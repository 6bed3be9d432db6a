// Odd command lines: every script the replay mode cannot play ends the program at once with a
// message and status 2, never in a window, an endless read or an endless wait.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "support/program.h"

namespace fs = std::filesystem;

namespace {

struct OddScript {
    const char* name;
    std::string script;   // the value of --script; "@" stands for a file holding content
    std::string content;  // what that file holds
    int status;
    const char* says;  // part of the message on standard error ("" when none is expected)
};

void PrintTo(const OddScript& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<OddScript> {};

TEST_P(CommandLine, EndsAtOnceWithItsStatusAndMessage) {
    const OddScript& c = GetParam();
    auto dir = testing_support::freshDir("cmdline");
    std::string script = c.script;
    if (script == "@") {
        script = (dir / "script.txt").string();
        std::ofstream(script, std::ios::binary) << c.content;
    } else if (script == "@dir") {
        script = dir.string();
    }
    auto run = testing_support::runProgram(
        {"--documents", (dir / "docs").string(), "--script", script}, dir, 60);
    ASSERT_TRUE(run.finished) << "still running after 60 s";
    EXPECT_EQ(run.status, c.status) << run.err;
    if (*c.says) {
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("tillowby: "), std::string::npos) << run.err;
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CommandLine,
    ::testing::Values(OddScript{"EmptyName", "", "", 2, "--script needs a file name"},
                      OddScript{"AFolder", "@dir", "", 2, "is a folder"},
                      OddScript{"Missing", "/nonexistent/script.txt", "", 2, "cannot read"},
                      OddScript{"EndlessDevice", "/dev/zero", "", 2, "longer than"},
                      OddScript{"AnEndlessWait", "@", "wait 1e300\n", 2, "line 1"},
                      OddScript{"AHexadecimalWait", "@", "wait 0x10\n", 2, "not a plain number"},
                      OddScript{"AByteOrderMark", "@", "\xEF\xBB\xBFwait 10\n", 0, ""}),
    [](const ::testing::TestParamInfo<OddScript>& i) { return std::string(i.param.name); });

}  // namespace
