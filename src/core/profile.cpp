/*
 * Holds the current child in memory and turns stored values into slot numbers, avatar numbers and
 * names within their limits. load fills the shared state, which other code then reads and changes
 * through the references of currentId, currentName and currentAvatar; changing them stores
 * nothing. The key functions only build text and do not check the slot they are given.
 */
#include "core/profile.h"

#include <algorithm>
#include <cmath>

#include "app.h"
#include "fileHandler.h"

namespace app::core::profile {

namespace {

struct ProfileState {
    int currentId = 1;
    std::string currentName = "Student";
    int currentAvatar = 1;
};

ProfileState& st() {
    return state<ProfileState>();
}

}  // namespace

void load() {
    auto& s = st();
    // The slot comes first, as the keys of the name and the avatar are built from it.
    s.currentId = slotFrom(fileHandler::getValue("profile_last_user", 1));
    s.currentName = nameFrom(fileHandler::getValue(nameKey(s.currentId), "Student"));
    s.currentAvatar = avatarFrom(fileHandler::getValue(avatarKey(s.currentId), 1));
}

int& currentId() {
    return st().currentId;
}
std::string& currentName() {
    return st().currentName;
}
int& currentAvatar() {
    return st().currentAvatar;
}

int getMenuFontSize() {
    std::size_t bytes = st().currentName.size();
    if (bytes >= 11) return 29;
    if (bytes >= 9) return 31;
    return 36;
}

int wholeNumberIn(const Value& v, int lo, int hi, int fallback) {
    double n;
    if (const double* d = v.asNumber()) {
        n = *d;
    } else if (const std::string* s = v.asText()) {
        // Nine digits at most, so the number always fits an int; a sign, a space or a point makes
        // the text fall back.
        if (s->empty() || s->size() > 9) return fallback;
        for (char c : *s)
            if (c < '0' || c > '9') return fallback;
        n = std::stod(*s);
    } else {
        return fallback;
    }
    // Written as a negated range so that NaN, which fails these comparisons, falls back too. For 1
    // to 33, 34 and 2.5 fall back and "07" gives 7.
    if (!(n >= lo && n <= hi) || n != std::floor(n)) return fallback;
    return static_cast<int>(n);
}

int slotFrom(const Value& v) {
    return wholeNumberIn(v, 1, slotCount, 1);
}
int avatarFrom(const Value& v) {
    return wholeNumberIn(v, 1, maxAvatar, 1);
}

std::string fitName(const std::string& name) {
    if (name.size() <= static_cast<std::size_t>(maxNameBytes)) return name;
    // Twelve ASCII letters and one two-byte letter take 14 bytes. The byte at index 13 is the
    // second half of that letter, so the cut moves to 12 and the letter is dropped whole.
    std::size_t cut = maxNameBytes;
    // Step back over continuation bytes (10xxxxxx) to the first byte of the character that the
    // cut would split, and cut before it.
    auto continuation = [&](std::size_t i) {
        return (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
    };
    while (cut > 0 && continuation(cut)) --cut;
    return name.substr(0, cut);
}

std::string nameFrom(const Value& stored) {
    std::string text = stored.text();
    // Without a line break find_first_of gives npos, the largest size, and min keeps the whole
    // text.
    text.resize(std::min(text.size(), text.find_first_of("\r\n")));
    return fitName(text);
}

std::string key(const std::string& prefix, int slot) {
    return prefix + std::to_string(slot);
}
std::string nameKey(int slot) {
    return key("profile_name_", slot);
}
std::string avatarKey(int slot) {
    return key("profile_avatar_", slot);
}
std::string settingKey(int n, int slot) {
    return key("profile_setting" + std::to_string(n) + "_", slot);
}
std::string stickerBgKey(int slot) {
    return key("sticker_bg_", slot);
}
std::string stickersKey(int slot) {
    return key("stickers_", slot);
}
std::string expKey(int slot) {
    return key("exp_", slot);
}
std::string bgExpKey(int slot) {
    return key("bg_exp_", slot);
}
std::string bgUnlockIdxKey(int slot) {
    return key("bg_unlock_idx_", slot);
}
std::string bgSelectedKey(int slot) {
    return key("bg_selected_", slot);
}
std::string optionKey(const std::string& activityKey, const std::string& option, int slot) {
    return activityKey + "_" + option + std::to_string(slot);
}
std::string spellingLengthKey(int slot) {
    return key("spelling_length", slot);
}

ProfileSlot slotRecord(int slot) {
    ProfileSlot r;
    r.name = nameFrom(fileHandler::getValue(nameKey(slot), emptySlotName));
    r.avatar = avatarFrom(fileHandler::getValue(avatarKey(slot), 1));
    for (int n = 1; n <= 3; ++n)
        r.settings[n - 1] = fileHandler::getValue(settingKey(n, slot), true);
    return r;
}

}  // namespace app::core::profile
