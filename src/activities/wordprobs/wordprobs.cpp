/*
 * Plays the balloon game as a scene: a question is shown and read aloud, seven balloons carry the
 * possible answers, and a touch sends the dart to one of them. The counter and the dart are made
 * once, while roundCleared and buildRound drop and remake the rest for each round. throwDart
 * starts a flight whose end calls dartHit, which settles the round, or dartMissed, which lets the
 * player try again. dartBusy_ links these steps: it is set by a throw and cleared by the timer
 * after a miss or by the next round, so one dart is in play at a time.
 */
#include "activities/wordprobs/wordprobs.h"

#include <array>
#include <optional>

#include "app.h"
#include "gx/particles.h"
#include "gx/voice.h"

namespace app::activities::wordprobs {

namespace {

constexpr std::string_view kWoosh = "sounds/woosh.mp3";
// Kept as a named constant because kFacts takes its list of sounds from it; throwDart asks for the
// same sound through kWoosh.
constexpr std::array<std::string_view, 1> kWillSounds{kWoosh};

constexpr FrameFacts kFacts{
    .key = "wordprobs",
    .background = "images/bg/fair.jpg",
    .willSounds = kWillSounds,
    .did = {DidStep::Own, DidStep::FirstRound, DidStep::Exit, DidStep::Nothing},
    // The top-right balloon reaches under the exit button: the button stays above every round.
    .exitToFrontEachRound = true,
    .panelAtRound = PanelAtRound::None,
    .exp = 1,
    .nextGameDelay = kNextGameDelay,
    .oneInThree = false,
};

// The vertical moves below pass an empty x, so that they set a target for y alone.
eng::TweenProps tweenTo(std::optional<float> x, std::optional<float> y, double ms, eng::Easing e) {
    eng::TweenProps t;
    t.x = x;
    t.y = y;
    t.time = ms;
    t.easing = e;
    return t;
}

}  // namespace

// Only the good rows are kept here. Either list may come out empty: buildRound then makes no
// round, and makeBalloons falls back to the red picture.
WordProbs::WordProbs() : ActivityScene(kFacts) {
    templates_ = loadTemplates().templates;
    colours_ = loadBalloonColours().colours;
}

// Judged by shape as well as by build: a 4:3 screen has a ratio of 1.33 and counts, a 3:2 screen
// has 1.5 and does not.
bool WordProbs::tabletLayout() {
    const Metrics& m = g().metrics;
    return g().deviceBuild == "ios" && m.screenWidth / m.screenHeight < 1.4f;
}

// ---- Made once, when the scene has shown ------------------------------------------------------

void WordProbs::shownExtras() {
    // Neither object below goes through roundObject, as counter_ and dart_ are used again in every
    // round.
    const Metrics& m = g().metrics;
    auto counter = gx::makeCustomText("Correct: 0", gx::kFont, kCounterSize, kCounterShadow,
                                      std::nullopt, view());
    counter->x = m.screenMiddleX;
    counter->y = m.screenTop + kCounterDown;
    counter_ = counter;
    dart_ = eng::newImage(view(), "images/wordprobs/dart.png", kDartW, kDartH);
    restDart();
}

void WordProbs::restDart() {
    auto dart = dart_.get();
    if (!dart) return;
    const Metrics& m = g().metrics;
    // A flight still running would go on moving the dart after it is put back, so it is cancelled
    // before the fields are set. Scale, rotation and visibility are all restored, because a throw
    // changes the first two and a hit hides the dart.
    eng::tweens().cancel(dart.get());
    dart->x = m.screenMiddleX;
    dart->y = m.screenBottom + kDartRestBelow;
    dart->rotation = 0;
    dart->setScale(1);
    dart->isVisible = true;
}

// ---- A round ----------------------------------------------------------------------------------

void WordProbs::roundCleared() {
    // The new round's branch of nextGame: the dart is free again.
    dartBusy_ = false;
    // Touch handlers and flights refer to a balloon by its index, and throwDart and dartHit check
    // that index against this list, so a late call on an emptied list does nothing.
    balloons_.clear();
    problem_ = WordProblem{};
    question_.reset();
    questionShadow_.reset();
    explanation_.reset();
    restDart();
}

void WordProbs::buildRound() {
    if (templates_.empty()) return;  // the content file is broken: warned of when it was read
    const Metrics& m = g().metrics;
    problem_ = makeWordProblem(templates_, history_);

    // The question, white over a black copy 4 units right and down, its bottom edge above the
    // screen's bottom.
    eng::TextOptions o;
    o.text = problem_.question;
    o.font = gx::kFont;
    o.size = kQuestionSize;
    o.width = m.screenWidth - kQuestionMargin;
    o.align = eng::TextAlign::Center;
    auto shadow = roundObject(eng::newText(view(), o));
    auto question = roundObject(eng::newText(view(), o));
    shadow->setFillColor(0, 0, 0);
    question->setFillColor(1, 1, 1);
    // The height is known only once the text has been wrapped to its width; it places the question
    // here and sets the height of the band below.
    const float h = question->height();
    const float above = g().extraWideScreen ? kQuestionAboveBottomWide : kQuestionAboveBottom;
    question->x = m.screenMiddleX;
    // y is the middle of the text, so half the height is taken off to put its lower edge at the
    // wanted distance from the bottom.
    question->y = m.screenBottom - above - h / 2;
    shadow->x = question->x + kQuestionShadow;
    shadow->y = question->y + kQuestionShadow;
    question_ = question;
    questionShadow_ = shadow;

    auto explanation = roundObject(
        gx::makeCustomText("", gx::kFont, kExplainSize, kExplainShadow, std::nullopt, view()));
    // Waits empty below the screen until dartHit gives it its text and lifts it into view.
    explanation->x = m.screenMiddleX;
    explanation->y = m.screenBottom + kExplainWaitBelow;
    explanation_ = explanation;

    // The band behind the question: the gradient twice, as wide as the screen and as tall as the
    // question, standing on the bottom edge.
    for (int i = 0; i < 2; ++i) {
        auto band =
            roundObject(eng::newImage(view(), "images/wordprobs/gradient.png", m.screenWidth, h));
        band->x = m.screenMiddleX;
        band->y = m.screenBottom - h / 2;
    }
    // The bands were made after the texts and would cover them. The shadow is raised first, so
    // that the white copy ends on top.
    shadow->toFront();
    question->toFront();

    sayProblem();
    makeBalloons();
}

void WordProbs::sayProblem() {
    // A reading still under way is stopped first, so that two do not overlap.
    if (auto channel = g().voiceChannel) eng::audio().stop(*channel);
    gx::sayWords(problem_.voice);
}

void WordProbs::makeBalloons() {
    const Metrics& m = g().metrics;
    // A place from 1 to 7, compared below with b.place and not with the index i.
    const int right = eng::random().upTo(static_cast<int>(kPlaces.size()));
    const float lower = tabletLayout() ? kTabletLower : 0;
    // The six wrong answers go to the six other places in turn; they are already in random order,
    // so no further draw is needed.
    std::size_t nextWrong = 0;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const BalloonPlace& place = kPlaces[i];
        Balloon b;
        b.place = static_cast<int>(i) + 1;
        b.correct = b.place == right;
        // Each balloon draws its own colour, so several may share one. The pointer is good for
        // this pass, as colours_ is not changed here.
        const BalloonColour* colour =
            colours_.empty() ? nullptr
                             : &colours_[static_cast<std::size_t>(
                                   eng::random().upTo(static_cast<int>(colours_.size())) - 1)];
        b.color = colour ? colour->burst : eng::Color{};
        int value = problem_.answer;
        if (b.correct)
            b.explain = problem_.explain;
        else if (nextWrong < problem_.wrong.size())
            value = problem_.wrong[nextWrong++];
        b.text = std::to_string(value);

        b.group = roundObject(eng::newGroup(view()));
        // Columns are in steps from the middle: column -1.5 lies 320 x 1.5 = 480 units to the
        // left.
        b.group->x = m.screenMiddleX + kColumnStep * place.column;
        b.y0 =
            (place.upper ? m.screenMiddleY - kUpperAbove : m.screenMiddleY + kLowerBelow) + lower;
        b.group->y = b.y0;
        b.picture = eng::newImage(b.group, balloonPicture(colour ? colour->name : "red"), kBalloonW,
                                  kBalloonH);
        // The picture is scaled and not the group, so the label keeps its full size in the upper
        // row.
        if (place.upper) b.picture->setScale(kUpperScale);
        b.label =
            gx::makeCustomText(b.text, gx::kFont, kLabelSize, kLabelShadow, std::nullopt, b.group);
        b.label->y = -kLabelAbove;
        // The handler captures the index because b is a local that is moved into balloons_ below.
        // Only the end of a touch throws the dart.
        b.group->onTouch = [run = guarded([this, i] { throwDart(i); })](eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Ended) run();
            return true;
        };
        bob(b.group, b.y0);
        balloons_.push_back(std::move(b));
    }
    eng::engine().log("wordprobs: round " + std::to_string(round()) + ", template " +
                      std::to_string(problem_.templateNumber) + ", the answer " +
                      std::to_string(problem_.answer) + " is on balloon " + std::to_string(right));
}

