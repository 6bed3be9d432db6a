/*
 * Plays a round from question to answer: buildRound draws a question into question_ and lays out
 * its texts, picture and buttons, release judges a pressed button, and answeredRight closes the
 * round and asks for the next one. The members hold the current round only, and roundCleared
 * empties them together. Buttons are known by their index in buttons_, so that vector keeps its
 * order and size while the round lasts.
 */
#include "activities/geometry/geometry.h"

#include <algorithm>
#include <array>

#include "activities/frame/options.h"
#include "activities/geometry/drawing.h"
#include "activities/geometry/protractor.h"
#include "app.h"
#include "edu/edu.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::geometry {

namespace {

constexpr FrameFacts kFacts{
    .key = "geometry",
    .background = "images/bg/chalkboard.jpg",
    .did = {DidStep::Exit, DidStep::Panel, DidStep::Own, DidStep::FirstRound},
    .panelDelay = 500,
    .firstRoundDelay = 0,
    .roundPanelDelay = 50,
    .panelAtRound = PanelAtRound::BeforeBuild,
    .exp = 1,
    .nextGameDelay = kNextGameDelay,
    .oneInThree = true,
};

// A text drawn smaller, never larger, so that it is at most room units wide.
void fitWidth(eng::Group& text, float room) {
    // A label 290 wide in a room of 232 is scaled by 0.8. An empty text of width 0 takes the other
    // branch, so nothing is divided by zero.
    const float w = static_cast<float>(text.fields.number("textWidth"));
    text.setScale(w > room ? room / w : 1.f);
}

}  // namespace

Geometry::Geometry() : ActivityScene(kFacts) {}

// Puts the round's members back to their state before the first round, so that the accessors
// return null or empty values instead of the last round's objects.
void Geometry::roundCleared() {
    question_ = AngleQuestion{};
    buttons_.clear();
    angle_.reset();
    shadow_.reset();
    turn_.reset();
    reveal_.reset();
    protractor_.reset();
}

void Geometry::buildRound() {
    const Metrics& m = g().metrics;
    // The question comes first, because the buttons, the text and the picture below are all made
    // from it.
    question_ = makeAngleQuestion(pickType(activityKey(), kTypes));
    makeAnswerButtons(question_);

    auto question = roundObject(
        gx::makeCustomText(question_.question, gx::kFont, kQuestionSize, 2, std::nullopt, view()));
    question->x = m.screenMiddleX;
    question->y = m.screenTop + kQuestionDown;
    gx::sayWords(question_.questionVoice);

    if (question_.angle) {
        // One draw serves both calls of drawAngle; separate draws could open the shadow to the
        // other side than the angle.
        const int side = eng::random().upTo(2);
        // The shadow is created before the coloured angle so that it lies beneath it.
        auto shadow = roundObject(drawAngle(view(), *question_.angle, ArmColour::Black, side));
        shadow->x = m.screenMiddleX + kShadowOffset;
        shadow->y = m.screenMiddleY + kShadowOffset;
        auto angle = roundObject(drawAngle(view(), *question_.angle, ArmColour::Own, side));
        angle->x = m.screenMiddleX;
        angle->y = m.screenMiddleY;
        shadow_ = shadow;
        angle_ = angle;
    } else if (question_.turn) {
        auto turn = roundObject(drawTurn(view(), *question_.turn));
        turn->x = m.screenMiddleX;
        turn->y = m.screenMiddleY - kTurnAbove;
        turn_ = turn;
    }

    if (question_.protractor) {
        auto p = roundObject(makeProtractor(view(), m.screenMiddleX, m.screenMiddleY));
        // It stands above the buttons too, so where they overlap the protractor gets the touch
        // first.
        p->toFront();
        eng::engine().log("geometry: the protractor stands " +
                          std::to_string(static_cast<int>(p->x - m.screenMiddleX)) +
                          " units right of the vertex");
        protractor_ = p;
    }
}

