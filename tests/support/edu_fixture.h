// A run with the screen metrics that start-up computes and an empty view for a teaching panel,
// on a window of any shape.
#pragma once

#include <memory>

#include "app.h"
#include "config.h"
#include "engine/engine.h"
#include "support/app_fixture.h"

namespace testing_support {

class EduFixture : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        screen(1200, 800);
    }
    // A fresh run on a window of w by h pixels, with the metrics, the background sizes and the
    // pop sound of start-up.
    void screen(int w, int h) {
        restart(w, h);
        app::config::updateMetrics();
        app::g().extraWideScreen = app::config::isExtraWide(app::g().metrics);
        app::g().bg_sizes = app::config::bgSizesFor(app::g().extraWideScreen);
        app::g().sounds["pop"] = e().audio().loadSound("sounds/pop.mp3");
        view = eng::newGroup(nullptr);
    }
    // A tap on the middle of an object's box.
    void tapOn(const eng::Object& o) {
        auto b = o.contentBounds();
        tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }

    // A clip playing as the voice queue's: voiceChannel names its channel. ended and completed
    // tell how it finished.
    struct Voice {
        bool ended = false, completed = false;
    };
    std::shared_ptr<Voice> speak() {
        auto voice = std::make_shared<Voice>();
        eng::PlayOptions o;
        o.onComplete = [voice](const eng::AudioDone& d) {
            voice->ended = true;
            voice->completed = d.completed;
        };
        int channel = e().audio().play(e().audio().loadSound("voices/general/tryagain.mp3"), o);
        EXPECT_GT(channel, 0);
        app::g().voiceChannel = channel;
        return voice;
    }

    std::shared_ptr<eng::Group> view;
};

}  // namespace testing_support
