// Angles & Geometry: one question about an angle per round, on a chalkboard.
//
// The question stands at the top and is read aloud; an angle (or, for the fraction of a turn, a
// turn picture) stands in the middle, with its vertex on the screen's centre; four answer buttons
// stand in a row 115 units above the bottom edge, the right one in a random place among them.
// The measuring questions add the draggable protractor (protractor.h). The type of each round is
// picked among those switched on in the child's options (geometry_type1 to 4).
//
// A wrong button disappears with an encouragement and records "wrong"; the child chooses among the
// rest. The right one hides the teaching panel and every button, records "correct", earns 1 point
// and brings the next round 3500 ms later: an angle-type question shows and speaks its explanation
// (stopping the question's voice first, never with a celebration); the other types show the answer
// with a short praise and follow the 1-in-3 rule (a celebration and 7000 ms instead).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "activities/geometry/questions.h"
#include "engine/image_button.h"

namespace app::activities::geometry {

// Sizes in design units, times in ms.
inline constexpr float kButtonW = 260, kButtonH = 104;
inline constexpr float kButtonPressedW = 250, kButtonPressedH = 100;
inline constexpr float kButtonStep = 285, kButtonsAboveBottom = 115;
inline constexpr float kLabelSize = 58, kTurnLabelSize = 48;
inline constexpr float kLabelRoom = 232;  // the widest label a button holds at full size
inline constexpr float kQuestionSize = 38, kQuestionDown = 38;
inline constexpr float kTurnAbove = 35;
inline constexpr float kRevealSize = 72, kRevealFrom = 0.75f, kExplanationAbove = 80;
inline constexpr double kRevealMs = 3000, kExplanationDelay = 50;

struct AnswerButton {
    std::shared_ptr<eng::ImageButton> button;
    std::shared_ptr<eng::Group> text;  // its label, a round object of its own above it
    bool correct = false;
    std::string value;
};

class Geometry : public ActivityScene {
  public:
    Geometry();

    // The current round (empty before the first).
    const AngleQuestion& question() const { return question_; }
    const std::vector<AnswerButton>& answerButtons() const { return buttons_; }
    // The angle on top and its shadow, the turn picture, the protractor: null when the round has
    // none.
    std::shared_ptr<eng::Group> angle() const { return angle_.get(); }
    std::shared_ptr<eng::Group> angleShadow() const { return shadow_.get(); }
    std::shared_ptr<eng::Group> turn() const { return turn_.get(); }
    std::shared_ptr<eng::Image> protractor() const { return protractor_.get(); }
    // The answer or explanation shown after the right answer (null until then).
    std::shared_ptr<eng::Group> reveal() const { return reveal_.get(); }

  protected:
    void buildRound() override;
    void roundCleared() override;

  private:
    void makeAnswerButtons(AngleQuestion& q);
    void release(std::size_t index);
    void answeredRight();
    std::shared_ptr<eng::Group> showReveal(const std::string& text, float y);
    void grow(const std::shared_ptr<eng::Group>& shown);

    AngleQuestion question_;
    std::vector<AnswerButton> buttons_;
    eng::Handle<eng::Group> angle_, shadow_, turn_, reveal_;
    eng::Handle<eng::Image> protractor_;
};

}  // namespace app::activities::geometry
