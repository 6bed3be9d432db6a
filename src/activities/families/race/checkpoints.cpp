// The race's checkpoints: six question lines and then the finish line, the question overlay with
// its four answer wheels, what an answer does to the race, and the results with "Play Again".
//
// A line is placed just above the top edge 6500 to 7500 ms (of running race) after the start
// signal or after the previous question closed, and scrolls down with the road until the player's
// vehicle meets it; it spans the road between the walls, so it cannot be passed. So a race has
// exactly six questions, then the finish.
//
// A question: a dark veil (that catches no touches, so the exit button beneath still works), the
// four wheels at the corners in a random order, each with the label of its answer, the member's
// display of the question, and its voice. The first release on any wheel decides; a later one does
// nothing. A right answer records "correct", earns 1 point and speeds the race up; a wrong one
// records "wrong" and slows it; either way the member shows what it means, and the overlay closes
// after the member's wait, the next line is scheduled and the race goes on (unless the board is
// down). An unanswered question waits without a time limit.
//
// The finish: the vehicles ranked by how far up the screen they are (the player first among equal
// positions) fly into the rows "1st" to "4th"; a cheer when the player won, an encouragement
// otherwise; "Play Again" fades in and starts the next race through nextGame (so the level-up
// reward or the lesson plan's next activity may come first). It acts once.
#include <algorithm>
#include <array>

#include "activities/families/race/race_scene.h"
#include "activities/families/race/ranking.h"
#include "activities/frame/options.h"
#include "app.h"
#include "edu/edu.h"
#include "gx/cover.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::race {

namespace {

constexpr double kLineMin = 6500, kLineMax = 7500;
constexpr double kFeedbackDelay = 400, kWrongVoiceDelay = 500, kGrowMs = 500;
constexpr float kCornerX = 260, kCornerY = 280;
constexpr float kRankSize = 60, kRankX = 50, kVehicleX = 60;
constexpr std::array<float, 4> kRankY{-300, -150, 0, 150};
constexpr const char* kRanks[] = {"1st", "2nd", "3rd", "4th"};
constexpr double kResultsMove = 1000;

std::shared_ptr<eng::Rect> darkVeil(eng::Parent parent) {
    const BgSizes& bg = g().bg_sizes;
    auto v = gx::newFullScreenRect(parent, bg.w, bg.h);
    v->setFillColor(0, 0, 0, 0.5f);
    return v;
}

void grow(const eng::ObjectPtr& o, float to) {
    o->setScale(0.01f);
    eng::TweenProps t;
    t.xScale = t.yScale = to;
    t.time = kGrowMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(o, std::move(t));
}

const char* corner(float p, float q) {
    if (q < 0) return p < 0 ? "upper left" : "upper right";
    return p < 0 ? "lower left" : "lower right";
}

}  // namespace

// ---- The lines ---------------------------------------------------------------------------------

void RaceScene::armLine() {
    if (lineTimer_ != 0) eng::timers().cancel(lineTimer_);
    const bool finish = linesPlaced_ >= kQuestions;
    lineTimer_ = arm(eng::random().between(static_cast<int>(kLineMin), static_cast<int>(kLineMax)),
                     [this, finish] { placeLine(finish); });
}

void RaceScene::scheduleNextLine() {
    armLine();
}

void RaceScene::placeLine(bool finish) {
    lineTimer_ = 0;
    auto line = (finish ? finishLine_ : questionLine_).get();
    if (!line) return;
    line->y = g().metrics.screenTop - kLineH / 2;
    if (!finish) linesPlaced_ += 1;
    eng::engine().log(std::string(member_.key) + ": " +
                      (finish ? std::string("the finish line")
                              : "question line " + std::to_string(linesPlaced_)) +
                      " placed");
}

// ---- A question --------------------------------------------------------------------------------

void RaceScene::showQuestion() {
    const Metrics& m = g().metrics;
    if (auto line = questionLine_.get()) line->y = m.screenTop - kParked;
    held_.clear();
    questionsAsked_ += 1;

    overlay_ = QuestionOverlay{};
    overlay_.group = eng::newGroup(view());
    darkVeil(overlay_.group);

    question_ = questions_->make(pickType(activityKey(), 4));

    std::vector<std::pair<float, float>> places{
        {-1.3f, 0.7f}, {-1.3f, -0.7f}, {1.3f, 0.7f}, {1.3f, -0.7f}};
    gx::shuffle(places);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [p, q] = places[i];
        eng::ImageButtonOptions o;
        o.image = picture("steering.png");
        o.width = o.height = kWheelSize;
        o.pressedWidth = o.pressedHeight = kWheelPressed;
        o.x = m.screenMiddleX + kCornerX * p;
        o.y = m.screenMiddleY + kCornerY * q;
        o.onRelease = [run = guarded([this, i] { answer(i); })](eng::TouchEvent&) { run(); };
        QuestionOverlay::Wheel w;
        w.button = eng::newImageButton(overlay_.group, o);
        w.correct = i == 0;
        grow(w.button, 1);
        w.label = questions_->label(*overlay_.group, i);
        w.label->x = o.x;
        w.label->y = o.y;
        const float width = w.label->width();
        const float fit = width > kWheelLabelRoom ? kWheelLabelRoom / width : 1.f;
        if (member_.labelGrows)
            grow(w.label, fit);
        else
            w.label->setScale(fit);
        overlay_.toHide.push_back(w.button);
        overlay_.toHide.push_back(w.label);
        if (w.correct && i < question_.answers.size())
            eng::engine().log(std::string(member_.key) + ": question " +
                              std::to_string(questionsAsked_) + ", type " +
                              std::to_string(question_.type) + ", the answer " +
                              question_.answers[i] + " is on the " + corner(p, q) + " wheel");
        overlay_.wheels.push_back(std::move(w));
    }
    questions_->display(*this, overlay_);
    gx::sayWords(question_.voice);
    overlay_.group->toFront();
    // The upper-right wheel's square reaches under the exit button: a tap there leaves.
    if (auto exit = exitButton()) exit->toFront();
    panelToFront();
}

