/*
 * Runs the program: it sets up the window, the object tree and the services, and advances them all
 * one frame at a time. The constructor registers the single instance that engine() returns. With
 * the SDL backend, step() reads events, moves the clock with real time, calls runFrame and then
 * renders if the picture has changed. Without it no window is made and the clock moves in steps of
 * a thirtieth of a second, though frames can still be drawn offscreen into memory.
 */
#include "engine/engine.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "impl.h"

namespace eng {

namespace {
// Cleared at the very end of the destructor, so that engine() still works while the parts are torn
// down.
Engine* g_current = nullptr;

// The defaults, also returned when no driver fits, mean a plain window and index -1, which lets
// SDL pick the renderer.
struct RendererChoice {
    int index = -1;
    Uint32 windowFlags = 0;
};

// The render driver SDL would take first (or the one the SDL_RENDER_DRIVER hint names), and the
// window flags it needs.
RendererChoice chooseRenderer() {
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
        const std::string name = info.name;
        // With a hint, only the driver of that name passes, whatever the letter case. With none,
        // or an empty one, the first driver not marked as software does.
        if (hint && *hint ? SDL_strcasecmp(hint, info.name) != 0
                          : (info.flags & SDL_RENDERER_SOFTWARE) != 0)
            continue;
        RendererChoice c;
        c.index = i;
        // The prefix test takes in the OpenGL ES drivers as well as plain opengl.
        if (name.rfind("opengl", 0) == 0) c.windowFlags = SDL_WINDOW_OPENGL;
        if (name == "metal") c.windowFlags = SDL_WINDOW_METAL;
        return c;
    }
    return {};
}

// Draws with every kind of draw the renderer is given (shapes and pictures, blended or
// not, clipped or not), then clears: a renderer that compiles its pipelines on first use (as
// Mesa's llvmpipe does) does so now, before the first frame, and not in an animated one.
void warmUp(SDL_Renderer* r) {
    // Pictures of sides that are powers of two and of others take pipelines of their own.
    SDL_Texture* textures[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const int side = 2 + i;
        textures[i] =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
        // A texture that cannot be made is skipped, here and in the loops below: the warm-up then
        // covers less, but nothing fails.
        if (!textures[i]) continue;
        const std::vector<Uint32> white(static_cast<std::size_t>(side * side), 0xFFFFFFFF);
        SDL_UpdateTexture(textures[i], nullptr, white.data(), side * 4);
        SDL_SetTextureScaleMode(textures[i], SDL_ScaleModeLinear);
    }
    // The size starts at 1 by 1, so that a failed query still leaves a triangle with an area.
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(r, &w, &h);
    const SDL_Rect pixel{0, 0, 1, 1};
    // The triangle's legs are twice the screen's sides, which puts its long side through the far
    // corner: for 1200 by 800 it runs from 2400,0 to 0,1600 and passes through 1200,800.
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A triangle over the whole screen: the pipelines for wholly and partly covered tiles.
    const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                             {{2 * fw, 0}, {255, 255, 255, 255}, {1, 0}},
                             {{0, 2 * fh}, {255, 255, 255, 255}, {0, 1}}};
    // Two clips and two blend modes, each with one plain and up to two textured triangles, make at
    // most 12 draws.
    for (const SDL_Rect* clip : {static_cast<const SDL_Rect*>(nullptr), &pixel}) {
        SDL_RenderSetClipRect(r, clip);
        for (SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
            SDL_SetRenderDrawBlendMode(r, blend);
            SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
            for (SDL_Texture* t : textures) {
                if (!t) continue;
                SDL_SetTextureBlendMode(t, blend);
                SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
            }
        }
    }
    // The clip is lifted here, or it would stay set for the frames that follow.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // SDL queues its draws; the flush hands them to the driver now instead of with the first
    // frame.
    SDL_RenderFlush(r);
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
}
}  // namespace

// Counts from an arbitrary start and ignores changes of the system date, so only the difference
// between two readings has a meaning.
double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

Engine& engine() {
    if (!g_current) throw std::logic_error("no engine");
    return *g_current;
}

bool hasEngine() {
    return g_current != nullptr;
}

