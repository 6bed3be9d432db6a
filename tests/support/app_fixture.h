// A fresh engine and fresh module state for every test of the program's own modules.
#pragma once

#include <fstream>
#include <string>

#include "app.h"
#include "main.h"
#include "splash.h"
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
    // Starts the program and runs it until the menu is shown (the splash and the menu's first
    // show included).
    void startAtMenu(std::uint32_t seed = 7) {
        app::Options o;
        o.seed = seed;
        app::startUp(o);
        advance(app::splash::kChainMs + 1600);
    }
    // Documents of a program that has made its one-time import of an older version's data
    // already: without these flags the first start imports, and names slot 1 "Student".
    void importedAlready() {
        for (const char* flag : {"profile_done_import.txt", "sticker_done_import.txt"})
            std::ofstream(docs_ / flag) << "true";
    }
    // A new run over the same documents folder: fresh modules and a fresh engine.
    void restart(int w = 1200, int h = 800) {
        app::resetState();
        makeEngine(w, h);
    }
};

// A test that begins on the menu, with nothing heard yet.
class AtMenuTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        startAtMenu();
        e().audio().clearPlayed();
    }
    const app::Metrics& m() const { return app::g().metrics; }
    // How many plays since then of files whose path begins with prefix.
    int played(const std::string& prefix) {
        int n = 0;
        for (auto& p : e().audio().played()) n += p.path.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace testing_support
