// One frame of a race with every kind of object on the track at once, at 1200 by 800: the four
// vehicles and the opponents' pins, eight trucks of every kind, twelve boost pads and hazards, the
// question and the finish line, a burst of droplets and one of boost arrows, the road's and the
// verge's strips, and in the patterns race the wake of every boat. Each case runs the frame (the
// mover, the physics world with its contacts, tweens and timers) and renders it with the software
// renderer; between frames the track objects go back to where they stood, so that every frame
// has the full track to move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/families/race/race_scene.h"
#include "app.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "main.h"
#include "splash.h"

namespace {

namespace race = app::activities::race;

struct Placed {
    std::shared_ptr<eng::Object> object;
    float x, y;
};

struct Track {
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<race::RaceScene> race;
    std::vector<Placed> placed;

    explicit Track(const std::string& key) {
        app::resetState();
        eng::EngineConfig c;
        c.backend = eng::Backend::Null;
        c.resourceDir = TILLOWBY_RESOURCES;
        c.documentsDir = std::filesystem::temp_directory_path() / ("tillowby-race-bench-" + key);
        std::filesystem::remove_all(c.documentsDir);
        std::filesystem::create_directories(c.documentsDir);
        c.vsync = false;
        engine = std::make_unique<eng::Engine>(c);
        app::Options o;
        o.seed = 5;
        app::startUp(o);
        engine->advance(app::splash::kChainMs + 1600);
        app::fileHandler::setValue("exp_1", 0);  // no level-up reward before the race

        engine->scenes().gotoScene(key);
        race = std::dynamic_pointer_cast<race::RaceScene>(engine->scenes().current());
        engine->advance(1500);
        tap(*race->startButton());
        tap(*race->pickerVehicles().front());
        engine->advance(race::kPickMove + 40);
        while (!race->started()) engine->advance(eng::Engine::kFrameMs);
        fill();
    }
    ~Track() {
        race.reset();
        app::resetState();
        engine.reset();
    }

    void tap(const eng::Object& o) {
        auto b = o.contentBounds();
        const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
        engine->touch(0, eng::Phase::Began, x, y);
        engine->touch(0, eng::Phase::Ended, x, y);
    }

    void fill() {
        const app::Metrics& m = app::g().metrics;
        for (int i = 0; i < 8; ++i) {
            race->spawnTruck();
            auto t = race->trackObjects().back();
            t->x = m.screenMiddleX + (i % 2 ? -330.f : 330.f);
            t->y = m.screenTop + 60 + 90 * i;
        }
        for (int i = 0; i < 12; ++i) {
            race->generateOilOrBoost();
            auto p = race->trackObjects().back();
            p->x = m.screenMiddleX + (i % 3 - 1) * 200.f;
            p->y = m.screenTop + 40 + 50 * i;
        }
        race->questionLine()->y = m.screenTop + 80;
        race->finishLine()->y = m.screenTop + 160;
        for (auto& cpu : race->opponents()) cpu->fields.set("speed", 0.0);
        race->opponents()[0]->y = m.screenTop - 400;  // its pin shows at the top edge
        // A hazard and a boost pad under the player: a burst of each.
        for (const char* what : {"oil", "boost"}) {
            for (int i = 0; i < 100; ++i) {
                race->generateOilOrBoost();
                auto p = race->trackObjects().back();
                if (p->fields.text("what") != what) {
                    p->removeSelf();
                    continue;
                }
                p->x = race->player()->x;
                p->y = race->player()->y;
                break;
            }
            engine->advance(eng::Engine::kFrameMs);
        }
        for (auto& o : race->trackObjects()) placed.push_back({o, o->x, o->y});
        for (auto& o : race->opponents()) placed.push_back({o, o->x, o->y});
        placed.push_back({race->questionLine(), race->questionLine()->x, race->questionLine()->y});
        placed.push_back({race->finishLine(), race->finishLine()->x, race->finishLine()->y});
    }

    void restore() {
        for (auto& p : placed) {
            p.object->x = p.x;
            p.object->y = p.y;
        }
    }
};

void BM_RaceFrame(benchmark::State& state, const std::string& key, bool render) {
    Track track(key);
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        track.restore();
        state.ResumeTiming();
        track.engine->step();
        if (render) track.engine->renderOffscreen();
    }
    std::function<void(const eng::Group&)> count = [&](const eng::Group& g) {
        for (auto& c : g.children()) {
            ++objects;
            if (auto sub = std::dynamic_pointer_cast<eng::Group>(c)) count(*sub);
        }
    };
    count(*track.race->view());
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["bodies"] = static_cast<double>(track.engine->physics().bodyCount());
    state.counters["paused"] = track.race->racePaused() ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_RaceFrame, fractions_update, std::string("fractions"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceFrame, patterns_update, std::string("patterns"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceFrame, fractions_software_render, std::string("fractions"), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceFrame, patterns_software_render, std::string("patterns"), true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
