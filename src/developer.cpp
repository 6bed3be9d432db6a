#include "developer.h"

#include "core/profile_view.h"
#include "core/report_view.h"

namespace app {

eng::ReplayActions developerActions() {
    return {
        {"report", core::stats::showParentsView},
        {"manageUsers", core::profile::manage},
        {"switchUsers", core::profile::switchUsers},
    };
}

}  // namespace app