// Up or down to one end at a steady speed, then between the two ends, 2000 ms a leg, for ever.
void WordProbs::bob(const std::shared_ptr<eng::Group>& group, float y0) {
    // The first move covers half the span, from the centre to one end, and so takes half a leg's
    // time; this keeps its speed equal to that of the full legs. The loop then starts from the end
    // just reached and aims at the opposite one, its time covering the way there and back.
    const float dir = eng::random().coin() ? -1.f : 1.f;
    eng::TweenProps first =
        tweenTo(std::nullopt, y0 + dir * kBob, kBobLegMs / 2, eng::Easing::Linear);
    // The callback holds a handle and looks the group up again, since the group may be gone by the
    // time the first move ends.
    eng::Handle<eng::Group> handle(group);
    first.onComplete = guarded([handle, y0, dir] {
        auto g = handle.get();
        if (!g) return;
        eng::TweenProps loop =
            tweenTo(std::nullopt, y0 - dir * kBob, 2 * kBobLegMs, eng::Easing::ContinuousLoop);
        loop.iterations = 0;
        eng::tweens().to(g, std::move(loop));
    });
    eng::tweens().to(group, std::move(first));
}

// ---- The dart ---------------------------------------------------------------------------------

void WordProbs::throwDart(std::size_t index) {
    // A touch is ignored outside play, while a dart is in flight or being returned, and when its
    // balloon is no longer in the list.
    if (!playing() || dartBusy_ || index >= balloons_.size()) return;
    auto dart = dart_.get();
    const Balloon& b = balloons_[index];
    if (!dart || !b.group->isVisible) return;
    const BalloonPlace& place = kPlaces[static_cast<std::size_t>(b.place - 1)];
    const Metrics& m = g().metrics;
    // Set before the flight starts, so that a touch on a second balloon cannot redirect the dart.
    dartBusy_ = true;
    dart->rotation = place.goalAngle;
    dart->toFront();

    if (b.correct) {
        // The reading of the problem ends here.
        gx::stopSFX();
        if (auto channel = g().voiceChannel) eng::audio().stop(*channel);
        // Emptied so that sayProblem, which stops whatever channel is set here, does not act on a
        // reading that has already ended.
        g().voiceChannel.reset();
        if (auto woosh = ownSound(std::string(kWoosh))) eng::audio().play(woosh);
        // The size follows the balloon's present height, which bob keeps changing, and not
        // place.upper.
        const float s = b.group->y > m.screenMiddleY ? kHitScaleLow : kHitScaleHigh;
        // The target is fixed at the moment of the throw. Half the dart's size and the arrow
        // offsets are both multiplied by s, so the dart meets the same spot at either final size.
        // A flight factor of 0.75 shortens the 750 ms flight to 562.5 ms.
        eng::TweenProps t = tweenTo(b.group->x + s * (kDartW / 2 + place.arrowX),
                                    b.group->y + s * (kDartH / 2 + place.arrowY),
                                    kHitFlightMs * place.arrowS, eng::Easing::InQuad);
        t.xScale = t.yScale = s;
        t.onComplete = guarded([this, index] { dartHit(index); });
        eng::tweens().to(dart, std::move(t));
        return;
    }
    if (auto woosh = ownSound(std::string(kWoosh))) eng::audio().play(woosh);
    // A miss fans out wider than the balloons and leaves over the top edge: for column -1.5 it
    // ends 975 units left of the middle, where the balloon hangs at 480.
    eng::TweenProps t = tweenTo(m.screenMiddleX + kMissColumnStep * place.column,
                                m.screenTop - kMissAboveTop, kMissFlightMs, eng::Easing::Linear);
    t.xScale = t.yScale = kMissScale;
    t.onComplete = guarded([this] { dartMissed(); });
    eng::tweens().to(dart, std::move(t));
}

