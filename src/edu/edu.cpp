/*
 * Builds the pull-down board, moves it and pages its slides. build places everything in one group
 * and stores the Panel record in the shared state; from then on the group's y opens and closes the
 * board, and paging shifts the slides inside it. toggle and hide share busy, slide and down, which
 * stop overlapping moves and keep the callbacks paired. show, hide and group reach the panel
 * through current, which answers null once its group is gone.
 */
#include "edu/edu.h"

#include "app.h"
#include "edu/option_forms.h"
#include "edu/options.h"
#include "edu/slides.h"
#include "gx/cover.h"
#include "gx/voice.h"

namespace app::edu {

namespace {

struct EduState {
    std::shared_ptr<Panel> panel;  // the panel built last
    bool isBuilt = false;
};
EduState& st() {
    return state<EduState>();
}

using PanelPtr = std::shared_ptr<Panel>;

// Every slide i goes to board x + screenWidth (i - index).
void pageTo(Panel& p) {
    const float w = g().metrics.screenWidth;
    for (std::size_t i = 0; i < p.slides.size(); ++i) {
        auto slide = p.slides[i].get();
        if (!slide) continue;
        eng::TweenProps t;
        // i counts from 0 and slideIndex from 1, hence the + 1. With slideIndex 2 the first three
        // slides go to -1, 0 and 1 screen widths from centreX. The cast to int comes before the
        // subtraction because a size_t would wrap round instead of going negative.
        t.x = p.centreX + w * static_cast<float>(static_cast<int>(i) + 1 - p.slideIndex);
        t.time = kToggleMs;
        t.easing = eng::Easing::OutQuad;
        eng::tweens().to(slide, std::move(t));
    }
}

void setVisible(const eng::Handle<eng::ImageButton>& b, bool on) {
    if (auto o = b.get()) o->isVisible = on;
}

void nextSlide(Panel& p) {
    const int n = static_cast<int>(p.slides.size());
    if (p.slideIndex >= n) return;
    p.slideIndex += 1;
    if (p.slideIndex >= n) setVisible(p.next, false);
    if (p.slideIndex > 1) setVisible(p.previous, true);
    pageTo(p);
}

void previousSlide(Panel& p) {
    const int n = static_cast<int>(p.slides.size());
    if (p.slideIndex <= 1) return;
    p.slideIndex -= 1;
    if (p.slideIndex <= 1) setVisible(p.previous, false);
    if (p.slideIndex < n) setVisible(p.next, true);
    pageTo(p);
}

void toggle(const PanelPtr& p) {
    auto group = p->group.get();
    if (!group || p->busy) return;
    gx::playSound("pop");
    p->busy = true;
    group->toFront();
    // busy keeps taps out during a slide, so y is read here only at rest: 0 when closed, boardH
    // when open.
    const bool closed = group->y == 0;
    eng::TweenProps t;
    t.y = closed ? p->boardH : 0.f;
    t.time = kToggleMs;
    t.easing = eng::Easing::OutQuad;
    std::weak_ptr<Panel> weak = p;
    t.onComplete = [weak] {
        if (auto q = weak.lock()) {
            q->busy = false;
            q->slide = 0;
        }
    };
    p->slide = eng::tweens().to(group, std::move(t));
    // The state is set before each callback runs, so a hide called from inside onOpen can cancel
    // the slide and call onClose, and one called from inside onClose finds down false and does not
    // call it twice.
    if (closed) {
        p->down = true;
        if (p->onOpen) p->onOpen();
    } else {
        p->down = false;
        if (p->onClose) p->onClose();
        stopVoice();
    }
}

// The tab and the hide label toggle the board on a touch that ends on them, and swallow every
// phase.
std::function<bool(eng::TouchEvent&)> toggleOnEnded(const PanelPtr& p) {
    return [p](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) toggle(p);
        return true;
    };
}

std::shared_ptr<eng::ImageButton> arrow(eng::Group& group, float x, float y, float rotation,
                                        std::function<void()> action) {
    eng::ImageButtonOptions o;
    o.image = "images/edu/next.png";
    o.width = kArrowW;
    o.height = kArrowH;
    o.pressedWidth = kArrowPressedW;
    o.pressedHeight = kArrowPressedH;
    o.x = x;
    o.y = y;
    o.onRelease = [action = std::move(action)](eng::TouchEvent&) { action(); };
    auto b = eng::newImageButton(group, o);
    b->rotation = rotation;
    return b;
}

void buildSlides(const PanelPtr& p, eng::Group& group) {
    const Metrics& m = g().metrics;
    const bool extraWide = g().extraWideScreen;
    const bool squarer = m.screenWidth / m.screenHeight <= 1.4f;
    const int n = slideCount(p->key);
    p->slideIndex = 1;

    // A 4:3 screen (1.33) is squarer, a 16:9 one (1.78) is not. The wider one lifts its slides 74
    // above the centre, and extraWide adds 174, so 248 together; the arrows take the same y.
    float y = squarer ? p->centreY : p->centreY - 74;
    if (extraWide) y -= 174;
    const float w = squarer ? kSquarerSlideW : kSlideW;
    const float h = squarer ? kSquarerSlideH : kSlideH;
    for (int i = 1; i <= n; ++i) {
        auto slide = eng::newImage(group, slidePath(p->key, i), w, h);
        slide->x = p->centreX + m.screenWidth * static_cast<float>(i - 1);
        slide->y = y;
        p->slides.push_back(slide);
    }

    const float inset = extraWide ? 120 : 50;
    std::weak_ptr<Panel> weak = p;
    p->next = arrow(group, m.screenRight - inset, y, 0, [weak] {
        if (auto q = weak.lock()) nextSlide(*q);
    });
    p->previous = arrow(group, m.screenLeft + inset, y, 180, [weak] {
        if (auto q = weak.lock()) previousSlide(*q);
    });
    setVisible(p->next, n > 1);
    setVisible(p->previous, false);
}

// The goal is read back from the field that build stored on the tab, so build and show can both
// start this slide without working out the position again.
void slideTabIn(eng::Image& tab, double delay) {
    eng::TweenProps t;
    t.y = static_cast<float>(tab.fields.number("goaly"));
    t.time = kTabMs;
    t.delay = delay;
    t.easing = eng::Easing::OutQuad;
    eng::tweens().to(tab.self(), std::move(t));
}

}  // namespace

