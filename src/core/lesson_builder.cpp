/*
 * Builds a lesson plan on an overlay and hands it to the lesson runner. The open Builder sits in
 * shared state, and callbacks look it up through builder(), so they do nothing once the screen is
 * gone. Taps go through addActivity() and changeCount(), which keep the entries and their objects
 * in the strip in step. runLesson() writes the entries to the file, copies them into plan() and
 * closes the screen before starting; loadPrevious() reads the file and replays it as quiet taps.
 */
#include "core/lesson_builder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app.h"
#include "classkit.h"
#include "core/core.h"
#include "core/lesson.h"
#include "core/overlay.h"
#include "core/profile.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "gx/overlay.h"
#include "gx/text.h"
#include "gx/voice.h"
#include "value.h"

namespace app::core::lesson {

namespace {

constexpr float kStripHeight = 200;
constexpr float kStep = 300;  // from one tile to the next, in both strips
constexpr float kEntryW = 200, kEntryH = 126;
// Deep navy: the count reads on the strip's pale band.
constexpr eng::Color kCountColour{0x2E / 255.f, 0x3A / 255.f, 0x59 / 255.f, 1};

// One entry of the plan being built, with its objects in the "Lesson" strip.
struct Entry {
    // The entry owns its buttons, so their callbacks hold it only weakly; a strong pointer there
    // would form a cycle and keep the entry alive for good.
    std::string activity;
    int count = 1;
    std::shared_ptr<eng::Image> tile;
    std::shared_ptr<eng::Text> countText;
    std::shared_ptr<eng::ImageButton> minus, plus;
};

struct Builder {
    eng::Handle<eng::Group> group;
    BackEntry close;
    eng::Handle<eng::ScrollView> lessonStrip, activityStrip;
    eng::Handle<eng::Object> hint;
    std::vector<std::shared_ptr<Entry>> entries;
};

struct BuilderState {
    std::shared_ptr<Builder> open;  // the builder on screen, if any
};

// Gives null both when no builder was opened and when its group is already gone though the state
// still holds it. Callers must test the result before use.
Builder* builder() {
    auto& b = state<BuilderState>().open;
    return b && b->group.alive() ? b.get() : nullptr;
}

std::string tilePath(const std::string& key) {
    return "images/ui/" + key + ".png";
}

bool supported(const std::string& key) {
    return std::find(supportedLessons.begin(), supportedLessons.end(), key) !=
           supportedLessons.end();
}

std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Positions count from 1: the tiles stand at x 150, 450, 750 and so on, or from 180 on an extra
// wide screen.
float entryX(int position) {
    return kStep * static_cast<float>(position - 1) + (g().extraWideScreen ? 180 : 150);
}

// Puts an entry's tile at its position and its count and buttons in their places beside it.
void place(Entry& e, int position) {
    e.tile->x = entryX(position);
    e.tile->y = kStripHeight / 2 - 30;
    // The tile's middle is at y 70, so the count row lies at 70 + 63 + 32 = 165, inside the
    // strip's height of 200.
    const float countY = e.tile->y + kEntryH / 2 + 32;
    e.countText->x = e.tile->x;
    e.countText->y = countY;
    e.minus->x = e.tile->x - 60;
    e.minus->y = countY;
    e.plus->x = e.tile->x + 60;
    e.plus->y = countY;
}

// Closes the gap after a removal by placing each entry anew from its index.
void layoutEntries(Builder& b) {
    for (std::size_t i = 0; i < b.entries.size(); ++i)
        place(*b.entries[i], static_cast<int>(i) + 1);
}

void showCount(Entry& e) {
    e.countText->setText(std::to_string(e.count));
}

void changeCount(const std::weak_ptr<Entry>& weak, int delta) {
    gx::playSound("click");
    Builder* b = builder();
    // The locked pointer keeps the entry alive to the end of this call, even after it is erased
    // from the list below.
    auto e = weak.lock();
    if (!b || !e) return;
    if (delta > 0) {
        // At 99 the count stays put and the tap has no further effect.
        if (e->count < kMaxRounds) ++e->count;
        showCount(*e);
        return;
    }
    if (--e->count > 0) {
        showCount(*e);
        return;
    }
    // Erasing the entry would not take its objects off the strip, so the four are removed one by
    // one.
    for (eng::ObjectPtr o : {eng::ObjectPtr(e->tile), eng::ObjectPtr(e->countText),
                             eng::ObjectPtr(e->minus), eng::ObjectPtr(e->plus)})
        o->removeSelf();
    auto it = std::find(b->entries.begin(), b->entries.end(), e);
    // Must be worked out before erase(), which invalidates the iterator. Removing the last entry
    // leaves no gap, so the others need no new layout.
    const bool last = it + 1 == b->entries.end();
    b->entries.erase(it);
    if (!last) layoutEntries(*b);
}

std::shared_ptr<eng::ImageButton> countButton(eng::ScrollView& strip, const std::string& image,
                                              std::weak_ptr<Entry> entry, int delta) {
    // The button is made at (0, 0); place() moves it beside its tile.
    return overlay::button(strip, {image, 0, 0, 56, 56, 54, 54, "", 0},
                           [entry, delta](eng::TouchEvent&) { changeCount(entry, delta); });
}

// A tap on an available tile, or its replay by "Load Previous" (quiet).
void addActivity(const std::string& key, bool quiet) {
    Builder* b = builder();
    if (!b) return;
    auto strip = b->lessonStrip.get();
    if (!strip) return;
    if (!quiet) gx::playSound("click");
    if (auto hint = b->hint.get()) hint->isVisible = false;
    // Only the last entry is compared, so tapping moon, moon, earth, moon gives three entries:
    // moon with 2 rounds, earth with 1 and moon with 1.
    if (!b->entries.empty() && b->entries.back()->activity == key) {
        Entry& last = *b->entries.back();
        if (last.count < kMaxRounds) ++last.count;
        showCount(last);
        return;
    }
    auto e = std::make_shared<Entry>();
    e->activity = key;
    e->tile = eng::newImage(strip, tilePath(key), kEntryW, kEntryH);
    e->countText = eng::newText(strip, "1", 0, 0, gx::kFont, 38);
    e->countText->setFillColor(kCountColour);
    e->minus = countButton(*strip, "images/ui/minus.png", e, -1);
    e->plus = countButton(*strip, "images/ui/plus.png", e, +1);
    e->tile->fields.set("what", "entry");
    e->tile->fields.set("activity", key);
    e->minus->fields.set("what", "minus");
    e->plus->fields.set("what", "plus");
    b->entries.push_back(e);
    // The entry is already in the list here, so the list's size is its 1-based position.
    place(*e, static_cast<int>(b->entries.size()));
    // Scrolls a tile beyond the first screenful to the middle: on a screen 1000 wide the fourth
    // tile, at 1050, gives a scroll position of -550 and so shows at 500.
    if (e->tile->x > g().metrics.screenWidth)
        strip->scrollTo(g().metrics.screenWidth / 2 - e->tile->x, std::nullopt, kStripScroll);
}

void runLesson() {
    Builder* b = builder();
    if (!b || b->entries.empty()) return;
    // A copy of the entries that outlives the builder; both the file and the running plan are made
    // from it.
    std::vector<PlanLine> lines;
    for (const auto& e : b->entries) lines.push_back({e->activity, e->count});
    // A failed write is only logged: it costs the later "Load Previous", not the lesson.
    if (!eng::Files::writeTextAtomic(eng::files().document(kLastPlanFile), planText(lines)))
        eng::engine().log("lesson: cannot write " + std::string(kLastPlanFile) +
                          "; the plan starts all the same");
    classkit::leaveClassroomPlan();  // the grown-up's plan takes over from a classroom one
    auto& p = plan();
    p.clear();
    for (const auto& l : lines) p.push_back({l.activity, l.count, 0});
    idx() = 1;
    // Copied out first because closing drops the Builder that holds this function, which must not
    // be destroyed while it runs.
    BackEntry close = b->close;
    close();  // b is gone from here on
    back();   // the parents' area beneath
    start();
}

void loadPrevious() {
    gx::playSound("click");
    Builder* b = builder();
    if (!b) return;
    auto text = eng::Files::readText(eng::files().document(kLastPlanFile));
    // Without a readable file the strip stays as it is; the present entries are cleared only after
    // the read has worked.
    if (!text) return;
    for (const auto& e : b->entries)
        for (eng::ObjectPtr o : {eng::ObjectPtr(e->tile), eng::ObjectPtr(e->countText),
                                 eng::ObjectPtr(e->minus), eng::ObjectPtr(e->plus)})
            o->removeSelf();
    b->entries.clear();
    // Each round is replayed as one tap, so a count of 0 adds nothing, and neighbouring lines of
    // the same activity merge: "moon,2" and "moon,1" become one entry of 3.
    for (const PlanLine& l : readPlan(*text))
        for (int i = 0; i < l.count; ++i) addActivity(l.activity, true);
}

std::shared_ptr<eng::ScrollView> strip(eng::Group& group, float top, bool background) {
    const Metrics& m = g().metrics;
    eng::ScrollViewOptions o;
    o.left = m.screenLeft;
    o.top = top;
    o.width = m.screenWidth;
    o.height = kStripHeight;
    o.direction = eng::ScrollDirection::Horizontal;
    if (background) o.background = eng::Color{1, 1, 1, 0.5f};
    return eng::newScrollView(group, o);
}

}  // namespace

std::string planText(const std::vector<PlanLine>& entries) {
    std::string text;
    for (const auto& e : entries) text += e.activity + "," + std::to_string(e.count) + "\n";
    return text;
}

std::vector<PlanLine> readPlan(const std::string& text) {
    std::vector<PlanLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::vector<std::string> fields = split(text.substr(start, end - start), ',');
        // Moves on before the checks below, so that a line skipped by continue cannot be read
        // again without end.
        start = end + 1;
        if (fields.size() < 2) continue;
        const std::string key = trimmed(fields[0]);
        const auto count = Value::parseNumber(trimmed(fields[1]));
        if (!supported(key) || !count) continue;
        // A count of 2.7 becomes 2 and 250 becomes 99. The clamp comes before the cast, so a huge
        // number never reaches the int conversion.
        lines.push_back({key, static_cast<int>(std::clamp(std::floor(*count), 0.0,
                                                          static_cast<double>(kMaxRounds)))});
    }
    return lines;
}

