// The teaching panel `edu`: a pull-down chalkboard in an activity's view with the activity's
// teaching slides and, where the activity has options, the button that opens its options form.
//
// One panel at a time: build makes a new one in the activity's view and makes it the current
// panel; the module holds it only weakly, so it goes with its view. Everything of a panel lies in
// its group: the tab at the screen's top edge, the chalkboard just above the screen, the hide
// label, the options button, the slides (one screen width apart, the first on the board) and
// their arrows. The group at y 0 is the closed panel; at y = the board's height, the open one.
//
// A tap on the tab or the hide label toggles the board in 300 ms: sliding down it calls onOpen at
// once, sliding up it calls onClose at once and stops the voice. Taps during a slide are ignored.
// onOpen and onClose always pair: hide pulls a board that is open or sliding down back up at once
// and calls onClose.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/image_button.h"

namespace app::edu {

// Sizes in design units and times in ms.
inline constexpr float kTabW = 144, kTabH = 65.6f;
inline constexpr float kHideW = 180, kHideH = 80;
inline constexpr float kOptionsSize = 80, kOptionsPressed = 78;
inline constexpr float kOptionsDx = 134, kOptionsDy = -6;  // from the hide label
inline constexpr float kArrowW = 80, kArrowH = 180, kArrowPressedW = 78, kArrowPressedH = 176;
inline constexpr float kSlideW = 1200, kSlideH = 800;
inline constexpr float kSquarerSlideW = 1080, kSquarerSlideH = 720;
inline constexpr double kToggleMs = 300, kTabMs = 300, kTabBuildDelay = 200;
inline constexpr double kShowDelay = 1800;

// One panel: weak handles to its objects and what its controls need.
struct Panel {
    std::string key;
    eng::Handle<eng::Group> group;
    eng::Handle<eng::Image> tab, board, hideLabel;
    eng::Handle<eng::ImageButton> options, next, previous;
    std::vector<eng::Handle<eng::Image>> slides;
    int slideIndex = 1;
    // The board as drawn (grown to cover the screen) and the point the slides and the form are
    // laid out from, in the group's coordinates.
    float boardW = 0, boardH = 0;
    float centreX = 0, centreY = 0;
    bool busy = false;  // a toggle's slide is running
    bool down = false;  // onOpen was called and onClose not yet
    eng::TweenId slide = 0;
    std::function<void()> onOpen, onClose;
    eng::Handle<eng::Group> form;  // the options form while it is open
};

// Builds a new panel for activityKey into view and makes it the current one; its tab slides in
// after 200 ms.
void build(eng::Group& view, const std::string& activityKey, std::function<void()> onOpen,
           std::function<void()> onClose);

// Makes the current panel visible on top of its view and slides its tab in again after delay.
// Nothing unless a panel is built (since the last cleanup) and still exists.
void show(double delay = kShowDelay);

// Makes the whole current panel invisible; a board that is open or on its way down goes back up
// at once (onClose called, the voice stopped). Nothing when the panel does not exist.
void hide();

// Marks the panel not built, so that show does nothing until the next build. Removes nothing.
void cleanup();

// The current panel's group while it exists, else null.
std::shared_ptr<eng::Group> group();

// True from a build until cleanup.
bool isBuilt();

// The current panel while its group exists, else null.
std::shared_ptr<Panel> current();

// Silences whatever the voice queue is saying: stops voiceChannel and unsets it.
void stopVoice();

}  // namespace app::edu