void build(eng::Group& view, const std::string& activityKey, std::function<void()> onOpen,
           std::function<void()> onClose) {
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;

    auto p = std::make_shared<Panel>();
    p->key = activityKey;
    p->onOpen = std::move(onOpen);
    p->onClose = std::move(onClose);
    auto group = eng::newGroup(view);
    p->group = group;
    st().panel = p;

    // The tab, just above the top edge until it slides in.
    auto tab = eng::newImage(group, "images/edu/show.png", kTabW, kTabH);
    tab->x = m.screenLeft + 100 + (g().extraWideScreen && g().deviceBuild == "ios" ? 30 : 0);
    tab->y = m.screenTop - kTabH / 2;
    const float goaly = m.screenTop + kTabH / 2;
    tab->fields.set("goaly", goaly);
    tab->onTouch = toggleOnEnded(p);
    p->tab = tab;

    // The board, grown evenly to cover the screen, with its bottom edge on the screen's top edge.
    const float w0 = bg.w / 1.25f, h0 = bg.h / 1.25f;
    auto board = gx::newFullScreenImage(group, "images/bg/chalkboard.jpg", w0, h0);
    board->x = m.screenMiddleX;
    // With screenTop 0 and a board 900 high, goaly is 32.8 and y becomes 32.8 - 450 - 32.8 = -450,
    // so the board spans -900 to 0; moving the group down by boardH brings it to 0 to 900.
    board->y = goaly - board->height() / 2 - kTabH / 2;
    board->onTouch = catchTouch;
    p->board = board;
    p->boardW = board->width();
    p->boardH = board->height();
    // The slides and the form are laid out from the centre of the board at its own size, taken
    // from its top edge: a board grown to cover a screen adds its growth below them.
    const float boardTop = board->y - p->boardH / 2;
    p->centreX = board->x;
    // h0 is the height before growth: with h0 800 in that same 900 board, boardTop is -900 and
    // centreY is -500, not the drawn middle at -450.
    p->centreY = boardTop + h0 / 2;

    auto hideLabel = eng::newImage(group, "images/edu/hide.png", kHideW, kHideH);
    hideLabel->x = tab->x;
    hideLabel->y = boardTop + kHideH / 2;
    hideLabel->onTouch = toggleOnEnded(p);
    p->hideLabel = hideLabel;

    eng::ImageButtonOptions o;
    o.image = "images/options.png";
    o.width = o.height = kOptionsSize;
    o.pressedWidth = o.pressedHeight = kOptionsPressed;
    o.x = hideLabel->x + kOptionsDx;
    o.y = hideLabel->y + kOptionsDy;
    std::weak_ptr<Panel> weak = p;
    o.onRelease = [weak](eng::TouchEvent&) {
        if (auto q = weak.lock()) showOptions(q);
    };
    auto options = eng::newImageButton(group, o);
    options->isVisible = !formFor(activityKey).empty();
    p->options = options;

    buildSlides(p, *group);

    slideTabIn(*tab, kTabBuildDelay);
    st().isBuilt = true;
}

void show(double delay) {
    auto p = current();
    if (!st().isBuilt || !p) return;
    auto group = p->group.get();
    group->isVisible = true;
    group->toFront();
    if (auto tab = p->tab.get()) {
        // An earlier slide, such as the one from build still waiting out its delay, would
        // otherwise go on moving the tab alongside the new one.
        eng::tweens().cancel(tab.get());
        tab->y = g().metrics.screenTop - kTabH / 2;
        slideTabIn(*tab, delay);
    }
}

void hide() {
    auto p = current();
    if (!p) return;
    auto group = p->group.get();
    if (p->slide != 0) eng::tweens().cancel(p->slide);
    // Cleared here rather than left to the slide's completion: a busy left true would make toggle
    // ignore every later tap.
    p->slide = 0;
    p->busy = false;
    group->y = 0;
    group->isVisible = false;
    if (p->down) {
        p->down = false;
        if (p->onClose) p->onClose();
        stopVoice();
    }
}

void cleanup() {
    st().isBuilt = false;
}

std::shared_ptr<eng::Group> group() {
    auto p = current();
    return p ? p->group.get() : nullptr;
}

bool isBuilt() {
    return st().isBuilt;
}

// The record can outlive its view in the shared state, so the group decides. Callers use the group
// of a non-null answer without testing it again.
std::shared_ptr<Panel> current() {
    auto& p = st().panel;
    if (!p || !p->group.alive()) return nullptr;
    return p;
}

void stopVoice() {
    auto& vc = g().voiceChannel;
    if (!vc) return;
    eng::audio().stop(*vc);
    vc.reset();
}

}  // namespace app::edu
