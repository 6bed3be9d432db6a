/*
 * Spawns bursts of small physics bodies and single paint splats, and hands each object to
 * fadeAndRemove, which ends its life. A particle comes from makeShape, gets its place, turn and
 * tint, then its body, and only then its velocity. The kind string is matched afresh at several of
 * these stages, so a new kind has to be considered at each of them.
 */
#include "gx/particles.h"

#include "engine/engine.h"

namespace app::gx {

namespace {

// Particles collide only with category 8, which no body of the program uses.
constexpr std::uint16_t kParticleCategory = 4, kParticleMask = 8;

int rnd(int lo, int hi) {
    return eng::random().between(lo, hi);
}

eng::Color fromRgb(const Rgb& c) {
    return eng::Color::rgb255(c.r, c.g, c.b);
}

bool isKind(const std::string& kind, const char* a, const char* b) {
    return kind == a || kind == b;
}

// A kind that matches no test falls through to the feather picture, so a misspelt kind still draws
// something.
eng::ObjectPtr makeShape(eng::Group* parent, const std::string& kind) {
    if (isKind(kind, "dots", "bubble"))
        return eng::newCircle(parent, 0, 0, static_cast<float>(rnd(4, 12)));
    if (isKind(kind, "star", "stars"))
        return eng::newImage(parent, "images/star_particle.png", 50, 50);
    if (isKind(kind, "leaf", "leafs"))
        return eng::newImage(parent, "images/farm/leaf.png", 37.5f, 48);
    if (kind == "butterfly") return eng::newImage(parent, "images/star.png", 40, 40);
    return eng::newImage(parent, "images/feather.png", 40, 38.4f);
}

// The order of the tests sets the rule: a list tints even a "butterfly", a name does not. An
// unknown name falls through to the random colour below, as does an empty tint.
void tintParticle(eng::Object& p, const std::string& kind, const Tint& colour) {
    if (kind == "feathers") return;
    if (auto* rgb = std::get_if<Rgb>(&colour)) {
        p.setFillColor(fromRgb(*rgb));
        return;
    }
    if (kind == "butterfly" || kind == "feather") return;
    if (auto* name = std::get_if<std::string>(&colour)) {
        if (const eng::Color* c = findColour(particlePalette(), *name)) {
            p.setFillColor(*c);
            return;
        }
    }
    // Green and blue start at 1, so the draw is never pure black.
    float r = static_cast<float>(rnd(0, 255)), g = static_cast<float>(rnd(1, 255)),
          b = static_cast<float>(rnd(1, 255));
    p.setFillColor(eng::Color::rgb255(r, g, b));
}

// Fades the object after wait over fade ms, then removes it.
void fadeAndRemove(const eng::ObjectPtr& object, double wait, double fade) {
    // Held weakly, so the callback does not keep the object alive; it does nothing if the object
    // has already gone.
    eng::Handle<eng::Object> h(object);
    eng::TweenProps p;
    p.alpha = 0;
    p.delay = wait;
    p.time = fade;
    p.onComplete = [h] {
        if (auto o = h.get()) o->removeSelf();
    };
    eng::tweens().to(object, std::move(p));
}

}  // namespace

eng::BodyDef particleBody(float radius, float density) {
    eng::BodyDef body;
    body.type = eng::BodyType::Dynamic;
    body.shape = eng::BodyShape::Circle;
    body.radius = radius;
    body.density = density;
    body.friction = 0.3f;
    body.bounce = 0.2f;
    body.category = kParticleCategory;
    // The category 4 has no bit in common with the mask 8, so particles do not collide with one
    // another either.
    body.mask = kParticleMask;
    return body;
}

void createParticles(const std::shared_ptr<eng::Group>& group, const std::string& kind,
                     const Tint& colour, int count, float x, float y) {
    const bool dots = kind == "dots";
    const double wait = dots ? 1500 : 2500, fade = dots ? 500 : 1500;
    eng::Group* parent = group ? group.get() : &eng::stage();

    // The bound is inclusive: a count of 15 makes 16 particles, 0 makes one and a negative count
    // none.
    for (int i = 0; i <= count; ++i) {
        auto p = makeShape(parent, kind);
        p->x = x;
        p->y = y;
        if (isKind(kind, "leaf", "leafs")) {
            p->x += static_cast<float>(rnd(-75, 75));
            p->y += static_cast<float>(rnd(-75, 75));
        }
        p->rotation = static_cast<float>(rnd(1, 360));
        tintParticle(*p, kind, colour);

        // The radius is half the width, so a star 50 wide gets a circle of radius 25.
        eng::physics().addBody(p, particleBody(p->width() / 2));

        float vx, vy;
        if (isKind(kind, "leaf", "leafs")) {
            vx = static_cast<float>(rnd(-150, 150));
            vy = static_cast<float>(rnd(0, 150));
        } else if (kind == "feathers") {
            // The body already exists here, so it has to be told of the move; the leaf offset
            // above comes before addBody and needs no sync.
            p->y -= static_cast<float>(rnd(40, 120));
            eng::physics().syncFromObject(*p);
            vx = static_cast<float>(rnd(-160, 160));
            vy = static_cast<float>(rnd(0, 25));
        } else {
            vx = static_cast<float>(rnd(-250, 250));
            vy = static_cast<float>(rnd(-250, 250));
        }
        eng::physics().setLinearVelocity(*p, vx, vy);
        eng::physics().setAngularVelocity(*p, static_cast<float>(rnd(-150, 150)));
        fadeAndRemove(p, wait, fade);
    }
    if (group) group->toFront();
}

void createSplatter(const std::shared_ptr<eng::Group>& group, const Tint& colour, float x,
                    float y) {
    eng::Group* parent = group ? group.get() : &eng::stage();
    auto splat =
        eng::newImage(parent, "images/splatter_" + std::to_string(rnd(1, 3)) + ".png", 200, 200);
    // Unlike a particle, a splat given an unknown name stays untinted instead of drawing a random
    // colour.
    if (auto* rgb = std::get_if<Rgb>(&colour)) {
        splat->setFillColor(fromRgb(*rgb));
    } else if (auto* name = std::get_if<std::string>(&colour)) {
        if (const eng::Color* c = findColour(particlePalette(), *name)) splat->setFillColor(*c);
    }
    splat->rotation = static_cast<float>(rnd(1, 360));
    splat->x = x;
    splat->y = y;
    fadeAndRemove(splat, rnd(1500, 2000), 1200);
}

}  // namespace app::gx
