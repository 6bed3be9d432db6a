// The activity scene frame: what all eighteen activity scenes do around their rounds, written
// once. Read this first when you build an activity.
//
// An activity is a subclass of ActivityScene that hands the frame its FrameFacts (facts.h: the
// values in which activities differ) and overrides buildRound, and only where it needs them the
// other hooks below. It is registered with one line in registry.cpp; its code lives in
// src/activities/<key>/ (or its family's in src/activities/families/<family>/: a family is a
// subclass of its own, or a component that takes the scene by reference and uses the public round
// helpers). src/activities/README.md lists the steps of adding one.
//
// A visit. The menu removes every activity scene each time it shows, and a lesson plan removes
// the activity it leaves 1000 ms later, so each visit constructs a fresh scene: all state is
// members of the scene and starts anew. The frame runs the scene handlers in this order:
//   construction  the options of the activity's form are read once (defaults stored);
//   create        "played" is recorded (a new session, its minutes counted); createSounds are
//                 loaded; then created();
//   show "will"   the background, drawStatic(), willSounds loaded, the exit button if exitOnWill;
//   show "did"    isShown set, the global nextGame defined (it holds this scene weakly: once the
//                 scene has gone it does nothing), then FrameFacts::did in order: the exit button,
//                 the panel timer, shownExtras(), the first nextGame;
//   hide "will"   every clip but the music stopped (stopSFX), the teaching panel cleaned up, the
//                 activity's sounds released and its frame listeners removed, then hiding();
//   hide "did"    isShown cleared;
//   destroy       nothing of the activity's.
//
// The stage of the visit is one state: Loaded, Created, Appearing, Shown, Leaving, Hidden.
// isShown() follows the rule the shell knows (set at the start of show "did", cleared in hide
// "did"); playing() is true only in Shown. Every round step gates on playing(): the fade to the
// menu takes 500 ms, and a timer that fires while the scene is leaving must neither open the
// reward screen over the menu, nor count a lesson-plan round, nor start a round.
//
// The round driver nextGame (the shell's reward screen calls the global one when it closes):
//   1. nothing unless playing();
//   2. a complete level (checkLevelUp) opens the level-up reward (pickSticker), and nothing more:
//      the reward calls nextGame again when it closes, and that call is the one that goes on;
//   3. else, unless told to skip it, the lesson-plan gate: when checkLessonPlan says the running
//      plan's entry is used up, nextLesson moves on and no round starts here. Every call that
//      reaches this gate counts one round of the plan's entry, the first call included;
//   4. else startRound: (only while playing) clearRound removes every round object and calls
//      roundCleared(), the round state becomes Asking, the panel's tab is shown again (before or
//      after buildRound, FrameFacts::panelAtRound), and buildRound() builds the round.
//
// During a round: put every object the round adds to the view and keeps nowhere else through
// roundObject(), so that clearRound takes it away. Record each answer with record(Answer), which
// is the one place that turns an answer into "correct" or "wrong" for the session. Add
// experience with earn(). A decided round calls decideRound() (roundOver() is then true until
// the next round starts) and schedules the next call with nextGameAfter(ms); oneInThree(ms)
// applies the 1-in-3 rule to a solved round.
//
// Delayed steps. Timers and tween completions are not cancelled when the scene hides. Schedule
// every delayed step of a round with after(ms, step), and wrap tween and sound completions with
// guarded(step): both hold the scene weakly and run the step only while the scene exists and
// plays, so a step may use `this` freely. Wrap touch actions (an eng::ImageButton's release) in
// guarded too: a tap during the fade to the menu then does nothing. A step that must run on
// regardless (there is hardly one) is the activity's own affair and must not touch the scene
// once it has gone.
//
// Options (options.h): option(key, name) and pickType(key, n) read the child's stored values at
// each decision, so that a change saved in the options form acts from the next one on.
//
// The teaching panel (where the activity has teaching slides): built with the scene's view and
// the activity key by the panel timer, with panelOpened() and panelClosed() as its onOpen and
// onClose (guarded: the board's callbacks after the scene has gone do nothing); showPanel() and
// hidePanel() are the activity's calls at a new round and while a decided round plays out. While
// the board is down it swallows every touch, so no answer reaches the round beneath it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "activities/frame/answer.h"
#include "activities/frame/facts.h"
#include "engine/engine.h"

namespace app::activities {

class ActivityScene : public eng::Scene {
  public:
    enum class Stage { Loaded, Created, Appearing, Shown, Leaving, Hidden };
    enum class RoundState { None, Asking, Decided };
    // Whether nextGame asks the lesson-plan gate (reading's article chooser skips it).
    enum class PlanGate { Ask, Skip };

    explicit ActivityScene(const FrameFacts& facts);
    ~ActivityScene() override;

    void create() final;
    void show(eng::ScenePhase phase) final;
    void hide(eng::ScenePhase phase) final;
    void destroy() final;

