/*
 * Runs a round as one article to read and five questions about it, on two sides that lie one
 * screen width apart. buildRound picks the article, builds its scrolling view and buttons, and has
 * askQuestion park the first question off the screen; "Next" and "Article" then slide both sides
 * together. A right answer leads to the next question or, after the last, to the next round, while
 * a wrong one only takes its button away. The chooser covers all this and starts a round with a
 * number the child picked. Objects are reached through handles, which are tested before use.
 */
#include "activities/reading/reading.h"

#include <array>

#include "app.h"
#include "gx/cover.h"
#include "gx/label_fit.h"
#include "gx/particles.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::reading {

namespace {

constexpr FrameFacts kFacts{
    .key = "reading",
    .background = "images/bg/forest.jpg",
    .did = {DidStep::Own, DidStep::Exit, DidStep::FirstRound, DidStep::Nothing},
    .panelAtRound = PanelAtRound::None,
    .exp = 0.5,
    .nextGameDelay = kNextAfterRight,
};

constexpr float kWhiteAlpha = 0.75f, kChooserWhiteAlpha = 0.9f;
const eng::Color kInk{0, 0, 0, 1};

// The home x of each sliding thing.
float viewHome() {
    const Metrics& m = g().metrics;
    // The view is placed by its left edge, so half its width comes off its middle. The slides aim
    // at this same number, so building and sliding must both take it from here.
    return m.screenMiddleX - kViewLeftOfMiddle - kViewWidth / 2;
}
float helpHome() {
    return g().metrics.screenLeft + kHelpIn;
}
float nextHome() {
    return g().metrics.screenRight - kNextFromRight;
}
float backHome() {
    return g().metrics.screenLeft + kBackIn;
}
// The distance between the two sides. Each thing is moved by this same amount, which keeps the
// layout of a side unchanged while it slides.
float away() {
    return g().metrics.screenWidth;
}

std::shared_ptr<eng::Text> newLeftText(eng::Parent parent, const std::string& text,
                                       const std::string& font, float size, float top) {
    eng::TextOptions o;
    o.text = text;
    o.font = font;
    o.size = size;
    o.width = kTextWidth;
    o.align = eng::TextAlign::Left;
    auto t = eng::newText(parent, o);
    // With the anchor at the top left corner, y plus height gives the lower edge, from which
    // buildArticleView places the next text.
    t->setAnchor(0, 0);
    t->x = 0;
    t->y = top;
    t->setFillColor(kInk);
    return t;
}

eng::ImageButtonOptions buttonOptions(const std::string& image, float w, float h, float pw,
                                      float ph) {
    eng::ImageButtonOptions o;
    o.image = image;
    o.width = w;
    o.height = h;
    o.pressedWidth = pw;
    o.pressedHeight = ph;
    o.font = gx::kFont;
    return o;
}

}  // namespace

Reading::Reading() : Reading(loadArticles()) {}

Reading::Reading(ReadingArticles articles)
    : ActivityScene(kFacts), articles_(std::move(articles)) {}

// ---- The scene -------------------------------------------------------------------------------

void Reading::drawStatic() {
    const BgSizes& bg = g().bg_sizes;
    auto white = gx::newFullScreenRect(view(), bg.w, bg.h);
    white->setFillColor(1, 1, 1, kWhiteAlpha);
}

void Reading::shownExtras() {
    const Metrics& m = g().metrics;
    auto o = buttonOptions("images/button_help.png", kHelpSide, kHelpSide, kHelpPressedSide,
                           kHelpPressedSide);
    o.x = helpHome();
    o.y = m.screenTop + kHelpIn;
    o.onRelease = [run = guarded([this] { openChooser(); })](eng::TouchEvent&) { run(); };
    // Unlike the article's own objects, the help button does not go through roundObject;
    // buildRound finds it by this handle and puts it back in its place.
    help_ = eng::newImageButton(view(), o);
}

void Reading::hiding() {
    // The chooser cannot be left open by the child (its cover hides the exit button), but it goes
    // with the scene whatever happens, and takes its back-history entry with it.
    if (auto group = chooser_.get()) group->removeSelf();
    // With the group already removed, the close function finds none through its handle, so it
    // plays no pop while the scene is going away.
    chooserClose_();
}

void Reading::nextGameWith(int article) {
    // The number is set only for the length of the call: buildRound must run inside nextGame to
    // see it, and later rounds draw freely again.
    asked_ = article;
    nextGame(PlanGate::Skip);
    asked_.reset();
}

// ---- An article ------------------------------------------------------------------------------

void Reading::roundCleared() {
    answers_.clear();
    // A finished article leaves the index at 6, which askQuestion refuses, so it has to be back at
    // 1 before buildRound asks.
    questionIndex_ = 1;
}

