// The one-time import of an older version's data: core::init.
//
// First half (flag "profile_done_import"): slot 1 is named "Student" with avatar 1; the sticker
// file of the single-profile version, "stickers.txt", becomes slot 1's sticker file (without one,
// slot 1's file is made empty when it does not exist, and kept when it does); the old counters of
// each activity become one session of slot 1 dated yesterday, with 5 minutes for each session
// played, when they hold a right or a wrong answer.
// Second half (flag "sticker_done_import"): the sticker files of the six slots become their rows
// in the table "stickers", each file's stickers stacked in line order.
//
// A half runs when its flag's file does not exist or reads false, and its flag is set once its
// rows are stored: they go in one transaction, so a failure leaves none of them, and the half then
// runs again on the next start. A flag whose file exists but cannot be read never runs its half
// again, so no row is ever imported twice. The sticker half waits for the first half, so that the
// stickers of "stickers.txt" reach slot 1 in the same call.
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/core.h"
#include "core/legacy.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "fileHandler.h"

namespace app::core {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProfileFlag = "profile_done_import";
constexpr const char* kStickerFlag = "sticker_done_import";

bool isThere(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

fs::path valueFile(const std::string& key) {
    return eng::files().document(key + ".txt");
}

bool due(const std::string& flag) {
    if (!isThere(valueFile(flag))) return fileHandler::getValue(flag, false).readsFalse();
    // The file must read false itself: one that cannot be read answers "" here, never false.
    return fileHandler::getValue(flag, Value("")).readsFalse();
}

// An old file's text; none when it is missing, no plain file, or cannot be read.
std::optional<std::string> readOld(const std::string& name) {
    const fs::path path = eng::files().document(name);
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) return std::nullopt;
    auto text = eng::Files::readText(path, legacy::kMaxFileBytes);
    if (!text) eng::engine().log("import: cannot read " + path.string() + "; passed over");
    return text;
}

// Yesterday's local date, "%Y-%m-%d": today's date less one calendar day.
std::string yesterday() {
    std::time_t t = static_cast<std::time_t>(eng::engine().wallTime());
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_mday -= 1;
    tm.tm_hour = 12;  // midday, whatever the clocks do that night
    tm.tm_min = tm.tm_sec = 0;
    tm.tm_isdst = -1;
    std::mktime(&tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

struct OldSession {
    std::string lesson;
    std::int64_t minutes = 0, right = 0, wrong = 0;
};

// The sessions go first: until they are stored nothing else of this half is done, so that a
// database that cannot take them (damaged, locked) changes nothing and the half runs again on the
// next start; once they are stored the half is done whatever follows, so that they are never
// stored twice.
bool importProfileAndCounters(const std::vector<std::string>& games) {
    std::vector<OldSession> sessions;
    {
        // On a first start every counter is missing and stores its 0 here: all at once.
        fileHandler::Batch batch;
        for (const std::string& key : games) {
            const int played = legacy::count(fileHandler::getValue(key + "_played", 0));
            const int right = legacy::count(fileHandler::getValue(key + "_correct", 0));
            const int wrong = legacy::count(fileHandler::getValue(key + "_wrong", 0));
            if (right > 0 || wrong > 0)
                sessions.push_back({key, static_cast<std::int64_t>(played) * 5, right, wrong});
        }
    }
    if (!sessions.empty()) {
        const std::string date = yesterday();
        if (!stats::transaction([&] {
                for (const OldSession& s : sessions)
                    stats::init(1, s.lesson, date, s.minutes, s.right, s.wrong);
            }))
            return false;
    }

    fileHandler::Batch batch;  // the three files of slot 1, stored together
    fileHandler::setValue(profile::nameKey(1), "Student");
    fileHandler::setValue(profile::avatarKey(1), 1);
    const std::string slotOne = profile::stickersKey(1);
    if (auto old = readOld("stickers.txt")) {
        std::string text;
        for (const std::string& line : legacy::lines(*old)) text += line + "\n";
        fileHandler::setValue(slotOne, text);
    } else if (!isThere(valueFile(slotOne))) {
        fileHandler::setValue(slotOne, "");
    }
    return true;
}

bool importStickers() {
    std::vector<std::pair<int, std::vector<stats::Sticker>>> boards;
    bool any = false;
    for (int slot = 1; slot <= profile::slotCount; ++slot) {
        if (auto text = readOld(profile::stickersKey(slot) + ".txt")) {
            boards.emplace_back(slot, legacy::stickers(*text));
            any = any || !boards.back().second.empty();
        }
    }
    if (!any) return true;
    return stats::transaction([&] {
        for (auto& [slot, list] : boards) stats::writeSticker(slot, list);
    });
}

}  // namespace

void init(const std::vector<std::string>& games) {
    if (due(kProfileFlag)) {
        if (!importProfileAndCounters(games)) {
            eng::engine().log(
                "import: the old profile and counters are not stored; tried again "
                "on the next start");
            return;
        }
        fileHandler::setValue(kProfileFlag, true);
    }
    if (due(kStickerFlag)) {
        if (!importStickers()) {
            eng::engine().log(
                "import: the old stickers are not stored; tried again on the next "
                "start");
            return;
        }
        fileHandler::setValue(kStickerFlag, true);
    }
}

}  // namespace app::core
