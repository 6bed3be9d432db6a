// The progress database "data.db" in the documents folder: one row in "stats" for each session a
// child starts in an activity (its right and wrong answers and its minutes), one row in "stickers"
// for each sticker on a child's board, and the star ratings worked out from the sessions.
//
// Every statement takes its values as bound parameters, and every error of SQLite is checked and
// logged. When the database cannot be opened, is not a database or is damaged, the program runs on
// without it (the file is left as it is): every operation does nothing, every query answers as
// for a child without rows. A write waits up to two seconds for another program's lock (another
// instance on the same folder). What the user must know (the database cannot be opened, is
// damaged, stays locked, or cannot be written) is told once on standard error.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "value.h"

namespace app::core::stats {

// The eighteen activities in report order, and their titles.
inline constexpr std::array<std::string_view, 18> reportLessons{
    "geometry",   "electricity", "fractions", "graphs",   "homophones",  "life",
    "magnets",    "vowels",      "moon",      "patterns", "punctuation", "reading",
    "remainders", "spelling",    "synonyms",  "earth",    "weather",     "wordprobs"};
inline constexpr std::array<std::string_view, 18> reportLessonTitles{
    "Angles & Geometry", "Electricity", "Fractions",      "Graphs & Grids", "Homophones",
    "Life Science",      "Magnetism",   "Missing Vowels", "Moon Phases",    "Patterns",
    "Punctuation",       "Reading",     "Remainders",     "Spelling",       "Synonyms & Ants.",
    "The Earth",         "Weather",     "Word Problems"};

// One activity of a child's star table.
struct StarEntry {
    std::int64_t right = 0;  // all right answers (held at the largest count, never overflowing)
    std::int64_t wrong = 0;  // all wrong answers
    double stars = 0;        // 0 to 5 in steps of 0.5
    std::string name;        // the activity's title
};
// Every one of the eighteen activity keys, also those never played.
using StarTable = std::map<std::string, StarEntry, std::less<>>;

// A sticker as the sticker store reads it. x and y may be numbers or numeric text (the old
// sticker files give text); the store rounds them to whole numbers and writes them back here.
// sprite is the animated flag as it came: 1, "1", true or "true" mean animated, anything else
// (or nothing) still; the store writes it back as 1 or 0.
struct Sticker {
    std::optional<std::string> name;  // the "image" column: a still sticker's image path under
                                      // "images/" without ".png", or an animated sticker's sprite
    std::optional<Value> x, y;
    std::optional<Value> sprite;
    std::optional<std::int64_t> id;  // the row, for updateSticker
};

// One stored sticker, in the stacking order of the board.
struct StickerRecord {
    std::string image;
    std::string x;  // the text of a whole number
    int y = 0;
    int sprite = 0;
    std::int64_t id = 0;
};

// Opens "data.db" (closing an earlier connection), creates both tables when missing, and closes
// the connection on the application-exit event.
void load();
void closeDatabase();
bool isOpen();

// A write that must reach the database before it closes at the program's exit (a screen that
// holds unsaved changes registers one while it is open). Exit writes run in the order added.
using ExitWriteId = std::uint64_t;
ExitWriteId addExitWrite(std::function<void()> write);
void removeExitWrite(ExitWriteId id);

// A new session of the current child in an activity, dated today, with 1 minute. Every 60 s
// while the scene named by the activity stays current, the session's row gains a minute; the
// first tick that finds another scene current ends the counting. A new session ends the last one.
void startLesson(const std::string& activityKey);
// "correct" or "wrong" of the current child in an activity: counted in the row of the session
// this child started in this activity (even past local midnight), else in the newest row of
// today. Any other result changes nothing, and nothing is ever inserted here.
void addStat(const std::string& activityKey, const std::string& result);
// An imported session row (note: minutes come before right and wrong).
void init(int slot, const std::string& activityKey, const std::string& date, std::int64_t minutes,
          std::int64_t right, std::int64_t wrong);

// Runs the writes of body as one transaction: either all of them reach the database or none does.
// A write that fails inside it ends it at once (what came before is undone, the writes after it
// do nothing). False when the database is not there or any write, or the commit, failed.
bool transaction(const std::function<void()>& body);
// Deletes every session row of the slot (its stickers stay).
void deleteUser(int slot);

// One session row as the report reads it; its texts are valid during the call only.
struct SessionRow {
    std::string_view lesson, date;
    std::int64_t right = 0, wrong = 0, minPlayed = 0;
};
// Calls fn with every session row of the slot, or of the slot in one activity, in the order the
// sessions were stored (oldest first).
void forEachSession(int slot, const std::function<void(const SessionRow&)>& fn);
void forEachSession(int slot, const std::string& lesson,
                    const std::function<void(const SessionRow&)>& fn);

// a + b for counts read from the database (outside input), held at the ends of the 64-bit range
// instead of overflowing.
std::int64_t addCounts(std::int64_t a, std::int64_t b);

// The current child's stars, answers and titles for all eighteen activities.
StarTable getStars();
// The current child's stars in one activity.
double getStarsSpecificLesson(const std::string& activityKey);

// The imported stickers of a slot: each entry with a name, x and y becomes a row whose stacking
// order is its position in the list (from 1; a skipped entry's number is not reused).
void writeSticker(int slot, std::vector<Sticker>& list);
// A sticker just dropped on the board, at stacking order ord. Its x and y are rounded in place.
void newSticker(int slot, Sticker& sticker, int ord);
// The board's stickers in stacking order: each row (matched by id and slot) takes the rounded
// position and its place in the list as stacking order. Image and sprite never change.
void updateSticker(int slot, std::vector<Sticker>& list);
// Deletes every sticker row of the slot.
void clearStickers(int slot);
// The slot's stickers in ascending stacking order; rows with an empty value are left out.
std::vector<StickerRecord> getStickers(int slot);

}  // namespace app::core::stats
