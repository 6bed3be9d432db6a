#include "core/lesson.h"

namespace app::core::lesson {

void load() {}

bool checkLessonPlan(const std::string&) { return false; }

bool hideExitButton() { return false; }

}  // namespace app::core::lesson
