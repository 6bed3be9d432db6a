// The teaching slides of each activity's panel. Slide n of activity k is the picture
// "images/edu/<k>_<n>.png"; the fifteen activities with a panel have one to three slides, and
// punctuation, reading and wordprobs have no panel at all.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace app::edu {

struct SlideCount {
    std::string_view key;
    int slides;
};

inline constexpr std::array<SlideCount, 15> slideCounts{{
    {"fractions", 3},
    {"geometry", 2},
    {"weather", 2},
    {"earth", 2},
    {"electricity", 2},
    {"patterns", 1},
    {"synonyms", 1},
    {"vowels", 1},
    {"remainders", 1},
    {"spelling", 1},
    {"graphs", 1},
    {"homophones", 1},
    {"life", 1},
    {"moon", 1},
    {"magnets", 1},
}};

// The number of slides of an activity; 0 for a key without a panel.
constexpr int slideCount(std::string_view key) {
    for (const auto& s : slideCounts)
        if (s.key == key) return s.slides;
    return 0;
}

// "images/edu/<key>_<n>.png"
inline std::string slidePath(std::string_view key, int n) {
    return "images/edu/" + std::string(key) + "_" + std::to_string(n) + ".png";
}

}  // namespace app::edu
