// The Lesson Builder: the screen of the parents' area on which a grown-up strings activities into
// a lesson plan. Tapping a tile of the "Available Activities" strip appends it to the "Lesson"
// strip (or counts one more round when the last entry is the same activity); plus and minus change
// an entry's rounds, and minus at one round removes it. "Run Lesson" keeps the plan in
// "lastlessonplan.txt", closes the builder and the parents' area and starts the plan; "Load
// Previous" rebuilds the strip from that file.
#pragma once

#include <string>
#include <vector>

namespace app::core::lesson {

// The file of the last plan started, in the documents folder: one line per entry, the activity
// key, a comma and the count, each line ended by a line feed.
inline constexpr const char* kLastPlanFile = "lastlessonplan.txt";
inline constexpr int kMaxRounds = 99;
// A touch on an available tile that moves further than this sideways scrolls the strip.
inline constexpr float kTileSlop = 10;
inline constexpr double kStripScroll = 800;

// Opens the builder over the parents' area, with an empty strip.
void show();

// One line of the file.
struct PlanLine {
    std::string activity;
    int count = 0;
};
// The file's text for the entries in strip order.
std::string planText(const std::vector<PlanLine>& entries);
// The lines of a file's text that name an activity with a number: fields split at commas (a
// leading comma is passed over), blanks and CRs around them trimmed; the count is a decimal
// number, cut to a whole one and held to 0 to 99, so no count in a damaged file can make the
// builder replay more than 99 taps. Lines with another key or no number are left out.
std::vector<PlanLine> readPlan(const std::string& text);

}  // namespace app::core::lesson
