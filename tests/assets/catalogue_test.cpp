// Asset paths that the program joins from a folder and a name at run time, which the scan of the
// sources' literal paths cannot see: the sticker catalogues, the sprite table, the backgrounds and
// the avatars. Each must be made by a manifest line, and each sprite sheet must hold the frames
// and the pass time of its row in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "assets/asset_files.h"
#include "core/kids.h"
#include "core/profile.h"
#include "engine/sprite.h"
#include "gx/sticker_catalogue.h"
#include "sprites/sprites.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

void expectMade(const std::string& path, const std::string& why) {
    EXPECT_TRUE(manifest().outputs.count(path))
        << why << " loads \"" << path << "\", which no manifest line makes";
}

}  // namespace

TEST(AssetCatalogues, EveryJoinedNameIsMadeByTheManifest) {
    for (auto name : app::gx::kImageStickers)
        expectMade("images/" + std::string(name) + ".png", "the still sticker catalogue");
    for (const auto& row : app::sprites::spriteSequenceData) {
        expectMade("sprites/" + std::string(row.name) + "/sprites.png", "the sprite table");
        expectMade("sprites/" + std::string(row.name) + "/sprites.json", "the sprite table");
    }
    for (auto name : app::core::kids::unlockable_backgrounds) {
        expectMade("images/bg/" + std::string(name) + ".jpg", "the background list");
        expectMade("images/bg_preview/" + std::string(name) + ".jpg", "the background chooser");
    }
    for (int n = 1; n <= app::core::profile::maxAvatar; ++n)
        expectMade("images/core/avatar/" + std::to_string(n) + ".png", "the avatar strip");
}

TEST(AssetCatalogues, TheCataloguesNameDistinctStickersOfTheirKind) {
    std::set<std::string> still(app::gx::kImageStickers.begin(), app::gx::kImageStickers.end());
    EXPECT_EQ(still.size(), app::gx::kImageStickers.size()) << "a still sticker listed twice";
    std::set<std::string> animated;
    for (auto name : app::gx::kAnimatedStickers) {
        EXPECT_TRUE(animated.insert(std::string(name)).second) << name << " listed twice";
        EXPECT_TRUE(app::sprites::findSprite(name)) << name << " has no row in the sprite table";
        EXPECT_EQ(std::string(name).find("butterfly"), std::string::npos)
            << "the butterflies belong to the celebrations";
    }
    std::set<std::string> rows;
    for (const auto& row : app::sprites::spriteSequenceData)
        EXPECT_TRUE(rows.insert(std::string(row.name)).second) << row.name << " has two rows";
}

TEST(AssetCatalogues, EverySpriteSheetHasTheFramesAndTimeOfItsRow) {
    const fs::path res = TILLOWBY_RESOURCES;
    for (const auto& row : app::sprites::spriteSequenceData) {
        const std::string folder = "sprites/" + std::string(row.name);
        SCOPED_TRACE(folder);
        std::string error;
        auto sheet = eng::SpriteSheet::parse(readFile(res / (folder + "/sprites.json")),
                                             folder + "/sprites.png", &error);
        ASSERT_TRUE(sheet) << error;
        EXPECT_EQ(sheet->frames.size(), static_cast<std::size_t>(row.count));
        const eng::SpriteSequence* doing = sheet->sequence("do");
        ASSERT_TRUE(doing);
        EXPECT_EQ(doing->count, row.count);
        EXPECT_DOUBLE_EQ(doing->time, row.time);
    }
}
