#include <cstdint>

#include "impl.h"

namespace eng {

namespace {

// The few EGL entry points used, looked up at run time: the program does not link EGL (SDL
// loads it itself), and a system without it simply has nothing to load ahead.
using EglDisplay = void*;
using GetPlatformDisplay = EglDisplay (*)(unsigned platform, void* native, const std::intptr_t*);
using GetProcAddress = void* (*)(const char*);
using Initialize = unsigned (*)(EglDisplay, int*, int*);
using Terminate = unsigned (*)(EglDisplay);
using ReleaseThread = unsigned (*)();
// A display without a window system (EGL_MESA_platform_surfaceless): it loads the driver the
// window will use without a connection to the X server of its own.
constexpr unsigned kPlatformSurfaceless = 0x31DD;

}  // namespace

DriverPreload::DriverPreload() {
    thread_ = std::thread([this] { run(); });
}

DriverPreload::~DriverPreload() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        release_ = true;
    }
    released_.notify_all();
    thread_.join();
}

void DriverPreload::run() {
    void* lib = SDL_LoadObject("libEGL.so.1");
    if (!lib) return;
    auto getProc = reinterpret_cast<GetProcAddress>(SDL_LoadFunction(lib, "eglGetProcAddress"));
    auto getDisplay =
        reinterpret_cast<GetPlatformDisplay>(SDL_LoadFunction(lib, "eglGetPlatformDisplay"));
    if (!getDisplay && getProc)
        getDisplay = reinterpret_cast<GetPlatformDisplay>(getProc("eglGetPlatformDisplayEXT"));
    auto initialize = reinterpret_cast<Initialize>(SDL_LoadFunction(lib, "eglInitialize"));
    auto terminate = reinterpret_cast<Terminate>(SDL_LoadFunction(lib, "eglTerminate"));
    auto releaseThread = reinterpret_cast<ReleaseThread>(SDL_LoadFunction(lib, "eglReleaseThread"));
    EglDisplay display = nullptr;
    int major = 0, minor = 0;
    if (getDisplay && initialize && terminate) {
        display = getDisplay(kPlatformSurfaceless, nullptr, nullptr);
        if (display && !initialize(display, &major, &minor)) display = nullptr;
    }
    // The driver stays loaded until the window's own display holds it.
    {
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait(lock, [this] { return release_; });
    }
    if (display) terminate(display);
    if (releaseThread) releaseThread();
    // The library stays loaded: SDL uses it (or may), and unloading a driver while a program
    // runs is what drivers handle worst.
}

}  // namespace eng
