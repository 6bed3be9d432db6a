// The engine: one loop at 30 frames per second, the display, the clock and every service.
//
// Per frame: deliver input, fire due timers, advance tweens, finish scene changes, run frame
// listeners, step physics, deliver audio completions, render (when the frame's pixels differ from
// those on screen). One engine exists at a time and is reached with eng::engine(); tests make a
// fresh one per test on the null backend, whose clock they advance by hand. On the SDL backend a
// worker thread of the engine's own decodes pictures ahead of use; nothing of the caller's runs
// there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/os.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace eng {

enum class Backend {
    Sdl,   // a window, SDL_mixer sound, the real clock
    Null,  // no window, no sound device, a virtual clock advanced by hand
};

struct EngineConfig {
    Backend backend = Backend::Null;
    int windowWidth = 1200, windowHeight = 800;  // pixels
    std::string title = "Tillowby";
    std::filesystem::path resourceDir;
    std::filesystem::path documentsDir;
    bool verbose = false;
    std::uint32_t seed = 1;
    bool vsync = true;
    // When set (SDL backend): one line per frame with its start and cost, for the performance
    // harness (tools/perf).
    std::filesystem::path frameLog;
};

// The design area: always holds 1200 by 800 units and takes the screen's shape.
struct DesignArea {
    float width = 1200, height = 800;  // design units
    float scale = 1;                   // pixels per design unit
    float originX = 0, originY = 0;    // the screen's top-left corner in design units (<= 0)
    int pixelWidth = 1200, pixelHeight = 800;

    // The size rule: with r = long side / short side of the screen, r above 1.5 gives 800 units
    // on the short side and 800 * r (rounded down) on the long side; below 1.5 gives 1200 on the
    // long side and 1200 / r (rounded down) on the short side; 1.5 gives 1200 by 800.
    static DesignArea forScreen(int pixelWidth, int pixelHeight);
    // Letterbox of a fixed design size on a screen: one uniform scale, bars for the remainder.
    static DesignArea fit(float width, float height, int pixelWidth, int pixelHeight);
    // Whether "@2x" files are chosen.
    bool hiRes() const { return scale >= 1.3f; }
};

