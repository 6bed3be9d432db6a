// Frame costs of the engine at 1200 by 800: a heavy scene (2,000 rotating, tinted images and 200
// changing texts) updated alone, updated and rendered by the software renderer, and by the
// accelerated renderer where a display exists; and one touch dispatched through 5,000 objects.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

std::unique_ptr<eng::Engine> makeEngine(eng::Backend backend) {
    eng::EngineConfig c;
    c.backend = backend;
    c.resourceDir = TILLOWBY_RESOURCES;
    c.documentsDir = std::filesystem::temp_directory_path() / "tillowby-bench";
    c.vsync = false;
    return std::make_unique<eng::Engine>(c);
}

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
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        state.SkipWithError("no display");
        return;
    }
    auto e = makeEngine(eng::Backend::Sdl);
    HeavyScene scene;
    for (auto _ : state) e->step();  // the SDL backend renders and presents every frame
}
BENCHMARK(BM_FrameUpdateAndAcceleratedRender)->Unit(benchmark::kMillisecond);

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
