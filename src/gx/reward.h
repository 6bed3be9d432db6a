// The level-up reward: what an activity shows instead of its next round when checkLevelUp has
// reported a complete level.
//
// Mostly a sticker: the child's board on its chosen background with a tray of five new stickers
// (one animated, four still and different) rising from the bottom edge; the first one the child
// grabs is dragged wherever the child likes and stored there. On the second reward and every
// sixth after it, until all sixteen backgrounds are unlocked, the next background instead. The
// screen lies on the stage above the activity and the experience bar and pushes nothing onto
// the back history, so the back key does nothing while it shows.
//
// Per-child keys: "bg_exp_" (rewards since the last background unlock, default 4),
// "bg_unlock_idx_" (backgrounds unlocked, default 1) and "bg_selected_" (the backdrop, default
// 1). A "bg_exp_" that is not a number reads as 4; the other two are read strictly (1 to 16,
// else 1).
#pragma once

namespace app::gx {

inline constexpr double kBackgroundRewardMs = 3500;  // the background reward's length
inline constexpr double kStickerRewardEndMs = 2200;  // from the drop to the end of the screen

// Shows the reward and returns at once. The screen runs by itself: it waits for the child
// without a time limit, and when it has removed itself it empties the board list and calls the
// global nextGame, which then finds no level-up and goes on to the next round.
void pickSticker();

}  // namespace app::gx
