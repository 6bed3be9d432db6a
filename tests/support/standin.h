// A test double of an activity, for tests of the shell around the activities (the menu, lesson
// plans, the exit button, the classroom link): everything the shell relies on in an activity scene
// (it runs on the activity scene frame), around rounds that a tap finishes. A test gives it the
// keys it plays with testing_support::playWithStandIn.
//
// Show "will" draws a backdrop, the activity's title, the round counter and two answer buttons (one
// right, one wrong). Each answer is recorded as "correct" or "wrong", answered with a praise or
// try-again clip (a right one also earns 1 experience point), and 1500 ms later nextGame runs the
// frame's gates and otherwise starts the next round. The first round starts at once. An activity
// with teaching slides builds its panel 500 ms after show "did"; while its board is down the answer
// buttons take no taps.
#pragma once

#include <memory>
#include <string>

#include "activities/frame/activity_scene.h"
#include "engine/image_button.h"

namespace app::activities {

class StandIn : public ActivityScene {
  public:
    // The time from an answer to the next call of nextGame.
    static constexpr double kAnswerPause = 1500;
    // From show "did" to the teaching panel's build.
    static constexpr double kPanelDelay = 500;

    explicit StandIn(const std::string& activityKey);

    // The teaching panel's board is down (between its onOpen and onClose).
    bool panelDown() const { return panelDown_; }
    // The answer buttons (null before they are made).
    std::shared_ptr<eng::Group> rightButton() const { return right_; }
    std::shared_ptr<eng::Group> wrongButton() const { return wrong_; }

  protected:
    void drawStatic() override;
    void buildRound() override;
    void panelOpened() override { panelDown_ = true; }
    void panelClosed() override { panelDown_ = false; }

  private:
    std::shared_ptr<eng::ImageButton> makeButton(const std::string& image, float w, float h,
                                                 const std::string& label, float x, float y,
                                                 Answer answer);
    void answer(Answer a);

    bool panelDown_ = false;
    std::shared_ptr<eng::Group> counter_, caption_;
    std::shared_ptr<eng::ImageButton> right_, wrong_;
};

}  // namespace app::activities
