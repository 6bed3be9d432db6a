// The sprite table: every animated sprite the program makes, with its sheet's timing and the
// scales at which it is drawn. Sprite name n has the sheet "sprites/<n>/sprites.png" with its
// description beside it; the sheet holds `count` frames, played in order in `time` ms a pass.
#pragma once

#include <array>
#include <string_view>

namespace app::sprites {

struct SpriteRow {
    std::string_view name;
    int count;           // frames of the sheet, played as frames 1 to count
    double time;         // ms for one pass through all frames
    float scale;         // the scale at which a new sprite is made
    float stickerScale;  // the scale at which the sprite is shown as a sticker
};

inline constexpr std::array<SpriteRow, 45> spriteSequenceData{{
    {"vehicle1", 4, 250, 0.75f, 0.35f},   {"vehicle5", 4, 300, 0.75f, 0.35f},
    {"vehicle2", 4, 300, 0.75f, 0.34f},   {"trex", 6, 500, 0.75f, 0.55f},
    {"donkey", 4, 600, 0.75f, 0.25f},     {"elephant", 4, 600, 0.75f, 0.25f},
    {"sheep", 4, 600, 0.75f, 0.25f},      {"pogo", 4, 600, 0.75f, 0.26f},
    {"giraffe", 4, 600, 0.75f, 0.28f},    {"zebra", 4, 600, 0.75f, 0.3f},
    {"turtle", 4, 600, 0.75f, 0.3f},      {"sheep2", 4, 600, 0.75f, 0.3f},
    {"rooster", 4, 600, 0.75f, 0.3f},     {"dog", 4, 600, 0.75f, 0.3f},
    {"dino", 4, 600, 0.75f, 0.3f},        {"chicken", 4, 600, 0.75f, 0.3f},
    {"cat", 4, 600, 0.75f, 0.3f},         {"run2", 4, 600, 0.75f, 0.3f},
    {"horse", 4, 600, 0.75f, 0.32f},      {"lion", 4, 600, 0.75f, 0.55f},
    {"girl_jump", 5, 600, 0.75f, 0.3f},   {"star_gold", 7, 600, 0.75f, 0.46f},
    {"star_blue", 7, 600, 0.75f, 0.46f},  {"coin1", 10, 600, 0.75f, 1},
    {"coin2", 10, 600, 0.75f, 1},         {"pirate", 5, 700, 0.75f, 0.42f},
    {"explode", 6, 700, 0.75f, 0.38f},    {"girl_run", 6, 700, 0.75f, 0.3f},
    {"dino2", 7, 700, 0.75f, 0.42f},      {"cat2", 8, 700, 0.75f, 0.42f},
    {"bird1", 8, 700, 0.75f, 0.42f},      {"bird2", 8, 700, 0.75f, 0.42f},
    {"run", 8, 700, 0.75f, 0.3f},         {"torch", 8, 800, 0.75f, 0.35f},
    {"flip", 8, 800, 0.75f, 0.3f},        {"key_blue", 9, 800, 0.75f, 0.52f},
    {"key_gold", 9, 800, 0.75f, 0.52f},   {"duck", 9, 800, 0.75f, 0.42f},
    {"run4", 8, 900, 0.75f, 0.3f},        {"run3", 10, 1100, 0.75f, 0.3f},
    {"squir_run", 10, 1200, 0.75f, 0.3f}, {"dino3", 9, 1200, 1, 1},
    {"horse2", 10, 1200, 1, 0.6f},        {"butterfly_orange", 13, 1200, 1, 1},
    {"butterfly", 13, 1200, 1, 1},
}};

// The row of a sprite name, or null when the table has none.
const SpriteRow* findSprite(std::string_view name);

}  // namespace app::sprites
