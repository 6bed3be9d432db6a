/*
 * Draws a progress value as a filled disc or ring, using a full background mesh and a front mesh
 * that covers part of the turn. Setting a value stops a running animation and rebuilds the front
 * mesh; animating rebuilds it at each tick through the same drawing step.
 */
#include "engine/progress_disc.h"

#include <algorithm>
#include <cmath>

#include "ticker.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
// A full turn in 120 segments gives steps of 3 degrees.
constexpr int kSegments = 120;  // for a full turn
}  // namespace

ProgressDisc::ProgressDisc(const ProgressDiscOptions& o)
    : radius_(std::max(0.f, o.radius)),
      inner_(std::clamp(o.innerRadius, 0.f, std::max(0.f, o.radius))),
      ticker_(std::make_unique<detail::Ticker>()) {
    x = o.x;
    y = o.y;
}

// Defaulted here because deleting the ticker through its unique_ptr needs the complete type, which
// ticker.h supplies.
ProgressDisc::~ProgressDisc() = default;

void ProgressDisc::build(const ProgressDiscOptions& o) {
    back_ = newMesh(this);
    back_->setFillColor(o.background);
    sector(*back_, 1);
    front_ = newMesh(this);
    front_->setFillColor(o.fill);
    show(o.fraction);
}

// The part of the disc or ring from 12 o'clock clockwise to the fraction f of a turn.
void ProgressDisc::sector(Mesh& m, float f) const {
    m.triangles.clear();
    f = std::clamp(f, 0.f, 1.f);
    if (f <= 0 || radius_ <= 0) return;
    // Rounding up gives even a tiny sector one segment. The angles divide f itself, so the last
    // edge lands on f and not on a segment border: f = 0.25 gives 30 segments, from 12 to 3
    // o'clock.
    int n = std::max(1, static_cast<int>(std::ceil(f * kSegments)));
    auto at = [&](int i, float r) {
        // y grows downwards, so a growing angle turns clockwise on the screen.
        float a = -kPi / 2 + 2 * kPi * f * static_cast<float>(i) / static_cast<float>(n);
        return Point{r * std::cos(a), r * std::sin(a)};
    };
    for (int i = 0; i < n; ++i) {
        Point o0 = at(i, radius_), o1 = at(i + 1, radius_);
        if (inner_ <= 0) {
            m.triangles.insert(m.triangles.end(), {Point{0, 0}, o0, o1});
        } else {
            Point i0 = at(i, inner_), i1 = at(i + 1, inner_);
            // Each piece of the ring has four corners and is split into two triangles along the
            // line from o0 to i1.
            m.triangles.insert(m.triangles.end(), {o0, o1, i1, o0, i1, i0});
        }
    }
}

// Leaves the ticker alone because the animation itself draws through here; setFraction() is the
// one that stops it.
void ProgressDisc::show(float f) {
    fraction_ = std::clamp(f, 0.f, 1.f);
    sector(*front_, fraction_);
}

void ProgressDisc::setFraction(float f) {
    ticker_->stop();
    show(f);
}

bool ProgressDisc::animating() const {
    return ticker_->running();
}

void ProgressDisc::animateTo(float f, double ms) {
    ticker_->stop();
    f = std::clamp(f, 0.f, 1.f);
    if (ms <= 0 || removed()) {
        show(f);
        return;
    }
    // Starts from the fraction now shown, so a new call in mid-animation goes on without a jump.
    // From 0.2 to 0.8 in 300 ms, the value after 100 ms is 0.4.
    float from = fraction_;
    double start = engine().now();
    ticker_->start(self(), [this, from, f, start, ms](double t) {
        float k = static_cast<float>(std::clamp((t - start) / ms, 0.0, 1.0));
        show(k < 1 ? from + (f - from) * k : f);  // ends on f itself, not on a rounding of it
        return k < 1;
    });
}

std::shared_ptr<ProgressDisc> newProgressDisc(Parent parent, const ProgressDiscOptions& options) {
    auto d = std::make_shared<ProgressDisc>(options);
    d->build(options);
    parent.group()->insert(d);
    return d;
}

}  // namespace eng
