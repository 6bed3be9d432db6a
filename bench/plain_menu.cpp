// A plain SDL program that draws what the menu draws most of: the sky, the large rays rocking, the
// clouds breathing, the small rays rocking and the eighteen tiles, with the same pictures, sizes
// and motion, the way a straightforward SDL program would (IMG_LoadTexture, SDL_RenderCopyExF,
// everything blended, every frame rendered at 30 frames a second). tools/perf measures it beside
// the program as the yardstick for the program's CPU and memory.
//
// Pictures are filtered linearly, as the program draws them; --filter nearest gives SDL's default.
//
//   plain_menu --resources DIR [--size WxH] [--frame-log FILE] [--seconds S] [--filter nearest]
#include <SDL.h>
#include <SDL_image.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Layer {
    SDL_Texture* texture = nullptr;
    float w = 0, h = 0;  // design units
};

// Between -1 and 1 and back in legs of legMs, starting towards +1 (the rock and pulse motions).
float legs(double t, double legMs) {
    double phase = std::fmod(t / legMs, 2.0);
    return static_cast<float>(phase < 1 ? phase : 2 - phase);
}

}  // namespace

int main(int argc, char** argv) {
    int pw = 1200, ph = 800;
    std::string res, logPath;
    double seconds = 0;
    std::string filter = "linear";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &pw, &ph);
        if (!std::strcmp(argv[i], "--resources")) res = argv[i + 1];
        if (!std::strcmp(argv[i], "--frame-log")) logPath = argv[i + 1];
        if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
        if (!std::strcmp(argv[i], "--filter")) filter = argv[i + 1];
    }
    FILE* log = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "w");
    if (log) std::fprintf(log, "start %.3f\n", monotonicMs());

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, filter.c_str());
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("plain menu", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, pw, ph, SDL_WINDOW_SHOWN);
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!window || !r) {
        std::fprintf(stderr, "plain_menu: %s\n", SDL_GetError());
        return 1;
    }

    // The design area of the program: 1200 by 800 units grown to the screen's shape.
    const double aspect = static_cast<double>(std::max(pw, ph)) / std::min(pw, ph);
    float dw = 1200, dh = 800;
    if (aspect > 1.5) dw = static_cast<float>(std::floor(800 * aspect));
    if (aspect < 1.5) dh = static_cast<float>(std::floor(1200 / aspect));
    const float scale = std::min(pw / dw, ph / dh);
    const float ox = -(pw / scale - dw) / 2, oy = -(ph / scale - dh) / 2;
    const float screenW = dw - 2 * ox, screenH = dh - 2 * oy;
    const bool extraWide = screenW / screenH >= 2;
    const float splashW = extraWide ? 2604 : 2134, splashH = extraWide ? 1651 : 1352;
    const char* suffix = scale >= 1.3f ? "@2x" : "";

    auto load = [&](const std::string& name, float w, float h) {
        std::string path = res + "/images/" + name + suffix + ".png";
        Layer l{IMG_LoadTexture(r, path.c_str()), w, h};
        if (!l.texture) std::fprintf(stderr, "plain_menu: cannot load %s\n", path.c_str());
        return l;
    };
    const float cover = std::max({1.f, screenW / (splashW / 1.5f), screenH / (splashH / 1.5f)});
    Layer sky = load("bg/rays/sky", splashW / 1.5f * cover, splashH / 1.5f * cover);
    Layer bigRays = load("bg/rays/big_rays", splashW / 1.25f, splashH / 1.25f);
    Layer clouds = load("bg/rays/clouds", splashW / 1.5f, splashH / 1.5f);
    Layer smallRays = load("bg/rays/small_rays", splashW / 1.3f, splashH / 1.3f);
    const char* keys[18] = {"fractions",   "remainders", "geometry", "wordprobs", "patterns",
                            "graphs",      "vowels",     "synonyms", "spelling",  "punctuation",
                            "homophones",  "reading",    "earth",    "life",      "weather",
                            "electricity", "magnets",    "moon"};
    const float sx = 350, sy = extraWide ? 185 : 200, tileD = extraWide ? 1.65f : 1.55f;
    std::vector<Layer> tiles;
    for (const char* k : keys)
        tiles.push_back(load(std::string("ui/") + k, 460 / tileD, 280 / tileD));

    // Design units to pixels.
    auto px = [&](float x, float y) { return SDL_FPoint{(x - ox) * scale, (y - oy) * scale}; };
    auto drawCentred = [&](const Layer& l, float cx, float cy, float s) {
        SDL_FPoint c = px(cx, cy);
        SDL_FRect dst{c.x - l.w * s * scale / 2, c.y - l.h * s * scale / 2, l.w * s * scale,
                      l.h * s * scale};
        SDL_RenderCopyF(r, l.texture, nullptr, &dst);
    };
    // Rays turn about their bottom-left corner, 100 units beyond the screen's bottom-left corner.
    auto drawRays = [&](const Layer& l, float degrees) {
        SDL_FPoint corner = px(ox - 100, dh - oy + 100);
        SDL_FRect dst{corner.x, corner.y - l.h * scale, l.w * scale, l.h * scale};
        SDL_FPoint pivot{0, l.h * scale};
        SDL_RenderCopyExF(r, l.texture, nullptr, &dst, degrees, &pivot, SDL_FLIP_NONE);
    };

    const double start = SDL_GetTicks64();
    bool quit = false;
    while (!quit) {
        double frameStart = monotonicMs();
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (ev.type == SDL_QUIT) quit = true;
        double t = static_cast<double>(SDL_GetTicks64()) - start;
        if (seconds > 0 && t > seconds * 1000) quit = true;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        drawCentred(sky, dw / 2, dh / 2, 1);
        const float rock = 3 * legs(t, 12500);
        drawRays(bigRays, rock);
        drawCentred(clouds, dw / 2, dh / 2 + 50, 1 - 0.06f * legs(t, 10500));
        drawRays(smallRays, rock);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const float c = static_cast<float>(i % 6), row = static_cast<float>(i / 6);
            drawCentred(tiles[i], ox + sx * (c + 0.85f), oy + sy * (row + 0.5f) + 200, 1);
        }
        SDL_RenderPresent(r);
        double spent = monotonicMs() - frameStart;
        if (log) {
            std::fprintf(log, "frame %.3f %.3f 1 plain\n", frameStart, spent);
            std::fflush(log);
        }
        if (spent < 33) SDL_Delay(static_cast<Uint32>(33 - spent));
    }
    if (log) std::fclose(log);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
