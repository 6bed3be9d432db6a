/*
 * Runs a round-by-round scene from a schedule: each round is either a quiz question from a table
 * read and shuffled in the constructor, or one the subclass builds. buildRound picks the slot, and
 * quizRound or the subclass fills choices_ through makeChoices. A release then goes to choose,
 * which handles a wrong answer itself and hands a right one to the stored onRight_ step. That step
 * decides the round and queues the next one with a delay. roundCleared empties the per-round
 * state, while slotIndex_, quizIndex_ and the table order carry over between rounds.
 */
#include "activities/families/quiz/science_scene.h"

#include "app.h"
#include "engine/engine.h"
#include "gx/label_fit.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::science {

namespace {

QuizTableRead readTable(std::string_view file) {
    const std::string name(file);
    auto text = eng::Files::readText(eng::engine().files().resource(name), 1 << 20);
    // A file that cannot be read ends up like one without a good row: no rows and a fault to
    // report, so the scene still opens and passes over its quiz slots.
    if (!text) return {{}, {name + ": missing or unreadable"}};
    return parseQuizTable(*text, name);
}

}  // namespace

// member_ is a copy, but its quizFile, schedule and definitions are views, so the data behind them
// must outlive the scene.
ScienceScene::ScienceScene(const ScienceMember& member)
    : ActivityScene(member.frame), member_(member), drag_(std::make_unique<DragLabel>(*this)) {
    QuizTableRead read = readTable(member_.quizFile);
    for (const auto& fault : read.faults) eng::engine().warn(fault);
    table_ = std::move(read.rows);
    gx::shuffle(table_);
}

ScienceScene::~ScienceScene() = default;

void ScienceScene::created() {
    drag_->loadDefinitions(member_.definitions);
}

void ScienceScene::hiding() {
    drag_->releaseClips();
}

void ScienceScene::roundCleared() {
    drag_->clear();
    choices_.clear();
    // Dropping the step also frees whatever its closure captured for the finished round.
    onRight_ = nullptr;
    question_.reset();
    shadow_.reset();
    ownRoundCleared();
}

// The index counts from 1. With 3 rows it goes 1, 2, 3, 1; with an empty table it stays at 1, so a
// member's own round may call this without checking for rows.
void ScienceScene::advanceQuiz() {
    quizIndex_ =
        table_.empty() || quizIndex_ >= static_cast<int>(table_.size()) ? 1 : quizIndex_ + 1;
}

// ---- The rotation ------------------------------------------------------------------------------

void ScienceScene::buildRound() {
    const auto& schedule = member_.schedule;
    // Also keeps the index below from reading an empty span.
    if (schedule.empty()) return;
    // A slot whose round cannot be built (a quiz without rows) is passed over.
    for (std::size_t tries = 0; tries < schedule.size(); ++tries) {
        const std::string_view kind = schedule[static_cast<std::size_t>(slotIndex_ - 1)];
        // The slot moves on before the readiness check, so a passed-over slot is used up too. If
        // no slot is ready, the loop stops after one full turn with slotIndex_ back where it began
        // and no round built.
        slotIndex_ = slotIndex_ >= static_cast<int>(schedule.size()) ? 1 : slotIndex_ + 1;
        if (kind == kQuizRound ? table_.empty() : !ownRoundReady(kind)) continue;
        kind_ = std::string(kind);
        eng::engine().log(activityKey() + ": round " + std::to_string(round()) + ", " + kind_);
        if (kind == kQuizRound)
            quizRound();
        else
            buildOwnRound(kind);
        return;
    }
}

void ScienceScene::finishRound(double delay) {
    // Outside play this does nothing, so no point is earned and no next round is queued.
    if (!playing()) return;
    decideRound();
    earn();
    nextGameAfter(delay);
}

// ---- Choices -----------------------------------------------------------------------------------

