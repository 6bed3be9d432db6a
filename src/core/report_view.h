// The Progress Report: a full-screen overlay with the report of the current child (a dropdown
// shows any other used slot's report without switching the current child), three totals, a disc
// for each subject and one row for each of the eighteen activities; a tap on a row opens the
// activity's detail with the history of the child's sessions. Both overlays read the database
// afresh each time they open, change nothing stored and close by their exit picture or the back
// key, each removing its own back entry.
#pragma once

#include <memory>

#include "core/report.h"
#include "engine/display.h"
#include "engine/scroll_view.h"

namespace app::core::stats {

// Opens the report of the current child.
void showParentsView();

// Fills the list of the other used slots, {slot, name}, for the shown slot.
void buildNames();

// One row of the report for a lesson record, a group centred on its own origin inside the body.
// Sets the record's uid to the shown slot. opacity: the row picture's own alpha.
std::shared_ptr<eng::Group> makeLessonRow(eng::ScrollView& body, LessonRecord& record, int slot,
                                          float opacity);

// Opens the detail of one activity over the report.
void showLessonDetail(const LessonRecord& record);

// Timings in ms.
inline constexpr double kReportShowDelay = 250;  // exit picture, column heads and rows appear
inline constexpr double kDiscFill = 1200;
inline constexpr double kDiscTextDelay = 200, kDiscTextFade = 400;
// A touch on a row that moves further than this vertically scrolls the body.
inline constexpr float kRowSlop = 8;

}  // namespace app::core::stats
