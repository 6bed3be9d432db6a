// The menu, scene "selectLevel": a sky with rocking rays and breathing clouds, the logo, the
// parents button, the current child's avatar and name, a review button (hidden until the review
// counter shows it) and a horizontally scrolling strip of the eighteen activity tiles in three
// rows, each with the child's star rating along its lower edge and the owl on the first tile.
// Releasing a tile opens its activity. The scene is created once per run and never removed;
// every show removes all eighteen activity scenes, redraws the stars of the tile just left and
// sets the music's level.
#pragma once

#include <array>
#include <string_view>

namespace app::selectLevel {

// The activity keys in the order of the one-time import; every show removes these scenes.
inline constexpr std::array<std::string_view, 18> games{
    "geometry", "electricity", "fractions", "graphs",      "homophones", "life",
    "magnets",  "vowels",      "patterns",  "punctuation", "reading",    "remainders",
    "moon",     "spelling",    "synonyms",  "earth",       "weather",    "wordprobs"};

// The menu's three rows, each with the word of its label image "images/ui/label_<word>.png".
struct TileRow {
    std::string_view label;
    std::array<std::string_view, 6> tiles;
};
inline constexpr std::array<TileRow, 3> tileOrder{{
    {"math", {"fractions", "remainders", "geometry", "wordprobs", "patterns", "graphs"}},
    {"language", {"vowels", "synonyms", "spelling", "punctuation", "homophones", "reading"}},
    {"science", {"earth", "life", "weather", "electricity", "magnets", "moon"}},
}};

// The tile grid: tile (column c, row r) is centred at (SX (c + 0.85) + OX, SY (r + 0.5) + OY)
// from the top-left corner of the strip's content, at 460 / D by 280 / D units.
struct GridVariant {
    float SX, SY, OX, OY, D;
    friend bool operator==(const GridVariant&, const GridVariant&) = default;
};
inline constexpr GridVariant kGridSquarer{340, 225, -30, 230, 1.45f};  // aspect below 1.4
inline constexpr GridVariant kGridTablet{350, 210, -40, 206, 1.38f};   // 1.4 to below 1.46
inline constexpr GridVariant kGridExtraWide{350, 185, 0, 200, 1.65f};  // extraWideScreen
inline constexpr GridVariant kGridOther{350, 200, 0, 200, 1.55f};

// Aspect ratios this close to a limit count as the limit itself: the design area's short side is
// rounded down to whole units, which lifts a 7:5 window's ratio to 1200 / 857 = 1.40023.
inline constexpr float kAspectTolerance = 0.0005f;

// The variant for an aspect ratio (screenWidth / screenHeight); the limits 1.4 and 1.46 are
// compared within kAspectTolerance, so a ratio counting as 1.4 takes the second variant.
GridVariant gridVariant(float aspect, bool extraWideScreen);
// The squarer-screen flag: an aspect ratio of 1.4 or less, within kAspectTolerance.
bool isSquarerScreen(float aspect);

// Timings in ms.
inline constexpr double kOpenDelay = 500;  // from a tile's release to the change of scene
inline constexpr double kOpenFade = 500;
inline constexpr double kStripDelay = 500, kStripSlide = 1000;
inline constexpr double kLogoMove = 500;
// A touch that moves further than this from where it began, in x or in y, scrolls the strip.
inline constexpr float kTileSlop = 9;

// The music's volume on the menu, while an activity is shown, and when muted.
inline constexpr float kMenuVolume = 0.65f, kAwayVolume = 0.35f;

// Registers the scene "selectLevel". Its module loads when it is first gone to.
void registerScene();
// Starts decoding the pictures the menu shows first, so that the change to it does not wait.
void preloadPictures();

// True from the menu's show "did" to its hide "did".
bool isShown();

}  // namespace app::selectLevel