void show() {
    const Metrics& m = g().metrics;
    auto b = std::make_shared<Builder>();
    gx::OverlayOptions options;
    // Lets go of the Builder when the overlay is tidied away, so that builder() gives null from
    // then on.
    options.tidy = [] { state<BuilderState>().open.reset(); };
    gx::Overlay o = gx::newOverlay(std::move(options));
    o.group->fields.set("what", "lessonBuilder");
    b->group = eng::Handle<eng::Group>(o.group);
    b->close = o.close;
    state<BuilderState>().open = b;

    auto& group = *o.group;
    const float mx = m.screenMiddleX;
    overlay::text(o.group, "Lesson Builder", 56, 4, mx, m.screenTop + 60);
    auto heading = overlay::text(o.group, "Lesson", 28, 2, mx, m.screenTop + 120);

    auto lessonStrip = strip(group, heading->y + heading->height() / 2 + 20, true);
    lessonStrip->fields.set("what", "lessonStrip");
    b->lessonStrip = eng::Handle<eng::ScrollView>(lessonStrip);
    // The hint is a child of the strip, so its x is measured from the strip's left edge, not from
    // the stage.
    auto hint = overlay::text(lessonStrip, "Tap an activity below to add it to the lesson.", 28, 2,
                              mx - m.screenLeft, kStripHeight / 2);
    b->hint = eng::Handle<eng::Object>(hint);

    const float lessonMiddle = lessonStrip->y + kStripHeight / 2;
    auto available = overlay::text(o.group, "Available Activities", 28, 2, mx, lessonMiddle + 130);
    auto activityStrip = strip(group, available->y + available->height() / 2 + 20, false);
    activityStrip->fields.set("what", "activityStrip");
    b->activityStrip = eng::Handle<eng::ScrollView>(activityStrip);
    // About 261 by 164 units; the pressed size below is about 255 by 161, so a touched tile
    // shrinks slightly.
    const float tileW = 200 * 30.f / 23, tileH = 126 * 30.f / 23;
    for (std::size_t i = 0; i < supportedLessons.size(); ++i) {
        const std::string key(supportedLessons[i]);
        eng::ImageButtonOptions t;
        // i counts from 0 here: the first tile's middle is at about 130 + 20 = 150, the same as
        // the first entry in the strip above.
        t.x = kStep * static_cast<float>(i) + tileW / 2 + (g().extraWideScreen ? 80 : 20);
        t.y = kStripHeight / 2;
        t.image = t.pressedImage = tilePath(key);
        t.width = tileW;
        t.height = tileH;
        t.pressedWidth = 200 * 60.f / 47;
        t.pressedHeight = 126 * 60.f / 47;
        eng::Handle<eng::ScrollView> handle(activityStrip);
        t.onEvent = [handle](eng::TouchEvent& e) {
            // Exactly 10 units sideways is still a tap; only more hands the touch to the strip.
            if (e.phase == eng::Phase::Moved && std::fabs(e.x - e.xStart) > kTileSlop)
                if (auto s = handle.get()) s->takeFocus(e);
        };
        t.onRelease = [key](eng::TouchEvent&) { addActivity(key, false); };
        auto tile = eng::newImageButton(activityStrip, t);
        tile->fields.set("what", "available");
        tile->fields.set("activity", key);
    }
    // A blank at x 5505, past the last tile's right edge at about 5381, makes the content reach
    // beyond that tile. The 18 is the number of supported lessons and must change with that list.
    eng::newText(activityStrip, " ", kStep * 18 + 105, kStripHeight / 2, gx::kFont, 24);

    overlay::button(o.group,
                    {"images/button_blue.png", mx - 180, m.screenMiddleY + 270, 216, 102.6f, 212.4f,
                     100.8f, "Run Lesson", 30},
                    [](eng::TouchEvent&) { runLesson(); })
        ->fields.set("what", "runLesson");
    overlay::button(o.group,
                    {"images/button_blue.png", mx + 180, m.screenMiddleY + 270, 216, 102.6f, 212.4f,
                     100.8f, "Load Previous", 30},
                    [](eng::TouchEvent&) { loadPrevious(); })
        ->fields.set("what", "loadPrevious");
    overlay::text(o.group, "Current User: " + profile::currentName(), 24, 2, mx - 180,
                  m.screenMiddleY + 270 + 70);
    // The exit button came with the overlay, before the strips and texts, so it is raised above
    // them last.
    o.exit->toFront();
}

}  // namespace app::core::lesson
