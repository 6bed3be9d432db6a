// The activities' options as their rounds read them: once when the activity's scene loads (so
// that the options form finds a stored value for every row), and again at every decision, so that
// a change saved in the options form acts from the next decision on, within the same visit.
#pragma once

#include <string_view>

#include "value.h"

namespace app::activities {

// Reads every row of the activity's options form for the current child with the row's own
// default; a missing key is stored with it.
void readOptionsAtLoad(std::string_view activityKey);

// The current child's value of one option ("difficulty", "casetype", "type2"), read now.
Value option(std::string_view activityKey, std::string_view name);

// The type pick: a type from 1 to count, uniform over those whose switch "<key>_type<n>" (and the
// slot) reads true, each switch read now (a missing one reads, and is stored, as true). When none
// reads true (a damaged or hand-edited file; the options form never stores that), every type
// counts as on. Never loops.
int pickType(std::string_view activityKey, int count);

}  // namespace app::activities
