// An answer as the activities pass it, and the one place where it becomes the event word that the
// progress database stores.
#pragma once

#include <string_view>

namespace app::activities {

enum class Answer { Right, Wrong };

// "correct" for a right answer, "wrong" for a wrong one.
constexpr std::string_view answerEvent(Answer a) {
    return a == Answer::Right ? "correct" : "wrong";
}

}  // namespace app::activities
