// What Graphs & Grids reads from "activities/graphs/content.json":
//
//     {"players": ["Maya", "Omar", "Lily", "Kenji"],
//      "shapeColors": ["#E24949", ...],  the five tints of the grid's shapes
//      "barColors": ["#61C0EB", ...]}    the four bars' colours, one per position
//
// Each list must have its length exactly; a list that is missing or wrong is named in the faults
// ("<file>: <what is wrong>") and left empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace app::activities::graphs {

inline constexpr const char* kContentFile = "activities/graphs/content.json";
inline constexpr std::size_t kPlayers = 4, kShapeColours = 5, kBarColours = 4;
// A player's name is shown on a button and in a chart's row: a short first name.
inline constexpr std::size_t kMostNameBytes = 16;

struct GraphsContent {
    std::vector<std::string> players;
    std::vector<eng::Color> shapeColours, barColours;
    std::vector<std::string> faults;
};

GraphsContent parseContent(std::string_view json, std::string_view file);
// The resource folder's file; its faults are warned of.
GraphsContent loadContent();

}  // namespace app::activities::graphs
