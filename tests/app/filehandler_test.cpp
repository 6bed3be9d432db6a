// The key-value store: its files, its cache, its reading rules across a restart, and what a crash
// or an unreadable file leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "fileHandler.h"
#include "support/app_fixture.h"

namespace fs = std::filesystem;
using app::Value;
namespace fh = app::fileHandler;

namespace {

class FileHandlerTest : public testing_support::AppTest {
  protected:
    fs::path file(const std::string& key) { return docs_ / (key + ".txt"); }
    void put(const std::string& key, const std::string& content) {
        std::ofstream(file(key), std::ios::binary) << content;
    }
    std::string content(const std::string& key) {
        return eng::Files::readText(file(key)).value_or("<missing>");
    }
    std::vector<std::string> folder() {
        std::vector<std::string> names;
        for (auto& entry : fs::directory_iterator(docs_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileHandlerTest, MissingKeyStoresItsDefaultWhichReadsAsTextAfterARestart) {
    Value first = fh::getValue("exp_1", 10);
    ASSERT_TRUE(first.isNumber());
    EXPECT_EQ(*first.asNumber(), 10);
    EXPECT_EQ(content("exp_1"), "10");

    Value again = fh::getValue("exp_1", 99);  // the cache answers, the new default is ignored
    ASSERT_TRUE(again.isNumber());
    EXPECT_EQ(*again.asNumber(), 10);

    restart();
    EXPECT_EQ(fh::getValue("exp_1", 99), Value("10"));
    EXPECT_EQ(content("exp_1"), "10");
}

TEST_F(FileHandlerTest, SetValueKeepsItsFormInTheRunAndItsTextFormOnDisk) {
    struct Case {
        const char* key;
        Value set;
        Value sameRun;
        const char* onDisk;
        Value afterRestart;
    } cases[] = {
        {"half", Value(12.5), Value(12.5), "12.5", Value("12.5")},
        {"zero", Value(0), Value(0), "0", Value("0")},
        {"flag_on", Value(true), Value(true), "true", Value(true)},
        {"flag_off", Value(false), Value(false), "false", Value(false)},
        {"text_false", Value("false"), Value(false), "false", Value(false)},
        {"text_true", Value("true"), Value(true), "true", Value(true)},
        {"capital", Value("True"), Value("True"), "True", Value("True")},
        {"name", Value("Maya Lou"), Value("Maya Lou"), "Maya Lou", Value("Maya Lou")},
        {"empty", Value(""), Value(""), "", Value("")},
        {"lines", Value("a\nb"), Value("a\nb"), "a\nb", Value("a\nb")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        fh::setValue(c.key, c.set);
        EXPECT_EQ(fh::getValue(c.key, "dflt"), c.sameRun);
        EXPECT_EQ(content(c.key), c.onDisk);
    }
    restart();
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(fh::getValue(c.key, "dflt"), c.afterRestart);
    }
}

TEST_F(FileHandlerTest, FileContentIsReadWithoutItsTrailingLineBreaks) {
    struct Case {
        const char* key;
        const char* onDisk;
        Value read;
    } cases[] = {
        {"crlf_true", "true\r\n", Value(true)},   {"two_lf", "12.5\n\n", Value("12.5")},
        {"mixed_run", "7\r\n\r\n\n", Value("7")}, {"inner_breaks", "a\r\nb\n", Value("a\r\nb")},
        {"blank_true", " true", Value(" true")},  {"one", "1", Value("1")},
        {"only_breaks", "\n\r\n", Value("")},
    };
    for (auto& c : cases) put(c.key, c.onDisk);
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(fh::getValue(c.key, "dflt"), c.read);
        EXPECT_EQ(content(c.key), c.onDisk) << "a read never rewrites an existing file";
    }
}

TEST_F(FileHandlerTest, EmptyFileReadsAsEmptyTextAndKeepsItsDefaultOut) {
    put("pin", "");
    EXPECT_EQ(fh::getValue("pin", "1234"), Value(""));
    EXPECT_EQ(content("pin"), "");
    restart();
    EXPECT_EQ(fh::getValue("pin", "1234"), Value(""));
}

TEST_F(FileHandlerTest, ReadsAreServedFromMemoryAfterTheFirst) {
    put("mute", "false");
    EXPECT_EQ(fh::getValue("mute", true), Value(false));
    put("mute", "true");  // changed behind the store's back
    EXPECT_EQ(fh::getValue("mute", true), Value(false));
    restart();
    EXPECT_EQ(fh::getValue("mute", true), Value(true));
}

TEST_F(FileHandlerTest, UnreadableFileGivesTheDefaultAndIsNotOverwritten) {
    // Something stands under the key's file name that cannot be read as a file.
    fs::create_directory(file("profile_name_2"));
    fs::path inside = file("profile_name_2") / "keep";
    std::ofstream(inside) << "x";

    EXPECT_EQ(fh::getValue("profile_name_2", "NA_TBD"), Value("NA_TBD"));
    EXPECT_TRUE(fs::is_directory(file("profile_name_2")));
    EXPECT_TRUE(fs::exists(inside));

    // Not cached: once the obstacle is gone the file is read.
    fs::remove_all(file("profile_name_2"));
    put("profile_name_2", "Ada");
    EXPECT_EQ(fh::getValue("profile_name_2", "NA_TBD"), Value("Ada"));
}

TEST_F(FileHandlerTest, ALinkThatLeadsNowhereIsNotReplacedByTheDefault) {
    fs::create_symlink("pin.txt", file("pin"));         // a link to itself: it cannot be followed
    fs::create_symlink("gone/mute.txt", file("mute"));  // a link to nothing
    EXPECT_EQ(fh::getValue("pin", "1234"), Value("1234"));
    EXPECT_EQ(fh::getValue("mute", false), Value(false));
    for (const char* key : {"pin", "mute"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(fs::is_symlink(file(key)));
    }
}

TEST_F(FileHandlerTest, WriteLeavesNoTemporaryFileBehind) {
    fh::setValue("timesopened", 1);
    fh::setValue("timesopened", 2);
    fh::getValue("promo", false);
    EXPECT_EQ(folder(), (std::vector<std::string>{"promo.txt", "timesopened.txt"}));
    EXPECT_EQ(content("timesopened"), "2");
}

// The store writes a temporary file beside the key's file and renames it over the old one.
TEST_F(FileHandlerTest, CrashBeforeTheRenameKeepsTheOldValue) {
    fh::setValue("exp_1", 7);
    // The program died after writing the new content but before the rename.
    std::ofstream(eng::Files::temporaryPath(file("exp_1")), std::ios::binary) << "8";

    restart();
    EXPECT_EQ(fh::getValue("exp_1", 10), Value("7"));

    // The leftover does not get in the way of the next write.
    fh::setValue("exp_1", 9);
    restart();
    EXPECT_EQ(fh::getValue("exp_1", 10), Value("9"));
}

TEST_F(FileHandlerTest, FailedWriteKeepsTheOldFile) {
    fh::setValue("bg_selected_1", 3);
    // The temporary file cannot be created: a directory stands in its place.
    fs::create_directory(eng::Files::temporaryPath(file("bg_selected_1")));

    testing::internal::CaptureStderr();
    fh::setValue("bg_selected_1", 5);
    fh::setValue("bg_selected_1", 6);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fh::getValue("bg_selected_1", 1), Value(6))
        << "the run goes on with the value it set";
    EXPECT_EQ(content("bg_selected_1"), "3");
    // The user is told once, in one line naming the file and what to do.
    EXPECT_EQ(told.rfind("tillowby: cannot save the setting " + file("bg_selected_1").string(), 0),
              0u)
        << told;
    EXPECT_NE(told.find("--documents"), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    restart();
    EXPECT_EQ(fh::getValue("bg_selected_1", 1), Value("3"));
}

// Values are read up to a limit far above anything the program writes; a larger file counts as
// unreadable: the default is answered and the file is neither overwritten nor cached.
TEST_F(FileHandlerTest, AFileLargerThanTheLimitReadsAsUnreadable) {
    const std::string atLimit(fh::kMaxValueBytes, 'a');
    const std::string over = atLimit + "b";
    put("promo", atLimit);
    put("pin", over);
    EXPECT_EQ(fh::getValue("promo", "x"), Value(atLimit));
    EXPECT_EQ(fh::getValue("pin", "1234"), Value("1234"));
    EXPECT_EQ(content("pin"), over);

    put("pin", "4321");  // once it is a sane size again it is read
    EXPECT_EQ(fh::getValue("pin", "1234"), Value("4321"));
}

// Many values stored at once: the files wait for the outermost batch, the run reads the values at
// once, and a file that cannot be written is told like any other and costs the others nothing.
TEST_F(FileHandlerTest, ABatchWritesItsFilesTogetherWhenItEnds) {
    fh::setValue("geometry_played", 4);
    fs::create_directory(eng::Files::temporaryPath(file("bg_selected_1")));  // cannot be written
    testing::internal::CaptureStderr();
    {
        fh::Batch outer;
        EXPECT_EQ(fh::getValue("geometry_correct", 0), Value(0));
        fh::setValue("geometry_played", 5);
        fh::setValue("geometry_played", 6);
        fh::setValue("bg_selected_1", 2);
        {
            fh::Batch inner;
            fh::setValue("mute", true);
        }
        EXPECT_EQ(fh::getValue("geometry_played", 0), Value(6));
        EXPECT_EQ(fh::getValue("mute", false), Value(true));
        EXPECT_EQ(content("geometry_played"), "4") << "written before the batch ended";
        EXPECT_EQ(content("geometry_correct"), "<missing>");
        EXPECT_EQ(content("mute"), "<missing>") << "an inner batch writes nothing";
    }
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(content("geometry_played"), "6");
    EXPECT_EQ(content("geometry_correct"), "0");
    EXPECT_EQ(content("mute"), "true");
    EXPECT_EQ(content("bg_selected_1"), "<missing>");
    EXPECT_EQ(told.rfind("tillowby: cannot save the setting " + file("bg_selected_1").string(), 0),
              0u)
        << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

    fh::setValue("geometry_played", 7);  // once it has ended, writes go through at once again
    EXPECT_EQ(content("geometry_played"), "7");
    restart();
    EXPECT_EQ(fh::getValue("geometry_correct", 9), Value("0"));
    EXPECT_EQ(fh::getValue("mute", false), Value(true));
}

}  // namespace
