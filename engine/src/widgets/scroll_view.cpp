/*
 * Clips its children to a frame and scrolls them by touch, by a fling after release, or by an
 * animated call. The three ways share one offset, which one method clamps to the content and
 * applies as a shift of the children. A drag gathers travel and turns it into a smoothed speed,
 * which the ticker uses up after release. One ticker serves flings and animated scrolling, so
 * starting a drag or a new scroll first stops it.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"
#include "ticker.h"

namespace eng {

namespace {
// A fling slower than this (units per ms) has come to rest.
constexpr float kRest = 0.01f;
// A release this long after the last move is a stop, not a fling.
constexpr double kFlingWindowMs = 100;
}  // namespace

ScrollView::ScrollView(const ScrollViewOptions& o)
    : w_(std::max(0.f, o.width)),
      h_(std::max(0.f, o.height)),
      dir_(o.direction),
      background_(o.background),
      friction_(std::clamp(o.friction, 0.f, 1.f)),
      passTaps_(o.passTaps),
      tapSlop_(std::max(0.f, o.tapSlop)),
      ticker_(std::make_unique<detail::Ticker>()) {
    x = o.left;
    y = o.top;
    clip = Bounds{0, 0, w_, h_};
}

ScrollView::~ScrollView() = default;

void ScrollView::build() {
    area_ = newRect(this, w_ / 2, h_ / 2, w_, h_);
    area_->setFillColor(background_.value_or(Color{1, 1, 1, 0}));
    std::weak_ptr<Object> weak = weak_from_this();
    onTouch = [weak](TouchEvent& e) {
        auto self = weak.lock();
        return self ? static_cast<ScrollView&>(*self).handle(e) : false;
    };
    setOffset(0, 0);
}

// Leaves out the background area, which moves with the offset and would otherwise count as
// content, and hidden children. It is worked out anew at each call, so added or resized children
// count the next time the offset is set.
Bounds ScrollView::contentExtent() const {
    Bounds b = Bounds::none();
    for (auto& c : children()) {
        if (c == area_ || !c->isVisible) continue;
        b = b.united(c->localTransform().apply(c->localBounds()));
    }
    return b;
}

// The limits are zero or negative, while sx_ and sy_ run from 0 upwards. Content reaching down to
// 1000 in a view 400 high gives a limit of -600, so sy_ may go from 0 to 600. Content above or
// left of the origin does not extend the range.
Point ScrollView::scrollLimit() const {
    Bounds b = contentExtent();
    if (b.empty()) return {0, 0};
    float mx = horizontal() ? std::max(0.f, b.xMax - w_) : 0;
    float my = vertical() ? std::max(0.f, b.yMax - h_) : 0;
    return {-mx, -my};
}

void ScrollView::setOffset(float sx, float sy) {
    Point lim = scrollLimit();
    sx_ = horizontal() ? std::clamp(sx, 0.f, -lim.x) : 0;
    sy_ = vertical() ? std::clamp(sy, 0.f, -lim.y) : 0;
    setChildShift({sx_, sy_});
    if (area_) {
        // The area is a child too: it goes along with the shift so that it stays in place.
        area_->x = sx_ + w_ / 2;
        area_->y = sy_ + h_ / 2;
    }
}

Point ScrollView::toView(float px, float py) const {
    return contentToLocal(px, py);
}

bool ScrollView::moving() const {
    return drag_.has_value() || ticker_->running();
}

void ScrollView::beginDrag(const TouchEvent& e) {
    ticker_->stop();
    Drag d;
    d.id = e.id;
    d.last = toView(e.x, e.y);
    d.lastTime = d.moveTime = hasEngine() ? engine().now() : 0;
    drag_ = d;
}

// The travel of the moves up to moveTime turns into speed.
void ScrollView::takeTravel() {
    double dt = drag_->moveTime - drag_->lastTime;
    // Several moves can carry the same time. Their travel stays gathered until time has passed,
    // which also avoids a division by zero.
    if (!(dt > 0)) return;
    // The sign turns because the offset grows as the finger moves up or left. A finger moving up
    // 16 units in 16 ms gives 1 unit per ms; mixed with an old speed of 0 that makes 0.6, and
    // after a second such step 0.84.
    Point inst{static_cast<float>(-drag_->travel.x / dt),
               static_cast<float>(-drag_->travel.y / dt)};
    drag_->velocity = {0.6f * inst.x + 0.4f * drag_->velocity.x,
                       0.6f * inst.y + 0.4f * drag_->velocity.y};
    drag_->lastTime = drag_->moveTime;
    drag_->travel = {};
}

// Starts the drag at the touch's present place, so the content does not jump by what the finger
// has already travelled.
void ScrollView::takeFocus(const TouchEvent& e) {
    if (removed()) return;
    beginDrag(e);
    input().setFocus(self(), e.id);
}

bool ScrollView::handle(TouchEvent& e) {
    double now = engine().now();
    switch (e.phase) {
        case Phase::Began:
            if (passTaps_) {
                // Only the id is kept here. Returning false leaves the touch unclaimed until it
                // moves further than the slop.
                passing_ = e.id;
                return false;
            }
            beginDrag(e);
            input().setFocus(self(), e.id);
            return true;
        case Phase::Moved: {
            if (passing_ == e.id && (!drag_ || drag_->id != e.id)) {
                if (std::fabs(e.x - e.xStart) <= tapSlop_ && std::fabs(e.y - e.yStart) <= tapSlop_)
                    return false;
                // From now on the touch is the view's, as if it had held it from where it began.
                passing_.reset();
                // The drag starts at the first contact point, so the travel inside the slop is
                // made up at once: with a slop of 10, a move of 12 scrolls by 12.
                TouchEvent from = e;
                from.x = e.xStart;
                from.y = e.yStart;
                beginDrag(from);
                input().setFocus(self(), e.id);
            }
            if (!drag_ || drag_->id != e.id) return false;
            Point p = toView(e.x, e.y);
            float dx = horizontal() ? p.x - drag_->last.x : 0;
            float dy = vertical() ? p.y - drag_->last.y : 0;
            setOffset(sx_ - dx, sy_ - dy);
            // This must come before the new travel is added, or the new distance would be divided
            // by the older time span.
            if (now > drag_->moveTime) takeTravel();  // the moves of an earlier time are all in
            drag_->travel = {drag_->travel.x + dx, drag_->travel.y + dy};
            drag_->moveTime = now;
            drag_->last = p;
            return true;
        }
        case Phase::Ended:
        case Phase::Cancelled: {
            if (passing_ == e.id) passing_.reset();
            if (!drag_ || drag_->id != e.id) return false;
            // Turns the last gathered moves into speed and brings lastTime up to them. The check
            // below then measures how long the finger rested before it was lifted.
            takeTravel();
            Point v = drag_->velocity;
            bool fresh = now - drag_->lastTime <= kFlingWindowMs;
            drag_.reset();
            if (!fresh || std::hypot(v.x, v.y) < kRest) return true;
            fling_ = v;
            tickTime_ = now;
            ticker_->start(self(), [this](double t) {
                double dt = t - tickTime_;
                tickTime_ = t;
                float ox = sx_, oy = sy_;
                setOffset(sx_ + fling_.x * static_cast<float>(dt),
                          sy_ + fling_.y * static_cast<float>(dt));
                // Reaching an edge ends the motion along that axis.
                if (sx_ == ox) fling_.x = 0;
                if (sy_ == oy) fling_.y = 0;
                // Raising the friction to the number of frames passed makes the slowdown
                // independent of the frame rate: 0.9 over two frames leaves 0.81.
                float k = std::pow(friction_, static_cast<float>(dt / Engine::kFrameMs));
                fling_ = {fling_.x * k, fling_.y * k};
                return std::hypot(fling_.x, fling_.y) >= kRest;
            });
            return true;
        }
    }
    return false;
}

// Positions are those of the content, so they are negative: py = -200 asks for an offset of 200.
// An axis left unset keeps its place. A drag in progress is dropped, and the rest of that touch no
// longer scrolls.
void ScrollView::scrollTo(std::optional<float> px, std::optional<float> py, double ms) {
    drag_.reset();
    ticker_->stop();
    Point lim = scrollLimit();
    float tx = px ? std::clamp(-*px, 0.f, -lim.x) : sx_;
    float ty = py ? std::clamp(-*py, 0.f, -lim.y) : sy_;
    if (ms <= 0 || removed()) {
        setOffset(tx, ty);
        return;
    }
    float fx = sx_, fy = sy_;
    double start = engine().now();
    ticker_->start(self(), [this, fx, fy, tx, ty, start, ms](double t) {
        float k = static_cast<float>(std::clamp((t - start) / ms, 0.0, 1.0));
        if (k >= 1) {
            setOffset(tx, ty);  // the very place asked for (start + distance may round off it)
            return false;
        }
        // The ease is fast at first: halfway through the time, a scroll from 0 to 400 stands at
        // 300.
        float e = ease(Easing::OutQuad, k);
        setOffset(fx + (tx - fx) * e, fy + (ty - fy) * e);
        return true;
    });
}

// Forgets the touch and stops the motion, so that a view inserted again later starts at rest.
void ScrollView::onRemoved() {
    drag_.reset();
    passing_.reset();
    ticker_->stop();
}

std::shared_ptr<ScrollView> newScrollView(Parent parent, const ScrollViewOptions& options) {
    auto v = std::make_shared<ScrollView>(options);
    v->build();
    parent.group()->insert(v);
    return v;
}

}  // namespace eng
