// Lesson plans. For now no plan ever runs: the activities play on and keep their exit button.
#pragma once

#include <string>

namespace app::core::lesson {

void load();
// Counts one round of the running plan's entry; true when that entry is used up. No plan runs.
bool checkLessonPlan(const std::string& sceneName);
// True while a plan runs.
bool hideExitButton();

}  // namespace app::core::lesson