void ScienceScene::makeChoices(const std::vector<Choice>& choices, const ButtonLook& look,
                               bool click, std::function<void(std::size_t)> onRight) {
    // Buttons are appended to choices_ but numbered from 0 here, so choices_ must be empty on
    // entry: one call per round, after roundCleared.
    onRight_ = std::move(onRight);
    clickOnChoice_ = click;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Choice& c = choices[i];
        // A picture button has no text to measure and keeps the look's size. For a row button the
        // label has 278.46 - 40 = 238.46 units of room.
        const gx::LabelFit fit =
            c.label.empty() ? gx::LabelFit{look.labelSize, 0, true}
                            : gx::fitLabel(c.label, gx::kFont, look.labelSize, labelRoom(look.w));
        eng::ImageButtonOptions o;
        o.image = c.image.empty() ? std::string(look.image) : c.image;
        o.width = look.w;
        o.height = look.h;
        o.pressedWidth = look.w * kPressedScale;
        o.pressedHeight = look.h * kPressedScale;
        o.x = c.x;
        o.y = c.y;
        o.label = c.label;
        o.font = gx::kFont;
        o.fontSize = fit.size;
        o.emboss = true;
        // The closure holds the index, not a reference, because choices_ may reallocate as later
        // buttons are added.
        o.onRelease = [run = guarded([this, i] { choose(i); })](eng::TouchEvent&) { run(); };
        eng::engine().log(activityKey() + ": the " + (c.correct ? "right" : "wrong") +
                          " choice \"" + c.label + "\" at (" + std::to_string(int(c.x)) + ", " +
                          std::to_string(int(c.y)) + ")");
        ChoiceButton b;
        b.button = roundObject(eng::newImageButton(view(), o));
        b.correct = c.correct;
        b.what = c.what;
        b.labelSize = fit.size;
        choices_.push_back(std::move(b));
    }
}

void ScienceScene::choose(std::size_t index) {
    if (roundOver() || index >= choices_.size()) return;
    ChoiceButton& b = choices_[index];
    // A wrong button is hidden after its first release; this keeps a further release from
    // recording a second wrong answer.
    if (!b.button->isVisible) return;
    if (clickOnChoice_) gx::playSound("click");
    if (!b.correct) {
        record(Answer::Wrong);
        gx::playTryAgain();
        b.button->isVisible = false;
        return;
    }
    // The round is still undecided here. The step has to decide it, normally through decideChoice,
    // or another release would run the step again.
    if (onRight_) onRight_(index);
}

std::vector<Choice> ScienceScene::choicesInRow(
    const std::vector<std::pair<std::string, std::string>>& labelsAndWhats,
    std::vector<float> places, float step, float y) {
    // Shuffling the places rather than the answers leaves the right one at index 0 while its
    // position varies. The shorter of the two lists sets how many choices come out.
    gx::shuffle(places);
    std::vector<Choice> out;
    for (std::size_t i = 0; i < labelsAndWhats.size() && i < places.size(); ++i) {
        Choice c;
        c.label = labelsAndWhats[i].first;
        c.what = labelsAndWhats[i].second;
        c.correct = i == 0;
        c.x = g().metrics.screenMiddleX + step * places[i];
        c.y = y;
        out.push_back(std::move(c));
    }
    return out;
}

void ScienceScene::decideChoice(std::size_t index) {
    hidePanel();
    decideRound();
    hideOtherChoices(index);
}

void ScienceScene::hideOtherChoices(std::size_t index) {
    for (std::size_t i = 0; i < choices_.size(); ++i)
        if (i != index) choices_[i].button->isVisible = false;
}

void ScienceScene::slideChoice(std::size_t index, float x, float y) {
    if (index >= choices_.size()) return;
    eng::TweenProps t;
    t.x = x;
    t.y = y;
    t.time = kChoiceSlideMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(choices_[index].button, std::move(t));
}

// ---- The quiz round ----------------------------------------------------------------------------

