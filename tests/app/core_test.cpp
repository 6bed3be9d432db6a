// The shell: what loading it leaves behind, the mail-subject suffix and text splitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/files.h"
#include "support/app_fixture.h"
#include "support/db_rows.h"

namespace {

using testing_support::AppTest;
using Fields = std::vector<std::string>;

// Runs load() on the fixture's documents folder and appendDeviceBuild() on the state in app::g(),
// so these tests need the app fixture. Splitting works on its arguments alone, and its cases are
// therefore a plain TEST.
class CoreTest : public AppTest {};

TEST_F(CoreTest, LoadOnAFreshFolderMakesTheFirstChildAndTheDatabase) {
    // The flag is raised and a step forward taken first, so the checks after load() show a reset
    // and not merely the starting values.
    app::core::loaded() = true;
    app::core::forward([] {});
    app::core::load();

    EXPECT_FALSE(app::core::loaded());
    EXPECT_EQ(app::core::backDepth(), 0u);
    EXPECT_EQ(eng::Files::readText(docs_ / "profile_last_user.txt"), "1");
    EXPECT_EQ(eng::Files::readText(docs_ / "profile_name_1.txt"), "Student");
    EXPECT_EQ(eng::Files::readText(docs_ / "profile_avatar_1.txt"), "1");
    EXPECT_TRUE(app::core::stats::isOpen());

    // The whole list must match, so an extra table fails too; an AUTOINCREMENT column, for one,
    // would make SQLite add sqlite_sequence.
    EXPECT_EQ(
        testing_support::queryRows(
            docs_ / "data.db", "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
        (testing_support::Rows{"stats", "stickers"}));
}

TEST_F(CoreTest, AppendDeviceBuildNamesThePlatform) {
    struct Case {
        const char* build;
        const char* suffix;
    } cases[] = {
        {"ios", " (Apple)"},   {"android", " (Google)"},
        {"mac", " (Mac)"},     {"kindle", " (Kindle)"},
        {"generic", " (Gen)"}, {"Windows 11", " - Windows 11"},
        {"IOS", " - IOS"},     {"", " - "},
    };
    for (auto& c : cases) {
        // Setting the field is enough, with no new start, because the suffix is worked out at the
        // call. Names match by exact case: "IOS" gets the plain " - IOS", and an empty build still
        // gets the dash.
        app::g().deviceBuild = c.build;
        EXPECT_EQ(app::core::appendDeviceBuild(), c.suffix) << c.build;
    }
}

TEST(Split, FieldsBetweenSeparators) {
    struct Case {
        const char* text;
        char sep;
        Fields fields;
    } cases[] = {
        {"a,b,c", ',', {"a", "b", "c"}},
        {",a,b,", ',', {"a", "b"}},        // around two fields: just the two
        {"a,,b", ',', {"a", "", "b"}},     // an empty field inside stays
        {"a,b,c,", ',', {"a", "b", "c"}},  // a trailing separator adds nothing
        {",a,b", ',', {"a", "b"}},         // the empty first field goes
        {",,a", ',', {"", "a"}},           // only the first one
        {"owl", ',', {"owl"}},
        {"", ',', {}},
        {",", ',', {}},
        {" a , b ", ',', {" a ", " b "}},  // fields are not trimmed
        {"Set PIN", ' ', {"Set", "PIN"}},
        {"Lesson Builder", ',', {"Lesson Builder"}},
    };
    // Only one empty field is dropped at the front: ",,a" has the fields "", "" and "a", loses the
    // first and keeps {"", "a"}. For "," nothing is left, since the first field is empty and the
    // trailing separator adds none.
    for (auto& c : cases)
        EXPECT_EQ(app::core::split(c.text, c.sep), c.fields) << '"' << c.text << '"';
}

}  // namespace