// dartBusy_ stays set on this path until roundCleared, so no further dart can be thrown while the
// balloons rise and the explanation is shown.
void WordProbs::dartHit(std::size_t index) {
    if (index >= balloons_.size()) return;
    const Metrics& m = g().metrics;
    const Balloon& b = balloons_[index];
    decideRound();
    gx::playSound("pop");
    if (auto dart = dart_.get()) dart->isVisible = false;
    // The group is hidden but stays in the list, as its position is still needed for the burst
    // below.
    b.group->isVisible = false;
    const eng::Color& c = b.color;
    // The engine's colour parts run from 0 to 1 and the particles take 0 to 255, so a full 1
    // becomes 255.
    const gx::Rgb burst{c.r * 255, c.g * 255, c.b * 255};
    gx::createParticles(view(), "dots", burst, kBurstDots, b.group->x, b.group->y - kBurstAbove);
    gx::createSplatter(view(), burst, b.group->x, b.group->y - kBurstAbove);

    for (const Balloon& other : balloons_) {
        // The bobbing has no end of its own and would compete with the rise for y, so it is
        // cancelled first. The rise then starts from wherever the bob left each balloon.
        eng::tweens().cancel(other.group.get());
        eng::TweenProps rise =
            tweenTo(std::nullopt, other.group->y - kRise, kRiseMs, eng::Easing::OutQuad);
        rise.delay = kRisePauseMs;
        eng::tweens().to(other.group, std::move(rise));
    }

    gx::playShortCongrats();
    ++correctCount_;
    if (auto counter = counter_.get())
        gx::setCustomText(*counter, "Correct: " + std::to_string(correctCount_));

    if (auto explanation = explanation_.get()) {
        gx::setCustomText(*explanation, b.explain);
        eng::Handle<gx::CustomText> handle(explanation);
        // The target height is worked out now and copied into the callback, which looks the text
        // up again through its handle when the delay is over.
        after(kExplainDelayMs, [handle, y = m.screenMiddleY - kExplainAboveMiddle] {
            if (auto text = handle.get()) {
                text->toFront();  // above the pop's splatter
                eng::tweens().to(text,
                                 tweenTo(std::nullopt, y, kExplainRiseMs, eng::Easing::OutQuad));
            }
        });
    }

    record(Answer::Right);
    earn();
    nextGameAfter();
}

