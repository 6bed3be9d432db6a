// The seven balloons of a word problem: their places, their darts' throws, and their colours.
//
// A balloon's centre lies 320 units times its column right of the screen's middle; the upper row
// 210 units above the screen's vertical middle, drawn at 85 %, the lower row 10 units below it,
// both rows 40 units lower in the tablet layout. A dart thrown at a balloon turns to its angle and
// flies, in 750 ms times its flight factor, to the balloon's centre plus s times (half the dart's
// width plus arrowX) to the right and s times (half the dart's height plus arrowY) down, s being
// the dart's size at the end of its flight. A dart that misses flies to 650 units times the
// column right of the middle, 200 units above the top edge.
//
// The colours, read from "activities/wordprobs/balloons.json":
//
//     {"balloons": [{"color": "blue", "burst": "#02CFFA"}, ...]}
//
// "color" names the picture "images/wordprobs/balloon_<color>.png"; "burst" is the colour of the
// dots and splatter of its pop.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace app::activities::wordprobs {

inline constexpr const char* kBalloonsFile = "activities/wordprobs/balloons.json";

struct BalloonPlace {
    float column;
    bool upper;
    float goalAngle;  // degrees
    float arrowX, arrowY;
    float arrowS;  // the flight factor
};

inline constexpr std::array<BalloonPlace, 7> kPlaces{{
    {-1.5f, true, -40, 40, -25, 1},
    {-0.5f, true, -15, 10, -5, 1},
    {0.5f, true, 15, -30, 0, 1},
    {1.5f, true, 40, -65, -12, 1},
    {-1, false, -35, 50, -28, 0.75f},
    {0, false, 0, -8, 0, 0.75f},
    {1, false, 35, -70, -20, 0.75f},
}};

inline constexpr float kColumnStep = 320, kUpperAbove = 210, kLowerBelow = 10, kTabletLower = 40;
inline constexpr float kUpperScale = 0.85f;
inline constexpr float kMissColumnStep = 650, kMissAboveTop = 200;

struct BalloonColour {
    std::string name;  // the picture's
    eng::Color burst;
};

struct BalloonColours {
    std::vector<BalloonColour> colours;
    std::vector<std::string> faults;
};

// "images/wordprobs/balloon_<name>.png"
std::string balloonPicture(std::string_view name);

BalloonColours parseBalloonColours(std::string_view json, std::string_view file);
// The resource folder's table; its faults are warned of.
BalloonColours loadBalloonColours();

}  // namespace app::activities::wordprobs
