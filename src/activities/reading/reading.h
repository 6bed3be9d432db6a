// Reading Comprehension: the child reads a short article and answers five questions about it.
//
// The article (its title, its text and its credit line) stands in a vertical scroll view. "Next"
// slides the article away and brings in the questions, one at a time with four answer buttons in a
// two-by-two grid drawn anew for each question; "Article" slides back to the text. A wrong answer
// hides its own button; a right one hides the whole question, earns half a point and brings the
// next question 1400 ms later, and after the fifth the next article, drawn among the five others.
// The help button, in the corner of the text, opens the article chooser: six buttons, one per
// title; a pick starts that article from its first question, and does not count as a round of a
// lesson plan. The chooser closes with its own close button or the back key.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "activities/reading/articles.h"
#include "core/core.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"

namespace app::activities::reading {

// Sizes in design units, times in ms.
inline constexpr float kViewWidth = 800, kViewLeftOfMiddle = 35, kTextWidth = 785;
inline constexpr float kTitleSize = 44, kTitleDown = 50, kBodySize = 30, kCreditSize = 16;
inline constexpr const char* kBodyFont = "SystemFont";
inline constexpr float kFriction = 0.972f;

inline constexpr float kHelpSide = 80, kHelpPressedSide = 78, kHelpIn = 64;
inline constexpr float kNextW = 218.4f, kNextH = 195, kNextPressedW = 215.8f,
                       kNextPressedH = 192.4f;
inline constexpr float kNextLabelSize = 42, kNextScale = 0.8f, kNextFromRight = 109.2f;
inline constexpr float kBackW = 140.4f, kBackH = 130, kBackPressedW = 137.8f,
                       kBackPressedH = 127.4f;
inline constexpr float kBackLabelSize = 22, kBackIn = 109.2f, kBackDown = 69;

inline constexpr float kQuestionSize = 62, kQuestionWidth = 800, kQuestionAbove = 150;
inline constexpr float kAnswerW = 460, kAnswerH = 110, kAnswerPressedW = 452, kAnswerPressedH = 108;
inline constexpr float kAnswerLabelSize = 38, kAnswerDx = 244, kAnswerY1 = 100, kAnswerY2 = 260;
// The widest an answer's label may be on its button at full size.
inline constexpr float kAnswerRoom = kAnswerW - 50;

inline constexpr double kSlideMs = 280, kNextAfterRight = 1400;
inline constexpr float kPraiseSize = 118, kPraiseShadow = 4, kPraiseAboveBottom = 200;
inline constexpr double kPraiseRiseMs = 400, kPraiseFadeMs = 400, kPraisePauseMs = 400;
inline constexpr int kRightStars = 12;

inline constexpr float kCloseSide = 103.5f, kClosePressedSide = 92, kCloseIn = 75.75f;
inline constexpr float kTitleW = 325, kTitleH = 121, kTitlePressedW = 322.5f,
                       kTitlePressedH = 118.8f;
inline constexpr float kTitleLabelSize = 38, kColumnDx = 210, kRowStep = 200;
// The widest a title may be on its chooser button at full size.
inline constexpr float kTitleRoom = kTitleW - 40;

inline constexpr const char* kIntroClip = "reading/intro";

struct AnswerButton {
    std::shared_ptr<eng::ImageButton> button;
    bool correct = false;
    float homeX = 0;
};

class Reading : public ActivityScene {
  public:
    // The rows of the article file.
    Reading();
    // Given articles (for tests).
    explicit Reading(ReadingArticles articles);

    const ReadingArticles& articles() const { return articles_; }
    // The article shown (0 before the first), the one shown before it, the question being asked
    // (1 to 5; 6 once the fifth is answered).
    int articleNumber() const { return articleNumber_; }
    int lastArticle() const { return lastArticle_; }
    int questionIndex() const { return questionIndex_; }

    std::shared_ptr<eng::ScrollView> articleView() const { return articleView_.get(); }
    std::shared_ptr<eng::Text> bodyText() const { return body_.get(); }
    std::shared_ptr<eng::ImageButton> helpButton() const { return help_.get(); }
    std::shared_ptr<eng::ImageButton> nextButton() const { return next_.get(); }
    std::shared_ptr<eng::ImageButton> articleButton() const { return back_.get(); }
    std::shared_ptr<eng::Text> questionText() const { return question_.get(); }
    const std::vector<AnswerButton>& answerButtons() const { return answers_; }
    // The open chooser's group and its buttons, the close button first (null and empty when
    // closed).
    std::shared_ptr<eng::Group> chooser() const { return chooser_.get(); }
    std::vector<std::shared_ptr<eng::ImageButton>> chooserButtons() const;

    // The round driver's form with an article: nextGame, past the level-up gate but never the
    // lesson-plan gate, showing that article.
    void nextGameWith(int article);

  protected:
    void shownExtras() override;
    void drawStatic() override;
    void buildRound() override;
    void roundCleared() override;
    void hiding() override;

  private:
    int drawArticle() const;
    void buildArticleView(const ReadingArticle& article);
    void makeButtons();
    void askQuestion();
    void checkAnswer(std::size_t i, const eng::TouchEvent& e);
    void rightAnswer(const eng::TouchEvent& e);
    void showQuestions();
    void showArticle();
    void openChooser();
    void closeChooser();
    void slide(const std::shared_ptr<eng::Object>& object, float x);

    ReadingArticles articles_;
    std::optional<int> asked_;  // the article that nextGameWith names, during its call
    int articleNumber_ = 0, lastArticle_ = 0, questionIndex_ = 0;
    eng::Handle<eng::ScrollView> articleView_;
    eng::Handle<eng::Text> body_, question_;
    eng::Handle<eng::ImageButton> help_, next_, back_;
    std::vector<AnswerButton> answers_;
    eng::Handle<eng::Group> chooser_;
    std::vector<eng::Handle<eng::ImageButton>> chooserButtons_;
    core::BackEntry chooserClose_;
};

}  // namespace app::activities::reading
