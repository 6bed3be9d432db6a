// Graphs & Grids: a coordinate grid, a pictograph or a bar chart a round, on a wooden table. The
// kind of each round is picked among those switched on in the child's options (graphs_type1 to
// graphs_type3, rounds.h).
//
// The grid: three shapes stand in a tray left of a 9 by 9 grid of points, each over its goal
// "(x,y)"; the child drags each onto its point. A drop 26 units or less from its own goal snaps
// there and stays; a drop anywhere else records "wrong" and sends the shape back to the tray. A
// shape only tapped, or whose touch is cancelled, or that is put back on its own tray place,
// goes back silently: the child gave no answer. The drop that places the last shape wins the
// round and records nothing itself.
//
// The charts: four buttons in row order name the days or the players; a wrong one disappears
// with "wrong", the right one records "correct" and wins the round.
//
// A won round hides the teaching panel, speaks a short praise (shown after a grid, the right
// row's name after a chart), earns 1 point and brings the next round after 4500 ms, or after
// 7000 ms with a celebration, one time in three.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "activities/graphs/content.h"
#include "activities/graphs/rounds.h"
#include "engine/image_button.h"
#include "gx/text.h"

namespace app::activities::graphs {

// Sizes in design units, times in ms.
inline constexpr float kGridW = 600, kGridStep = 75, kGridRight = 175, kGridDown = 5;
inline constexpr float kAxisSize = 55, kAxisGap = 10;
inline constexpr float kShapeSize = 80, kTrayApart = 200, kTrayLeft = 2, kGoalLabelSize = 42;
inline constexpr float kSnap = 26;
inline constexpr float kGridTitleSize = 40, kGridTitleShadow = 2, kTitleDown = 2;
inline constexpr int kGoalParticles = 5;  // six stars

inline constexpr float kQuestionSize = 54, kQuestionShadow = 2;
inline constexpr float kPictoW = 975, kPictoH = 425, kPictoAbove = 15;
inline constexpr float kKeyLeft = 125, kKeyIconW = 40, kKeyIconH = 60, kKeyIconScale = 0.9f;
inline constexpr float kKeySize = 46, kKeyGap = 10;
inline constexpr float kRowApart = 105, kFirstRowDown = 55, kRowNameRight = 162.5f;
inline constexpr float kRowNameSize = 52;
inline constexpr float kIconW = 50, kIconH = 75, kIconApart = 70, kFirstIconLeft = 120;

inline constexpr float kBarChartW = 936, kBarChartH = 408, kBarChartAbove = 63;
inline constexpr float kLine = 51, kBarW = 40, kBarApart = 192, kBarLift = 2;
inline constexpr float kBarNameSize = 32, kScaleSize = 30, kScaleGap = 4, kAxisTitleLeft = 78;
inline constexpr float kChartTextShadow = 2;

inline constexpr float kButtonW = 270, kButtonH = 108, kButtonPressedW = 260, kButtonPressedH = 104;
inline constexpr float kButtonsAboveBottom = 90, kPictoButtonGap = 24, kBarButtonGap = 22;
inline constexpr float kButtonLabelSize = 50, kButtonLabelRoom = 236;

inline constexpr float kPraiseSize = 60, kPraiseShadow = 2, kPraiseDown = 30;
inline constexpr float kNameSize = 96, kNameShadow = 3, kNameAboveBottom = 90;
inline constexpr float kWonFrom = 200;
inline constexpr double kWonMs = 350, kNextGameDelay = 4500;

// The size of a shadowed text's main text (its shadow aside), by which the texts are placed.
float mainWidth(const gx::CustomText& text);
float mainHeight(const gx::CustomText& text);

// The font size of a button's label: 50, or less where the label would be wider than the room
// of the button's face.
float buttonLabelSize(const std::string& label);

struct GridShape {
    std::shared_ptr<eng::Image> image;
    std::string name;  // triangle, star or circle
    bool placed = false;
    float origX = 0, origY = 0;  // its place in the tray
    GridGoal goal;
    int touch = -1;  // the touch that holds it, -1 when none
    float dx = 0, dy = 0;
};

struct AnswerButton {
    std::shared_ptr<eng::ImageButton> button;
    std::string label;
    int value = 0;  // the row's total
};

class Graphs : public ActivityScene {
  public:
    Graphs();

    int roundType() const { return type_; }
    const GridRound& grid() const { return grid_; }
    const ChartRound& chart() const { return chart_; }
    const std::vector<GridShape>& shapes() const { return shapes_; }
    const std::vector<AnswerButton>& answerButtons() const { return buttons_; }
    // The round's question (null before the first round).
    std::shared_ptr<gx::CustomText> question() const { return question_.get(); }
    // The grid, pictograph or bar chart picture of the round.
    std::shared_ptr<eng::Image> board() const { return board_.get(); }
    // Where grid point (x, y) lies on the screen.
    eng::Point gridPoint(GridGoal goal) const;
    // The bars of a bar chart, left to right.
    const std::vector<std::shared_ptr<eng::Rect>>& bars() const { return bars_; }

  protected:
    void buildRound() override;
    void roundCleared() override;

  private:
    void gridRound();
    void pictographRound();
    void barChartRound();
    void roundWon(const std::string& label);

    void makeGridShape(std::size_t i, float x, float y);
    bool onShapeTouch(std::size_t i, eng::TouchEvent& e);
    void dropShape(std::size_t i, bool cancelled);
    std::shared_ptr<gx::CustomText> chartQuestionText();
    void makeAnswerButtons(float gap);
    void release(std::size_t index);

    GraphsContent content_;
    int type_ = 0;
    GridRound grid_;
    ChartRound chart_;
    std::vector<GridShape> shapes_;
    std::vector<AnswerButton> buttons_;
    std::vector<std::shared_ptr<eng::Rect>> bars_;
    eng::Handle<gx::CustomText> question_;
    eng::Handle<eng::Image> board_;
};

}  // namespace app::activities::graphs
