/*
 * Plays a random celebration in a display group: doWinEffects picks one of seven effects, which
 * scatters 8 to 14 pictures outside the screen, sets them moving and returns at once. Rising
 * pictures are moved by tweens and falling ones by physics bodies. Each picture goes through arm,
 * which gives it a removal timer and a tap handler, so the effect clears itself away whether or
 * not the child taps. Timers, tweens and taps hold objects and the group by weak handles and look
 * them up again when they run, because either may have been removed by then.
 */
#include "gx/celebrations.h"

#include <array>
#include <functional>
#include <string>

#include "app.h"
#include "engine/engine.h"
#include "gx/motion.h"
#include "gx/particles.h"
#include "gx/sprite.h"
#include "gx/voice.h"

namespace app::gx {

namespace {

using Weak = eng::Handle<eng::Object>;
using WeakGroup = eng::Handle<eng::Group>;

// Callers count on both ends being possible: rnd(1, 5) - 1 has to reach the indices 0 to 4 of a
// five-entry table.
int rnd(int lo, int hi) {
    return eng::random().between(lo, hi);
}
// Yields whole numbers only, as a float for positions and speeds.
float rndf(int lo, int hi) {
    return static_cast<float>(rnd(lo, hi));
}

// A picture with the particle colour name its debris takes.
struct Look {
    const char* path;
    const char* colour;
};

// Makes o an effect object of group: in front, removed after life ms, and consuming every touch
// it receives; onTap runs on "ended" while the object exists.
void arm(const std::shared_ptr<eng::Group>& group, const eng::ObjectPtr& o, double life,
         std::function<void(eng::Object&)> onTap) {
    // Most pictures are created inside the group already; inserting is only for one that has
    // another parent or none.
    if (o->parent() != group.get()) group->insert(o);
    o->toFront();
    Weak h(o);
    // The timer is not cancelled when a tap removes the object first; the handle then comes back
    // empty and nothing happens.
    eng::timers().after(life, [h](const eng::TimerEvent&) {
        if (auto obj = h.get()) obj->removeSelf();
    });
    o->onTouch = [h, onTap = std::move(onTap)](eng::TouchEvent& e) {
        // The object taken from the handle stays alive through onTap, even when onTap removes it
        // from the display.
        if (e.phase == eng::Phase::Ended)
            if (auto obj = h.get()) onTap(*obj);
        return true;
    };
}

// Runs fn on the object after ms, if it still exists then.
void later(const eng::ObjectPtr& o, double ms, std::function<void(const eng::ObjectPtr&)> fn) {
    // If the picture is tapped away before the delay ends, fn is not called.
    Weak h(o);
    eng::timers().after(ms, [h, fn = std::move(fn)](const eng::TimerEvent&) {
        if (auto obj = h.get()) fn(obj);
    });
}

// Below the bottom edge, climbing linearly past the top edge in about 7500 ms.
void risingStart(const eng::ObjectPtr& o, float halfHeight) {
    const Metrics& m = g().metrics;
    o->x = m.screenMiddleX + rndf(-600, 600);
    // The random extra depth staggers the arrivals. The climb takes 7000 to 8000 ms whatever the
    // depth, so a picture that starts lower also moves faster.
    o->y = m.screenBottom + halfHeight + rndf(1, 600);
    o->alpha = 0.95f;
    eng::TweenProps p;
    // The target lies 300 past the edge so that tall pictures leave the screen whole: a balloon
    // 404 high at scale 0.8 reaches about 162 from its centre.
    p.y = m.screenTop - 300;
    p.time = 7500 + rnd(-500, 500);
    eng::tweens().to(o, std::move(p));
}

// Above the top edge, falling under gravity from a downward speed of 110 to 130 units a second.
void fallingStart(const eng::ObjectPtr& o, float halfHeight) {
    const Metrics& m = g().metrics;
    o->x = m.screenMiddleX + rndf(-500, 500);
    o->y = m.screenTop - halfHeight - rndf(1, 400);
    // The body is sized from half the picture's width, 70 for a candy 140 wide, so the picture
    // needs its final size before this call. The velocity can be set only once the body exists,
    // and callers that add spin rely on the body made here.
    eng::physics().addBody(o, particleBody(o->width() / 2));
    eng::physics().setLinearVelocity(*o, 0, rndf(110, 130));
}

void squish() {
    playSound(rnd(1, 2) == 1 ? "squish_quiet1" : "squish_quiet2");
}

// The pop of a bubble, balloon or candy: 16 dots and a splat in colour, and it is gone.
void popIntoDots(const std::shared_ptr<eng::Group>& group, eng::Object& o,
                 const std::string& colour) {
    // The debris is placed at the object's position within the group, so it is created before the
    // object is removed.
    squish();
    createParticles(group, "dots", colour, 15, o.x, o.y);
    createSplatter(group, colour, o.x, o.y);
    o.removeSelf();
}

// The group that the debris of a tap goes to (held weakly by the tap).
std::function<void(eng::Object&)> popper(const std::shared_ptr<eng::Group>& group,
                                         std::string colour) {
    // The handler ends up stored in an object that belongs to the group; a strong reference here
    // would let the two keep each other alive. Once the group is gone a tap does nothing.
    WeakGroup g(group);
    return [g, colour = std::move(colour)](eng::Object& o) {
        if (auto group = g.get()) popIntoDots(group, o, colour);
    };
}

// A rising picture of look at w by h units and scale that a tap pops into dots; its motion
// starts after 0 to 1000 ms.
void risingPopper(const std::shared_ptr<eng::Group>& group, const Look& look, float w, float h,
                  float scale, std::function<void(const eng::ObjectPtr&)> motion) {
    // Size and scale are separate: a balloon made 288 by 404 at scale 0.8 shows at about 230 by
    // 323. The climb starts at once and only the extra motion waits, which keeps neighbours from
    // moving in step.
    auto o = eng::newImage(group, look.path, w, h);
    o->setScale(scale);
    o->fields.set("color", look.colour);
    risingStart(o, h / 2);
    later(o, rnd(0, 1000), std::move(motion));
    arm(group, o, kRisingLifeMs, popper(group, look.colour));
}

// Sends an effect object up past the top edge in ms, cancelling its other motions.
void flyAway(eng::Object& o, double ms) {
    // Cancelling has to come first: the old climb would otherwise compete for y, and a cancel
    // after the new tween would stop that one too. Rotation goes back to 0 because a cancelled
    // swing may have left the object tilted. The object is not removed here; the timer set by arm
    // still does that.
    eng::tweens().cancel(&o);
    eng::TweenProps away;
    away.y = g().metrics.screenTop - 300;
    away.rotation = 0;
    away.time = ms;
    eng::tweens().to(o.self(), std::move(away));
}

// The rockets' colours: the burst stars and the flash.
constexpr std::array<Rgb, 5> kBurstColours{
    {{255, 0, 0}, {255, 0, 255}, {255, 200, 0}, {0, 114.75f, 255}, {0, 204, 0}}};
// Differs from kBurstColours only in the blue, which is darker here. The flash and every star draw
// their colours separately, so they need not match.
constexpr std::array<Rgb, 5> kFlashColours{
    {{255, 0, 0}, {255, 0, 255}, {255, 200, 0}, {0, 0, 200}, {0, 204, 0}}};

// Channels run from 0 to 255 and may be fractional, as 114.75 is.
eng::Color colourOf(const Rgb& c) {
    return eng::Color::rgb255(c.r, c.g, c.b);
}

// Replaces the rocket with 13 flying stars and one growing flash. These are not armed, so their
// own tweens have to remove them: the stars at 2000 + 1000 = 3000 ms, the flash at 1200 + 800 =
// 2000 ms.
void burst(const std::shared_ptr<eng::Group>& group, eng::Object& rocket) {
    playSound("fw" + std::to_string(rnd(1, 4)));
    for (int i = 0; i < 13; ++i) {
        auto star = eng::newImage(group, "images/star_particle.png", 30, 30);
        star->x = rocket.x;
        star->y = rocket.y;
        star->rotation = rndf(-20, 20);
        star->setFillColor(colourOf(kBurstColours[static_cast<std::size_t>(rnd(1, 5) - 1)]));
        // The body's 15 is half of the star's width of 30. Each axis then gets its own speed from
        // -400 to 400, so the stars scatter in all directions.
        eng::physics().addBody(star, particleBody(15, 1));
        eng::physics().setLinearVelocity(*star, rndf(-400, 400), rndf(-400, 400));
        Weak h(star);
        eng::TweenProps shrink;
        shrink.width = 0;
        shrink.height = 0;
        shrink.delay = 2000;
        shrink.time = 1000;
        shrink.onComplete = [h] {
            if (auto s = h.get()) s->removeSelf();
        };
        eng::tweens().to(star, std::move(shrink));
    }
    auto flash = eng::newImage(group, "images/fireworks.png", 600, 600);
    flash->setFillColor(colourOf(kFlashColours[static_cast<std::size_t>(rnd(1, 5) - 1)]));
    flash->rotation = rndf(1, 360);
    flash->x = rocket.x;
    flash->y = rocket.y;
    // The flash starts 600 * 0.1 = 60 units wide and grows to its full 600.
    flash->setScale(0.1f);
    Weak h(flash);
    eng::TweenProps grow;
    grow.xScale = 1;
    grow.yScale = 1;
    grow.time = 1200;
    // The fade is started from the end of the growth, so the two run one after the other, and the
    // flash is looked up again because it may have gone meanwhile.
    grow.onComplete = [h] {
        auto f = h.get();
        if (!f) return;
        eng::TweenProps fade;
        fade.alpha = 0;
        fade.time = 800;
        fade.onComplete = [h] {
            if (auto f = h.get()) f->removeSelf();
        };
        eng::tweens().to(f, std::move(fade));
    };
    eng::tweens().to(flash, std::move(grow));
    // The rocket goes last because the stars and the flash read its position.
    rocket.removeSelf();
}

void launch(const WeakGroup& g, eng::Object& rocket) {
    // Further taps during the dash would otherwise restart it and lead to another launch sound;
    // the flag lets a rocket go off once.
    if (rocket.fields.flag("launched")) return;
    rocket.fields.set("launched", true);
    playSound("launch");
    // Stops the slow climb so that it does not pull against the dash.
    eng::tweens().cancel(&rocket);
    const bool right = rocket.fields.number("leftOrRight") == 1;
    Weak h(rocket.self());
    eng::TweenProps dash;
    // The dash is relative and continues the way the rocket was heading: one tapped at (500, 800)
    // and flying right bursts at (650, 650) after 325 ms. If its removal timer fires during the
    // dash there is no burst.
    dash.x = right ? 150.f : -150.f;
    dash.y = -150;
    dash.delta = true;
    dash.time = 325;
    dash.onComplete = [g, h] {
        auto r = h.get();
        auto group = g.get();
        if (r && group) burst(group, *r);
    };
    eng::tweens().to(rocket.self(), std::move(dash));
}

}  // namespace

void launchRockets(const std::shared_ptr<eng::Group>& group) {
    const Metrics& m = g().metrics;
    WeakGroup weak(group);
    for (int i = 0; i < 12; ++i) {
        auto rocket = eng::newImage(group, "images/rocket.png", 130, 240);
        rocket->fields.set("launched", false);
        const int side = rnd(1, 2);
        // Read back by launch, where 1 means flying to the right.
        rocket->fields.set("leftOrRight", side);
        eng::TweenProps climb;
        climb.delta = true;
        climb.y = -1500;
        climb.delay = rnd(0, 500);
        if (side == 1) {
            // Side 1 starts 425 to 1000 left of the middle and moves 1500 to the right, ending 500
            // to 1075 right of it. Equal shifts in x and y make the path diagonal, which the 45
            // degree tilt follows; the other side mirrors this.
            rocket->x = m.screenMiddleX - 400 - rndf(25, 600);
            rocket->rotation = 45;
            climb.x = 1500;
            climb.time = rnd(6000, 7500);
        } else {
            rocket->x = m.screenMiddleX + 400 + rndf(25, 600);
            rocket->rotation = -45;
            climb.x = -1500;
            climb.time = rnd(7000, 8500);
        }
        rocket->y = m.screenBottom + 120 + rndf(1, 400);
        eng::tweens().to(rocket, std::move(climb));
        // The slowest climb ends after 500 + 8500 = 9000 ms, so a rocket life shorter than that
        // would cut it off in flight.
        arm(group, rocket, kRocketLifeMs, [weak](eng::Object& o) { launch(weak, o); });
    }
}

void floatBubbles(const std::shared_ptr<eng::Group>& group) {
    static constexpr std::array<Look, 5> kBubbles{{{"images/bubble_red.png", "red"},
                                                   {"images/bubble_purple.png", "purple"},
                                                   {"images/bubble_yellow.png", "yellow"},
                                                   {"images/bubble_blue.png", "blue"},
                                                   {"images/bubble_green.png", "green"}}};
    for (int i = 0; i < 12; ++i) {
        // The range given to rnd has to match the table's length, here and in the other effects.
        const Look& look = kBubbles[static_cast<std::size_t>(rnd(1, 5) - 1)];
        // Breathing between scale 0.8 and 1, each leg 800 to 1200 ms.
        const double legs = rnd(800, 1200);
        risingPopper(group, look, 185, 172, 1,
                     [legs](const eng::ObjectPtr& o) { pulse(o, 0.2f, legs); });
    }
}

void floatBalloons(const std::shared_ptr<eng::Group>& group) {
    // The second name goes unchanged to the particle and splatter calls, so it has to be a colour
    // they know; balloons use their own set with the "balloon_" prefix.
    static constexpr std::array<Look, 7> kBalloons{
        {{"images/balloon/balloon_red.png", "balloon_red"},
         {"images/balloon/balloon_purple.png", "balloon_purple"},
         {"images/balloon/balloon_yellow.png", "balloon_yellow"},
         {"images/balloon/balloon_blue.png", "balloon_blue"},
         {"images/balloon/balloon_orange.png", "balloon_orange"},
         {"images/balloon/balloon_pink.png", "balloon_pink"},
         {"images/balloon/balloon_green.png", "balloon_green"}}};
    for (int i = 0; i < 12; ++i) {
        const Look& look = kBalloons[static_cast<std::size_t>(rnd(1, 7) - 1)];
        // Swings of 10 degrees, each leg 1300 to 1800 ms.
        risingPopper(group, look, 288, 404, 0.8f,
                     [](const eng::ObjectPtr& o) { rock(o, 10, 1550, std::nullopt, 250); });
    }
}

void flyButterflies(const std::shared_ptr<eng::Group>& group) {
    struct Tint {
        const char* colour;
        Rgb rgb;
    };
    static constexpr std::array<Tint, 5> kTints{{{"red", {229.5f, 0, 0}},
                                                 {"green", {0, 204, 0}},
                                                 {"blue", {0, 114.75f, 255}},
                                                 {"yellow", {255, 200, 0}},
                                                 {"purple", {255, 0, 255}}}};
    WeakGroup weak(group);
    for (int i = 0; i < 8; ++i) {
        auto butterfly = makeSprite("butterfly");
        // Every round asks for the same sprite, so a missing one ends the whole effect instead of
        // skipping a single butterfly.
        if (!butterfly) return;
        group->insert(butterfly);
        // Random starting frames keep the wings from beating in unison.
        butterfly->setFrame(rnd(1, 3));
        butterfly->play();
        const Tint& tint = kTints[static_cast<std::size_t>(rnd(1, 5) - 1)];
        butterfly->fields.set("color", tint.colour);
        butterfly->setFillColor(colourOf(tint.rgb));
        // A negative xScale mirrors the sprite, so some butterflies face the other way.
        butterfly->xScale = rnd(1, 2) == 1 ? 1.2f : -1.2f;
        butterfly->yScale = 1.2f;
        risingStart(butterfly, butterfly->height() / 2);
        eng::TweenProps flutter;
        // Builds on the x that risingStart has just set, so it must come after that call. The
        // sideways flutter changes only x and the climb only y, which lets both tweens run
        // together.
        flutter.x = butterfly->x + rndf(10, 50);
        flutter.delay = rnd(10, 1000);
        flutter.time = rnd(800, 1200);
        flutter.easing = eng::Easing::ContinuousLoop;
        flutter.iterations = 0;
        eng::tweens().to(butterfly, std::move(flutter));
        std::string colour = tint.colour;
        // A tapped butterfly is not popped: it sheds particles and speeds off upwards, and the
        // timer removes it later.
        arm(group, butterfly, kRisingLifeMs, [weak, colour](eng::Object& o) {
            auto group = weak.get();
            if (!group) return;
            playBonusSound();
            createParticles(group, "butterfly", colour, 10, o.x, o.y);
            flyAway(o, 1000);
        });
    }
}

void dropCandy(const std::shared_ptr<eng::Group>& group) {
    static constexpr std::array<const char*, 4> kColours{"blue", "green", "pink", "red"};
    for (int i = 0; i < 10; ++i) {
        const std::string colour = kColours[static_cast<std::size_t>(rnd(1, 4) - 1)];
        const int shape = rnd(1, 3);
        // Shape 1 is a bean 140 by 140, shape 2 a jelly 140 by 120 and shape 3 a bean 160 by 160,
        // so two of the three shapes are beans.
        const float w = shape == 3 ? 160 : 140, h = shape == 1 ? 140 : shape == 2 ? 120 : 160;
        const std::string kind = shape == 2 ? "jelly" : "bean";
        auto candy = eng::newImage(group, "images/candy/" + kind + "_" + colour + ".png", w, h);
        candy->fields.set("color", colour);
        fallingStart(candy, h / 2);
        eng::physics().setAngularVelocity(*candy, rndf(160, 220) * (rnd(1, 2) == 1 ? 1.f : -1.f));
        // The picture and the "color" field use the plain name, the debris the prefixed one:
        // "blue" pops into "candy_blue".
        arm(group, candy, kFallingLifeMs, popper(group, "candy_" + colour));
    }
}

void floatHotAirBalloons(const std::shared_ptr<eng::Group>& group) {
    for (int i = 0; i < 8; ++i) {
        // Flame and balloon share a group so that they climb, swing and take taps as one. The
        // flame is added first and so lies behind the balloon.
        auto balloon = eng::newGroup(group);
        auto flame = eng::newImage(balloon, "images/hotair/flame.png", 228, 285);
        flame->alpha = 0;
        eng::newImage(balloon, "images/hotair/haballoon" + std::to_string(rnd(1, 6)) + ".png", 228,
                      285);
        // The tap handler receives only the outer object, so the flame's handle travels in its
        // fields; it must be read back with the same type.
        balloon->fields.set("flame", eng::Handle<eng::Image>(flame));
        risingStart(balloon, 285.f / 2);
        // Swings of 3 degrees, each leg 1300 to 1800 ms.
        later(balloon, rnd(0, 1000),
              [](const eng::ObjectPtr& o) { rock(o, 3, 1550, std::nullopt, 250); });
        arm(group, balloon, kRisingLifeMs, [](eng::Object& o) {
            auto flame = o.fields.get<eng::Handle<eng::Image>>("flame").get();
            // The flame's alpha doubles as the record of a tap: 0 means not yet lit, and once it
            // is 1 further taps do nothing.
            if (!flame || flame->alpha != 0) return;
            playSound("hotair");
            flame->alpha = 1;
            flyAway(o, 1600);
        });
    }
}

void dropStars(const std::shared_ptr<eng::Group>& group) {
    static constexpr std::array<Look, 5> kStars{{{"images/alphabet/star_red.png", "red"},
                                                 {"images/alphabet/star_purple.png", "purple"},
                                                 {"images/alphabet/star_yellow.png", "yellow"},
                                                 {"images/alphabet/star_blue.png", "blue"},
                                                 {"images/alphabet/star_green.png", "green"}}};
    WeakGroup weak(group);
    for (int i = 0; i < 14; ++i) {
        const Look& look = kStars[static_cast<std::size_t>(rnd(1, 5) - 1)];
        auto star = eng::newImage(group, look.path, 250, 250);
        star->fields.set("color", look.colour);
        fallingStart(star, 125);
        // The spin is slow and may go either way or be 0, unlike the candy's 160 to 220.
        eng::physics().setAngularVelocity(*star, rndf(-40, 40));
        std::string colour = look.colour;
        // Much like popIntoDots, but with the bonus sound in place of the squish and star-shaped
        // debris.
        arm(group, star, kFallingLifeMs, [weak, colour](eng::Object& o) {
            auto group = weak.get();
            if (!group) return;
            playBonusSound();
            createParticles(group, "stars", colour, 15, o.x, o.y);
            createSplatter(group, colour, o.x, o.y);
            o.removeSelf();
        });
    }
}

// Without a group nothing happens, not even the cheer. Otherwise the cheer starts as soon as the
// pictures are set up, without waiting for the effect to finish.
void doWinEffects(const std::shared_ptr<eng::Group>& group) {
    if (!group) return;
    switch (rnd(1, 7)) {
        case 1:
            launchRockets(group);
            break;
        case 2:
            floatBubbles(group);
            break;
        case 3:
            floatBalloons(group);
            break;
        case 4:
            flyButterflies(group);
            break;
        case 5:
            dropCandy(group);
            break;
        case 6:
            floatHotAirBalloons(group);
            break;
        default:
            dropStars(group);
            break;
    }
    playSound("cheer");
}

}  // namespace app::gx
