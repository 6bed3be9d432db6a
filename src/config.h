// The design area, the screen metrics and the build settings.
//
// The engine lays every screen out in a landscape design area that always holds 1200 by 800
// units and takes the screen's shape (1200 by 900 on 4:3, 1600 by 800 on 2:1), letterboxed at 30
// frames per second, with "@2x" pictures chosen at a scale of 1.3 or more. The metrics below are
// read from it; the build settings pick the target store or platform.
#pragma once

#include <string>

#include "app.h"
#include "engine/input.h"

namespace app::config {

// Channels 1 to kReservedChannels are never taken by a sound played without a channel;
// channel 1 carries the music.
inline constexpr int kReservedChannels = 3;

// The eight screen metrics of the engine's present design area.
Metrics computeMetrics();
// Computes them into g().metrics (start-up, the splash and the menu call this).
void updateMetrics();
// True when the screen is at least twice as wide as high (2 itself counts).
bool isExtraWide(const Metrics& m);
// Sizes of full-screen pictures, normal or extra wide.
BgSizes bgSizesFor(bool extraWide);

// The builds whose platform has a hardware back key: "android", "kindle" and "generic". On any
// other build ("ios", "mac", or a name the program does not know) the back key does nothing.
bool hasBackKey(const std::string& deviceBuild);
// The page a review request opens, by build.
std::string reviewLinkFor(const std::string& deviceBuild);
// The promoted app's store page on the builds "ios", "kindle", "android" and "mac"; "" elsewhere.
std::string promotedAppLinkFor(const std::string& deviceBuild);
// Sets deviceBuild, disableExternalLinking, the hand-off addresses, the music credit and
// masterPin (the build's configured code, TILLOWBY_MASTER_PIN; empty unless configured).
void setBuildSettings(const std::string& deviceBuild);

// Whether a version text is at least minimum, compared number by number ("10.10" is above
// "10.3", "10.3.1" is at least "10.3"): each is read as its dot-separated whole numbers, up to the
// first character that is neither a digit nor a dot; a missing number counts as 0, so text that
// begins with no number is version 0.
bool versionAtLeast(const std::string& version, const std::string& minimum);

// The key listener: the back key's "down" on a back-key build returns core::back() (true: the key
// is consumed; false: the engine leaves the program). Every other key, phase or build: false.
bool onKeyEvent(const eng::KeyEvent& event);
// The resize listener. The letterbox follows the window inside the engine; the metrics stay as
// they were computed, and the desktop has no system bars to restore.
void onResize();

}  // namespace app::config
