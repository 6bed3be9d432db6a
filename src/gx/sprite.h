// Animated sprites of the sprite table.
#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"

namespace app::gx {

// A new sprite of the table's row `name`: its sheet "sprites/<name>/sprites.png", one sequence
// "do" of frames 1 to count, one pass in the row's time, repeating without end. It is made on the
// stage at (0, 0) (the caller moves it into its own group and places it), scaled in both
// directions by the row's scale, with the row's sticker scale in its field "stickerScale", the
// sequence selected and not yet playing. Null when the table has no such row or its sheet cannot
// be read.
std::shared_ptr<eng::Sprite> makeSprite(const std::string& name);

}  // namespace app::gx
