// The sticker board and the sticker book.
//
// A child's stickers lie on its board, the chosen background, where the child dropped them. The
// sticker book (showStickers) shows the board and lets the child drag them about; closing it
// saves positions and stacking order. The reward screen shows the same board, without dragging,
// behind its tray of new stickers.
//
// Names come from the database, which an old data import fills from outside files: a still
// sticker is drawn only when its name is a plain relative path (segments of letters, digits, "_"
// and "-" between single "/") whose picture exists, an animated one only when its name is a row
// of the sprite table. Anything else is left off the board and its row stays as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/stats.h"
#include "engine/display.h"

namespace app::gx {

// A sticker's display object on a board, with what storing it needs.
struct PlacedSticker {
    std::shared_ptr<eng::Object> object;  // an image, or a sprite playing its sequence "do"
    std::string imgname;                  // the stored name: a still sticker's picture path under
                                          // "images/" without ".png", an animated one's sprite
    bool isSprite = false;
    std::optional<std::int64_t> id;  // the row in the stickers table; none for a new sticker
    int order = 0;                   // stacking order
    std::optional<eng::Point> grab;  // the running drag's offset: touch minus sticker
    bool picked = false;             // being dragged
};
using Board = std::vector<std::shared_ptr<PlacedSticker>>;

// The board list: the stickers of the board being shown, in the order they were placed on it.
// Empty whenever no board is shown; each screen that builds a board empties it when it closes.
Board& boardList();

// A stored name that may become a resource path: a relative path of plain segments.
bool isPlainStickerName(const std::string& name);

// The display object of a sticker, on the stage (the caller moves it into its group): for an
// animated sticker the sprite at its sticker scale, playing; for a still one the picture at 140
// by 140, wobbling when its name contains "germ", else slowly turning when it contains
// "/asteroid". Null when the name cannot be drawn (see above).
std::shared_ptr<eng::Object> makeSticker(const std::string& name, bool animated);

// The current child's stored stickers, in ascending stacking order.
std::vector<core::stats::StickerRecord> loadStickers();

// Puts the current child's stickers into group, each above the ones before it, and onto the
// board list; with draggable the child can move them (the sticker book).
void buildStickerBoard(eng::Group& group, bool draggable);

// Writes the board list back: sorted by stacking order, each sticker's rounded position (pulled
// back to 30 units inside an edge of the screen when it lies more than 30 beyond it) and its
// place in that order. Stickers not grabbed keep their order; grabbed ones go above them in the
// order of their last grab.
void saveStickerBoard();

// Opens the current child's sticker book above everything and pushes its close onto the back
// history. The close (its exit picture or the back key) saves the board, removes the book and
// empties the board list; the program's exit saves it too while the book is open. A child
// without stickers hears and sees the hint to play games instead.
void showStickers();

}  // namespace app::gx
