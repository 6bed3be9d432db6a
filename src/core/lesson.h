// Lesson plans: a list of activities, each to be played for a number of rounds. While a plan
// runs the program leads the child from activity to activity by itself, the activities' exit
// button refuses to leave, and the plan returns to the menu "selectLevel" after its last entry.
//
// The runner does not drive rounds: every activity asks checkLessonPlan() once per round (in its
// nextGame) and hands over with nextLesson() when the answer is true. The plan lives in memory
// only; a restart drops it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::core::lesson {

// One entry of a plan.
struct LessonPlanEntry {
    std::string activity;  // the activity key, which names its scene
    int wanted = 1;        // rounds to play, 1 to 99
    int started = 0;       // rounds counted so far
};

// The activities a plan may hold, in the order the Lesson Builder shows them.
inline constexpr std::array<std::string_view, 18> supportedLessons{
    "geometry",   "electricity", "fractions", "graphs",   "homophones",  "life",
    "magnets",    "vowels",      "moon",      "patterns", "punctuation", "reading",
    "remainders", "spelling",    "synonyms",  "earth",    "weather",     "wordprobs"};

// Scene-change times in ms.
inline constexpr double kMoveFade = 200;      // from one entry's activity to the next
inline constexpr double kRemoveAfter = 1000;  // the activity left behind is removed this much later
inline constexpr double kMenuFade = 500;      // back to the menu after the last entry
inline constexpr double kFinishBannerDelay = 500;

// Empties the plan; idx stays unset until the first plan starts.
void load();

// The running plan (empty when none runs) and the 1-based index of its current entry. Whoever
// starts a plan sets both (idx to 1) and then calls start().
std::vector<LessonPlanEntry>& plan();
std::optional<int>& idx();

// The classroom-progress state (classkit.h): true while the running plan was started by a
// classroom link; the activity that link started (kept after the plan ends); the right and wrong
// answers counted meanwhile.
bool& fromClasskit();
std::optional<std::string>& ckName();
std::int64_t& ckRight();
std::int64_t& ckWrong();

// Counts one round of the entry at idx and answers true when that entry is now used up (its
// rounds started exceed its rounds wanted); idx then moves on and the caller must call
// nextLesson(). With no plan, or idx beyond the plan, answers false and counts nothing. The
// scene name is the caller's; the count always goes to the entry at idx. A classroom plan reports
// its progress after each count.
bool checkLessonPlan(const std::string& sceneName);

// Goes to the activity of the entry at idx (gravity back to (0, 4), a 200 ms cross-fade, and
// 1000 ms later the scene left behind is removed unless it is the menu or the current scene);
// after the last entry, finish() and a 500 ms cross-fade to the menu. An entry naming the scene
// that is already shown enters it afresh, except in a classroom plan: there the activity simply
// goes on, and its next round counts as the entry's first.
void nextLesson();

// The start banner, then the first entry.
void start();

// Ends the plan: idx 1, an empty plan (a classroom plan then reports its score and completion),
// and 500 ms later the finish banner.
void finish();

// True while a plan runs (the plan is not empty).
bool hideExitButton();

// The banner "images/core/<name>.png" at width by height units on the stage: it rises from just
// below the screen to the middle (400 ms after 50 ms, out-back), rests 1200 ms, fades in 400 ms
// and removes itself.
void toastImg(const std::string& name, float width, float height);

}  // namespace app::core::lesson
