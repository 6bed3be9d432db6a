// Child profiles: the current child across runs, strict reading of stored slot and avatar numbers,
// the per-child keys, the menu's font size and the cut of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "core/profile.h"
#include "engine/files.h"
#include "fileHandler.h"
#include "support/app_fixture.h"

namespace fs = std::filesystem;
namespace profile = app::core::profile;
using app::Value;

namespace {

class ProfileTest : public testing_support::AppTest {
  protected:
    void put(const std::string& key, const std::string& content) {
        std::ofstream(docs_ / (key + ".txt"), std::ios::binary) << content;
    }
    std::optional<std::string> stored(const std::string& key) {
        return eng::Files::readText(docs_ / (key + ".txt"));
    }
};

TEST_F(ProfileTest, FirstStartStoresTheFirstChild) {
    profile::load();
    EXPECT_EQ(profile::currentId(), 1);
    EXPECT_EQ(profile::currentName(), "Student");
    EXPECT_EQ(profile::currentAvatar(), 1);
    EXPECT_EQ(stored("profile_last_user"), "1");
    EXPECT_EQ(stored("profile_name_1"), "Student");
    EXPECT_EQ(stored("profile_avatar_1"), "1");
    EXPECT_EQ(profile::maxAvatar, 33);
}

TEST_F(ProfileTest, TheCurrentChildComesBackAfterARestart) {
    put("profile_last_user", "3");
    put("profile_name_3", "Maya");
    put("profile_avatar_3", "27\n");
    profile::load();
    EXPECT_EQ(profile::currentId(), 3);
    EXPECT_EQ(profile::currentName(), "Maya");
    EXPECT_EQ(profile::currentAvatar(), 27);
    EXPECT_EQ(profile::expKey(profile::currentId()), "exp_3");
    EXPECT_FALSE(stored("profile_name_1")) << "slot 1 is not touched";

    // Within a run the switch stores the slot as a number; it reads the same.
    app::fileHandler::setValue("profile_last_user", 2);
    app::fileHandler::setValue("profile_name_2", "Leo");
    profile::load();
    EXPECT_EQ(profile::currentId(), 2);
    EXPECT_EQ(profile::currentName(), "Leo");
}

TEST_F(ProfileTest, StoredSlotNumbersAreReadStrictly) {
    struct Case {
        const char* onDisk;
        int slot;
    } cases[] = {
        {"6", 6},   {"06", 6},  {"1", 1},  {"0", 1},    {"7", 1},    {"-2", 1},
        {"2.5", 1}, {"3.0", 1}, {" 3", 1}, {"3 ", 1},   {"+3", 1},   {"3e0", 1},
        {"0x3", 1}, {"3;", 1},  {"", 1},   {"true", 1}, {"../3", 1}, {"99999999999999999999", 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.onDisk + "\"");
        restart();
        put("profile_last_user", c.onDisk);
        put("profile_name_" + std::to_string(c.slot), "Kid" + std::to_string(c.slot));
        profile::load();
        EXPECT_EQ(profile::currentId(), c.slot);
        EXPECT_EQ(profile::currentName(), "Kid" + std::to_string(c.slot));
        EXPECT_EQ(stored("profile_last_user"), c.onDisk) << "reading never rewrites the file";
    }
    // No file was ever made for a key formed from a bad slot.
    const std::regex expected(R"(profile_last_user\.txt|profile_(name|avatar)_[1-6]\.txt)");
    for (auto& entry : fs::directory_iterator(docs_))
        EXPECT_TRUE(std::regex_match(entry.path().filename().string(), expected))
            << entry.path().filename();
}

TEST_F(ProfileTest, StoredAvatarNumbersAreReadStrictly) {
    struct Case {
        Value stored;
        int avatar;
    } cases[] = {
        {Value("33"), 33}, {Value("34"), 1},  {Value("0"), 1},  {Value("12.5"), 1},
        {Value("7 "), 1},  {Value("owl"), 1}, {Value(""), 1},   {Value(33), 33},
        {Value(34), 1},    {Value(4.5), 1},   {Value(true), 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.stored.text());
        app::fileHandler::setValue("profile_avatar_1", c.stored);
        profile::load();
        EXPECT_EQ(profile::currentAvatar(), c.avatar);
        EXPECT_EQ(profile::slotRecord(1).avatar, c.avatar);
    }
}

TEST_F(ProfileTest, AnUnusedSlotReadsEmptyAndStoresItsDefaults) {
    profile::ProfileSlot slot = profile::slotRecord(4);
    EXPECT_EQ(slot.name, "NA_TBD");
    EXPECT_FALSE(slot.used());
    EXPECT_EQ(slot.avatar, 1);
    for (auto& s : slot.settings) EXPECT_EQ(s, Value(true));
    EXPECT_EQ(stored("profile_name_4"), "NA_TBD");
    EXPECT_EQ(stored("profile_avatar_4"), "1");
    EXPECT_EQ(stored("profile_setting1_4"), "true");
    EXPECT_EQ(stored("profile_setting2_4"), "true");
    EXPECT_EQ(stored("profile_setting3_4"), "true");

    // After a restart the switches still read as booleans; a name "false" is shown as typed.
    put("profile_setting2_4", "false");
    put("profile_name_4", "false");
    restart();
    slot = profile::slotRecord(4);
    EXPECT_EQ(slot.settings[1], Value(false));
    EXPECT_EQ(slot.name, "false");
    EXPECT_TRUE(slot.used());
}

TEST_F(ProfileTest, PerChildKeys) {
    EXPECT_EQ(profile::nameKey(3), "profile_name_3");
    EXPECT_EQ(profile::avatarKey(3), "profile_avatar_3");
    EXPECT_EQ(profile::settingKey(2, 5), "profile_setting2_5");
    EXPECT_EQ(profile::stickerBgKey(6), "sticker_bg_6");
    EXPECT_EQ(profile::stickersKey(6), "stickers_6");
    EXPECT_EQ(profile::expKey(1), "exp_1");
    EXPECT_EQ(profile::bgExpKey(2), "bg_exp_2");
    EXPECT_EQ(profile::bgUnlockIdxKey(2), "bg_unlock_idx_2");
    EXPECT_EQ(profile::bgSelectedKey(2), "bg_selected_2");
    EXPECT_EQ(profile::optionKey("fractions", "type1", 2), "fractions_type12");
    EXPECT_EQ(profile::spellingLengthKey(4), "spelling_length4");
    // A slot read as text after a restart makes the same key as the number of this run.
    EXPECT_EQ(profile::expKey(profile::slotFrom(Value("3"))),
              profile::expKey(profile::slotFrom(Value(3))));
}

TEST_F(ProfileTest, MenuFontSizeFollowsTheNamesLength) {
    struct Case {
        const char* name;
        int size;
    } cases[] = {
        {"Student", 36},
        {"Abcdefgh", 36},
        {"Abcdefghi", 31},
        {"Abcdefghij", 31},
        {"Abcdefghijk", 29},
        {"Abcdefghijkl", 29},
        {"Abcdefghijklm", 29},
        {"Zo\xc3\xab", 36},
        {"J\xc3\xbcrgen M\xc3\xbc", 29},  // nine letters in eleven bytes
    };
    for (auto& c : cases) {
        profile::currentName() = c.name;
        EXPECT_EQ(profile::getMenuFontSize(), c.size) << c.name;
    }
}

TEST_F(ProfileTest, NamesAreCutToThirteenBytesOnACharacterBoundary) {
    struct Case {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"Abcdefghijklm", "Abcdefghijklm"},
        {"Abcdefghijklmn", "Abcdefghijklm"},
        {"", ""},
        {"Abcdefghijk\xc3\xa9", "Abcdefghijk\xc3\xa9"},         // 13 bytes, the last letter whole
        {"Abcdefghijkl\xc3\xa9", "Abcdefghijkl"},               // an e-acute would straddle the cut
        {"Abcdefghij\xe2\x82\xac!", "Abcdefghij\xe2\x82\xac"},  // a euro sign ends at byte 13
        {"Abcdefghijk\xe2\x82\xac", "Abcdefghijk"},             // a euro sign across the cut
        {"Abcdefghi\xf0\x9f\x98\x80xyz", "Abcdefghi\xf0\x9f\x98\x80"},
        {"Abcdefghijkl\xf0\x9f\x98\x80", "Abcdefghijkl"},
    };
    for (auto& c : cases) {
        std::string kept = profile::fitName(c.typed);
        EXPECT_EQ(kept, c.kept) << c.typed;
        EXPECT_LE(kept.size(), 13u);
    }
}

