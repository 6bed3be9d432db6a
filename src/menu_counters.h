// The review and promotion counters of the menu: every show counts in "timesopened" towards a
// review request and, once the review page has been opened (or where the platform has its own
// review prompt), in "promo" towards the one-time promotion overlay.
//
// | external links | own prompt | review request                          | promotion            |
// | allowed        | present    | the prompt past 11 shows, count to 1    | once, past 15 shows  |
// | allowed        | absent     | the review button past 11, hint once    | once, 3 shows after  |
// |                |            |                                         | the review page      |
// | disabled       | present    | the prompt past 11 shows, count to 1    | never                |
// | disabled       | absent     | never (the keys are not even read)      | never                |
//
// The promotion is shown only on the "ios", "kindle", "android" and "mac" builds. A stored count
// that is not a number counts as 0 where links are allowed and stays as it is where they are not.
#pragma once

#include "engine/display.h"

namespace app::selectLevel {

// Whether the platform's own review prompt is there: the engine offers one and the system says
// it is "ios" at version 10.3 or later (versions compared number by number).
bool nativeReviewPromptPresent();

// The last step of every menu show.
void runCounters(eng::Group& view, eng::Object& reviewButton, eng::Object& reviewLabel,
                 bool nativeReviewPrompt);

}  // namespace app::selectLevel
