// Frame costs of the engine at 1200 by 800: a heavy scene (2,000 rotating, tinted images and 200
// changing texts) updated alone, updated and rendered by the software renderer, and by the
// accelerated renderer where a display exists; one touch dispatched through 5,000 objects; and the
// program's own menu at rest (its rays rocking, its clouds breathing): updated and its draw list
// built, rendered by the software renderer, and drawn to a window where a display exists; and a
// screen at rest in a window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "main.h"
#include "options.h"
#include "selectLevel.h"
#include "splash.h"

namespace {

std::unique_ptr<eng::Engine> makeEngine(eng::Backend backend,
                                        const std::string& docs = "tillowby-bench") {
    eng::EngineConfig c;
    c.backend = backend;
    c.resourceDir = TILLOWBY_RESOURCES;
    c.documentsDir = std::filesystem::temp_directory_path() / docs;
    c.vsync = false;
    return std::make_unique<eng::Engine>(c);
}

bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

// The program started on a fresh documents folder and run until its menu's strip has slid in.
struct Menu {
    std::unique_ptr<eng::Engine> engine;
    explicit Menu(eng::Backend backend) {
        const std::string docs = "tillowby-bench-menu";
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / docs);
        app::resetState();
        engine = makeEngine(backend, docs);
        app::Options o;
        o.seed = 7;
        app::startUp(o);
        const double until = app::splash::kChainMs + app::selectLevel::kStripDelay +
                             app::selectLevel::kStripSlide + 500;
        while (engine->frameClock() < until) engine->step();
    }
    ~Menu() { app::resetState(); }
};

struct HeavyScene {
    std::vector<std::shared_ptr<eng::Image>> images;
    std::vector<std::shared_ptr<eng::Text>> texts;
    int frame = 0;

    HeavyScene() {
        for (int i = 0; i < 2000; ++i) {
            auto img = eng::newImage(nullptr, "images/star_particle.png", 50, 50);
            img->x = static_cast<float>((i * 37) % 1200);
            img->y = static_cast<float>((i * 53) % 800);
            img->setFillColor(eng::Color{(i % 3) / 2.f, (i % 5) / 4.f, (i % 7) / 6.f, 1});
            images.push_back(img);
        }
        for (int i = 0; i < 200; ++i)
            texts.push_back(eng::newText(nullptr, "0", static_cast<float>((i * 97) % 1200),
                                         static_cast<float>((i * 41) % 800), "PoetsenOne-Regular",
                                         28));
        eng::runtime().addFrameListener([this](const eng::FrameEvent&) { update(); });
    }
    void update() {
        ++frame;
        for (std::size_t i = 0; i < images.size(); ++i)
            images[i]->rotation = static_cast<float>((frame * 3 + i) % 360);
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i]->setText(std::to_string(frame * 7 + static_cast<int>(i)));
    }
};

void BM_FrameUpdateOnly(benchmark::State& state) {
    auto e = makeEngine(eng::Backend::Null);
    HeavyScene scene;
    for (auto _ : state) {
        e->step();
        benchmark::DoNotOptimize(scene.frame);
    }
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateAndSoftwareRender(benchmark::State& state) {
    auto e = makeEngine(eng::Backend::Null);
    HeavyScene scene;
    for (auto _ : state) {
        e->step();
        e->renderOffscreen();
    }
}
BENCHMARK(BM_FrameUpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateAndAcceleratedRender(benchmark::State& state) {
    if (!hasDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    auto e = makeEngine(eng::Backend::Sdl);
    HeavyScene scene;
    for (auto _ : state) e->step();  // the SDL backend renders and presents every frame
}
BENCHMARK(BM_FrameUpdateAndAcceleratedRender)->Unit(benchmark::kMillisecond);

void BM_MenuUpdateAndDrawList(benchmark::State& state) {
    Menu menu(eng::Backend::Null);
    int changed = 0;
    for (auto _ : state) {
        menu.engine->step();
        changed += menu.engine->takeFrameChange() ? 1 : 0;
    }
    state.counters["changed"] =
        static_cast<double>(changed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuUpdateAndDrawList)->Unit(benchmark::kMillisecond);

void BM_MenuUpdateAndSoftwareRender(benchmark::State& state) {
    Menu menu(eng::Backend::Null);
    for (auto _ : state) {
        menu.engine->step();
        menu.engine->renderOffscreen();
    }
    state.counters["draws"] = menu.engine->offscreenStats().draws;
    state.counters["culled"] = menu.engine->offscreenStats().culled;
}
BENCHMARK(BM_MenuUpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

void BM_MenuInAWindow(benchmark::State& state) {
    if (!hasDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    Menu menu(eng::Backend::Sdl);
    for (auto _ : state) menu.engine->step();  // updates, and draws when the frame changed
}
BENCHMARK(BM_MenuInAWindow)->Unit(benchmark::kMillisecond);

// A screen at rest in a window: a full-screen picture and twenty more, nothing moving. Frames
// that would show the same pixels are not drawn.
void BM_ScreenAtRestInAWindow(benchmark::State& state) {
    if (!hasDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    auto e = makeEngine(eng::Backend::Sdl);
    auto sky = eng::newImage(nullptr, "images/bg/rays/sky.png", 1423, 901);
    sky->x = 600;
    sky->y = 400;
    std::vector<std::shared_ptr<eng::Image>> tiles;
    for (int i = 0; i < 20; ++i) {
        tiles.push_back(eng::newImage(nullptr, "images/ui/fractions.png", 230, 140));
        tiles.back()->x = static_cast<float>(150 + (i % 5) * 230);
        tiles.back()->y = static_cast<float>(120 + (i / 5) * 160);
    }
    for (int i = 0; i < 3; ++i) e->step();
    for (auto _ : state) e->step();
}
BENCHMARK(BM_ScreenAtRestInAWindow)->Unit(benchmark::kMillisecond);

void BM_TouchThrough5000Objects(benchmark::State& state) {
    auto e = makeEngine(eng::Backend::Null);
    int hits = 0;
    auto bottom = eng::newRect(nullptr, 600, 400, 1200, 800);
    bottom->onTouch = [&](eng::TouchEvent&) { return ++hits, true; };
    auto g = eng::newGroup();
    for (int i = 0; i < 5000; ++i) {
        // Everything lies over the touch point and passes the touch down, so every object is asked.
        auto r = eng::newRect(g, 600, 400, 40, 40);
        r->rotation = static_cast<float>(i % 90);
        r->onTouch = [](eng::TouchEvent&) { return false; };
    }
    for (auto _ : state) {
        e->touch(0, eng::Phase::Began, 600, 400);
        e->touch(0, eng::Phase::Ended, 600, 400);
    }
    state.counters["touches"] = benchmark::Counter(2 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TouchThrough5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
