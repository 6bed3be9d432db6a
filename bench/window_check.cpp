// Checks, in a real window, that what the window leaves out does not change its picture: the
// program's menu is started and run until its strip has slid in, and at several moments of its
// rocking and breathing its frame is drawn twice into the window's back buffer, once as the window
// draws it (pictures only where they show and are not under an opaque part of one drawn later)
// and once with every picture whole, and the two read back and compared. It also tells how far
// the picture on screen (within the redraw tolerance) lies from the exact one, and what a draw
// of each kind costs in CPU time (all threads, the driver's among them).
//
//   window_check [--size WxH] [--moments N]
//
// tools/perf runs it; it needs a display (Xvfb) and exits with status 1 when the pictures differ.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "impl.h"
#include "main.h"
#include "options.h"
#include "selectLevel.h"
#include "splash.h"

namespace {

std::vector<std::uint32_t> readBack(SDL_Renderer* r, int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                       static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

struct Difference {
    std::size_t pixels = 0;  // pixels that differ at all
    int most = 0;            // the largest difference of a colour channel
    double mean = 0;         // of the largest channel difference, over all pixels
};

Difference compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int c = channelDifference(a[i], b[i]);
        if (c) ++d.pixels;
        d.most = std::max(d.most, c);
        sum += c;
    }
    d.mean = a.empty() ? 0 : sum / static_cast<double>(a.size());
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    int w = 1200, h = 800, moments = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &w, &h);
        if (!std::strcmp(argv[i], "--moments")) moments = std::atoi(argv[i + 1]);
    }
    const auto docs = std::filesystem::temp_directory_path() / "tillowby-window-check";
    std::filesystem::remove_all(docs);
    app::resetState();
    eng::EngineConfig config;
    config.backend = eng::Backend::Sdl;
    config.windowWidth = w;
    config.windowHeight = h;
    config.resourceDir = TILLOWBY_RESOURCES;
    config.documentsDir = docs;
    config.vsync = false;
    int status = 0;
    {
        eng::Engine engine(config);
        app::Options o;
        o.seed = 7;
        app::startUp(o);
        const double until = app::splash::kChainMs + app::selectLevel::kStripDelay +
                             app::selectLevel::kStripSlide + 500;
        while (engine.frameClock() < until) engine.step();
        auto& impl = engine.impl();
        const int pw = engine.design().pixelWidth, ph = engine.design().pixelHeight;
        Difference worstLeftOut, worstShown;
        double leftOutMs = 0, wholeMs = 0;
        int draws = 0;
        for (int m = 0; m < moments; ++m) {
            // Some frames on: the rays turn, the clouds breathe, the window draws what it must.
            for (int i = 0; i < 20; ++i) engine.step();
            eng::DrawList exact;
            eng::buildDrawList(engine, exact);
            eng::drawList(impl.renderer, *impl.windowTextures, engine, exact, true);
            const auto leftOut = readBack(impl.renderer, pw, ph);
            eng::drawList(impl.renderer, *impl.windowTextures, engine, exact, false);
            const auto whole = readBack(impl.renderer, pw, ph);
            eng::drawList(impl.renderer, *impl.windowTextures, engine, impl.onScreen, true);
            const auto shown = readBack(impl.renderer, pw, ph);
            // The CPU time of each kind of draw, finished (a read-back waits for the driver).
            std::uint32_t pixel = 0;
            const SDL_Rect one{0, 0, 1, 1};
            for (bool leave : {true, false}) {
                const double t0 = cpuMs();
                for (int k = 0; k < 5; ++k) {
                    eng::drawList(impl.renderer, *impl.windowTextures, engine, exact, leave);
                    SDL_RenderReadPixels(impl.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
                }
                (leave ? leftOutMs : wholeMs) += cpuMs() - t0;
            }
            draws += 5;
            SDL_RenderPresent(impl.renderer);
            const Difference d = compare(leftOut, whole), s = compare(shown, whole);
            std::printf(
                "%dx%d at %.0f ms: left out vs whole: %zu pixels differ (at most %d); "
                "on screen vs exact: %zu pixels differ, at most %d, %.3f on average\n",
                pw, ph, engine.frameClock(), d.pixels, d.most, s.pixels, s.most, s.mean);
            // Where parts of a picture meet, its texture coordinates come from other corners and a
            // colour may round a level or two the other way; a pixel drawn twice or missed along
            // a seam differs by far more.
            if (d.most > 2) status = 1;
            if (d.most > worstLeftOut.most) worstLeftOut = d;
            if (s.mean > worstShown.mean) worstShown = s;
        }
        std::printf(
            "%dx%d: %s (at most %d, on %zu pixels); the screen lies at most %.3f (on average per "
            "pixel) from the exact picture; a draw takes %.1f ms of CPU as the window draws it, "
            "%.1f ms with every picture whole\n",
            pw, ph,
            status ? "LEFT-OUT PARTS CHANGE THE PICTURE"
                   : "what the window leaves out changes no pixel by more than 2/255",
            worstLeftOut.most, worstLeftOut.pixels, worstShown.mean, leftOutMs / std::max(1, draws),
            wholeMs / std::max(1, draws));
        app::resetState();
    }
    std::filesystem::remove_all(docs);
    return status;
}
