/*
 * Steps a child through a plan kept in one shared LessonState. start() shows a banner and enters
 * the first activity; checkLessonPlan() then counts rounds at idx and moves idx on when an entry
 * is used up, and nextLesson() goes to the scene idx now names. Once idx has run past the plan,
 * nextLesson() calls finish(), which empties the plan.
 */
#include "core/lesson.h"

#include "app.h"
#include "classkit.h"
#include "engine/engine.h"

namespace app::core::lesson {

namespace {

struct LessonState {
    std::vector<LessonPlanEntry> plan;
    std::optional<int> idx;
    bool fromClasskit = false;
    std::optional<std::string> ckName;
    std::int64_t ckRight = 0, ckWrong = 0;
};

LessonState& st() {
    return state<LessonState>();
}

// Guards every use of idx as a subscript: idx is 1-based, may be unset, and stands one past the
// end after the last entry.
bool idxInPlan() {
    const auto& s = st();
    return s.idx && *s.idx >= 1 && *s.idx <= static_cast<int>(s.plan.size());
}

}  // namespace

void load() {
    auto& s = st();
    s.plan.clear();
    s.idx.reset();
    s.fromClasskit = false;
    s.ckName.reset();
    s.ckRight = s.ckWrong = 0;
}

std::vector<LessonPlanEntry>& plan() {
    return st().plan;
}
std::optional<int>& idx() {
    return st().idx;
}
bool& fromClasskit() {
    return st().fromClasskit;
}
std::optional<std::string>& ckName() {
    return st().ckName;
}
std::int64_t& ckRight() {
    return st().ckRight;
}
std::int64_t& ckWrong() {
    return st().ckWrong;
}

bool checkLessonPlan(const std::string&) {
    if (!idxInPlan()) return false;
    auto& entry = st().plan[static_cast<std::size_t>(*st().idx - 1)];
    entry.started += 1;
    if (classkit::classroomPlan()) classkit::reportRound(entry);
    // The answer turns true one call after the wanted rounds: with wanted 2 the first two calls
    // give false, and the third makes started 3 and moves idx on.
    if (entry.started > entry.wanted) {
        *st().idx += 1;
        return true;
    }
    return false;
}

void nextLesson() {
    if (!idxInPlan()) {
        finish();
        eng::scenes().gotoScene("selectLevel", {eng::Effect::CrossFade, kMenuFade});
        return;
    }
    const std::string next = st().plan[static_cast<std::size_t>(*st().idx - 1)].activity;
    // When next is the scene shown now, the engine hides that instance and enters a fresh one,
    // so the entry's rounds are played from a fresh start and the two entries stay apart. A
    // classroom plan lets the activity the child is in go on instead.
    if (!(classkit::classroomPlan() && eng::scenes().currentName() == next)) {
        eng::physics().setGravity(0, 4);
        eng::scenes().gotoScene(next, {eng::Effect::CrossFade, kMoveFade});
    }
    // The names are read when the timer fires, not now, because the scene may have changed again
    // by then; the wait also outlasts the cross-fade, which still shows the old scene.
    eng::timers().after(kRemoveAfter, [](const eng::TimerEvent&) {
        auto& scenes = eng::scenes();
        const std::string previous = scenes.previousName(), current = scenes.currentName();
        if (!previous.empty() && previous != "selectLevel" && previous != current)
            scenes.removeScene(previous);
    });
}

void start() {
    toastImg("lesson_start", 600, 140);
    nextLesson();
}

void finish() {
    // With the plan empty, idx 1 counts as outside it, so a late checkLessonPlan() counts nothing.
    st().idx = 1;
    st().plan.clear();
    if (classkit::classroomPlan()) classkit::reportEnd();
    eng::timers().after(kFinishBannerDelay,
                        [](const eng::TimerEvent&) { toastImg("lesson_finish", 600, 140); });
}

bool hideExitButton() {
    return !st().plan.empty();
}

void toastImg(const std::string& name, float width, float height) {
    const Metrics& m = g().metrics;
    auto banner = eng::newImage(nullptr, "images/core/" + name + ".png", width, height);
    banner->x = m.screenMiddleX;
    // Starts out of sight: a height of 140 puts y 80 units below the screen's bottom edge.
    banner->y = m.screenBottom + height / 2 + 10;
    // Both callbacks hold this handle and test it, so a banner removed before its tweens end is
    // left alone.
    eng::Handle<eng::Image> handle(banner);

    eng::TweenProps rise;
    rise.y = m.screenMiddleY;
    rise.time = 400;
    rise.delay = 50;
    rise.easing = eng::Easing::OutBack;
    rise.onComplete = [handle] {
        auto b = handle.get();
        if (!b) return;
        eng::TweenProps fade;
        fade.alpha = 0;
        fade.time = 400;
        fade.delay = 1200;
        fade.onComplete = [handle] {
            if (auto img = handle.get()) img->removeSelf();
        };
        eng::tweens().to(b, std::move(fade));
    };
    eng::tweens().to(banner, std::move(rise));
}

}  // namespace app::core::lesson
