#include "config.h"

#include "core/core.h"
#include "engine/engine.h"

namespace app::config {

namespace {

// Where a review request goes on each build.
struct ReviewLink {
    const char* build;
    const char* link;
};
constexpr ReviewLink kReviewLinks[] = {
    {"ios", "https://tillowby.org/review/ios"},
    {"mac", "https://tillowby.org/review/mac"},
    {"kindle", "https://tillowby.org/review/kindle"},
    {"android", "https://tillowby.org/review/android"},
};
constexpr const char* kWebSite = "https://tillowby.org/";

}  // namespace

Metrics computeMetrics() {
    const eng::DesignArea& d = eng::engine().design();
    Metrics m;
    m.screenLeft = d.originX;
    m.screenTop = d.originY;
    m.screenRight = d.width - d.originX;
    m.screenBottom = d.height - d.originY;
    m.screenMiddleX = d.width / 2;
    m.screenMiddleY = d.height / 2;
    m.screenWidth = m.screenRight - m.screenLeft;
    m.screenHeight = m.screenBottom - m.screenTop;
    return m;
}

void updateMetrics() {
    g().metrics = computeMetrics();
}

bool isExtraWide(const Metrics& m) {
    return m.screenWidth / m.screenHeight >= 2;
}

BgSizes bgSizesFor(bool extraWide) {
    if (extraWide) return BgSizes{2604, 1651, 2466, 1644};
    return BgSizes{2134, 1352, 1800, 1200};
}

bool hasBackKey(const std::string& build) {
    return build == "android" || build == "kindle" || build == "generic";
}

std::string reviewLinkFor(const std::string& build) {
    for (const auto& r : kReviewLinks)
        if (build == r.build) return r.link;
    return kWebSite;
}

void setBuildSettings(const std::string& build) {
    g().deviceBuild = build;
    g().disableExternalLinking = false;
}

bool onKeyEvent(const eng::KeyEvent& event) {
    if (!hasBackKey(g().deviceBuild)) return false;
    if (event.keyName != "back" || event.phase != "down") return false;
    return core::back();
}

void onResize() {
    eng::engine().log("resize: the letterbox follows the window; the metrics stay");
}

}  // namespace app::config
