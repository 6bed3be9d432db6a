// Start-up, in order; each step completes before the next. A desktop has no status bar, system
// bars, edge gestures or audio session to set up, and the engine writes no debug output unless
// --verbose asks for it, so those steps have nothing to do here.
#include "main.h"

#include <ctime>

#include "activities/registry.h"
#include "app.h"
#include "classkit.h"
#include "config.h"
#include "core/core.h"
#include "engine/engine.h"
#include "selectLevel.h"
#include "splash.h"

namespace app {

void startUp(const Options& options) {
    // The one random generator: the given seed, else the clock in whole seconds.
    eng::random().seed(options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));

    // The modules: the key-value store needs no loading; core loads lesson, profile (which reads
    // the current child), stats (which opens the database) and kids.
    core::load();

    config::setBuildSettings(options.build);

    config::updateMetrics();
    g().extraWideScreen = config::isExtraWide(g().metrics);
    g().bg_sizes = config::bgSizesFor(g().extraWideScreen);

    // The classroom service, on the tablet build whose system has it.
    classkit::setUp();

    g().music = nullptr;
    eng::audio().reserveChannels(config::kReservedChannels);
    g().imgCache.clear();

    g().reviewLink = config::reviewLinkFor(g().deviceBuild);
    g().onSelectLevel = false;

    // Builds without a back key have no listener, and the back key's own action does nothing.
    eng::engine().setBackKeyLeaves(config::hasBackKey(g().deviceBuild));
    if (config::hasBackKey(g().deviceBuild)) eng::input().addKeyListener(config::onKeyEvent);
    eng::runtime().addResizeListener(config::onResize);

    g().nextGame = [] {};  // until an activity sets its own; catchTouch is app::catchTouch

    // On the classroom build: the content registered, and the watcher for classroom links.
    classkit::startWatcher(options.link);

    splash::registerScene();
    selectLevel::registerScene();
    activities::registerScenes();
    eng::scenes().gotoScene("splash");
}

}  // namespace app