void RaceScene::answer(std::size_t wheel) {
    if (!overlay_.group || overlay_.tapped >= 0 || wheel >= overlay_.wheels.size()) return;
    overlay_.tapped = static_cast<int>(wheel);
    hidePanel();
    gx::stopSFX();
    for (auto& o : overlay_.toHide) o->isVisible = false;
    if (overlay_.wheels[wheel].correct)
        answeredRight();
    else
        answeredWrong();
}

void RaceScene::answeredRight() {
    record(Answer::Right);
    gx::playBonusSound();
    after(kFeedbackDelay, [this] {
        if (!question_.rightVoice.empty())
            gx::sayWords(question_.rightVoice);
        else
            dropCaption(gx::playCongrats(), member_.praiseSize,
                        g().metrics.screenMiddleY + member_.praiseY);
    });
    earn();
    changeSpeed(SpeedEvent::RightAnswer);
    questions_->right(*this, overlay_);
    after(member_.rightCloseMs, [this] { closeQuestion(); });
}

void RaceScene::answeredWrong() {
    record(Answer::Wrong);
    if (!question_.wrongVoice.empty()) {
        playSound("buzzer");
        after(kWrongVoiceDelay, [this] { gx::sayWords(question_.wrongVoice); });
    } else {
        dropCaption(gx::playTryAgain(), member_.tryAgainSize,
                    g().metrics.screenMiddleY + member_.tryAgainY);
    }
    changeSpeed(SpeedEvent::WrongAnswer);
    questions_->wrong(*this, overlay_);
    after(member_.wrongCloseMs, [this] { closeQuestion(); });
}

void RaceScene::closeQuestion() {
    if (!overlay_.group) return;
    overlay_.group->removeSelf();
    overlay_ = QuestionOverlay{};
    scheduleNextLine();
    resumeFrom(PauseReason::Question);
    showPanel(edu::kShowDelay);
}

// ---- The finish --------------------------------------------------------------------------------

void RaceScene::finishRace() {
    const Metrics& m = g().metrics;
    auto track = track_.get();
    auto player = player_.get();
    if (!track || !player) return;
    hidePanel();
    pauseFor(PauseReason::Finished);
    cancelSpawners();

    std::vector<std::shared_ptr<eng::Image>> vehicles{player};
    for (auto& cpu : opponents()) vehicles.push_back(cpu);
    std::vector<float> ys;
    for (auto& v : vehicles) ys.push_back(v->y);
    const std::vector<std::size_t> order = rankByY(ys);

    raceObject(darkVeil(track));
    for (std::size_t r = 0; r < 4; ++r) {
        auto caption =
            raceObject(gx::makeCustomText(kRanks[r], gx::kFont, kRankSize, 2, std::nullopt, track));
        caption->x = m.screenMiddleX - kRankX;
        caption->y = m.screenMiddleY + kRankY[r];
    }
    for (auto& cpu : vehicles)
        if (auto pin = cpu->fields.get<eng::Handle<eng::Image>>("pin").get())
            pin->isVisible = false;
    for (std::size_t r = 0; r < order.size() && r < 4; ++r) {
        auto& v = vehicles[order[r]];
        v->toFront();
        eng::tweens().cancel(v.get());
        eng::TweenProps t;
        t.x = m.screenMiddleX + kVehicleX;
        t.y = m.screenMiddleY + kRankY[r];
        t.rotation = 0;
        t.xScale = t.yScale = member_.resultsScale;
        t.time = kResultsMove;
        t.easing = eng::Easing::OutQuad;
        eng::tweens().to(v, std::move(t));
    }
    boosting_ = spinning_ = false;
    const bool won = order.front() == 0;
    eng::engine().log(std::string(member_.key) + ": the finish, the player " +
                      kRanks[std::find(order.begin(), order.end(), 0) - order.begin()]);
    if (won)
        playSound("cheer");
    else
        gx::playTryAgain();

    playAgain_ = raceObject(fadeInButton(track, {"Play Again", 270, 108, 268.2f, 106.2f, 44},
                                         m.screenMiddleY + 280, guarded([this] { playAgain(); })));
}

void RaceScene::playAgain() {
    if (playAgainUsed_) return;
    playAgainUsed_ = true;
    gx::playSound("pop");
    gx::shuffle(lanes_);
    // The race is over: its bodies go, and the world runs again for whatever comes next (the
    // level-up reward's stars fly in it).
    removeBodies(false);
    eng::physics().resume();
    nextGame();
}

}  // namespace app::activities::race
