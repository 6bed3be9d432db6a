// The child's corner: the current child's own screen over the menu, with the chosen background,
// the avatar and name, and three picture buttons: the sticker book, the background chooser and
// the star list. Level-up rewards unlock the sixteen backgrounds one by one; the chooser picks
// among the unlocked ones, and the pick is the backdrop of the corner, its screens, the sticker
// book and the reward screen.
//
// Per-child switches: "May Earn Rewards" ("profile_setting1_") shows the stickers and
// backgrounds buttons, "View Stars" ("profile_setting2_") the stars button, and "May Change
// Avatar" ("profile_setting3_") the edit button that opens the avatar strip; each is on unless it
// reads "false" ("true" for the edit button).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "gx/overlay.h"

namespace app::core::kids {

// Background n is "images/bg/<name>.jpg", its chooser preview "images/bg_preview/<name>.jpg", in
// unlock order.
inline constexpr std::array<std::string_view, 16> unlockable_backgrounds{
    "wood",  "candy",  "fade_green",  "brick",  "fade_orange", "fair", "fall",   "forest",
    "grass", "jungle", "lights_blue", "ocean2", "rainbow",     "rays", "space3", "stone_trees"};
inline constexpr int backgroundCount = static_cast<int>(unlockable_backgrounds.size());

void load();

// The current child's chosen background ("bg_selected_" and the slot, default 1) and how many
// backgrounds it has unlocked ("bg_unlock_idx_", default 1), parsed strictly: anything but a
// whole number from 1 to 16 reads as 1, so no stored value ever leads past the list.
int selectedBackground();
int unlockedBackgrounds();

// "images/bg/<name>.jpg" of background n (1 to 16; anything else gives the first).
std::string backgroundPath(int n);

// Background n as the full-screen back of an overlay: drawn at the overlay size (splash size /
// 1.5), grown evenly to cover the whole visible area, centred, swallowing touches.
std::shared_ptr<eng::Image> newBackground(eng::Parent parent, int n);

// How every overlay of the child's screens opens: on the chosen background, closing with "pop".
gx::OverlayOptions overlayOptions(std::function<void()> tidy = {});

// Opens the corner over the menu and pushes its close onto the back history; sets
// redrawBackground to replace this corner's background.
void showView();

// Replaces the open corner's background with background n, behind everything else of the
// corner. Does nothing once the corner is gone.
void redrawBackground(int n);

// The corner's three screens, reached from its buttons.
void showAvatarPicker();
void showBackgroundPicker();
void showStarsView();

// The corner's layout by the screen's shape (screenWidth / screenHeight below 1.4 or not): the
// picture buttons' size, the first row's distance below the avatar's centre, the columns' offset
// from the middle and the row spacing.
struct CornerLayout {
    float buttonWidth, buttonHeight, firstRow, columnOffset, rowSpacing;
};
CornerLayout cornerLayout(float aspect);

}  // namespace app::core::kids
