// The profile screens, each a full-screen overlay that removes its own back entry when it closes:
// Manage Users (six cards, one per slot), Edit User and Add User (name, avatar, the three switches,
// Save, Cancel, and in Edit User also Reset Rewards and Delete User), and Switch Users, which
// changes the current child and brings the menu and the experience bar up to date.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/input.h"
#include "value.h"

namespace app::core::profile {

// Opens Manage Users.
void manage();
// Opens Switch Users.
void switchUsers();
// Reloads the six slot records and redraws the grid of Manage Users when it is open.
void buildProfiles();
// Opens Edit User for a used slot, Add User for an empty one.
void edit(int slot);
void add(int slot);

// A checkbox: two 60 by 60 images of which one shows, on when initial reads "true" as text. A
// touch that ends on it clicks, toggles it and calls changed with its id and new state.
std::shared_ptr<eng::Group> makeCheckbox(const std::string& id,
                                         std::function<void(const std::string&, bool)> changed,
                                         const Value& initial, eng::Parent parent);

// Names Save refuses: they mark an empty slot or are hidden by the report.
bool isInvalidName(const std::string& name);

// Timings in ms.
inline constexpr double kFieldShowDelay = 150;
inline constexpr double kStripScroll = 800;
// A touch on an avatar that travels further than this horizontally scrolls the strip.
inline constexpr float kAvatarSlop = 10;

}  // namespace app::core::profile