// A name file is outside input: whatever it holds, the name shown is cut as the profile screens
// cut a name they save (one line, at most 13 bytes on a character boundary).
TEST_F(ProfileTest, NamesReadFromFilesAreCutToOneShortLine) {
    std::string manyLines;
    for (int i = 0; i < 16000; ++i) manyLines += "Zoe\n";  // 64000 bytes: still readable
    struct Case {
        const char* what;
        std::string content;
        std::string shown;
    } cases[] = {
        {"a plain name", "Ada", "Ada"},
        {"two lines", "Ann\nBob", "Ann"},
        {"a carriage return", "Ann\r\nBob\r\n", "Ann"},
        {"a long line", std::string(60000, 'q'), "qqqqqqqqqqqqq"},
        {"a long line of two-byte letters",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"sixteen thousand lines", manyLines, "Zoe"},
        {"a break first", "\nAda", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("profile_last_user", "2");
        put("profile_name_2", c.content);
        restart();
        profile::load();
        EXPECT_EQ(profile::currentName(), c.shown);
        EXPECT_EQ(profile::slotRecord(2).name, c.shown);
        EXPECT_EQ(stored("profile_name_2"), c.content) << "the file is left as it is";
    }
}

// A name file far larger than any name is unreadable: the default stands in and the file stays.
TEST_F(ProfileTest, AHugeNameFileReadsAsUnreadable) {
    std::string huge;
    for (int i = 0; i < 100000; ++i) huge += "Zoe\n";
    put("profile_name_1", huge);
    profile::load();
    EXPECT_EQ(profile::currentName(), "Student");
    EXPECT_EQ(profile::slotRecord(1).name, "NA_TBD");
    EXPECT_EQ(stored("profile_name_1"), huge);
}

}  // namespace