void Geometry::makeAnswerButtons(AngleQuestion& q) {
    const Metrics& m = g().metrics;
    std::vector<std::string> labels = q.wrong;
    // The right answer is pushed last and the slots are shuffled instead of the labels, so the
    // last index is the right one wherever its button stands. With slots 0.5, -1.5, 1.5, -0.5 the
    // answer gets -0.5: 142.5 units left of the middle, logged as button 2 from the left.
    labels.push_back(q.answer);
    std::vector<float> slots{-1.5f, -0.5f, 0.5f, 1.5f};
    gx::shuffle(slots);
    const float size = q.type == 2 ? kTurnLabelSize : kLabelSize;

    for (std::size_t i = 0; i < labels.size(); ++i) {
        eng::ImageButtonOptions o;
        o.image = "images/button_blue.png";
        o.width = kButtonW;
        o.height = kButtonH;
        o.pressedWidth = kButtonPressedW;
        o.pressedHeight = kButtonPressedH;
        o.x = m.screenMiddleX + kButtonStep * slots[i];
        o.y = m.screenBottom - kButtonsAboveBottom;
        // The handler captures the index by value, not a pointer to the AnswerButton, because
        // buttons_ may move its elements as it grows.
        o.onRelease = [run = guarded([this, i] { release(i); })](eng::TouchEvent&) { run(); };
        AnswerButton b;
        b.button = roundObject(eng::newImageButton(view(), o));
        b.text =
            roundObject(gx::makeCustomText(labels[i], gx::kFont, size, 2, std::nullopt, view()));
        b.text->x = o.x;
        b.text->y = o.y - 4;  // the face's middle: its lip lies below it
        fitWidth(*b.text, kLabelRoom);
        b.correct = i == labels.size() - 1;
        b.value = labels[i];
        if (b.correct)
            eng::engine().log("geometry: round " + std::to_string(round()) + ", type " +
                              std::to_string(q.type) + ", the answer " + b.value + " is button " +
                              std::to_string(static_cast<int>(slots[i] + 2.5f)) + " from the left");
        buttons_.push_back(std::move(b));
    }
}

void Geometry::release(std::size_t index) {
    if (roundOver() || index >= buttons_.size()) return;
    AnswerButton& b = buttons_[index];
    // A hidden button is a wrong answer already tried; this keeps it from being recorded twice.
    if (!b.button->isVisible) return;
    if (!b.correct) {
        // The button is hidden but stays in buttons_, so the indexes held by the other buttons'
        // handlers remain valid.
        b.button->isVisible = false;
        b.text->isVisible = false;
        gx::playTryAgain();
        record(Answer::Wrong);
        return;
    }
    answeredRight();
}

void Geometry::answeredRight() {
    const Metrics& m = g().metrics;
    decideRound();
    hidePanel();
    for (auto& b : buttons_) {
        b.button->isVisible = false;
        b.text->isVisible = false;
    }
    const float buttonsY = m.screenBottom - kButtonsAboveBottom;

    // Only type 1 fills in right; the other types reveal the plain answer, in the row the buttons
    // have just left.
    if (question_.right.empty()) {
        gx::playShortCongrats();
        grow(showReveal(question_.answer, buttonsY));
        // The result is stored back because nextGameAfter reads question_.nextGameDelay at the end
        // of this method.
        question_.nextGameDelay = oneInThree(question_.nextGameDelay);
    } else {
        // The explanation waits 50 ms, then grows while it is said; no praise, no celebration.
        auto shown = showReveal(question_.right, buttonsY - kExplanationAbove);
        // The callback keeps a handle rather than the object itself, so it can find the text gone
        // when the delay ends and do nothing.
        eng::Handle<eng::Group> handle(shown);
        after(kExplanationDelay, [this, handle] {
            auto text = handle.get();
            if (!text || question_.rightVoice.empty()) return;
            grow(text);
            // The question may still be speaking: it stops, so that two voices never overlap.
            edu::stopVoice();
            gx::sayWords(question_.rightVoice);
        });
    }

    record(Answer::Right);
    earn();
    // This must come after the branch above, which may have lengthened the delay.
    nextGameAfter(question_.nextGameDelay);
}

// The revealed line: size 72 with a 2-unit outline in the horizontal middle at y, at 75 % of its
// size until it grows.
std::shared_ptr<eng::Group> Geometry::showReveal(const std::string& text, float y) {
    const Metrics& m = g().metrics;
    auto shown =
        roundObject(gx::makeCustomText(text, gx::kFont, kRevealSize, -2, std::nullopt, view()));
    shown->x = m.screenMiddleX;
    shown->y = y;
    shown->setScale(kRevealFrom);
    reveal_ = shown;
    return shown;
}

// Grows the line from 75 % to full size, fastest at the start. The explanation starts 50 ms late
// and takes 3000 ms, so it is done at 3050 ms, before the next round at 3500 ms.
void Geometry::grow(const std::shared_ptr<eng::Group>& shown) {
    eng::TweenProps t;
    t.xScale = t.yScale = 1;
    t.time = kRevealMs;
    t.easing = eng::Easing::OutQuad;
    eng::tweens().to(shown, std::move(t));
}

}  // namespace app::activities::geometry
