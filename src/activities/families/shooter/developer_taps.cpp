/*
 * Plays a finger for replays: it finds the middle of a fitting target or of the panel's control
 * and sends a touch there through the engine's input. The touch therefore meets the same handlers
 * as a player's, and a target tapped while a shot is under way does not react.
 */
#include "activities/families/shooter/developer_taps.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/families/shooter/shooter.h"
#include "app.h"
#include "edu/edu.h"
#include "engine/engine.h"

namespace app::activities::shooter {

namespace {

void touchAt(const eng::Object& o) {
    const eng::Bounds b = o.contentBounds();
    const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
    eng::input().touch(0, eng::Phase::Began, x, y, eng::now());
    // The Ended phase is the one that fires at a target; Began alone would do nothing there.
    eng::input().touch(0, eng::Phase::Ended, x, y, eng::now());
}

bool near(const eng::Bounds& b, float x, float y) {
    // The box is widened by 20 units on each side: with edges at 100 and 200, an x of 85 is near
    // and one of 80 is not.
    return x > b.xMin - 20 && x < b.xMax + 20 && y > b.yMin - 20 && y < b.yMax + 20;
}

}  // namespace

void developerShoot(bool right) {
    auto s = std::dynamic_pointer_cast<TargetShooter>(eng::scenes().current());
    if (!s) return;
    const Metrics& m = g().metrics;
    std::vector<eng::Bounds> controls;
    if (auto exit = s->exitButton()) controls.push_back(exit->contentBounds());
    if (auto p = edu::current(); p && p->tab.get())
        controls.push_back(p->tab.get()->contentBounds());
    for (int i = 1; i <= 4; ++i) {
        const auto& t = s->lane(i);
        if (!t || !t->graphic || s->takes(*t) != right) continue;
        const eng::Bounds b = t->graphic->contentBounds();
        const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        bool hidden = x < m.screenLeft + 20 || x > m.screenRight - 20 || y < m.screenTop + 20 ||
                      y > m.screenBottom - 20;
        // The exit button and the panel lie above the targets, so a touch beside or under them
        // could land on the control. Such a target is passed over and the next lane is tried.
        for (const auto& c : controls) hidden = hidden || near(c, x, y);
        if (hidden) continue;
        touchAt(*t->graphic);
        return;
    }
    eng::engine().log(std::string(right ? "shootRight" : "shootWrong") +
                      ": no such target on the screen");
}

void developerTogglePanel() {
    auto p = edu::current();
    if (!p) return;
    auto control = p->down ? p->hideLabel.get() : p->tab.get();
    if (control) touchAt(*control);
}

}  // namespace app::activities::shooter