// Draws among the articles other than the last one. With 1, 3 and 4 on the list and 3 shown last,
// it picks from 1 and 4; upTo counts from 1, hence the step down to an index. A lone article
// repeats, and an empty list gives 0, a number that no article has.
int Reading::drawArticle() const {
    std::vector<int> others;
    for (const auto& a : articles_.articles)
        if (a.number != lastArticle_) others.push_back(a.number);
    if (others.empty() && !articles_.articles.empty()) others.push_back(lastArticle_);
    if (others.empty()) return 0;
    return others[static_cast<std::size_t>(eng::random().upTo(static_cast<int>(others.size())) -
                                           1)];
}

void Reading::buildRound() {
    if (auto help = help_.get()) {
        // showQuestions may have slid the button off the screen, and a slide still running would
        // carry it off again after x is set, so the slide is cancelled first.
        eng::tweens().cancel(help.get());
        help->x = helpHome();
    }
    // The child's choice may repeat the last article, which a draw avoids when it can. A number
    // not on the list falls back to a draw.
    const int number = asked_ && articles_.find(*asked_) ? *asked_ : drawArticle();
    const ReadingArticle* article = articles_.find(number);
    if (!article) return;
    // Set before the view is built, because buildArticleView reads the body by articleNumber_;
    // lastArticle_ is for the next draw.
    articleNumber_ = lastArticle_ = number;
    buildArticleView(*article);
    makeButtons();
    // The help and exit buttons stay above the article that scrolls beneath them.
    if (auto help = help_.get()) help->toFront();
    if (auto exit = exitButton()) exit->toFront();
    gx::sayWords({kIntroClip});
    eng::engine().log("reading: article " + std::to_string(number) + ", \"" + article->title +
                      "\"");
    askQuestion();
}

void Reading::buildArticleView(const ReadingArticle& article) {
    const Metrics& m = g().metrics;
    eng::ScrollViewOptions o;
    o.left = viewHome();
    o.top = m.screenTop;
    o.width = kViewWidth;
    o.height = m.screenBottom - m.screenTop;
    o.direction = eng::ScrollDirection::Vertical;
    o.friction = kFriction;
    auto sv = roundObject(eng::newScrollView(view(), o));
    articleView_ = sv;

    auto title = newLeftText(sv, article.title, gx::kFont, kTitleSize, kTitleDown);
    // Each top is worked out from the height of the text above it, so a body of any length pushes
    // the credit line down and never runs into it.
    const float bodyTop = title->y + title->height() + kBodySize / 2;
    auto body = newLeftText(sv, readBody(articleNumber_), kBodyFont, kBodySize, bodyTop);
    body_ = body;
    const float creditTop = body->y + body->height() + kBodySize;
    // The line ends add empty lines below the credit, so that it does not end the scrolled text
    // right at the lower edge.
    newLeftText(sv, article.credit + "\n\n\n", kBodyFont, kCreditSize, creditTop);
}

void Reading::makeButtons() {
    const Metrics& m = g().metrics;
    auto n = buttonOptions("images/next.png", kNextW, kNextH, kNextPressedW, kNextPressedH);
    n.x = nextHome();
    n.y = m.screenMiddleY;
    n.label = "Next";
    n.fontSize = kNextLabelSize;
    n.onRelease = [run = guarded([this] { showQuestions(); })](eng::TouchEvent&) { run(); };
    auto next = roundObject(eng::newImageButton(view(), n));
    next->setScale(kNextScale);
    next_ = next;

    auto b = buttonOptions("images/next_b.png", kBackW, kBackH, kBackPressedW, kBackPressedH);
    // Starts one screen width to the right of its home, beside the first question, and comes in
    // with it in showQuestions.
    b.x = backHome() + away();
    b.y = m.screenTop + kBackDown;
    b.label = "Article";
    b.fontSize = kBackLabelSize;
    b.onRelease = [run = guarded([this] { showArticle(); })](eng::TouchEvent&) { run(); };
    back_ = roundObject(eng::newImageButton(view(), b));
}

// ---- The questions ---------------------------------------------------------------------------

