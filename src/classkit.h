// The classroom-progress link: on the tablet build whose system offers the classroom service, the
// eighteen activities are registered with it as content items, a link "quenlark://" followed by
// an activity key starts a one-activity lesson plan of that activity, and while that plan runs the
// pupil's answers are counted and the service hears the progress after every round and the score
// and completion at the end.
//
// Everything here is active only when the gate opens at start-up: the "ios" build, a screen whose
// width / height is below 1.46 (a tablet's shape), and an iOS system of version 11.4 or later. On
// every other build, shape, system or version classKit() stays null and nothing here runs. On the
// desktop the engine's recording classroom stands in for the service (--platform iOS:12.4 makes
// the program take the system for one).
//
// How a link arrives: as the link the program is started with (--link), or later as a system
// event "applicationOpen" that carries it (the replay command "link URL" posts one). Only the
// scheme "quenlark" (in any case) is taken, and no link longer than 200 characters. A link waits
// while another one is pending, until the menu has shown once, and while an overlay is open (the
// grown-ups' screens, the child's corner): every 1000 ms the watcher looks, and 500 ms after it
// takes the link the activity is asked of the service.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson.h"
#include "engine/os.h"

namespace app::classkit {

inline constexpr std::string_view kScheme = "quenlark";
inline constexpr std::size_t kMaxLinkLength = 200;
// The identifier prefix of the content items: an identifier is this followed by the activity key.
inline constexpr std::string_view kUniqueDN = "org.tillowby.";

inline constexpr double kPollMs = 1000;      // the watcher looks for a pending link this often
inline constexpr double kOpenDelay = 500;    // from taking a link to asking for its activity
inline constexpr double kStartGuard = 2000;  // a plan is set up at most once in this time

// The content item of one activity: its title and the rounds of its one-activity plan (also the
// denominator of the progress).
struct LessonData {
    std::string_view key, title;
    int rounds = 0;
};
// ckLessonData: the eighteen activities in report order. Null for any other key.
const LessonData* lessonData(std::string_view key);

// The gate of start-up. The system's version counts only when the system is iOS (its name in any
// case); versions are compared number by number.
bool gateOpens(const std::string& deviceBuild, float screenWidth, float screenHeight,
               const std::string& platformName, const std::string& platformVersion);

// The handle of the classroom service: its settings and the content registered with it.
struct ClassKit {
    std::string uniqueDN;
    bool canMarkComplete = false;  // the system is 12.2 or later
    std::vector<eng::ClassroomItem> content;
};
// classKit: null unless the gate opened at start-up.
const ClassKit* classKit();

// classKitContent: one "exercise" item per activity, with its title, the identifier uniqueDN +
// key and the link "quenlark://" + key.
std::vector<eng::ClassroomItem> classKitContent(std::string_view uniqueDN);

// Start-up, after the screen metrics: opens the gate or leaves classKit null.
void setUp();
// Start-up, after the listeners: on the classroom build, registers the content, takes the launch
// link (empty: none) and starts the watcher. Does nothing elsewhere.
void startWatcher(const std::string& launchLink);

// Whether a link is one this program takes: the scheme "quenlark" in any case, "://", and at
// most 200 characters in all.
bool acceptLink(std::string_view link);
// The id of an accepted link: all that follows "://" (anything after the key stays part of it).
std::string linkId(std::string_view link);
// Whether a link is waiting to be taken.
bool linkPending();

// The watcher's look (it re-arms itself every 1000 ms).
void pollClassKitLink();
// Asks the service for the activity of a link's id, unless that id names the running classroom
// plan or is no activity of a plan; startClassKitLesson is its answer.
void openClassKitLink(const std::string& link);
// The service has the activity ready: starts it and, at most once in 2000 ms, the one-activity
// plan of id, replacing any plan that runs, with its counts from 0.
void startClassKitLesson(const std::string& id);

// True while a classroom plan runs on the classroom build.
bool classroomPlan();
// The runner's hooks in a classroom plan. After a round is counted: the progress (rounds started
// - 1) / rounds, then save. When the plan has ended: the score (when an answer was counted),
// progress 1, completion (12.2 and later), stop, save, and the classroom state cleared.
void reportRound(const core::lesson::LessonPlanEntry& entry);
void reportEnd();
// A plan of the Lesson Builder replaces a classroom plan: the service's activity is stopped and
// saved without a score, and the classroom state is cleared.
void leaveClassroomPlan();
// An answer of the pupil during a classroom plan ("correct" or "wrong"; anything else counts
// nothing).
void countAnswer(const std::string& result);
// The score of right and wrong answers: right / (right + wrong) x 100, to the nearest whole
// number, halves upward; none when no answer was counted.
std::optional<std::int64_t> score(std::int64_t right, std::int64_t wrong);

}  // namespace app::classkit
