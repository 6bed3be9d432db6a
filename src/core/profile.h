// Child profiles: six numbered slots, the current child, the stored keys of a profile and the rule
// by which every per-child key is formed.
//
// Slot and avatar numbers read from files are parsed strictly (a whole number in range, else 1),
// so a damaged file can never put anything else into a key, a path or a query.
#pragma once

#include <array>
#include <string>

#include "value.h"

namespace app::core::profile {

inline constexpr int maxAvatar = 33;  // avatar n is "images/core/avatar/<n>.png"
inline constexpr int slotCount = 6;
inline constexpr int maxNameBytes = 13;
inline constexpr const char* emptySlotName = "NA_TBD";

// Reads the current child: "profile_last_user" (default 1), then its "profile_name_" (default
// "Student") and "profile_avatar_" (default 1). On a first start these reads store "1",
// "Student" and "1".
void load();

// The current child's slot (1 to 6), name and avatar (1 to 33). The profile screens write all
// three; the child's corner writes the avatar.
int& currentId();
std::string& currentName();
int& currentAvatar();

// The font size of the current name under the menu's avatar button: 36; 31 for a name of 9 or 10
// bytes; 29 for 11 bytes or more.
int getMenuFontSize();

// Strict readers of stored numbers: a whole number in lo..hi (a number, or a text of decimal
// digits only), else fallback.
int wholeNumberIn(const Value& v, int lo, int hi, int fallback);
int slotFrom(const Value& v);    // 1 to 6, else 1
int avatarFrom(const Value& v);  // 1 to 33, else 1

// A name cut to at most 13 bytes, never inside a character of several bytes (UTF-8).
std::string fitName(const std::string& name);
// A name as read from its file, cut as a saved name is: its first line, then fitName.
std::string nameFrom(const Value& stored);

// Per-child keys: a prefix ending in "_" followed by the slot.
std::string key(const std::string& prefix, int slot);
std::string nameKey(int slot);            // "profile_name_"
std::string avatarKey(int slot);          // "profile_avatar_"
std::string settingKey(int n, int slot);  // "profile_setting1_" to "profile_setting3_"
std::string stickerBgKey(int slot);       // "sticker_bg_"
std::string stickersKey(int slot);        // "stickers_"
std::string expKey(int slot);             // "exp_"
std::string bgExpKey(int slot);           // "bg_exp_"
std::string bgUnlockIdxKey(int slot);     // "bg_unlock_idx_"
std::string bgSelectedKey(int slot);      // "bg_selected_"
// Activity option keys append the slot with no separator: "fractions_type1" followed by 2.
std::string optionKey(const std::string& activityKey, const std::string& option, int slot);
std::string spellingLengthKey(int slot);  // "spelling_length" followed by the slot

// One slot as the profile screens show it.
struct ProfileSlot {
    std::string name;               // "profile_name_", default "NA_TBD"
    int avatar = 1;                 // "profile_avatar_", default 1
    std::array<Value, 3> settings;  // "profile_setting1_" to "3_", default true each
    bool used() const { return name != emptySlotName; }
};
ProfileSlot slotRecord(int slot);

}  // namespace app::core::profile
