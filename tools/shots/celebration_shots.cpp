// Screenshots of the seven celebrations over an activity: each effect in flight, then just after
// a tap on its front-most object.
//
//   celebration_shots [OUT-DIR]        (default: shots)
//
// Runs headless on the virtual clock with a documents folder of its own in /tmp.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "gx/celebrations.h"
#include "main.h"
#include "splash.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path out = argc > 1 ? argv[1] : "shots";
    fs::create_directories(out);
    const fs::path docs = fs::temp_directory_path() / "tillowby-celebration-shots";
    fs::remove_all(docs);

    eng::EngineConfig config;
    config.backend = eng::Backend::Null;
    config.resourceDir = TILLOWBY_RESOURCES;
    config.documentsDir = docs;
    eng::Engine engine(config);
    struct DropState {
        ~DropState() { app::resetState(); }
    } dropState;
    app::Options options;
    options.seed = 5;
    app::startUp(options);
    engine.advance(app::splash::kChainMs + 1600);
    engine.scenes().gotoScene("homophones");
    engine.advance(100);
    auto view = engine.scenes().current()->view();

    using Effect = std::function<void(const std::shared_ptr<eng::Group>&)>;
    const std::vector<std::pair<std::string, Effect>> effects = {
        {"1-rockets", app::gx::launchRockets},
        {"2-bubbles", app::gx::floatBubbles},
        {"3-balloons", app::gx::floatBalloons},
        {"4-butterflies", app::gx::flyButterflies},
        {"5-candy", app::gx::dropCandy},
        {"6-hot-air-balloons", app::gx::floatHotAirBalloons},
        {"7-stars", app::gx::dropStars},
    };
    bool ok = true;
    for (const auto& [name, run] : effects) {
        const std::size_t before = view->numChildren();
        run(view);
        engine.advance(2600);
        ok = engine.screenshot(out / ("celebration-" + name + ".png")) && ok;
        // The front-most object of the effect that lies on the screen.
        for (std::size_t i = view->numChildren(); i-- > before;) {
            auto o = view->child(i);
            auto b = o->contentBounds();
            const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
            if (!o->onTouch || x < 100 || x > 1100 || y < 100 || y > 700) continue;
            engine.touch(0, eng::Phase::Began, x, y);
            engine.touch(0, eng::Phase::Ended, x, y);
            break;
        }
        engine.advance(name == "1-rockets" ? 600 : 250);
        ok = engine.screenshot(out / ("celebration-" + name + "-tapped.png")) && ok;
        engine.advance(9000);
    }
    fs::remove_all(docs);
    if (!ok) std::cerr << "celebration_shots: a screenshot could not be written to " << out << "\n";
    return ok ? 0 : 1;
}
