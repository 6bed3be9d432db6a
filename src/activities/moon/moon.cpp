/*
 * Supplies the two moon rounds that the schedule alternates with quiz rounds. buildOwnRound picks
 * one by its kind: the label round is only described, as a LabelRound filled from kMoonPhases and
 * handed to the drag helper, while the which-phase round places its own picture and buttons and
 * ends in whichAnsweredRight. asked_ ties the steps of the second together: it is set while the
 * round is built, names the picture and the spoken clip, and is emptied when the round is cleared.
 */
#include "activities/moon/moon.h"

#include <vector>

#include "app.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::moon {

namespace {

using science::DragRules;
using science::LabelRound;

constexpr std::string_view kSchedule[] = {kPhaseLabel, science::kQuizRound, kWhichPhase,
                                          science::kQuizRound};

const science::ScienceMember kMember{
    .frame = {.key = "moon",
              .background = "images/bg/space3.jpg",
              .did = {DidStep::Exit, DidStep::FirstRound, DidStep::Panel, DidStep::Nothing},
              .panelDelay = 1000,
              .roundPanelDelay = 50,
              .panelAtRound = PanelAtRound::BeforeBuild},
    .layout = science::QuizLayout::Row,
    .quizFile = "activities/moon/quiz.json",
    .schedule = kSchedule,
    .quizWait = 8000,
};

}  // namespace

Moon::Moon() : ScienceScene(kMember) {}

// A kind that matches neither name builds nothing.
void Moon::buildOwnRound(std::string_view kind) {
    if (kind == kPhaseLabel)
        phaseLabelRound();
    else if (kind == kWhichPhase)
        whichPhaseRound();
}

// The strip of sunlight at the screen's left edge, which stays when the round slides away.
void Moon::sunlight(float y) {
    const Metrics& m = g().metrics;
    const float x = m.screenLeft + (g().extraWideScreen ? kWideSunLeft : kSunLeft);
    auto sun = roundObject(gx::newImageAt(view(), "images/moon/sunlight.png", kSunW, kSunH, x, y));
    sun->fields.set("sun", true);
    sun->fields.set("fixed", true);
}

void Moon::phaseLabelRound() {
    const Metrics& m = g().metrics;
    sunlight(m.screenMiddleY);
    LabelRound r;
    r.instruction = "moon/label";
    r.picture = "images/moon/phases.png";
    r.w = kOrbitW;
    r.h = kOrbitH;
    r.cx = m.screenMiddleX;
    r.cy = m.screenMiddleY - kOrbitAbove;
    // The goals are offsets from cx and cy, so moving the orbit picture moves them with it: the
    // full moon's goal is 410 right of the orbit's centre, which is itself 60 above the screen's
    // middle.
    for (const MoonPhase& p : kMoonPhases)
        r.parts.push_back({std::string(p.name), p.dx, p.dy, std::string(p.key)});
    r.trayPlaces = {-2, -1, 0, 1, 2};
    r.trayY = m.screenBottom - kTrayAbove;
    r.labelSize = kTileLabelSize;
    r.nameClipFolder = "voices/moon/";
    r.rules.clickOnGrab = true;
    r.rules.success = DragRules::Success::Bonus;
    r.rules.slide = kSlide;
    r.rules.finishDelay = kLabelWait;
    drag().labelRound(r);
}

void Moon::whichPhaseRound() {
    const Metrics& m = g().metrics;
    std::vector<MoonPhase> phases(kMoonPhases.begin(), kMoonPhases.end());
    // Shuffling a copy of the eight phases gives the answer and the three wrong names in one draw:
    // entry 0 is the answer and entries 1 to 3 cannot repeat it or each other.
    gx::shuffle(phases);
    const MoonPhase& answer = phases.front();
    asked_ = std::string(answer.key);

    // The strip is centred at the height of the moon picture, 80 above the middle, not at the
    // middle as in the label round.
    sunlight(m.screenMiddleY - kPhaseAbove);
    gx::sayWords({"moon/which"});
    roundObject(gx::newImageAt(view(), "images/moon/" + asked_ + ".png", kPhaseSize, kPhaseSize,
                               m.screenMiddleX, m.screenMiddleY - kPhaseAbove));

    std::vector<std::pair<std::string, std::string>> answers;
    for (std::size_t i = 0; i < 4; ++i)
        answers.emplace_back(std::string(phases[i].name), std::string(phases[i].key));
    auto choices = choicesInRow(answers, {science::kFourPlaces.begin(), science::kFourPlaces.end()},
                                science::row::kButtonStep, m.screenBottom - kChoicesAbove);
    science::ButtonLook look;
    look.labelSize = kChoiceLabelSize;
    makeChoices(choices, look, false, [this](std::size_t i) { whichAnsweredRight(i); });
}

void Moon::whichAnsweredRight(std::size_t index) {
    const Metrics& m = g().metrics;
    decideChoice(index);
    nextGameAfter(kWhichWait);
    advanceQuiz();
    earn();
    gx::sayWords({"moon/" + asked_});
    // The praise comes at 2000 ms, after the phase's name has started and well before the next
    // round at 5000 ms.
    after(kPraiseAfter, [] { gx::playCongrats(); });
    record(Answer::Right);
    slideChoice(index, m.screenMiddleX, choices()[index].button->y);
}

}  // namespace app::activities::moon
