/*
 * Scans the static table by exact name, so returned pointers stay valid.
 */
#include "sprites/sprites.h"

namespace app::sprites {

const SpriteRow* findSprite(std::string_view name) {
    for (const auto& row : spriteSequenceData)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace app::sprites
