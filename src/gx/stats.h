// The activities' one entry to the progress database.
#pragma once

#include <string>

namespace app::gx {

// "played" starts a session of the activity for the current child; "correct" and "wrong" count
// an answer in it; any other event changes nothing.
void statsAdd(const std::string& activityKey, const std::string& event);

}  // namespace app::gx
