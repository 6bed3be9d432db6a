// The scene that stands in for an activity until the activity itself is built: everything the
// shell relies on in an activity scene, around rounds that a tap finishes.
//
// Create records "played"; show "will" draws the backdrop, the activity's title, the round
// counter and two answer buttons (one right, one wrong); show "did" sets isShown, defines the
// global nextGame (a weak reference to this scene: it does nothing once the scene has hidden or
// gone), makes the exit button (spelling makes it already in "will") and starts the first round.
// Each answer is recorded with statsAdd as "correct" or "wrong", answered with a praise or
// try-again clip (a right one also earns 1 experience point), and 1500 ms later nextGame asks the
// level-up gate (a complete level shows the level-up reward instead of the round), then the
// lesson-plan gate, and otherwise starts the next round. An activity with a teaching panel
// builds it 500 ms after show "did"; while its board is down the answer buttons take no taps.
// Hide "will" stops every clip but the music and cleans the panel up; hide "did" clears isShown.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace app::activities {

class StandIn : public eng::Scene {
  public:
    // The time from an answer to the next call of nextGame.
    static constexpr double kAnswerPause = 1500;
    // From show "did" to the teaching panel's build.
    static constexpr double kPanelDelay = 500;

    explicit StandIn(std::string activityKey);

    void create() override;
    void show(eng::ScenePhase phase) override;
    void hide(eng::ScenePhase phase) override;

    // The round driver: nothing unless shown; else the level-up reward, the lesson-plan gate, or
    // the next round.
    void nextGame();

    const std::string& activityKey() const { return key_; }
    bool isShown() const { return isShown_; }
    // Rounds started in this visit (the first is 1).
    int round() const { return round_; }
    bool roundOver() const { return roundOver_; }
    // The teaching panel's board is down (between its onOpen and onClose).
    bool panelDown() const { return panelDown_; }
    // The answer buttons and the exit button (null before they are made).
    std::shared_ptr<eng::Group> rightButton() const { return right_; }
    std::shared_ptr<eng::Group> wrongButton() const { return wrong_; }
    std::shared_ptr<eng::Object> exitButton() const { return exit_; }

  private:
    void build();
    void startRound();
    void answer(bool right);
    std::shared_ptr<eng::Group> makeButton(const std::string& image, float w, float h,
                                           const std::string& label, float x, float y, bool right);
    std::weak_ptr<StandIn> weakSelf();

    std::string key_;
    bool isShown_ = false;
    bool roundOver_ = true;
    bool panelDown_ = false;
    int round_ = 0;
    std::shared_ptr<eng::Group> counter_, caption_;
    std::shared_ptr<eng::Group> right_, wrong_;
    std::shared_ptr<eng::Object> exit_;
};

}  // namespace app::activities
