// The science activities (earth, life, weather, electricity, magnets, moon): one scene template
// for all six. Read this, then drag_label/drag_label.h, before you build a science activity.
//
// A member is a subclass of ScienceScene that hands it its ScienceMember (the values below) and
// builds its own round kinds in buildOwnRound. Everything else is done here, the same way for
// all six:
//
// The rotation. A member's schedule is a fixed list of round kinds, one per slot: kQuizRound, the
// four-answer quiz below, or a kind of the member's own (a name it chooses, such as "phaseLabel").
// Every round the frame starts (nextGame, activity_scene.h) plays the slot slotIndex() and moves
// it on, from the last slot back to the first; a visit always opens with slot 1. A level-up reward
// or a lesson-plan hand-over comes before the round, so it never uses a slot.
//
// The quiz table. The member's content file (quiz_table.h) is read when the scene is made (each
// visit makes a fresh scene), its faults written to standard error, and its rows shuffled once;
// within a visit the order never changes. quizIndex() is the row the next quiz shows; only a
// right answer moves it on (advanceQuiz, wrapping to row 1), and a member whose own round kind
// also moves it (magnets' attract-or-repel, electricity's charge count, moon's which-phase choice,
// weather's symbol-or-tool choice) calls advanceQuiz itself when that round is solved. A table
// without a row passes over the quiz slots, and so does a member's own round kind that its
// content cannot build (ownRoundReady).
//
// The quiz round, in one of two layouts:
//   Stacked (earth, life, weather): the question in plain text (size 38, wrapped to
//     screenWidth - 360) centred 194 above the middle; four long buttons one under the other at
//     y = screenMiddleY + 154 + 100 * place, labels as written (size 36).
//   Row (electricity, magnets, moon): the question in white over a black copy 3 units to the lower
//     right (size 52, wrapped to screenWidth - 100, or - 200 on an extra-wide screen) centred 100
//     above the middle; four buttons side by side at x = screenMiddleX + 295 * place, 180 above
//     the bottom edge, labels with a capital first letter (size 32).
//   The places {-1.5, -0.5, 0.5, 1.5} are shuffled, so the right answer's place is random. A
//   label too wide for its button is drawn smaller (gx/label_fit.h).
//   A wrong answer records "wrong", plays an encouragement and hides its button; the child goes
//   on with the rest. The right one hides the panel, decides the round, hides the other buttons,
//   moves quizIndex on, earns 1 point, records "correct" (the row layout also plays a praise clip
//   at once) and slides to the middle in 400 ms (stacked: to (screenMiddleX, screenMiddleY + 150);
//   row: sideways to screenMiddleX). After the explanation delay (stacked 50 ms, row 10 ms) the
//   explanation replaces the question (stacked: with a praise clip then), and the next round comes
//   ScienceMember::quizWait later. A release once the round is decided does nothing.
//
// Choice rounds of a member's own (which phase, charge count, attract-or-repel, the Earth's
// volcano types, weather's symbol or tool) make their answer buttons with makeChoices (labelled
// buttons, or pictures of their own: Choice::image), usually placed by choicesInRow: a wrong
// choice does what a wrong quiz answer does, the right one calls the member's step, which
// begins with decideChoice and then does the member's own (records "correct", earns, moves the
// quiz on where the member does, slides the button with slideChoice, speaks, waits with
// nextGameAfter or after).
//
// A member's own values and steps, and where each goes:
//   frame facts, layout, content file, schedule, quiz wait, definition clips: ScienceMember;
//   the round kinds of the schedule: buildOwnRound, their state reset in ownRoundCleared;
//   a label round: drag().labelRound(LabelRound) (drag_label.h); a drag round of its own
//     builder: drag().newGoal / newLabelTile / newLabel / addTile, setNeededCount, setRules
//     (DragRules: grab extras, radius, rest offset, success sound, particles, definitions, slide,
//     finish delay, and the hooks onRightDrop and onSolved for what only that member does);
//   its own sounds: FrameFacts::createSounds or willSounds (released on hide by the frame).
//
// finishRound(delay) ends a solved interactive round: decides it, earns 1 point and calls
// nextGame delay ms later. Every delayed step holds the scene weakly and runs only while it plays
// (after, guarded: activity_scene.h).
//
// The drag rounds (drag(), drag_label/drag_label.h) belong to every science scene: their
// definition clips are loaded on create and released on hide, and clearRound empties them.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/families/drag_label/drag_label.h"
#include "activities/families/quiz/quiz_table.h"
#include "activities/frame/activity_scene.h"
#include "engine/image_button.h"