    // The round driver (see above). Any argument a timer would pass is not taken.
    void nextGame(PlanGate gate = PlanGate::Ask);

    const FrameFacts& facts() const { return facts_; }
    const std::string& activityKey() const { return key_; }
    Stage stage() const { return stage_; }
    // Set at the start of show "did", cleared in hide "did".
    bool isShown() const { return stage_ == Stage::Shown || stage_ == Stage::Leaving; }
    // Shown and not on its way out: the only time a round step may act.
    bool playing() const { return stage_ == Stage::Shown; }
    // From hide "will" on.
    bool leaving() const { return stage_ == Stage::Leaving || stage_ == Stage::Hidden; }
    RoundState roundState() const { return roundState_; }
    bool roundOver() const { return roundState_ == RoundState::Decided; }
    // Rounds started in this visit; the first is 1.
    int round() const { return round_; }
    // The exit button (null before it is made).
    std::shared_ptr<eng::Object> exitButton() const { return exit_.get(); }
    // The objects of the current round that are still there.
    std::vector<std::shared_ptr<eng::Object>> roundObjects() const;

    // What a round does, for the activity and for the family components it is made of (they
    // take the scene by reference).
    //
    // Starts the next round (only while playing): clearRound, the panel, buildRound.
    void startRound();
    // Removes every round object and resets the round (roundCleared).
    void clearRound();
    // Keeps object as a round object and returns it.
    template <class T>
    std::shared_ptr<T> roundObject(std::shared_ptr<T> object) {
        roundObjects_.emplace_back(object);
        return object;
    }
    // The round is decided: roundOver() until the next round starts.
    void decideRound() { roundState_ = RoundState::Decided; }

    // Records an answer in the current child's session of this activity.
    void record(Answer answer);
    // Adds FrameFacts::exp points (or points) to the current child's experience.
    void earn();
    void earn(double points);
    // The 1-in-3 rule for a solved round: draws 1 to 3; on 1 starts the celebration in the view
    // and answers kCelebrationWait, else shortWait. Where FrameFacts::oneInThree is off it draws
    // nothing and answers shortWait.
    double oneInThree(double shortWait);

    // Runs step after ms while the scene exists and plays (see above). Returns the timer.
    eng::TimerId after(double ms, std::function<void()> step);
    // nextGame after ms (FrameFacts::nextGameDelay when none is given), while the scene plays.
    eng::TimerId nextGameAfter(double ms);
    eng::TimerId nextGameAfter() { return nextGameAfter(facts_.nextGameDelay); }
    // step, wrapped to run only while the scene exists and plays.
    std::function<void()> guarded(std::function<void()> step);

    // The teaching panel: its tab shown again after FrameFacts::roundPanelDelay (or delay); hidden;
    // its group brought to the front. Each acts only on this scene's own panel, and does nothing
    // where no panel is built.
    void showPanel() { showPanel(facts_.roundPanelDelay); }
    void showPanel(double delay);
    void hidePanel();
    void panelToFront();
    // Builds the panel now (the panel timer does this; a race calls it itself).
    void buildPanel();
    // The panel's build after ms, while the scene plays.
    void schedulePanel(double ms);
    // Makes the exit button (the show "did" step does this; an activity that makes it at a place
    // of its own leaves Exit out of FrameFacts::did and calls this).
    void makeExitButton();

    // The activity's own sounds (createSounds, willSounds), by path; null when not loaded.
    eng::SoundPtr ownSound(const std::string& path) const;
    // A listener of every frame, removed on hide "will"; it runs only while the scene plays.
    void onEachFrame(std::function<void(const eng::FrameEvent&)> listener);

  protected:
    // Hooks, each called only at its place in the visit (see above).
    virtual void created() {}
    virtual void drawStatic() {}
    virtual void shownExtras() {}
    virtual void hiding() {}
    virtual void panelOpened() {}
    virtual void panelClosed() {}
    // Reset the round's own counters and flags (called by clearRound).
    virtual void roundCleared() {}
    // Build the round and speak its prompt.
    virtual void buildRound() = 0;

  private:
    void loadSounds(std::span<const std::string_view> paths);
    void releaseOwn();
    void firstRound();
    bool ownsPanel() const;
    std::weak_ptr<ActivityScene> weakSelf();

    FrameFacts facts_;
    std::string key_;
    Stage stage_ = Stage::Loaded;
    RoundState roundState_ = RoundState::None;
    int round_ = 0;
    bool staticDrawn_ = false;
    std::vector<eng::Handle<eng::Object>> roundObjects_;
    eng::Handle<eng::Object> exit_;
    eng::Handle<eng::Group> panel_;  // the panel this scene built
    std::map<std::string, eng::SoundPtr> sounds_;
    std::vector<eng::ListenerId> frameListeners_;
};

}  // namespace app::activities
