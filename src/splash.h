// The first scene of every run, "splash": the studio logo, then the title; it loads the shared
// sounds, the music and the kept menu pictures, and goes to "selectLevel". Loading it builds the
// experience bar g().xpbar on the stage, where it stays above every scene for the whole run.
#pragma once

#include <array>
#include <string_view>

namespace app::splash {

// The 32 shared sound effects, each "sounds/<key>.mp3".
inline constexpr std::array<std::string_view, 32> kSoundKeys = {
    "owl1",   "owl2",    "rustle", "bonus1",        "bonus2",        "bonus3", "bonus4", "bonus5",
    "bonus6", "bonus7",  "buzzer", "boost",         "click",         "laser",  "pop",    "spring",
    "launch", "explode", "cheer",  "squish_quiet1", "squish_quiet2", "crash",  "accel",  "brake",
    "woosh",  "thrust",  "thud",   "fw1",           "fw2",           "fw3",    "fw4",    "hotair",
};
inline constexpr const char* kMusic = "sounds/music.mp3";

// The times of the show's chain, in ms: logo in, logo held, logo out, title delay, title grows,
// loading pause, pause before the menu.
inline constexpr double kLogoIn = 350, kLogoHold = 900, kLogoOut = 350, kTitleDelay = 50,
                        kTitleGrow = 750, kLoadPause = 50, kMenuPause = 700;
inline constexpr double kChainMs =
    kLogoIn + kLogoHold + kLogoOut + kTitleDelay + kTitleGrow + kLoadPause + kMenuPause;

// Registers the scene "splash".
void registerScene();

// Sets the bar's fill from the current child's points (gx::storedPoints) to the highest quarter
// of a level reached, then brings the bar and the frame to the front. Also reached as
// g().resizeXP.
void resizeXP();

}  // namespace app::splash