void Reading::askQuestion() {
    const ReadingArticle* article = articles_.find(articleNumber_);
    // Besides buildRound, the timer in rightAnswer calls this, so the state of the round is tested
    // again here before anything is touched.
    if (!playing() || !article || questionIndex_ < 1 || questionIndex_ > kQuestions) return;
    const ReadingQuestion& q = article->questions[static_cast<std::size_t>(questionIndex_ - 1)];
    const Metrics& m = g().metrics;
    // rightAnswer hid this button for the wait between two questions.
    if (auto back = back_.get()) back->isVisible = true;
    if (auto old = question_.get()) old->removeSelf();
    for (auto& a : answers_) a.button->removeSelf();
    answers_.clear();

    // The first question waits off the screen, to the right, for "Next".
    const float shift = questionIndex_ == 1 ? away() : 0;
    eng::TextOptions t;
    t.text = q.question;
    t.font = gx::kFont;
    t.size = kQuestionSize;
    t.width = kQuestionWidth;
    t.align = eng::TextAlign::Center;
    t.x = m.screenMiddleX + shift;
    t.y = m.screenMiddleY - kQuestionAbove;
    auto question = roundObject(eng::newText(view(), t));
    question->setFillColor(kInk);
    question_ = question;

    std::vector<std::array<float, 2>> places{{-kAnswerDx, kAnswerY1},
                                             {kAnswerDx, kAnswerY1},
                                             {-kAnswerDx, kAnswerY2},
                                             {kAnswerDx, kAnswerY2}};
    // The places are shuffled and not the answers, so index 0 remains the right answer wherever it
    // lands. If the first place becomes {kAnswerDx, kAnswerY2}, the right answer stands at the
    // bottom right.
    gx::shuffle(places);
    for (std::size_t i = 0; i < kAnswers; ++i) {
        auto o = buttonOptions("images/button_blue_long.png", kAnswerW, kAnswerH, kAnswerPressedW,
                               kAnswerPressedH);
        o.label = q.answers[i];
        o.fontSize = gx::fitLabel(o.label, gx::kFont, kAnswerLabelSize, kAnswerRoom).size;
        AnswerButton a;
        // Kept without the shift, so that both slides can work out their targets from it whatever
        // the button's present x.
        a.homeX = m.screenMiddleX + places[i][0];
        o.x = a.homeX + shift;
        o.y = m.screenMiddleY + places[i][1];
        // The handler holds the scene weakly, so a button does not keep its own scene alive. It
        // passes the touch on because rightAnswer needs the place for its stars.
        o.onRelease =
            [self = std::weak_ptr<Reading>(std::static_pointer_cast<Reading>(shared_from_this())),
             i](eng::TouchEvent& e) {
                auto s = self.lock();
                if (s && s->playing()) s->checkAnswer(i, e);
            };
        a.button = roundObject(eng::newImageButton(view(), o));
        a.correct = i == 0;
        if (a.correct)
            eng::engine().log("reading: question " + std::to_string(questionIndex_) +
                              ", the answer \"" + q.answers[0] + "\" stands at " +
                              (places[i][0] < 0 ? "left" : "right") +
                              (places[i][1] == kAnswerY1 ? " top" : " bottom"));
        answers_.push_back(std::move(a));
    }
}

void Reading::checkAnswer(std::size_t i, const eng::TouchEvent& e) {
    // A hidden button counts as answered, so a second release on it records nothing. Each of the
    // three wrong answers can therefore be recorded once at most per question.
    if (i >= answers_.size() || !answers_[i].button->isVisible) return;
    if (answers_[i].correct) {
        rightAnswer(e);
        return;
    }
    record(Answer::Wrong);
    gx::playTryAgain();
    answers_[i].button->isVisible = false;
}

void Reading::rightAnswer(const eng::TouchEvent& e) {
    const Metrics& m = g().metrics;
    // "Article" is taken away for the wait, since askQuestion builds questions 2 to 5 right on the
    // screen, which fits only while the question side is showing.
    if (auto back = back_.get()) back->isVisible = false;
    earn();
    gx::playBonusSound();
    // The touch comes in content coordinates, while the stars are placed inside the view, so the
    // point is converted first.
    const eng::Point at = view()->contentToLocal(e.x, e.y);
    gx::createParticles(view(), "stars", gx::Tint{}, kRightStars, at.x, at.y);

    // playCongrats is called for its sound and its result at once: what it returns is the text
    // shown.
    auto praise = roundObject(gx::makeCustomText(gx::playCongrats(), gx::kFont, kPraiseSize,
                                                 kPraiseShadow, std::nullopt, view()));
    praise->x = m.screenMiddleX;
    praise->y = m.screenBottom - kPraiseAboveBottom;
    eng::TweenProps rise;
    rise.y = m.screenMiddleY;
    rise.time = kPraiseRiseMs;
    rise.easing = eng::Easing::OutBack;
    eng::tweens().to(praise, rise);
    eng::TweenProps fade;
    fade.alpha = 0;
    fade.time = kPraiseFadeMs;
    // The delay covers the rise and a pause, so the praise stands still in the middle before it
    // fades. The two tweens change different properties and can share the object.
    fade.delay = kPraiseRiseMs + kPraisePauseMs;
    eng::tweens().to(praise, fade);

    record(Answer::Right);
    if (auto q = question_.get()) q->isVisible = false;
    // With all the buttons hidden, checkAnswer turns away further touches during the wait, so the
    // index cannot move on twice.
    for (auto& a : answers_) a.button->isVisible = false;
    questionIndex_ += 1;
    // After the fifth question the index is 6, and the round ends instead of asking again.
    if (questionIndex_ > kQuestions)
        nextGameAfter();
    else
        after(kNextAfterRight, [this] { askQuestion(); });
}

