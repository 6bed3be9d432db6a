/*
 * Turns an activity's "played" event into a lesson start and passes every other event on as a
 * stat.
 */
#include "gx/stats.h"

#include "core/stats.h"

namespace app::gx {

void statsAdd(const std::string& activityKey, const std::string& event) {
    if (event == "played")
        core::stats::startLesson(activityKey);
    else
        core::stats::addStat(activityKey, event);
}

}  // namespace app::gx
