// A fresh engine and fresh module state for every test of the program's own modules.
#pragma once

#include "app.h"
#include "support/engine_fixture.h"

namespace testing_support {

class AppTest : public EngineTest {
  protected:
    void SetUp() override {
        app::resetState();
        EngineTest::SetUp();
    }
    void TearDown() override {
        // Module state may hold display objects and sounds: drop it while the engine exists.
        app::resetState();
        EngineTest::TearDown();
    }
    // A new run over the same documents folder: fresh modules and a fresh engine.
    void restart(int w = 1200, int h = 800) {
        app::resetState();
        makeEngine(w, h);
    }
};

}  // namespace testing_support
