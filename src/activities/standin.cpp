/*
 * Runs a scene of numbered rounds, each ended by a tap on one of two buttons. show builds the
 * screen and starts the cycle: nextGame passes two gates and calls startRound, a button calls
 * answer, and answer sets a timer that calls nextGame again. The flags isShown_, roundOver_ and
 * panelDown_ decide whether a tap or a late call has any effect. Timers and callbacks hold the
 * scene weakly, so one that fires after the scene is gone does nothing.
 */
#include "activities/standin.h"

#include <algorithm>

#include "activities/standin_table.h"
#include "app.h"
#include "core/lesson.h"
#include "core/stats.h"
#include "edu/edu.h"
#include "edu/slides.h"
#include "gx/cover.h"
#include "gx/exit_ui.h"
#include "gx/levelup.h"
#include "gx/reward.h"
#include "gx/stats.h"
#include "gx/text.h"
#include "gx/voice.h"

namespace app::activities {

namespace {

// Null means that the key has no row, and callers then use their defaults: the maths backdrop, no
// delay before the first round, and the exit button made in show "did". The table has no rows at
// present, so these defaults hold for every key.
const StandInFacts* factsOf(const std::string& key) {
    for (const auto& f : kStandInFacts)
        if (f.key == key) return &f;
    return nullptr;
}

// The position of the key in one list is the index into the other, so both must keep the same
// order. A key that is not listed serves as its own title.
std::string titleOf(const std::string& key) {
    const auto& keys = core::stats::reportLessons;
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return key;
    return std::string(
        core::stats::reportLessonTitles[static_cast<std::size_t>(it - keys.begin())]);
}

// The touch is inside the object's box on the stage.
bool inside(const eng::Object& o, float x, float y) {
    return o.contentBounds().contains(x, y);
}

}  // namespace

StandIn::StandIn(std::string activityKey) : key_(std::move(activityKey)) {}

// Needs a scene already owned by a shared_ptr, so it cannot be used in the constructor.
std::weak_ptr<StandIn> StandIn::weakSelf() {
    return std::static_pointer_cast<StandIn>(shared_from_this());
}

void StandIn::create() {
    gx::statsAdd(name(), "played");
}

void StandIn::show(eng::ScenePhase phase) {
    const StandInFacts* facts = factsOf(key_);
    if (phase == eng::ScenePhase::Will) {
        // counter_ doubles as the mark that the screen is built, so a second show of the same
        // scene does not draw it twice.
        if (!counter_) build();
        if (facts && facts->exitButtonOnWill) exit_ = gx::makeExitUI(*view());
        return;
    }

    // Set before anything below can call nextGame, which returns at once while this is false.
    isShown_ = true;
    auto self = weakSelf();
    g().nextGame = [self] {
        if (auto s = self.lock()) s->nextGame();
    };
    if (!exit_) exit_ = gx::makeExitUI(*view());
    if (edu::slideCount(key_) > 0) {
        // The teaching panel; while its board is down the answer buttons take no taps.
        eng::timers().after(kPanelDelay, [self](const eng::TimerEvent&) {
            // The scene may have hidden during the wait, and a panel built then would come after
            // the cleanup in hide.
            auto s = self.lock();
            if (!s || !s->isShown_) return;
            edu::build(
                *s->view(), s->key_,
                [self] {
                    if (auto a = self.lock()) a->panelDown_ = true;
                },
                [self] {
                    if (auto a = self.lock()) a->panelDown_ = false;
                });
        });
    }

    double delay = facts ? facts->firstRoundDelay : 0;
    if (delay <= 0) {
        nextGame();
    } else {
        eng::timers().after(delay, [self](const eng::TimerEvent&) {
            if (auto s = self.lock()) s->nextGame();
        });
    }
}

void StandIn::hide(eng::ScenePhase phase) {
    if (phase == eng::ScenePhase::Will) {
        gx::stopSFX();
        edu::cleanup();
    } else
        isShown_ = false;
}

// Either gate returns before startRound, which leaves roundOver_ as it was: true after an answer
// and before the first round, so the answer buttons stay without effect meanwhile.
void StandIn::nextGame() {
    if (!isShown_) return;
    // The level-up reward takes the round's place; its screen calls nextGame when it closes.
    if (gx::checkLevelUp()) {
        gx::pickSticker();
        return;
    }
    if (core::lesson::checkLessonPlan(name())) {
        core::lesson::nextLesson();
        return;
    }
    startRound();
}

void StandIn::build() {
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;
    const StandInFacts* facts = factsOf(key_);

    gx::newFullScreenImage(view(), std::string(facts ? facts->backdrop : kMathBackdrop),
                           bg.w / 1.25f, bg.h / 1.25f);

    auto title = gx::makeCustomText(titleOf(key_), gx::kFont, 92, 6, std::string("yellow"), view());
    title->x = m.screenMiddleX;
    title->y = m.screenTop + 120;

    counter_ = gx::makeCustomText("Round 1", gx::kFont, 64, 4, std::nullopt, view());
    counter_->x = m.screenMiddleX;
    counter_->y = m.screenMiddleY - 90;

    caption_ = gx::makeCustomText(" ", gx::kFont, 48, 3, std::nullopt, view());
    caption_->x = m.screenMiddleX;
    caption_->y = m.screenMiddleY + 250;

    right_ = makeButton("images/button_blue.png", 325, 130, "Right answer", m.screenMiddleX - 200,
                        m.screenMiddleY + 90, true);
    wrong_ = makeButton("images/core/button_red.png", 325, 154.4f, "Wrong answer",
                        m.screenMiddleX + 200, m.screenMiddleY + 90, false);
}

std::shared_ptr<eng::Group> StandIn::makeButton(const std::string& image, float w, float h,
                                                const std::string& label, float x, float y,
                                                bool right) {
    auto button = eng::newGroup(view());
    button->x = x;
    button->y = y;
    eng::newImage(button, image, w, h);
    auto text = gx::makeCustomText(label, gx::kFont, 40, 3, std::nullopt, button);
    text->y = -6;

    // Acts on a release inside the button of a touch that began on it.
    auto self = weakSelf();
    // A plain pointer, because the handler is stored in the button itself: a shared_ptr captured
    // here would make the button own itself and never be freed.
    eng::Object* raw = button.get();
    button->onTouch = [self, raw, right](eng::TouchEvent& e) {
        auto s = self.lock();
        if (!s) return true;
        switch (e.phase) {
            case eng::Phase::Began:
                // The touch is tied to the button so that its moves and its release arrive here
                // even when the finger has left the box.
                eng::input().setFocus(raw->self(), e.id);
                raw->fields.set("pressed", true);
                raw->setScale(0.95f);
                break;
            case eng::Phase::Moved:
                // Sliding off clears the press for the rest of this touch; only a new Began sets
                // it, so sliding back on and letting go does not answer.
                if (raw->fields.flag("pressed") && !inside(*raw, e.x, e.y)) {
                    raw->fields.set("pressed", false);
                    raw->setScale(1);
                }
                break;
            case eng::Phase::Ended:
            case eng::Phase::Cancelled: {
                // Read before the flag is cleared below. A cancelled touch goes through the same
                // reset but never answers.
                bool act = raw->fields.flag("pressed") && e.phase == eng::Phase::Ended;
                raw->fields.set("pressed", false);
                raw->setScale(1);
                eng::input().setFocus(nullptr, e.id);
                if (act) s->answer(right);
                break;
            }
        }
        return true;
    };
    return button;
}

void StandIn::startRound() {
    if (!isShown_) return;
    round_ += 1;
    roundOver_ = false;
    gx::setCustomText(*counter_, "Round " + std::to_string(round_));
    gx::setCustomText(*caption_, " ");
}

// The first answer closes the round, so a second tap during the 1500 ms pause is neither recorded
// nor rewarded and starts no second timer.
void StandIn::answer(bool right) {
    if (!isShown_ || roundOver_ || panelDown_) return;
    roundOver_ = true;
    gx::statsAdd(name(), right ? "correct" : "wrong");
    if (right) gx::addExp(1);
    std::string caption = right ? gx::playShortCongrats() : gx::playTryAgain();
    gx::setCustomText(*caption_, caption.empty() ? std::string(" ") : caption);
    auto self = weakSelf();
    eng::timers().after(kAnswerPause, [self](const eng::TimerEvent&) {
        if (auto s = self.lock()) s->nextGame();
    });
}

}  // namespace app::activities
