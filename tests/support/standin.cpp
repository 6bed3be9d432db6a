/*
 * Turns one tap into a finished round. The constructor hands the frame its facts, drawStatic makes
 * the texts and buttons, and buildRound only rewrites those texts, so it needs drawStatic to have
 * run first. A button's release reaches answer, which decides and records the round and then asks
 * the frame for the next one.
 */
#include "support/standin.h"

#include "activities/catalog.h"
#include "app.h"
#include "gx/text.h"
#include "gx/voice.h"

namespace app::activities {

namespace {

constexpr std::string_view kBackdrop = "images/core/bg.jpg";

// A key that findActivity does not find leaves f.key empty; the other facts are the same for every
// key.
FrameFacts frameFactsOf(const std::string& key) {
    const CatalogEntry* entry = findActivity(key);
    FrameFacts f;
    f.key = entry ? entry->key : std::string_view{};
    f.background = kBackdrop;
    f.exitOnWill = false;
    f.firstRoundDelay = 0;
    f.panelDelay = StandIn::kPanelDelay;
    f.panelAtRound = PanelAtRound::None;
    f.nextGameDelay = StandIn::kAnswerPause;
    return f;
}

}  // namespace

StandIn::StandIn(const std::string& activityKey) : ActivityScene(frameFactsOf(activityKey)) {}

void StandIn::drawStatic() {
    const Metrics& m = g().metrics;
    const CatalogEntry* entry = findActivity(activityKey());
    const std::string title = entry ? std::string(entry->title) : activityKey();

    auto heading = gx::makeCustomText(title, gx::kFont, 92, 6, std::string("yellow"), view());
    heading->x = m.screenMiddleX;
    heading->y = m.screenTop + 120;

    counter_ = gx::makeCustomText("Round 1", gx::kFont, 64, 4, std::nullopt, view());
    counter_->x = m.screenMiddleX;
    counter_->y = m.screenMiddleY - 90;

    caption_ = gx::makeCustomText(" ", gx::kFont, 48, 3, std::nullopt, view());
    caption_->x = m.screenMiddleX;
    caption_->y = m.screenMiddleY + 250;

    right_ = makeButton("images/button_blue.png", 325, 130, "Right answer", m.screenMiddleX - 200,
                        m.screenMiddleY + 90, Answer::Right);
    wrong_ = makeButton("images/core/button_red.png", 325, 154.4f, "Wrong answer",
                        m.screenMiddleX + 200, m.screenMiddleY + 90, Answer::Wrong);
}

std::shared_ptr<eng::ImageButton> StandIn::makeButton(const std::string& image, float w, float h,
                                                      const std::string& label, float x, float y,
                                                      Answer answer) {
    eng::ImageButtonOptions o;
    o.image = image;
    o.width = w;
    o.height = h;
    // Pressed, the button shrinks to 95 percent: 325 by 130 becomes 308.75 by 123.5.
    o.pressedWidth = w * 0.95f;
    o.pressedHeight = h * 0.95f;
    o.x = x;
    o.y = y;
    // The guarded callback is made once, here, and run at each release. Inside it the captured
    // value hides the method of the same name, hence this->answer.
    o.onRelease = [run = guarded([this, answer] { this->answer(answer); })](eng::TouchEvent&) {
        run();
    };
    auto button = eng::newImageButton(view(), o);
    auto text = gx::makeCustomText(label, gx::kFont, 40, 3, std::nullopt, button);
    text->y = -6;
    return button;
}

void StandIn::buildRound() {
    gx::setCustomText(*counter_, "Round " + std::to_string(round()));
    gx::setCustomText(*caption_, " ");
}

void StandIn::answer(Answer a) {
    // A tap after the round is over, or while the board is down, returns before anything is
    // recorded, earned or scheduled.
    if (roundOver() || panelDown_) return;
    decideRound();
    record(a);
    if (a == Answer::Right) earn();
    std::string caption = a == Answer::Right ? gx::playShortCongrats() : gx::playTryAgain();
    // An empty caption becomes a single space, the same blank that buildRound sets.
    gx::setCustomText(*caption_, caption.empty() ? std::string(" ") : caption);
    nextGameAfter();
}

}  // namespace app::activities
