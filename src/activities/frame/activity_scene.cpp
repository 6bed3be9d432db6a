/*
 * Carries an activity scene through its visit and drives its rounds. The show and hide handlers
 * move stage_, and playing(), which reads it, decides whether a round, a delayed step or a frame
 * listener may act. nextGame chooses between reward, lesson plan and startRound, which clears the
 * old round before buildRound adds the new one. Timers, the panel and the global nextGame hold the
 * scene weakly, so none of them keeps it alive.
 */
#include "activities/frame/activity_scene.h"

#include "activities/frame/options.h"
#include "app.h"
#include "core/lesson.h"
#include "edu/edu.h"
#include "edu/slides.h"
#include "gx/celebrations.h"
#include "gx/cover.h"
#include "gx/exit_ui.h"
#include "gx/levelup.h"
#include "gx/reward.h"
#include "gx/stats.h"
#include "gx/voice.h"

namespace app::activities {

ActivityScene::ActivityScene(const FrameFacts& facts) : facts_(facts), key_(facts.key) {
    readOptionsAtLoad(key_);
}

ActivityScene::~ActivityScene() = default;

// shared_from_this needs a shared_ptr that already owns the scene, so guarded, after and
// onEachFrame, which all come through here, cannot be used in a constructor or destructor.
std::weak_ptr<ActivityScene> ActivityScene::weakSelf() {
    return std::static_pointer_cast<ActivityScene>(shared_from_this());
}

// ---- The scene handlers ----------------------------------------------------------------------

void ActivityScene::create() {
    stage_ = Stage::Created;
    gx::statsAdd(key_, "played");
    loadSounds(facts_.createSounds);
    created();
}

void ActivityScene::show(eng::ScenePhase phase) {
    if (phase == eng::ScenePhase::Will) {
        stage_ = Stage::Appearing;
        // The same scene can be shown again after hiding. The background and drawStatic are then
        // not repeated, while willSounds load again because hide released them.
        if (!staticDrawn_) {
            staticDrawn_ = true;
            if (!facts_.background.empty()) {
                const BgSizes& bg = g().bg_sizes;
                gx::newFullScreenImage(view(), std::string(facts_.background), bg.w / 1.25f,
                                       bg.h / 1.25f);
            }
            drawStatic();
        }
        loadSounds(facts_.willSounds);
        if (facts_.exitOnWill) makeExitButton();
        return;
    }

    // Must come before the steps below: a first round without delay calls nextGame inside this
    // loop, and nextGame does nothing until the stage is Shown.
    stage_ = Stage::Shown;
    auto self = weakSelf();
    g().nextGame = [self] {
        if (auto s = self.lock()) s->nextGame();
    };
    for (DidStep step : facts_.did) {
        switch (step) {
            case DidStep::Nothing:
                break;
            case DidStep::Exit:
                if (!facts_.exitOnWill) makeExitButton();
                break;
            case DidStep::Panel:
                if (edu::slideCount(key_) > 0) schedulePanel(facts_.panelDelay);
                break;
            case DidStep::Own:
                shownExtras();
                break;
            case DidStep::FirstRound:
                firstRound();
                break;
        }
    }
}

void ActivityScene::hide(eng::ScenePhase phase) {
    if (phase == eng::ScenePhase::Will) {
        // Set before the clean-up, so that a guarded step set off by the calls below finds
        // playing() false and does nothing.
        stage_ = Stage::Leaving;
        gx::stopSFX();
        edu::cleanup();
        releaseOwn();
        hiding();
    } else {
        stage_ = Stage::Hidden;
    }
}

void ActivityScene::destroy() {
    // After a normal hide there is nothing left to release; this covers a scene destroyed without
    // one.
    releaseOwn();
}

void ActivityScene::firstRound() {
    if (facts_.firstRoundDelay <= 0)
        nextGame();
    else
        nextGameAfter(facts_.firstRoundDelay);
}

// ---- Rounds ----------------------------------------------------------------------------------

void ActivityScene::nextGame(PlanGate gate) {
    if (!playing()) return;
    // Asked before the lesson plan, so that a call which only opens the reward uses up no round of
    // the plan's entry.
    if (gx::checkLevelUp()) {
        gx::pickSticker();
        return;
    }
    if (gate == PlanGate::Ask && core::lesson::checkLessonPlan(key_)) {
        core::lesson::nextLesson();
        return;
    }
    startRound();
}

void ActivityScene::startRound() {
    // Checked here as well because activities may call startRound directly, past the test in
    // nextGame.
    if (!playing()) return;
    clearRound();
    roundState_ = RoundState::Asking;
    // Counted before buildRound, which therefore sees the number of the round it is building.
    round_ += 1;
    if (facts_.panelAtRound == PanelAtRound::BeforeBuild) showPanel();
    buildRound();
    if (facts_.panelAtRound == PanelAtRound::AfterBuild) showPanel();
    if (facts_.exitToFrontEachRound && round_ > 1)
        if (auto exit = exit_.get()) exit->toFront();
}

void ActivityScene::clearRound() {
    // An object that has already gone gives a null handle and is skipped. The list is emptied
    // before roundCleared, so that hook finds no round objects left.
    for (auto& handle : roundObjects_)
        if (auto o = handle.get()) o->removeSelf();
    roundObjects_.clear();
    roundCleared();
}

std::vector<std::shared_ptr<eng::Object>> ActivityScene::roundObjects() const {
    std::vector<std::shared_ptr<eng::Object>> out;
    for (auto& handle : roundObjects_)
        if (auto o = handle.get()) out.push_back(o);
    return out;
}

void ActivityScene::record(Answer answer) {
    gx::statsAdd(key_, std::string(answerEvent(answer)));
}

void ActivityScene::earn() {
    earn(facts_.exp);
}

void ActivityScene::earn(double points) {
    gx::addExp(points);
}

double ActivityScene::oneInThree(double shortWait) {
    // The option is tested first, so an activity without the rule takes no number from the shared
    // random generator.
    if (!facts_.oneInThree || eng::random().upTo(3) != 1) return shortWait;
    eng::engine().log(key_ + ": a celebration, and the long wait");
    gx::doWinEffects(view());
    return kCelebrationWait;
}

// ---- Delayed steps ---------------------------------------------------------------------------

std::function<void()> ActivityScene::guarded(std::function<void()> step) {
    return [self = weakSelf(), step = std::move(step)] {
        // The lock is taken when the step runs, not when it is wrapped, and s keeps the scene
        // alive until the step returns, even if the step itself has the scene removed.
        auto s = self.lock();
        if (s && s->playing()) step();
    };
}

eng::TimerId ActivityScene::after(double ms, std::function<void()> step) {
    // A step that falls due while the scene is not playing is dropped, not put off.
    return eng::timers().after(ms,
                               [run = guarded(std::move(step))](const eng::TimerEvent&) { run(); });
}

eng::TimerId ActivityScene::nextGameAfter(double ms) {
    return after(ms, [this] { nextGame(); });
}

void ActivityScene::onEachFrame(std::function<void(const eng::FrameEvent&)> listener) {
    auto self = weakSelf();
    // The id is kept so that releaseOwn can remove the listener; a scene shown again has to add
    // its listeners anew.
    frameListeners_.push_back(eng::runtime().addFrameListener(
        [self, listener = std::move(listener)](const eng::FrameEvent& e) {
            auto s = self.lock();
            if (s && s->playing()) listener(e);
        }));
}

// ---- The exit button and the teaching panel --------------------------------------------------

void ActivityScene::makeExitButton() {
    if (exit_) return;
    exit_ = gx::makeExitUI(*view());
}

void ActivityScene::schedulePanel(double ms) {
    after(ms, [this] { buildPanel(); });
}

void ActivityScene::buildPanel() {
    // A scene shown again without having been removed builds its panel anew.
    if (auto old = panel_.get()) old->removeSelf();
    edu::build(*view(), key_, guarded([this] { panelOpened(); }),
               guarded([this] { panelClosed(); }));
    // edu holds one current group for the whole program. Remembering the one just built is what
    // lets ownsPanel recognise it; without this showPanel, hidePanel and panelToFront would do
    // nothing.
    panel_ = edu::group();
    if (facts_.hidePanelWhenBuilt) edu::hide();
}

// The panel calls act on this scene's own panel only: while a scene fades out, the next one may
// already have built its own.
bool ActivityScene::ownsPanel() const {
    auto group = edu::group();
    // The test for null matters: with no panel built anywhere both sides are null and would
    // compare equal, and panelToFront would then call through a null pointer.
    return group && group == panel_.get();
}

void ActivityScene::showPanel(double delay) {
    if (ownsPanel()) edu::show(delay);
}

void ActivityScene::hidePanel() {
    if (ownsPanel()) edu::hide();
}

void ActivityScene::panelToFront() {
    if (ownsPanel()) edu::group()->toFront();
}

// ---- The activity's own sounds and listeners ---------------------------------------------------

void ActivityScene::loadSounds(std::span<const std::string_view> paths) {
    for (auto path : paths) {
        std::string p(path);
        // A path listed in both createSounds and willSounds is loaded once. A failed load is not
        // stored, so ownSound answers null for it and a later call tries again.
        if (sounds_.count(p)) continue;
        if (auto sound = eng::audio().loadSound(p)) sounds_[p] = sound;
    }
}

eng::SoundPtr ActivityScene::ownSound(const std::string& path) const {
    auto it = sounds_.find(path);
    return it == sounds_.end() ? nullptr : it->second;
}

void ActivityScene::releaseOwn() {
    // Sounds are disposed here whoever else still holds a pointer from ownSound, so such a pointer
    // must not be used after hide "will". Emptying both containers lets this run twice without
    // harm.
    for (auto& [path, sound] : sounds_) eng::audio().dispose(sound);
    sounds_.clear();
    for (auto id : frameListeners_) eng::runtime().removeListener(id);
    frameListeners_.clear();
}

}  // namespace app::activities
