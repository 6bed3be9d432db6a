/*
 * Keeps each child's points in the settings store and plays the experience bar as a chain of
 * tweens: slide up, fill, slide away, each step started by the completion of the one before.
 * addExp starts the chain when a new quarter is reached, and checkLevelUp breaks into it. The two
 * meet in XpState, whose fill list and level-up count tell a running chain that the bar has been
 * emptied.
 */
#include "gx/levelup.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app.h"
#include "core/profile.h"
#include "engine/engine.h"
#include "fileHandler.h"

namespace app::gx {

namespace {

constexpr double kDefaultPoints = 10;
constexpr double kSlideMs = 750, kShowDelay = 50, kFillMs = 750, kFillDelay = 50, kHideDelay = 500;

struct XpState {
    std::vector<eng::TweenId> fills;  // fill tweens that may still run
    int levelUps = 0;                 // level-ups so far in this run
};

XpState& st() {
    return state<XpState>();
}

// Built afresh on each call, so a change of the current child takes effect at once.
std::string expKey() {
    return core::profile::expKey(core::profile::currentId());
}

// Slides the frame, the bar and its background to the places in their field `place`; arrived
// runs when the bar gets there.
void slide(const char* place, double delay, std::function<void()> arrived) {
    XpBar& xp = g().xpbar;
    for (const eng::ObjectPtr& o : {eng::ObjectPtr(xp.frame), eng::ObjectPtr(xp.bg)}) {
        if (!o) continue;
        eng::TweenProps p;
        // An object without the field gets its present y as the target and stays where it is.
        p.y = static_cast<float>(o->fields.number(place, o->y));
        p.time = kSlideMs;
        p.delay = delay;
        p.easing = eng::Easing::OutBack;
        eng::tweens().to(o, std::move(p));
    }
    // Without a bar, arrived is dropped and never runs, so the chain ends here.
    if (!xp.bar) return;
    eng::TweenProps p;
    p.y = static_cast<float>(xp.bar->fields.number(place, xp.bar->y));
    p.time = kSlideMs;
    p.delay = delay;
    p.easing = eng::Easing::OutBack;
    p.onComplete = std::move(arrived);
    eng::tweens().to(xp.bar, std::move(p));
}

void slideAway() {
    slide("hidey", kHideDelay, nullptr);
}

void fill(double fraction) {
    auto& bar = g().xpbar.bar;
    if (!bar) return;
    eng::TweenProps p;
    p.xScale = static_cast<float>(std::min(fraction, 1.0));
    p.time = kFillMs;
    p.delay = kFillDelay;
    p.easing = fraction >= 1 ? eng::Easing::OutQuad : eng::Easing::OutBack;
    p.onComplete = [] { slideAway(); };
    auto& fills = st().fills;
    // Finished fills are dropped before the new one is added, so the list doesn't grow with every
    // appearance.
    std::erase_if(fills, [](eng::TweenId id) { return !eng::tweens().active(id); });
    fills.push_back(eng::tweens().to(bar, std::move(p)));
}

}  // namespace

double storedPoints() {
    return fileHandler::getValue(expKey(), kDefaultPoints).numberOr(kDefaultPoints);
}

double quarterReached(double points) {
    const double f = points / kLevelPoints;
    // Tried from the top down, so the first match is the highest quarter.
    for (double q : {1.0, 0.75, 0.5, 0.25})
        if (f >= q) return q;
    return 0;
}

void addExp(double points) {
    const int slot = core::profile::currentId();
    if (fileHandler::getValue(core::profile::settingKey(1, slot), true).text() != "true") return;
    const double total = storedPoints() + points;
    fileHandler::setValue(expKey(), total);
    const double shown = g().xpbar.bar ? g().xpbar.bar->fields.number("amt") : 0;
    // With "amt" at 0.5, 9 points (9/13, about 0.69) still give 0.5 and show nothing; 10 points
    // (about 0.77) give 0.75 and bring the bar up.
    if (const double q = quarterReached(total); q > shown) showXpBar(q);
}

void showXpBar(double fraction) {
    auto& bar = g().xpbar.bar;
    if (!bar) return;
    bar->fields.set("amt", fraction);
    // Captured by value, to be compared with the live count when the bar arrives.
    const int levelUps = st().levelUps;
    slide("goaly", kShowDelay, [fraction, levelUps] {
        // A level-up emptied the bar while it was on its way: there is nothing to fill.
        if (st().levelUps != levelUps)
            slideAway();
        else
            fill(fraction);
    });
}

bool checkLevelUp() {
    if (!(storedPoints() > kLevelPoints - 1)) return false;
    fileHandler::setValue(expKey(), 0);
    auto& s = st();
    ++s.levelUps;
    bool stopped = false;
    for (eng::TweenId id : s.fills) {
        // A fill that has already ended has sent the bar away itself, so only a running one counts
        // as stopped.
        if (!eng::tweens().active(id)) continue;
        eng::tweens().cancel(id);
        stopped = true;
    }
    s.fills.clear();
    // The cancelled fill would have sent the bar away when it ended.
    if (stopped) slideAway();
    if (auto& bar = g().xpbar.bar) {
        bar->xScale = 0.001f;
        bar->fields.set("amt", 0.0);
    }
    return true;
}

}  // namespace app::gx
