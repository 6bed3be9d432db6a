/*
 * Keeps three colour tables as function-local statics, each built on its first use and shared from
 * then on. findColour looks a name up in whichever table the caller passes. The same name can
 * differ between tables: "yellow" is 255, 216, 24 for texts but 255, 255, 0 for particles, so the
 * choice of table matters.
 */
#include "gx/palettes.h"

namespace app::gx {

namespace {
constexpr eng::Color c(float r, float g, float b) {
    return eng::Color::rgb255(r, g, b);
}
}  // namespace

const Palette& textPalette() {
    static const Palette p = {
        {"blue", c(97, 192, 235)}, {"yellow", c(255, 216, 24)}, {"orange", c(255, 127.5f, 0)},
        {"red", c(226, 73, 73)},   {"green", c(114, 190, 125)}, {"purple", c(244, 80, 242)},
    };
    return p;
}

// Eleven names of the particle palette, with its values.
const Palette& fillPalette() {
    // The call to particlePalette() builds that table first if need be. at() throws
    // std::out_of_range for a name it lacks, so removing or renaming one of these entries there
    // breaks the first call here.
    static const Palette p = [] {
        Palette out;
        for (const char* name : {"red", "green", "blue", "purple", "yellow", "pink", "white",
                                 "orange", "black", "gray", "brown"})
            out.emplace(name, particlePalette().at(name));
        return out;
    }();
    return p;
}

const Palette& particlePalette() {
    static const Palette p = {
        {"red", c(255, 0, 0)},
        {"green", c(0, 255, 0)},
        {"blue", c(25, 50, 255)},
        {"purple", c(160, 32, 160)},
        {"yellow", c(255, 255, 0)},
        {"pink", c(255, 160, 255)},
        {"white", c(255, 255, 255)},
        {"orange", c(255, 127.5f, 0)},
        {"black", c(0, 0, 0)},
        {"gray", c(127.5f, 127.5f, 127.5f)},
        {"dark_blue", c(32, 156, 216)},
        {"dark_yellow", c(255, 221, 22)},
        {"dark_pink", c(217, 58, 122)},
        {"dark_orange", c(237, 139, 2)},
        {"slime", c(190, 205, 0)},
        {"brown", c(145, 80, 20)},
        {"candy_red", c(255, 62, 84)},
        {"candy_pink", c(233, 120, 200)},
        {"candy_green", c(128, 207, 89)},
        {"candy_blue", c(78, 187, 207)},
        {"balloon_blue", c(2, 207, 250)},
        {"balloon_green", c(126, 219, 69)},
        {"balloon_orange", c(255, 155, 41)},
        {"balloon_pink", c(255, 102, 204)},
        {"balloon_purple", c(197, 141, 232)},
        {"balloon_red", c(248, 73, 80)},
        {"balloon_yellow", c(254, 235, 69)},
        {"bubble_blue", c(0, 255, 255)},
    };
    return p;
}

// The result points into the palette itself, so it must not be used after that palette is gone. An
// unknown name gives null.
const eng::Color* findColour(const Palette& palette, const std::string& name) {
    auto it = palette.find(name);
    return it == palette.end() ? nullptr : &it->second;
}

}  // namespace app::gx
