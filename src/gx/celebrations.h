// Celebrations: a flock of objects that fly, float or fall across the screen after a solved
// round, each of which the child can tap to pop, burst or send away.
//
// Every object goes into the caller's group (the scene's view), brought to its front when made.
// It removes itself at the end of its lifetime (5000 ms for falling ones, 8000 ms for rising
// ones, 8500 ms for rockets) unless a tap removed it earlier, and its touch listener consumes
// every phase of every touch, so nothing beneath it sees a touch that lands on it; it acts on
// "ended" only. Falling objects and a rocket's burst stars move under the physics world's gravity
// and collide with nothing. Nothing holds an effect as a whole: removing the group ends it, and
// every delayed step first checks that its object still exists.
#pragma once

#include <memory>

#include "engine/display.h"

namespace app::gx {

inline constexpr double kFallingLifeMs = 5000, kRisingLifeMs = 8000, kRocketLifeMs = 8500;

// One of the seven effects below, drawn at even odds, in group; then the "cheer" sound once.
void doWinEffects(const std::shared_ptr<eng::Group>& group);

// 12 rockets climbing at 45 degrees from below either side; the first tap dashes one off and it
// bursts into 13 stars and a flash.
void launchRockets(const std::shared_ptr<eng::Group>& group);
// 12 rising, breathing bubbles; a tap pops one into dots and a splat.
void floatBubbles(const std::shared_ptr<eng::Group>& group);
// 12 rising, swaying balloons; a tap pops one into dots and a splat.
void floatBalloons(const std::shared_ptr<eng::Group>& group);
// 8 rising, fluttering butterflies; every tap sends one up with a chime and little stars.
void flyButterflies(const std::shared_ptr<eng::Group>& group);
// 10 falling, spinning candies; a tap pops one into dots and a splat.
void dropCandy(const std::shared_ptr<eng::Group>& group);
// 8 rising, swaying hot-air balloons; the first tap lights one's burner and it climbs away.
void floatHotAirBalloons(const std::shared_ptr<eng::Group>& group);
// 14 falling, turning stars; a tap bursts one into star particles and a splat.
void dropStars(const std::shared_ptr<eng::Group>& group);

}  // namespace app::gx
