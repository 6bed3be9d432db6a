// Per-run state of the program's modules, and the globals that start-up creates.
//
// Every module keeps its state in one struct reached with app::state<T>(), made on first use and
// dropped by app::resetState(). A run (or a test) therefore starts from fresh state simply by
// resetting: no module keeps anything in statics of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace app {

class Context {
  public:
    template <class T>
    T& get() {
        auto key = std::type_index(typeid(T));
        auto it = slots_.find(key);
        if (it == slots_.end()) {
            auto p = std::make_shared<T>();
            order_.push_back(p);
            it = slots_.emplace(key, p).first;
        }
        return *static_cast<T*>(it->second.get());
    }
    // Drops every module's state, newest first.
    void clear() {
        slots_.clear();
        while (!order_.empty()) order_.pop_back();
    }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
    std::vector<std::shared_ptr<void>> order_;
};

Context& context();
template <class T>
T& state() {
    return context().get<T>();
}
// Fresh state for every module (a new run, or the next test).
void resetState();

// Screen metrics in design units.
struct Metrics {
    float screenLeft = 0, screenTop = 0, screenRight = 1200, screenBottom = 800;
    float screenMiddleX = 600, screenMiddleY = 400, screenWidth = 1200, screenHeight = 800;
};

// Sizes from which full-screen pictures are drawn.
struct BgSizes {
    float splash_w = 2134, splash_h = 1352, w = 1800, h = 1200;
};

// The experience bar: three objects on the stage, above every scene. Each carries the fields
// "hidey" and "goaly" (its hidden and shown y); the bar carries "amt", the fraction shown (0, 0.25,
// 0.5, 0.75 or 1), and is anchored at its left edge so that its horizontal scale fills it.
struct XpBar {
    std::shared_ptr<eng::Image> frame;  // "images/ui/xpbar.png", drawn above bg and bar
    std::shared_ptr<eng::Rect> bg;      // light blue, behind the bar
    std::shared_ptr<eng::Rect> bar;     // yellow fill
};

// The globals that start-up creates and every module may read.
struct Globals {
    Metrics metrics;
    bool extraWideScreen = false;
    BgSizes bg_sizes;

    // Build settings.
    std::string deviceBuild = "generic";
    bool disableExternalLinking = false;
    std::string reviewLink;
    // Where the hand-offs go, the same on every build but the promoted app's page ("" where the
    // build has none).
    std::string supportAddress, socialAppLink, socialPageLink;
    std::string promotedAppLink, privacyLink, attributionsLink;
    // The background music's credit: the track's title, its composer and the composer's address.
    struct MusicCredit {
        std::string title, composer, address;
    } musicCredit;
    // A second code that the PIN prompt accepts besides the stored PIN; "" accepts none.
    std::string masterPin;

    bool onSelectLevel = false;
    bool needStarUpdate = false;

    // Audio.
    eng::SoundPtr music;
    std::map<std::string, eng::SoundPtr> sounds;
    std::optional<int> voiceChannel;
    std::vector<std::shared_ptr<eng::Image>> imgCache;

    // Built by the splash module when it loads; lives for the whole run.
    XpBar xpbar;

    // Hooks that their owners set.
    std::function<void()> nextGame = [] {};
    std::function<void()> checkStarsAndUpdate = [] {};
    std::function<void()> updateSelectLevelAvatarAndName = [] {};
    std::function<void()> resizeXP = [] {};
    // The menu's touch listeners of hold buttons (the action runs after a 2600 ms hold) and of
    // press buttons (the action runs on a release on the button); the promotion overlay's button
    // takes one of them too. Until the menu loads they swallow the touch and do nothing.
    std::function<bool(eng::TouchEvent&)> threeSecTouch = [](eng::TouchEvent&) { return true; };
    std::function<bool(eng::TouchEvent&)> threeSecTouchOverride = [](eng::TouchEvent&) {
        return true;
    };
};

Globals& g();

// Returns true and does nothing else: a modal background given this listener swallows touches.
bool catchTouch(eng::TouchEvent& event);

}  // namespace app
