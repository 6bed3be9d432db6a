// Word Problems: one problem a round at the bottom of a fairground, read aloud, under seven
// floating balloons that carry numbers; one carries the answer.
//
// A touch that ends on a balloon throws the dart at it (taps are ignored while a dart is busy).
// The right balloon stops the reading, pops, the others fly away, the explanation rises into the
// middle, the counter "Correct: N" goes up, and the next problem comes 7500 ms later. A wrong
// balloon sends the dart past it with an encouragement; the reading goes on, the dart is back
// 250 ms after it has flown, and the balloon can be tapped again. Templates come from the
// content file (templates.h); one is not used again within seven rounds. No teaching panel, no
// options, no celebration.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "activities/wordprobs/balloons.h"
#include "activities/wordprobs/problem.h"
#include "gx/text.h"

namespace app::activities::wordprobs {

// Sizes in design units, times in ms.
inline constexpr float kBalloonW = 192, kBalloonH = 269.33f;
inline constexpr float kLabelSize = 80, kLabelShadow = 5, kLabelAbove = 15;
inline constexpr float kBob = 25;
inline constexpr double kBobLegMs = 2000;
inline constexpr float kDartW = 39.72f, kDartH = 198.06f, kDartRestBelow = 150;
inline constexpr double kHitFlightMs = 750, kMissFlightMs = 800;
inline constexpr float kHitScaleLow = 0.8f, kHitScaleHigh = 0.6f, kMissScale = 0.3f;
inline constexpr float kQuestionSize = 42, kQuestionMargin = 120, kQuestionShadow = 4;
inline constexpr float kQuestionAboveBottom = 50, kQuestionAboveBottomWide = 70;
inline constexpr float kCounterSize = 42, kCounterShadow = 3, kCounterDown = 25;
inline constexpr float kExplainSize = 86, kExplainShadow = 3, kExplainWaitBelow = 200;
inline constexpr float kExplainAboveMiddle = 50;
inline constexpr double kExplainDelayMs = 550, kExplainRiseMs = 500;
inline constexpr float kBurstAbove = 60;
inline constexpr int kBurstDots = 15;
inline constexpr float kRise = 1000;
inline constexpr double kRisePauseMs = 500, kRiseMs = 2000;
inline constexpr float kCaptionSize = 80, kCaptionShadow = 3, kCaptionDown = 40, kCaptionFrom = 200;
inline constexpr double kCaptionDropMs = 400, kCaptionPauseMs = 500, kCaptionFadeMs = 200;
inline constexpr double kDartBackMs = 250, kNextGameDelay = 7500;

struct Balloon {
    std::shared_ptr<eng::Group> group;  // the picture and its label, which bob together
    std::shared_ptr<eng::Image> picture;
    std::shared_ptr<gx::CustomText> label;
    int place = 1;  // 1 to 7, kPlaces
    eng::Color color;
    bool correct = false;
    std::string explain;  // on the right balloon
    std::string text;     // its number
    float y0 = 0;         // its resting height
};

class WordProbs : public ActivityScene {
  public:
    WordProbs();

    const WordProblem& problem() const { return problem_; }
    const std::vector<Balloon>& balloons() const { return balloons_; }
    const std::vector<int>& problemHistory() const { return history_; }
    int correctCount() const { return correctCount_; }
    bool dartBusy() const { return dartBusy_; }
    // Made when the scene has shown (null before).
    std::shared_ptr<eng::Image> dart() const { return dart_.get(); }
    std::shared_ptr<gx::CustomText> counter() const { return counter_.get(); }
    // The current round's question and its shadow, and the explanation waiting below the screen.
    std::shared_ptr<eng::Text> question() const { return question_.get(); }
    std::shared_ptr<eng::Text> questionShadow() const { return questionShadow_.get(); }
    std::shared_ptr<gx::CustomText> explanation() const { return explanation_.get(); }
    // The tablet layout: the "ios" build on a screen less than 1.4 times as wide as it is high.
    static bool tabletLayout();

    // Throws the dart at a balloon of the round (what a touch ending on it does).
    void throwDart(std::size_t balloon);

  protected:
    void shownExtras() override;
    void buildRound() override;
    void roundCleared() override;

  private:
    void sayProblem();
    void makeBalloons();
    void bob(const std::shared_ptr<eng::Group>& group, float y0);
    void dartHit(std::size_t balloon);
    void dartMissed();
    void restDart();

    std::vector<WordTemplate> templates_;
    std::vector<BalloonColour> colours_;
    std::vector<int> history_;
    int correctCount_ = 0;
    bool dartBusy_ = false;
    WordProblem problem_;
    std::vector<Balloon> balloons_;
    eng::Handle<eng::Image> dart_;
    eng::Handle<gx::CustomText> counter_, explanation_;
    eng::Handle<eng::Text> question_, questionShadow_;
};

}  // namespace app::activities::wordprobs
