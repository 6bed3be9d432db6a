// The draggable protractor of the measuring questions.
//
// It rests at 80 % opacity, its centre mark on the base line 35 units above its lower edge. A
// touch that begins on it grabs it: it comes to the front, keeps that touch until it ends and
// drops to 50 % opacity; it follows the finger at the offset where it was grabbed. When the touch
// ends (or is cancelled) with less than 25 units of it left on the screen on some side, it jumps
// back to where that drag began; either way it returns to 80 %. It takes every touch on it at any
// time of the round, plays nothing and records nothing. Other fingers on it while one drags it are
// swallowed.
#pragma once

#include <memory>

#include "app.h"
#include "engine/display.h"

namespace app::activities::geometry {

inline constexpr float kProtractorW = 640, kProtractorH = 336;
// Its centre stands this far above the vertex, so that its centre mark lies on the vertex.
inline constexpr float kProtractorAbove = 133;
inline constexpr int kProtractorSideways = 150;  // at most this far to either side, at random
inline constexpr float kProtractorAlpha = 0.8f, kProtractorDragAlpha = 0.5f;
inline constexpr float kKeepOnScreen = 25;

// Whether an object with these stage bounds leaves at least 25 units on the screen m on every
// side: its right edge at least 25 right of the left edge, its left edge at least 25 left of the
// right edge, and the same for the bottom and the top edges.
bool keepsEnoughOnScreen(const eng::Bounds& bounds, const Metrics& m);

// The protractor in parent, its centre 133 units above the vertex (x, y) and a whole number of
// units from -150 to 150 to the side of it.
std::shared_ptr<eng::Image> makeProtractor(eng::Parent parent, float vertexX, float vertexY);

}  // namespace app::activities::geometry