// The round is not decided here: the balloons, the question and the answer stay as they are, and
// another throw is possible once the dart is back.
void WordProbs::dartMissed() {
    const Metrics& m = g().metrics;
    const std::string caption = gx::playTryAgain();
    record(Answer::Wrong);
    auto text = roundObject(
        gx::makeCustomText(caption, gx::kFont, kCaptionSize, kCaptionShadow, std::nullopt, view()));
    text->x = m.screenMiddleX;
    text->y = m.screenTop - kCaptionFrom;
    eng::TweenProps drop =
        tweenTo(std::nullopt, m.screenTop + kCaptionDown, kCaptionDropMs, eng::Easing::OutBack);
    eng::Handle<gx::CustomText> handle(text);
    drop.onComplete = guarded([handle] {
        auto t = handle.get();
        if (!t) return;
        // Only alpha is given a target, so the caption fades where it landed, after a pause in
        // which it can be read.
        eng::TweenProps fade;
        fade.alpha = 0;
        fade.time = kCaptionFadeMs;
        fade.delay = kCaptionPauseMs;
        eng::tweens().to(t, std::move(fade));
    });
    eng::tweens().to(text, std::move(drop));
    // The dart is put back before the lock is lifted, so the next throw starts from the resting
    // place with the size and rotation reset.
    after(kDartBackMs, [this] {
        restDart();
        dartBusy_ = false;
    });
}

}  // namespace app::activities::wordprobs