// ---- The slides between the article and the questions ----------------------------------------

void Reading::slide(const std::shared_ptr<eng::Object>& object, float x) {
    if (!object) return;
    // Cancelling the earlier slide lets a quick "Next" and "Article" turn round from wherever the
    // object is, without two tweens pulling at the same x.
    eng::tweens().cancel(object.get());
    eng::TweenProps t;
    t.x = x;
    t.time = kSlideMs;
    t.easing = eng::Easing::Linear;
    eng::tweens().to(object, t);
}

void Reading::showQuestions() {
    gx::playSound("woosh");
    slide(articleView_.get(), viewHome() - away());
    slide(next_.get(), nextHome() - away());
    slide(help_.get(), helpHome() - away());
    slide(back_.get(), backHome());
    slide(question_.get(), g().metrics.screenMiddleX);
    for (auto& a : answers_) slide(a.button, a.homeX);
}

// Brings each thing back to the x it had when the round was built. Only x changes, so answers
// hidden by a wrong tap are still hidden when the child returns to the question.
void Reading::showArticle() {
    gx::playSound("woosh");
    slide(articleView_.get(), viewHome());
    slide(next_.get(), nextHome());
    slide(help_.get(), helpHome());
    slide(back_.get(), backHome() + away());
    slide(question_.get(), g().metrics.screenMiddleX + away());
    for (auto& a : answers_) slide(a.button, a.homeX + away());
}

// ---- The article chooser ---------------------------------------------------------------------

std::vector<std::shared_ptr<eng::ImageButton>> Reading::chooserButtons() const {
    std::vector<std::shared_ptr<eng::ImageButton>> out;
    for (const auto& h : chooserButtons_)
        if (auto b = h.get()) out.push_back(b);
    return out;
}

void Reading::openChooser() {
    // One chooser at a time: a second press must not lay another group over the first and replace
    // its close function.
    if (chooser_) return;
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;
    gx::playSound("pop");
    auto group = eng::newGroup(view());
    chooser_ = group;
    chooserButtons_.clear();
    auto back = gx::newFullScreenImage(group, "images/bg/forest.jpg", bg.w / 1.25f, bg.h / 1.25f);
    back->onTouch = catchTouch;
    auto white = gx::newFullScreenRect(group, bg.w, bg.h);
    white->setFillColor(1, 1, 1, kChooserWhiteAlpha);

    eng::Handle<eng::Group> handle(group);
    // The function captures the group's handle and not the scene, and does nothing once the group
    // is gone, so it may be run again without harm.
    chooserClose_ = core::forward([handle] {
        if (auto g = handle.get()) {
            g->removeSelf();
            gx::playSound("pop");
        }
    });

    auto c = buttonOptions("images/exit.png", kCloseSide, kCloseSide, kClosePressedSide,
                           kClosePressedSide);
    c.x = m.screenLeft + kCloseIn;
    c.y = m.screenTop + kCloseIn;
    c.onRelease = [run = guarded([this] { closeChooser(); })](eng::TouchEvent&) { run(); };
    // The close button goes in first, so the list starts with it and the titles follow by number.
    chooserButtons_.emplace_back(eng::newImageButton(group, c));

    for (int n = 1; n <= kArticles; ++n) {
        const ReadingArticle* article = articles_.find(n);
        if (!article) continue;
        auto o = buttonOptions("images/button_blue.png", kTitleW, kTitleH, kTitlePressedW,
                               kTitlePressedH);
        o.label = article->title;
        o.fontSize = gx::fitLabel(o.label, gx::kFont, kTitleLabelSize, kTitleRoom).size;
        // The place follows from the number, so a left-out article leaves its place empty and the
        // others stay put. Number 5 gets row (5 - 1) % 3 = 1, the middle row, in the right column;
        // number 1 gets row 0, one step above the middle on the left.
        const int row = (n - 1) % 3;
        o.x = m.screenMiddleX + (n <= 3 ? -kColumnDx : kColumnDx);
        o.y = m.screenMiddleY + kRowStep * static_cast<float>(row - 1);
        // The chooser's group is not a round object, so it is closed by hand before the new round
        // begins.
        o.onRelease = [run = guarded([this, n] {
                           closeChooser();
                           nextGameWith(n);
                       })](eng::TouchEvent&) { run(); };
        chooserButtons_.emplace_back(eng::newImageButton(group, o));
    }
}

void Reading::closeChooser() {
    chooserClose_();
    chooserButtons_.clear();
}

}  // namespace app::activities::reading
