/*
 * Counts menu shows in two stored numbers and decides when to ask for a review or show the
 * promotion. runCounters settles "timesopened" first, because without a native prompt the
 * promotion is counted only while that value is -1. A negative count is switched off: it is
 * neither raised nor able to pass a threshold.
 */
#include "menu_counters.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/credits.h"
#include "gx/handoffs.h"

namespace app::selectLevel {

namespace {

bool promotedBuild() {
    const std::string& b = g().deviceBuild;
    return b == "ios" || b == "kindle" || b == "android" || b == "mac";
}

void nativePrompt() {
    eng::os().reviewPrompt().request();
    // Restarting at 1 spaces the requests: the count must climb from 1 to 12 again, which takes 11
    // more shows.
    fileHandler::setValue("timesopened", 1);
}

}  // namespace

bool nativeReviewPromptPresent() {
    eng::Os& os = eng::os();
    std::string name = os.platformName();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return os.reviewPrompt().available() && name == "ios" &&
           config::versionAtLeast(os.platformVersion(), "10.3");
}

void runCounters(eng::Group& view, eng::Object& reviewButton, eng::Object& reviewLabel,
                 bool native) {
    if (g().disableExternalLinking) {
        if (!native) return;
        const auto t = fileHandler::getValue("timesopened", 0).number();
        if (!t || *t < 0) return;
        fileHandler::setValue("timesopened", *t + 1);
        if (*t + 1 > 11) nativePrompt();
        return;
    }

    double t = fileHandler::getValue("timesopened", 0).numberOr(0);
    if (t >= 0) {
        t += 1;
        fileHandler::setValue("timesopened", t);
    }
    if (t > 11) {
        if (native) {
            nativePrompt();
        } else {
            reviewButton.isVisible = true;
            reviewLabel.isVisible = true;
            if (!fileHandler::getValue("review_prompted_once", false).readsTrue()) {
                fileHandler::setValue("review_prompted_once", true);
                gx::askForReview(view, reviewButton, reviewLabel);
            }
        }
    }

    if (!(native || t == -1) || !promotedBuild()) return;
    double p = fileHandler::getValue("promo", 0).numberOr(0);
    if (p >= 0) {
        p += 1;
        fileHandler::setValue("promo", p);
    }
    if ((!native && p > 3) || (native && p > 15)) {
        // Stored as -1 before the overlay opens, so later shows neither count nor open it again.
        // Without a native prompt the fourth counted show gets here, as p goes from 3 to 4.
        fileHandler::setValue("promo", -1);
        gx::showPromo();
    }
}

}  // namespace app::selectLevel
