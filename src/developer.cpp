/*
 * Builds a table from action names to callables; the two shooting entries need lambdas because
 * developerShoot takes a flag, while the other functions go in as they are.
 */
#include "developer.h"

#include "activities/families/shooter/developer_taps.h"
#include "core/profile_view.h"
#include "core/report_view.h"

namespace app {

eng::ReplayActions developerActions() {
    return {
        {"report", core::stats::showParentsView},
        {"manageUsers", core::profile::manage},
        {"switchUsers", core::profile::switchUsers},
        {"shootRight", [] { activities::shooter::developerShoot(true); }},
        {"shootWrong", [] { activities::shooter::developerShoot(false); }},
        {"panel", activities::shooter::developerTogglePanel},
    };
}

}  // namespace app
