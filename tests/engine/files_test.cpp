// Files: whole-file reads and the atomic write that keeps the old content when a write fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::freshDir("files"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(FilesTest, AWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    auto p = dir_ / "mute.txt";
    ASSERT_TRUE(eng::Files::writeTextAtomic(p, "a long first value\n"));
    ASSERT_TRUE(eng::Files::writeTextAtomic(p, "true"));
    EXPECT_EQ(eng::Files::readText(p), "true");  // nothing of the longer old text is left
    std::string binary("a\0b\r\nc", 6);
    ASSERT_TRUE(eng::Files::writeTextAtomic(p, binary));
    EXPECT_EQ(eng::Files::readText(p), binary);
    ASSERT_TRUE(eng::Files::writeTextAtomic(p, ""));
    EXPECT_EQ(eng::Files::readText(p), "");
    EXPECT_EQ(listing(), (std::vector<std::string>{"mute.txt"}));
    EXPECT_EQ(eng::Files::readText(dir_ / "none.txt"), std::nullopt);
}

TEST_F(FilesTest, AWriteCutShortKeepsTheOldContentAndNoTemporary) {
    auto p = dir_ / "pin.txt";
    ASSERT_TRUE(eng::Files::writeTextAtomic(p, "1234"));
    // The file size limit stops the write part of the way (as a full disk would).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = eng::Files::writeTextAtomic(p, std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(ok);
    EXPECT_EQ(eng::Files::readText(p), "1234");
    EXPECT_EQ(listing(), (std::vector<std::string>{"pin.txt"}));
}

TEST_F(FilesTest, AWriteThatCannotTakeThePlaceOfTheTargetFailsCleanly) {
    // The target is a folder: the rename fails, the folder stays, the temporary goes.
    fs::create_directory(dir_ / "taken");
    EXPECT_FALSE(eng::Files::writeTextAtomic(dir_ / "taken", "value"));
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
    EXPECT_EQ(listing(), (std::vector<std::string>{"taken"}));
    // A folder that does not exist: nothing is made.
    EXPECT_FALSE(eng::Files::writeTextAtomic(dir_ / "missing" / "key.txt", "value"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    // The temporary's place is taken: the old content stays.
    auto p = dir_ / "exp_1.txt";
    ASSERT_TRUE(eng::Files::writeTextAtomic(p, "10"));
    fs::create_directory(eng::Files::temporaryPath(p));
    EXPECT_FALSE(eng::Files::writeTextAtomic(p, "11"));
    EXPECT_EQ(eng::Files::readText(p), "10");
}

TEST(FilesFolders, TheDocumentsFolderFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(eng::Files::defaultDocumentsDir(), fs::path("/srv/data/tillowby"));
    setenv("XDG_DATA_HOME", "", 1);
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    EXPECT_EQ(eng::Files::defaultDocumentsDir(), fs::path(home) / ".local" / "share" / "tillowby");
    if (saved) {
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // Resource paths are relative to the resource folder; the documents folder is made.
    auto docs = testing_support::freshDir("docs") / "deeper";
    eng::Files f("/res", docs);
    EXPECT_EQ(f.resource("sounds/click.mp3"), fs::path("/res/sounds/click.mp3"));
    EXPECT_TRUE(fs::is_directory(docs));
    fs::remove_all(docs.parent_path());
}

// Two programs on one documents folder write the same file at once: every write of each is whole
// and lands, and no temporary file of either is left.
TEST_F(FilesTest, TwoProcessesWritingOneFileAtOnceLoseNothing) {
    auto p = dir_ / "exp_1.txt";
    const std::string mine(3000, 'p'), theirs(2000, 'c');
    constexpr int kWrites = 1500;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < kWrites; ++i) failed += !eng::Files::writeTextAtomic(p, theirs);
        _exit(failed == 0 ? 0 : 1);
    }
    int failed = 0, torn = 0;
    for (int i = 0; i < kWrites; ++i) {
        failed += !eng::Files::writeTextAtomic(p, mine);
        auto now = eng::Files::readText(p);
        torn += now != mine && now != theirs;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0) << "writes of this process that did not land";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "writes of the other did not land";
    EXPECT_EQ(torn, 0) << "reads that found neither value whole";
    EXPECT_EQ(listing(), (std::vector<std::string>{"exp_1.txt"}));
}

// Several files written at once: each lands whole or keeps its old content, whatever the others
// do, and no temporary file is left.
TEST_F(FilesTest, WritesMadeTogetherEachLandOrKeepTheOldContent) {
    ASSERT_TRUE(eng::Files::writeTextAtomic(dir_ / "exp_1.txt", "10"));
    ASSERT_TRUE(eng::Files::writeTextAtomic(dir_ / "pin.txt", "1234"));
    fs::create_directory(eng::Files::temporaryPath(dir_ / "pin.txt"));  // its temporary is taken
    fs::create_directory(dir_ / "taken");
    std::vector<std::pair<fs::path, std::string>> files = {
        {dir_ / "exp_1.txt", "11"},        {dir_ / "a.txt", std::string(5000, 'a')},
        {dir_ / "missing" / "b.txt", "b"}, {dir_ / "taken", "c"},
        {dir_ / "pin.txt", "4321"},        {dir_ / "e.txt", ""},
    };
    for (int i = 0; i < 20; ++i) files.push_back({dir_ / ("n" + std::to_string(i)), "0"});
    const std::vector<bool> stored = eng::Files::writeTextsAtomic(files);
    ASSERT_EQ(stored.size(), files.size());
    const std::vector<bool> expected = {true, true, false, false, false, true};
    EXPECT_EQ(std::vector<bool>(stored.begin(), stored.begin() + 6), expected);
    EXPECT_EQ(std::count(stored.begin() + 6, stored.end(), true), 20);
    EXPECT_EQ(eng::Files::readText(dir_ / "exp_1.txt"), "11");
    EXPECT_EQ(eng::Files::readText(dir_ / "a.txt"), std::string(5000, 'a'));
    EXPECT_EQ(eng::Files::readText(dir_ / "pin.txt"), "1234");
    EXPECT_EQ(eng::Files::readText(dir_ / "e.txt"), "");
    EXPECT_EQ(eng::Files::readText(dir_ / "n19"), "0");
    EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    fs::remove(eng::Files::temporaryPath(dir_ / "pin.txt"));
    for (const std::string& name : listing())
        EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
    EXPECT_TRUE(eng::Files::writeTextsAtomic({}).empty());
}

}  // namespace