class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineConfig& config() const { return config_; }
    Backend backend() const { return config_.backend; }
    const DesignArea& design() const { return design_; }

    Group& root() { return *root_; }
    Group& sceneLayer() { return *sceneLayer_; }
    Group& stage() { return *stage_; }
    std::shared_ptr<Group> stagePtr() { return stage_; }

    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Scenes& scenes() { return *scenes_; }
    Input& input() { return input_; }
    Runtime& runtime() { return runtime_; }
    Audio& audio() { return *audio_; }
    Physics& physics() { return *physics_; }
    Files& files() { return files_; }
    Random& random() { return random_; }
    Os& os() { return *os_; }

    // Milliseconds since start. During a timer or tween completion: the time it was due.
    double now() const { return eventTime_ >= 0 ? eventTime_ : clock_; }
    // The time of the frame being run.
    double frameClock() const { return clock_; }
    int frameNumber() const { return frame_; }
    static constexpr double kFrameMs = 1000.0 / 30.0;

    // Wall-clock time in seconds since the epoch (for calendar dates). Tests may set it; it then
    // runs on with the engine's clock.
    std::int64_t wallTime() const;
    void setWallTime(std::int64_t secondsSinceEpoch);
    // The local calendar date of wallTime(), "%Y-%m-%d".
    std::string localDate() const;

    // Runs one frame of kFrameMs (virtual clock) or of the real time elapsed (SDL clock).
    void step();
    // Null backend: runs every frame that falls due within the next ms (frames are 1000/30 ms).
    void advance(double ms);
    // SDL backend: the loop, until quit. Returns the exit status.
    int run();
    void requestQuit();
    bool quitRequested() const { return quit_; }

    // Input from tests and replays, dispatched at once.
    bool touch(int id, Phase phase, float x, float y);
    // A key, to the key listeners. A "back" press ("down") that no listener consumes is the
    // platform's own back action: it leaves the program (applicationExit, then quit) where the
    // platform has a back key, and does nothing where it has none.
    bool key(const std::string& name, const std::string& phase = "down");
    // Whether the platform has a back key whose own action leaves the program (true at start).
    void setBackKeyLeaves(bool leaves) { backKeyLeaves_ = leaves; }
    bool backKeyLeaves() const { return backKeyLeaves_; }
    // Raises applicationExit to the system listeners (once) and stops the loop.
    void exitApplication();

    // The current frame rendered through SDL's software renderer, as 0xAARRGGBB pixels.
    struct Frame {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
        std::uint32_t at(int x, int y) const {
            return pixels[static_cast<std::size_t>(y) * width + x];
        }
    };
    Frame capture();
    // Renders the frame off screen only (what capture and screenshot start with).
    bool renderOffscreen();
    // The same frame written to a PNG file.
    bool screenshot(const std::filesystem::path& png);
    // Draws one frame to the window (SDL backend), unless it would put the same pixels there as
    // the frame on screen. Returns whether it drew.
    bool render();
    // Builds the frame's draw list and tells whether it differs from the last one taken: a
    // frame that does not is not drawn to the window. (The window's own check, open to tests.)
    bool takeFrameChange();
    // What the last off-screen render drew and held.
    struct RenderStats {
        int draws = 0;                  // draws made
        int culled = 0;                 // draws left out: off screen, clipped or covered
        std::size_t texturePixels = 0;  // pixels of the picture textures held
    };
    RenderStats offscreenStats() const;
    // The longest time one frame advances the real clock: after a long frame, animations go on
    // from where they were instead of jumping.
    static constexpr double kMaxFrameAdvanceMs = 2 * kFrameMs;

    // Typing: SDL text input on or off (a focused text field turns it on).
    void setTextInputActive(bool on);
    // The window changed size: the letterbox follows, the design area stays.
    void windowResized();

    // Runs fn with now() reporting t (used for chained timers and tweens).
    void atEventTime(double t, const std::function<void()>& fn);

    bool verbose() const { return config_.verbose; }
    // A developer's line, written only with --verbose.
    void log(const std::string& line) const;
    // A line the user must see (what the program cannot do, and what they can do about it),
    // written to standard error as "tillowby: <line>" whether or not --verbose is given.
    void warn(const std::string& line) const;

    struct Impl;  // backend state (window, renderer, caches)
    Impl& impl() { return *impl_; }

  private:
    void runFrame(double newClock);

    EngineConfig config_;
    DesignArea design_;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Group> root_, sceneLayer_, stage_;
    Timers timers_;
    Tweens tweens_;
    std::unique_ptr<Scenes> scenes_;
    Input input_;
    Runtime runtime_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Os> os_;
    Files files_;
    Random random_;
    double clock_ = 0;
    double realStart_ = 0;
    double target_ = 0;  // where advance() has been asked to bring the virtual clock
    double eventTime_ = -1;
    int frame_ = 0;
    bool quit_ = false;
    bool exited_ = false;
    bool backKeyLeaves_ = true;
    std::int64_t wallBase_ = 0;  // wall seconds at clock 0
    bool wallSet_ = false;
};

// The engine that exists now (there is always exactly one while the program runs).
Engine& engine();
bool hasEngine();

// Shortcuts to the services of the current engine.
inline Timers& timers() {
    return engine().timers();
}
inline Tweens& tweens() {
    return engine().tweens();
}
inline Scenes& scenes() {
    return engine().scenes();
}
inline Input& input() {
    return engine().input();
}
inline Runtime& runtime() {
    return engine().runtime();
}
inline Audio& audio() {
    return engine().audio();
}
inline Physics& physics() {
    return engine().physics();
}
inline Files& files() {
    return engine().files();
}
inline Random& random() {
    return engine().random();
}
inline Os& os() {
    return engine().os();
}
inline double now() {
    return engine().now();
}

}  // namespace eng
