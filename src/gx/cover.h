// Full-screen pictures. A background is drawn at one of the background sizes and grown evenly,
// keeping its shape, until it covers the whole visible area on every window shape, so that no edge
// of the screen stays bare and no touch at the edges reaches what lies beneath a catcher.
#pragma once

#include <memory>
#include <string>

#include "engine/display.h"

namespace app::gx {

// The even factor, never below 1, by which a picture of w by h units centred on the visible area
// must grow so that it covers that area entirely.
float coverScale(float w, float h);

// An image of path drawn at w by h units grown by coverScale, centred on the visible area.
std::shared_ptr<eng::Image> newFullScreenImage(eng::Parent parent, const std::string& path, float w,
                                               float h);

// A rectangle of w by h units grown the same way, centred on the visible area.
std::shared_ptr<eng::Rect> newFullScreenRect(eng::Parent parent, float w, float h);

}  // namespace app::gx