namespace app::activities::science {

enum class QuizLayout { Stacked, Row };

// The slot of a schedule that plays the quiz.
inline constexpr std::string_view kQuizRound = "quiz";

// The values in which the six members differ.
struct ScienceMember {
    // The frame's values (facts.h). Science members build the panel 1000 ms after show "did";
    // the row members make the exit button first and show the tab again 50 ms before each round
    // is built (PanelAtRound::BeforeBuild); the stacked ones make it last, bring it to the front
    // at every round after the first and show the tab after the build (AfterBuild).
    FrameFacts frame;
    QuizLayout layout = QuizLayout::Row;
    // The content file in the resource folder: "activities/<key>/quiz.json".
    std::string_view quizFile;
    // The rotation: kQuizRound or the member's own round kinds, one per slot.
    std::span<const std::string_view> schedule;
    // ms from the explanation to the next round: stacked 6500 (weather 7500), row 8000.
    double quizWait = 8000;
    // The definition clips that playDefinition speaks, by key (drag_label.h); loaded on create.
    std::span<const DefinitionClip> definitions{};
};

// Sizes in design units, times in ms.
namespace stacked {
inline constexpr float kQuestionSize = 38, kQuestionMargin = 360, kQuestionAbove = 194;
inline constexpr std::string_view kButton = "images/button_blue_extra_long.png";
inline constexpr float kButtonW = 592.5f, kButtonH = 76.7f, kLabelSize = 36;
inline constexpr float kButtonsBelow = 154, kButtonStep = 100, kRightBelow = 150;
inline constexpr double kExplanationDelay = 50;
}  // namespace stacked
namespace row {
inline constexpr float kQuestionSize = 52, kQuestionMargin = 100, kWideQuestionMargin = 200;
inline constexpr float kQuestionAbove = 100, kShadow = 3;
inline constexpr std::string_view kButton = "images/button_blue.png";
inline constexpr float kButtonW = 278.46f, kButtonH = 125.33f, kLabelSize = 32;
inline constexpr float kButtonStep = 295, kButtonsAbove = 180;
inline constexpr double kExplanationDelay = 10;
}  // namespace row
inline constexpr float kPressedScale = 0.95f;  // a pressed button is the same picture, smaller
inline constexpr double kChoiceSlideMs = 400;  // the right button's slide, out-back
inline constexpr std::array<float, 4> kFourPlaces{-1.5f, -0.5f, 0.5f, 1.5f};

// How a choice round's buttons look.
struct ButtonLook {
    std::string_view image = row::kButton;
    float w = row::kButtonW, h = row::kButtonH;
    float labelSize = row::kLabelSize;
};
// The room a label has on a button w units wide.
constexpr float labelRoom(float buttonW) {
    return buttonW - 40;
}

// One answer of a choice round, placed.
struct Choice {
    std::string label;  // as shown; empty: a picture button without a label
    std::string what;   // the answer it stands for
    bool correct = false;
    float x = 0, y = 0;
    std::string image;  // its own picture (the Earth's volcanoes); empty: the look's
};

// An answer button on the screen.
struct ChoiceButton {
    std::shared_ptr<eng::ImageButton> button;
    bool correct = false;
    std::string what;
    float labelSize = 0;  // the size its label is drawn at (smaller than the look's when too wide)
};

class ScienceScene : public ActivityScene {
  public:
    explicit ScienceScene(const ScienceMember& member);
    ~ScienceScene() override;

    const ScienceMember& member() const { return member_; }

    // The rotation: the slot the next round plays (1 to the schedule's length), and the kind of
    // the round now on the screen (empty before the first).
    int slotIndex() const { return slotIndex_; }
    std::string_view roundKind() const { return kind_; }

    // The quiz table in this visit's order, and the row (1 to its size) the next quiz shows.
    const std::vector<QuizRow>& quizTable() const { return table_; }
    int quizIndex() const { return quizIndex_; }
    void advanceQuiz();

    // The current round's answer buttons (a quiz or a member's choice round), in the order made.
    const std::vector<ChoiceButton>& choices() const { return choices_; }
    // The quiz round's question (row layout: the white text; its shadow below it), or null.
    std::shared_ptr<eng::Text> question() const { return question_.get(); }
    std::shared_ptr<eng::Text> questionShadow() const { return shadow_.get(); }
    // The row the current quiz shows (valid during a quiz round).
    const QuizRow& shownRow() const { return shownRow_; }

    // Ends a solved interactive round: decideRound, 1 point, nextGame after delay ms.
    void finishRound(double delay);

    // The drag rounds of this scene.
    DragLabel& drag() { return *drag_; }
    const DragLabel& drag() const { return *drag_; }

    // For the members' own choice rounds: buttons made in order (the first on top of none), each
    // answering on a release inside it. While the round is decided a release does nothing (and
    // plays nothing). Otherwise click plays the shared sound "click" first; a wrong choice records
    // "wrong", plays an encouragement and hides its button; the right one calls onRight with its
    // index.
    void makeChoices(const std::vector<Choice>& choices, const ButtonLook& look, bool click,
                     std::function<void(std::size_t)> onRight);
    // Answers in a row at y, the first the right one, each at x = screenMiddleX + step * place
    // over the shuffled places; label and what of each answer as given.
    static std::vector<Choice> choicesInRow(
        const std::vector<std::pair<std::string, std::string>>& labelsAndWhats,
        std::vector<float> places, float step, float y);
    // Hides every choice but index.
    void hideOtherChoices(std::size_t index);
    // The steps every right choice begins with: the panel hidden, the round decided, the other
    // choices hidden.
    void decideChoice(std::size_t index);
    // Slides a choice to (x, y) in 400 ms, out-back.
    void slideChoice(std::size_t index, float x, float y);

  protected:
    // Builds one round of the member's own kind (a name of its schedule other than kQuizRound).
    virtual void buildOwnRound(std::string_view kind) = 0;
    // Whether a round of the member's own kind can be built (its content file gave what it
    // needs); a slot whose round cannot be built is passed over, like a quiz without rows.
    virtual bool ownRoundReady(std::string_view) const { return true; }
    // Resets the member's own round state (called by clearRound after the family's).
    virtual void ownRoundCleared() {}

  private:
    void created() final;
    void hiding() final;
    void roundCleared() final;
    void buildRound() final;
    void quizRound();
    void quizAnsweredRight(std::size_t index);
    void showExplanation();
    void choose(std::size_t index);

    ScienceMember member_;
    std::vector<QuizRow> table_;
    int quizIndex_ = 1;
    int slotIndex_ = 1;
    std::string kind_;
    std::unique_ptr<DragLabel> drag_;

    // The current round.
    std::vector<ChoiceButton> choices_;
    std::function<void(std::size_t)> onRight_;
    bool clickOnChoice_ = false;
    eng::Handle<eng::Text> question_, shadow_;
    QuizRow shownRow_;
};

}  // namespace app::activities::science
