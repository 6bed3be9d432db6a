/*
 * Turns the engine's design area into the screen metrics that pages are laid out by, and a build's
 * name into its links and back-key behaviour. updateMetrics() stores a snapshot in g().metrics and
 * setBuildSettings() fills settings in the same globals, so both have to run before code that
 * reads them. onKeyEvent() looks up the stored build name on each key and hands an accepted back
 * press to core::back(). Versions are compared as lists of numbers, not as text.
 */
#include "config.h"

#include <algorithm>
#include <vector>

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

// The promoted app's store pages.
constexpr ReviewLink kPromotedLinks[] = {
    {"ios", "https://tillowby.org/tales/ios"},
    {"kindle", "https://tillowby.org/tales/kindle"},
    {"android", "https://tillowby.org/tales/android"},
    {"mac", "https://tillowby.org/tales/mac"},
};

#ifndef TILLOWBY_MASTER_PIN
#define TILLOWBY_MASTER_PIN ""
#endif

// Each dot closes the number before it and the last number is added after the loop: "10.3" gives
// {10, 3}, "10." gives {10, 0}, "1.2b3" stops at the b with {1, 2}, and text that starts with
// neither a digit nor a dot gives an empty list.
std::vector<long long> versionNumbers(const std::string& text) {
    std::vector<long long> parts;
    long long current = 0;
    bool digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Further digits are dropped once the value reaches 1,000,000,000, so current never
            // passes 9,999,999,999 and a long run of digits cannot overflow.
            if (current < 1'000'000'000) current = current * 10 + (c - '0');
            digits = true;
        } else if (c == '.') {
            parts.push_back(current);
            current = 0;
            digits = false;
        } else {
            break;
        }
    }
    if (digits || !parts.empty()) parts.push_back(current);
    return parts;
}

}  // namespace

Metrics computeMetrics() {
    const eng::DesignArea& d = eng::engine().design();
    Metrics m;
    m.screenLeft = d.originX;
    m.screenTop = d.originY;
    // The origin comes off both sides, which keeps the visible area centred on width / 2.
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

std::string promotedAppLinkFor(const std::string& build) {
    for (const auto& r : kPromotedLinks)
        if (build == r.build) return r.link;
    return "";
}

void setBuildSettings(const std::string& build) {
    Globals& s = g();
    s.deviceBuild = build;
    s.disableExternalLinking = false;
    s.supportAddress = "help@tillowby.org";
    s.socialAppLink = "tillowby-community://page/tillowby";
    s.socialPageLink = "https://tillowby.org/community";
    s.promotedAppLink = promotedAppLinkFor(build);
    s.privacyLink = "https://tillowby.org/privacy";
    s.attributionsLink = "https://tillowby.org/attributions";
    s.musicCredit = {"Sunny Steps", "the Tillowby team", "tillowby.org/music"};
    s.masterPin = TILLOWBY_MASTER_PIN;
}

bool versionAtLeast(const std::string& version, const std::string& minimum) {
    std::vector<long long> a = versionNumbers(version), b = versionNumbers(minimum);
    const std::size_t n = std::max(a.size(), b.size());
    // Padding with zeros makes "10.3" equal to "10.3.0"; without it the vector comparison would
    // rank the shorter list lower.
    a.resize(n, 0);
    b.resize(n, 0);
    return a >= b;
}

bool onKeyEvent(const eng::KeyEvent& event) {
    if (!hasBackKey(g().deviceBuild)) return false;
    // If other phases of the same press counted too, one press could close two overlays.
    if (event.keyName != "back" || event.phase != "down") return false;
    return core::back();
}

void onResize() {
    eng::engine().log("resize: the letterbox follows the window; the metrics stay");
}

}  // namespace app::config