void ScienceScene::quizRound() {
    const Metrics& m = g().metrics;
    const bool stackedLayout = member_.layout == QuizLayout::Stacked;
    // A copy, since quizAnsweredRight moves quizIndex_ on before the explanation is shown. The
    // index is valid because buildRound skips the quiz when the table is empty.
    shownRow_ = table_[static_cast<std::size_t>(quizIndex_ - 1)];

    eng::TextOptions t;
    t.text = shownRow_.question;
    t.x = m.screenMiddleX;
    if (stackedLayout) {
        t.size = stacked::kQuestionSize;
        t.width = m.screenWidth - stacked::kQuestionMargin;
        t.y = m.screenMiddleY - stacked::kQuestionAbove;
    } else {
        t.size = row::kQuestionSize;
        t.width =
            m.screenWidth - (g().extraWideScreen ? row::kWideQuestionMargin : row::kQuestionMargin);
        t.y = m.screenMiddleY - row::kQuestionAbove;
        // Copied once size, width and position are set, so both texts wrap alike. The shadow is
        // created first so that the question lies over it.
        eng::TextOptions s = t;
        s.x += row::kShadow;
        s.y += row::kShadow;
        auto shadow = roundObject(eng::newText(view(), s));
        shadow->setFillColor(0, 0, 0, 1);
        shadow_ = shadow;
    }
    question_ = roundObject(eng::newText(view(), t));

    std::vector<float> places(kFourPlaces.begin(), kFourPlaces.end());
    gx::shuffle(places);
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < 4; ++i) {
        Choice c;
        c.what = shownRow_.answers[i];
        c.correct = i == 0;
        if (stackedLayout) {
            c.label = c.what;
            c.x = m.screenMiddleX;
            // The four places give 4, 104, 204 and 304 below the middle.
            c.y = m.screenMiddleY + stacked::kButtonsBelow + stacked::kButtonStep * places[i];
        } else {
            c.label = gx::firstToUpper(c.what);
            // The four places give 442.5 and 147.5 to either side of the middle.
            c.x = m.screenMiddleX + row::kButtonStep * places[i];
            c.y = m.screenBottom - row::kButtonsAbove;
        }
        choices.push_back(std::move(c));
    }
    // The defaults are the row look, so the stacked layout alone replaces them.
    ButtonLook look;
    if (stackedLayout)
        look = {stacked::kButton, stacked::kButtonW, stacked::kButtonH, stacked::kLabelSize};
    eng::engine().log(activityKey() + ": quiz row " + std::to_string(quizIndex_));
    makeChoices(choices, look, false, [this](std::size_t i) { quizAnsweredRight(i); });
}

void ScienceScene::quizAnsweredRight(std::size_t index) {
    const Metrics& m = g().metrics;
    const bool stackedLayout = member_.layout == QuizLayout::Stacked;
    // Comes first, so that releases during the slide and the explanation find the round already
    // decided.
    decideChoice(index);
    // Much shorter than the 400 ms slide, so the text changes while the button is still moving.
    after(stackedLayout ? stacked::kExplanationDelay : row::kExplanationDelay,
          [this] { showExplanation(); });
    advanceQuiz();
    earn();
    if (!stackedLayout) gx::playCongrats();
    record(Answer::Right);
    const auto& button = choices_[index].button;
    if (stackedLayout)
        slideChoice(index, m.screenMiddleX, m.screenMiddleY + stacked::kRightBelow);
    else
        slideChoice(index, m.screenMiddleX, button->y);
}

// Runs from the delayed step. The stacked layout has no shadow, so that handle is empty there. The
// wait for the next round starts here, not at the answer: with the default 8000 ms, a row round
// moves on about 8010 ms after the right release.
void ScienceScene::showExplanation() {
    if (member_.layout == QuizLayout::Stacked) gx::playCongrats();
    if (auto q = question_.get()) q->setText(shownRow_.explanation);
    if (auto s = shadow_.get()) s->setText(shownRow_.explanation);
    nextGameAfter(member_.quizWait);
}

}  // namespace app::activities::science