// Works from the long and the short side, so the area is never taller than wide. A screen longer
// than 3:2 keeps the height 800 and gains width, a squarer one keeps the width 1200 and gains
// height: 1920 by 1080 gives 1422 by 800, and 1024 by 768 gives 1200 by 900.
DesignArea DesignArea::forScreen(int pw, int ph) {
    int lng = std::max(pw, ph), shrt = std::max(1, std::min(pw, ph));
    double r = static_cast<double>(lng) / shrt;
    float w = 1200, h = 800;
    // Compare as integers where possible so that exactly 3:2 takes the middle branch.
    long long lhs = 2LL * lng, rhs = 3LL * shrt;
    if (lhs > rhs) {
        w = static_cast<float>(std::floor(800.0 * lng / shrt));
        h = 800;
    } else if (lhs < rhs) {
        w = 1200;
        h = static_cast<float>(std::floor(1200.0 * shrt / lng));
    }
    (void)r;
    return fit(w, h, pw, ph);
}

// The scale is in pixels per design unit and is the smaller of the two ratios, so the whole area
// fits. The spare room is split evenly, and the origin is the design position of the window's top
// left corner: 1200 by 800 on 1500 by 800 pixels has scale 1 and originX -150.
DesignArea DesignArea::fit(float w, float h, int pw, int ph) {
    DesignArea d;
    d.width = w;
    d.height = h;
    d.pixelWidth = pw;
    d.pixelHeight = ph;
    d.scale = std::min(static_cast<float>(pw) / w, static_cast<float>(ph) / h);
    d.originX = -(static_cast<float>(pw) / d.scale - w) / 2;
    d.originY = -(static_cast<float>(ph) / d.scale - h) / 2;
    return d;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      impl_(std::make_unique<Impl>()),
      files_(config_.resourceDir, config_.documentsDir),
      random_(config_.seed) {
    if (g_current) throw std::logic_error("an engine exists already");
    // Set before the services are made: Audio::createSdl, called below, already logs through
    // engine().
    g_current = this;
    if (!config_.frameLog.empty() && config_.backend == Backend::Sdl) {
        impl_->frameLog = std::fopen(config_.frameLog.c_str(), "w");
        if (impl_->frameLog) std::fprintf(impl_->frameLog, "start %.3f\n", monotonicMs());
    }
    // A first value from the configured size. With a window it is worked out again from the
    // renderer's output; without one it stays.
    design_ = DesignArea::forScreen(config_.windowWidth, config_.windowHeight);

    Uint32 flags = config_.backend == Backend::Sdl ? (SDL_INIT_VIDEO | SDL_INIT_EVENTS) : 0;
    if (SDL_Init(flags) != 0) log(std::string("SDL_Init: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Remembered so that the destructor calls TTF_Quit only after a start that worked.
    impl_->ttfReady = TTF_Init() == 0;
    impl_->fonts = std::make_unique<FontCache>(config_.resourceDir / "fonts");
    impl_->images = std::make_unique<ImageCache>(config_.resourceDir);

    if (config_.backend == Backend::Sdl) {
#ifdef __GLIBC__
        // Pictures come and go in blocks of megabytes: a fixed threshold keeps every such block
        // mapped on its own, so that freeing it gives its memory back at once.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
        // Mouse and finger events are handled separately below. If SDL also made one from the
        // other, a single press would arrive as two touches.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The window is made once, with the flags of the renderer SDL will choose for it: a
        // window without them would be destroyed and made again by SDL_CreateRenderer.
        RendererChoice choice = chooseRenderer();
        auto makeWindow = [&](Uint32 extra) {
            return SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, config_.windowWidth,
                                    config_.windowHeight,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | extra);
        };
        impl_->window = makeWindow(choice.windowFlags);
        // Only a window with special flags gets a second try; a plain one that fails ends in the
        // exception below.
        if (!impl_->window && choice.windowFlags) {
            // No OpenGL (or Metal) here: a plain window, and whichever renderer SDL finds.
            log(std::string("window: ") + SDL_GetError() + "; trying without " +
                (choice.windowFlags == SDL_WINDOW_OPENGL ? "OpenGL" : "Metal"));
            choice = {};
            impl_->window = makeWindow(0);
        }
        if (!impl_->window)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        if (impl_->frameLog) std::fprintf(impl_->frameLog, "window %.3f\n", monotonicMs());
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (config_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        impl_->renderer = SDL_CreateRenderer(impl_->window, choice.index, rflags);
        if (!impl_->renderer) {
            log(std::string("renderer: ") + SDL_GetError() + "; drawing in software");
            // The window made for OpenGL or Metal is replaced by a plain one before the software
            // renderer is tried on it.
            if (choice.windowFlags) {
                SDL_DestroyWindow(impl_->window);
                impl_->window = makeWindow(0);
            }
            if (impl_->window)
                impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!impl_->renderer)
            throw std::runtime_error(std::string("cannot render: ") + SDL_GetError());
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(impl_->renderer, &pw, &ph);
        design_ = DesignArea::forScreen(pw, ph);
        warmUp(impl_->renderer);
        impl_->images->startWorker();
        impl_->windowTextures =
            std::make_unique<TextureCache>(impl_->renderer, *impl_->images, true);
        // SDL may start with text input switched on; it stays off until setTextInputActive asks
        // for it.
        SDL_StopTextInput();
    }

    // One root holds two layers: scenes live in the first, and objects made without a parent go to
    // the stage, inserted after it.
    root_ = std::make_shared<Group>();
    sceneLayer_ = std::make_shared<Group>();
    stage_ = std::make_shared<Group>();
    root_->insert(sceneLayer_);
    root_->insert(stage_);
    scenes_ = std::make_unique<Scenes>(*sceneLayer_);
    audio_ = config_.backend == Backend::Sdl ? Audio::createSdl(config_.resourceDir.string())
                                             : Audio::createNull(config_.resourceDir.string());
    physics_ = Physics::create();
    os_ = std::make_unique<Os>(config_.backend != Backend::Sdl);
}

// The order matters. Scenes and objects leave while the services still exist. Each texture cache
// goes before the renderer its textures belong to, and each renderer before its surface or window.
// The image cache outlives both texture caches, which were built from it.
Engine::~Engine() {
    if (scenes_) scenes_->removeAll();
    if (root_) root_->removeSelf();
    physics_.reset();
    audio_.reset();
    os_.reset();
    impl_->windowTextures.reset();
    impl_->shotTextures.reset();
    if (impl_->shotRenderer) SDL_DestroyRenderer(impl_->shotRenderer);
    if (impl_->shotSurface) SDL_FreeSurface(impl_->shotSurface);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->images.reset();
    impl_->fonts.reset();
    root_.reset();
    stage_.reset();
    sceneLayer_.reset();
    if (impl_->frameLog) std::fclose(impl_->frameLog);
    if (impl_->ttfReady) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    g_current = nullptr;
}

std::int64_t Engine::wallTime() const {
    // Once set, the wall time follows the engine's clock and not the system's, so a run in fixed
    // frames gives the same times again.
    if (wallSet_) return wallBase_ + static_cast<std::int64_t>(std::floor(clock_ / 1000.0));
    return static_cast<std::int64_t>(std::time(nullptr));
}

void Engine::setWallTime(std::int64_t s) {
    // The seconds already run are taken off, so that wallTime() gives s at once: setting 1000 at
    // clock 5500 stores 995, which reads as 1000 now and as 1002 at clock 7000.
    wallBase_ = s - static_cast<std::int64_t>(std::floor(clock_ / 1000.0));
    wallSet_ = true;
}

// The day follows wallTime(), so a time that was set moves it too, and it is the day in the local
// time zone.
std::string Engine::localDate() const {
    std::time_t t = static_cast<std::time_t>(wallTime());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

// The earlier value is put back, not cleared, so that a call made inside another returns to the
// outer time.
void Engine::atEventTime(double t, const std::function<void()>& fn) {
    double saved = eventTime_;
    eventTime_ = t;
    fn();
    eventTime_ = saved;
}

// The clock and the frame number move first, so everything run in the frame sees the same time.
// Physics gets the length of the frame, the other parts the time itself. Physics steps after
// timers, tweens, scenes and frame listeners, and so works on what they changed.
void Engine::runFrame(double newClock) {
    double dt = newClock - clock_;
    clock_ = newClock;
    ++frame_;
    timers_.fireDue(clock_);
    tweens_.advance(clock_);
    scenes_->update(clock_);
    runtime_.frame(FrameEvent{clock_, frame_});
    physics_->step(dt);
    audio_->pump(clock_);
}

static void pumpSdlEvents(Engine& e, Engine::Impl& impl) {
    SDL_Event ev;
    const DesignArea& d = e.design();
    // Undoes DesignArea::fit: with scale 1 and originX -150, pixel 150 becomes design position 0.
    // Points in the letterbox fall outside the area and are still passed on.
    auto toDesign = [&](float px, float py) {
        return Point{px / d.scale + d.originX, py / d.scale + d.originY};
    };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                e.exitApplication();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) {
                    impl.mouseDown = true;
                    Point p =
                        toDesign(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                    e.touch(0, Phase::Began, p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so hovering makes no touches.
                if (impl.mouseDown) {
                    Point p =
                        toDesign(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
                    e.touch(0, Phase::Moved, p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was not seen here is dropped.
                if (ev.button.button == SDL_BUTTON_LEFT && impl.mouseDown) {
                    impl.mouseDown = false;
                    Point p =
                        toDesign(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                    e.touch(0, Phase::Ended, p.x, p.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto it = impl.fingers.find(ev.tfinger.fingerId);
                if (it == impl.fingers.end()) {
                    // A finger gets the next number when it goes down and keeps it until it lifts.
                    // Motion or lifting of a finger not in the map is dropped.
                    if (ev.type != SDL_FINGERDOWN) break;
                    it = impl.fingers.emplace(ev.tfinger.fingerId, impl.nextFinger++).first;
                }
                int id = it->second;
                // SDL gives finger positions as fractions of the window, so they are turned into
                // pixels first.
                Point p = toDesign(ev.tfinger.x * static_cast<float>(d.pixelWidth),
                                   ev.tfinger.y * static_cast<float>(d.pixelHeight));
                Phase ph = ev.type == SDL_FINGERDOWN ? Phase::Began
                           : ev.type == SDL_FINGERUP ? Phase::Ended
                                                     : Phase::Moved;
                // The number was copied out above, so the entry can go before the touch is
                // delivered.
                if (ev.type == SDL_FINGERUP) impl.fingers.erase(it);
                e.touch(id, ph, p.x, p.y);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Repeats from a held key are dropped, so holding it gives a single down.
                if (ev.key.repeat) break;
                SDL_Keycode k = ev.key.keysym.sym;
                std::string name;
                // Escape and the back button of Android share one name, so one handler serves
                // both.
                if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                    name = "back";
                } else {
                    name = SDL_GetKeyName(k);
                    // Names are passed on in lower case, so "Space" arrives as "space". The cast
                    // to unsigned char is needed because tolower is undefined for negative values.
                    for (auto& c : name)
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
                e.key(name, ev.type == SDL_KEYDOWN ? "down" : "up");
                break;
            }
            case SDL_TEXTINPUT:
                e.input().text(ev.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) e.windowResized();
                // The window's pixels may be lost or stale: the next frame is drawn whole.
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                    ev.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    impl.redraw = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // What was drawn may be lost, so the next frame is drawn even if its draw list is
                // unchanged.
                impl.redraw = true;
                break;
            default:
                break;
        }
    }
}

void Engine::windowResized() {
    if (!impl_->renderer) return;
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &pw, &ph);
    // The design area keeps the size chosen at start-up; only the letterbox follows the window.
    design_ = DesignArea::fit(design_.width, design_.height, pw, ph);
    runtime_.resize();
}

void Engine::step() {
    if (config_.backend == Backend::Sdl) {
        const double start = impl_->frameLog ? monotonicMs() : 0;
        pumpSdlEvents(*this, *impl_);
        // realStart_ is the tick at which the engine's clock would have read 0, so the difference
        // is real time on that clock's scale.
        double t = static_cast<double>(SDL_GetTicks64()) - realStart_;
        // Moving realStart_ by the excess keeps later frames from catching up: if t is 500 ms
        // beyond the cap, the start moves on by 500 and the next frame goes on from the capped
        // time.
        if (t > clock_ + kMaxFrameAdvanceMs) {
            // A long frame (or a stop in a debugger): the time beyond the cap is skipped.
            realStart_ += t - (clock_ + kMaxFrameAdvanceMs);
            t = clock_ + kMaxFrameAdvanceMs;
        }
        // The clock never runs backwards, so the step given to physics is never negative.
        runFrame(std::max(t, clock_));
        const bool drawn = render();
        if (impl_->frameLog) {
            // Each line holds the start, the time spent on events, update and drawing, whether
            // anything was drawn, and the scene. It is flushed at once, so that an abrupt end
            // loses no finished frame.
            std::fprintf(impl_->frameLog, "frame %.3f %.3f %d %s\n", start, monotonicMs() - start,
                         drawn ? 1 : 0, scenes_->currentName().c_str());
            std::fflush(impl_->frameLog);
        }
    } else {
        // The time comes from the frame number and not from a running sum, so rounding errors do
        // not pile up: frame 30 is at exactly 1000 ms.
        runFrame(static_cast<double>(frame_ + 1) * 1000.0 / 30.0);
    }
}

// With a window, frames run in real time until the clock reaches the target. Without one, the
// remainder is kept: on a new engine, advance(50) runs only the frame at 33.3 ms, and advance(17)
// then raises the target to 67 and runs the one at 66.7.
void Engine::advance(double ms) {
    if (config_.backend == Backend::Sdl) {
        double target = clock_ + ms;
        while (clock_ < target - 1e-6 && !quit_) step();
        return;
    }
    // Frames run while the next one is due by the target; the target accumulates, so that
    // advance(480) then advance(40) reach exactly the frames that advance(520) reaches.
    target_ = std::max(target_, clock_) + ms;
    while (!quit_ && static_cast<double>(frame_ + 1) * 1000.0 / 30.0 <= target_ + 1e-6) step();
}

namespace {
// Every picture of the tree's images, shown or not yet faded in.
void picturesOf(const Object& o, std::vector<const Image*>& out) {
    // Returning here leaves out everything below a hidden or removed group. Alpha is not tested,
    // which is how pictures waiting to fade in are included.
    if (o.removed() || !o.isVisible) return;
    if (o.kind() == ObjectKind::Image || o.kind() == ObjectKind::Sprite)
        out.push_back(static_cast<const Image*>(&o));
    if (o.kind() == ObjectKind::Group)
        for (const auto& c : static_cast<const Group&>(o).children()) picturesOf(*c, out);
}
}  // namespace

int Engine::run() {
    // The pictures of the first screen become textures before its clock starts, so that its
    // first frames (a fade-in, say) do not wait for them.
    if (impl_->windowTextures) {
        std::vector<const Image*> pictures;
        picturesOf(*root_, pictures);
        for (const Image* p : pictures)
            impl_->windowTextures->prepare(impl_->images->info(p->path(), design_.hiRes()));
    }
    // Taken after the pictures are prepared, so their loading time is not counted. Subtracting
    // clock_ lets a clock that has already moved go on from where it stands.
    realStart_ = static_cast<double>(SDL_GetTicks64()) - clock_;
    while (!quit_) {
        Uint64 start = SDL_GetTicks64();
        step();
        Uint64 spent = SDL_GetTicks64() - start;
        // Sleeps for the rest of 33 ms, about 30 frames a second: a frame that took 12 ms is
        // followed by a sleep of 21, a slower one than 33 by none.
        if (spent < 33) SDL_Delay(static_cast<Uint32>(33 - spent));
    }
    return 0;
}

// Ends the loop without the applicationExit event that exitApplication() sends.
void Engine::requestQuit() {
    quit_ = true;
}

void Engine::exitApplication() {
    if (!exited_) {
        // Set before the event goes out, so that a listener which calls exitApplication() itself
        // does not send it again.
        exited_ = true;
        runtime_.system(SystemEvent{"applicationExit", ""});
    }
    quit_ = true;
}

bool Engine::touch(int id, Phase phase, float x, float y) {
    return input_.touch(id, phase, x, y, now());
}

bool Engine::key(const std::string& name, const std::string& phase) {
    bool consumed = input_.key(KeyEvent{name, phase});
    // A listener that consumes the back key keeps the program running; otherwise the press leaves
    // it, if backKeyLeaves_ is set.
    if (!consumed && backKeyLeaves_ && name == "back" && phase == "down") exitApplication();
    return consumed;
}

void Engine::setTextInputActive(bool on) {
    // The wish is recorded with either backend; SDL is told only when there is a window.
    impl_->textInput = on;
    if (config_.backend != Backend::Sdl) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool Engine::takeFrameChange() {
    // The new list is built beside the last one, compared and then swapped in, so onScreen holds
    // the newest and the old one serves for the next build. Each call uses the change up, so it
    // belongs once in a frame.
    buildDrawList(*this, impl_->frame);
    const bool changed = !sameFrame(impl_->frame, impl_->onScreen);
    std::swap(impl_->frame, impl_->onScreen);
    return changed;
}

bool Engine::render() {
    if (!impl_->renderer) return false;
    // Both results are fetched before the test: inside it, a true value would skip
    // takeFrameChange() and leave an old list in onScreen, which is what gets drawn.
    const bool replaced = impl_->windowTextures->takeReplaced();
    const bool changed = takeFrameChange();
    bool drawn = false;
    if (changed || replaced || impl_->redraw) {
        impl_->redraw = false;
        drawList(impl_->renderer, *impl_->windowTextures, *this, impl_->onScreen);
        SDL_RenderPresent(impl_->renderer);
        drawn = true;
    }
    // Runs for frames that drew nothing as well.
    impl_->windowTextures->endFrame();
    return drawn;
}

// Draws the present state in software into a surface in memory, so it needs no window. The
// surface, renderer and textures are kept for the next call and made anew when the pixel size
// changes. It has a draw list of its own, so a capture does not disturb the comparison in
// takeFrameChange().
static bool renderOffscreen(Engine& e, Engine::Impl& impl) {
    int pw = e.design().pixelWidth, ph = e.design().pixelHeight;
    if (impl.shotSurface && (impl.shotSurface->w != pw || impl.shotSurface->h != ph)) {
        // Textures belong to the renderer, and the renderer draws into the surface, so they go in
        // that order.
        impl.shotTextures.reset();
        SDL_DestroyRenderer(impl.shotRenderer);
        SDL_FreeSurface(impl.shotSurface);
        impl.shotRenderer = nullptr;
        impl.shotSurface = nullptr;
    }
    if (!impl.shotSurface) {
        impl.shotSurface = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!impl.shotSurface) return false;
        impl.shotRenderer = SDL_CreateSoftwareRenderer(impl.shotSurface);
        if (!impl.shotRenderer) return false;
        impl.shotTextures = std::make_unique<TextureCache>(impl.shotRenderer, *impl.images, false);
    }
    buildDrawList(e, impl.offscreen);
    drawList(impl.shotRenderer, *impl.shotTextures, e, impl.offscreen);
    // Queued draws must reach the surface before its pixels are read.
    SDL_RenderFlush(impl.shotRenderer);
    impl.shotTextures->endFrame();
    return true;
}

// Describes the latest offscreen drawing, not the window.
Engine::RenderStats Engine::offscreenStats() const {
    RenderStats s;
    s.draws = static_cast<int>(impl_->offscreen.cmds.size());
    s.culled = impl_->offscreen.culled;
    if (impl_->shotTextures) s.texturePixels = impl_->shotTextures->imagePixels();
    return s;
}

bool Engine::renderOffscreen() {
    return eng::renderOffscreen(*this, *impl_);
}

Engine::Frame Engine::capture() {
    Frame f;
    // On failure the frame comes back without pixels.
    if (!renderOffscreen()) return f;
    SDL_Surface* s = impl_->shotSurface;
    f.width = s->w;
    f.height = s->h;
    f.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    SDL_LockSurface(s);
    // Rows are copied one by one because the surface's pitch, counted in bytes, may be more than 4
    // * w; the result has no gaps between rows.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, f.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
    }
    SDL_UnlockSurface(s);
    return f;
}

bool Engine::screenshot(const std::filesystem::path& png) {
    if (!renderOffscreen()) return false;
    // An error in making the folders is not reported by itself: the save then fails and gives
    // false.
    std::error_code ec;
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
    return IMG_SavePNG(impl_->shotSurface, png.c_str()) == 0;
}

void Engine::log(const std::string& line) const {
    // Printed only in verbose mode and stamped with the engine's clock, unlike warn(), which
    // prints regardless.
    if (config_.verbose) std::fprintf(stderr, "[tillowby %8.0f] %s\n", clock_, line.c_str());
}

void Engine::warn(const std::string& line) const {
    std::fprintf(stderr, "tillowby: %s\n", line.c_str());
}

}  // namespace eng
