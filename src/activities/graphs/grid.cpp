// The grid round of Graphs & Grids: the grid and its axes, the tray of shapes and their drags.
#include <cmath>

#include "activities/graphs/graphs.h"
#include "app.h"
#include "gx/particles.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::graphs {

namespace {

// The grid picture's centre.
eng::Point gridCentre() {
    const Metrics& m = g().metrics;
    return {m.screenMiddleX + kGridRight, m.screenMiddleY + kGridDown};
}

}  // namespace

// Grid y counts upwards while screen y grows downwards, so y is taken off the bottom edge. For
// (3,5) the point is x = c.x - 300 + 225 and y = c.y + 300 - 375, that is 75 left of and 75 above
// the centre. Eight steps of 75 span the 600 units, so 0 and 8 lie on the picture's edges.
eng::Point Graphs::gridPoint(GridGoal goal) const {
    const eng::Point c = gridCentre();
    return {c.x - kGridW / 2 + kGridStep * static_cast<float>(goal.x),
            c.y + kGridW / 2 - kGridStep * static_cast<float>(goal.y)};
}

void Graphs::gridRound() {
    const Metrics& m = g().metrics;
    grid_ = makeGridRound();
    gx::sayWords({"graphs/grid_drag"});

    auto title =
        roundObject(gx::makeCustomText("Drag the shapes to the correct coordinates", gx::kFont,
                                       kGridTitleSize, kGridTitleShadow, std::nullopt, view()));
    title->x = m.screenMiddleX;
    title->y = m.screenTop + kTitleDown + mainHeight(*title) / 2;
    // Kept so that roundWon can hide the title.
    question_ = title;

    const eng::Point c = gridCentre();
    board_ =
        roundObject(gx::newImageAt(view(), "images/graphs/grid.png", kGridW, kGridW, c.x, c.y));
    const float left = c.x - kGridW / 2, bottom = c.y + kGridW / 2;

    // The axes: "0" to "8" up the left side, each ending 10 units left of the grid; digits or
    // letters just below the bottom edge.
    for (int i = 0; i <= kGridSize; ++i) {
        auto y = roundObject(
            gx::makeCustomText(std::to_string(i), gx::kFont, kAxisSize, 0, std::nullopt, view()));
        y->x = left - kAxisGap - mainWidth(*y) / 2;
        y->y = bottom - kGridStep * static_cast<float>(i);
        auto x = roundObject(gx::makeCustomText(axisLabel(i, grid_.letters), gx::kFont, kAxisSize,
                                                0, std::nullopt, view()));
        x->x = left + kGridStep * static_cast<float>(i);
        x->y = bottom + mainHeight(*x) / 2;
    }

    // The tray, midway between the screen's left edge and the y axis's labels.
    const float trayX = (m.screenLeft + left - kAxisGap) / 2 - kTrayLeft;
    for (std::size_t i = 0; i < grid_.shapes.size(); ++i) {
        // Indexes 0, 1 and 2 give offsets of -200, 0 and 200 from the middle of the screen.
        const float y = m.screenMiddleY + kTrayApart * (static_cast<float>(i) - 1);
        auto label =
            roundObject(gx::makeCustomText(goalLabel(grid_.goals[i], grid_.letters), gx::kFont,
                                           kGoalLabelSize, 0, std::nullopt, view()));
        label->x = trayX;
        // Half the shape plus half the text puts the label's top on the shape's lower edge.
        label->y = y + kShapeSize / 2 + mainHeight(*label) / 2;
        // Called in index order, which keeps shapes_[i] in step with grid_.shapes[i] and
        // grid_.goals[i].
        makeGridShape(i, trayX, y);
    }
    std::string log = "graphs: round " + std::to_string(round()) + ", the grid" +
                      (grid_.letters ? " with letters" : "");
    auto at = [](eng::Point p) {
        return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y))) + ")";
    };
    for (const auto& s : shapes_)
        log +=
            "; the " + s.name + " from " + at({s.origX, s.origY}) + " to " + at(gridPoint(s.goal));
    eng::engine().log(log);
}

// Appends shape i to shapes_. The touch handler finds its shape by i, so i must equal the size of
// shapes_ at the call.
void Graphs::makeGridShape(std::size_t i, float x, float y) {
    GridShape s;
    s.name = grid_.shapes[i];
    s.goal = grid_.goals[i];
    s.origX = x;
    s.origY = y;
    s.image = roundObject(
        gx::newImageAt(view(), "images/graphs/" + s.name + ".png", kShapeSize, kShapeSize, x, y));
    // With no colours loaded the image keeps its own fill. upTo counts from 1, hence the - 1; each
    // shape draws separately, so two may share a tint.
    if (!content_.shapeColours.empty())
        s.image->fill = content_.shapeColours[static_cast<std::size_t>(
            eng::random().upTo(static_cast<int>(content_.shapeColours.size())) - 1)];
    // Captures the index and not a reference to the shape, since a later push_back may move the
    // vector's elements.
    auto run = [this, i](eng::TouchEvent& e) {
        bool consumed = true;
        guarded([&] { consumed = onShapeTouch(i, e); })();
        return consumed;
    };
    s.image->onTouch = run;
    shapes_.push_back(std::move(s));
}

// A drag runs from Began through Moved to whatever phase comes next, with s.touch holding the
// finger's id in between. Each path returns true, even when the touch is ignored.
bool Graphs::onShapeTouch(std::size_t i, eng::TouchEvent& e) {
    if (i >= shapes_.size()) return true;
    GridShape& s = shapes_[i];
    if (s.placed) return true;
    auto* parent = s.image->parent();
    if (!parent) return true;
    const eng::Point at = parent->contentToLocal(e.x, e.y);
    if (e.phase == eng::Phase::Began) {
        // A second finger on a shape already held must not take it over.
        if (s.touch != -1) return true;
        gx::playSound("pop");
        s.image->toFront();
        // With the focus set, the shape keeps getting this finger's events after the finger has
        // left its outline.
        eng::input().setFocus(s.image, e.id);
        s.touch = e.id;
        // Keeps the distance from finger to shape, so that the shape doesn't jump under the
        // finger. Shape at 100, finger at 110: dx is -10, and a move to 150 puts the shape at 140.
        s.dx = s.image->x - at.x;
        s.dy = s.image->y - at.y;
        return true;
    }
    if (e.id != s.touch) return true;
    if (e.phase == eng::Phase::Moved) {
        s.image->x = at.x + s.dx;
        s.image->y = at.y + s.dy;
        return true;
    }
    // Ended and cancelled touches both come here. The focus and the touch id are given up before
    // the drop is judged, so the shape is free whether it snaps, goes back or wins the round.
    eng::input().setFocus(nullptr, e.id);
    s.touch = -1;
    dropShape(i, e.phase == eng::Phase::Cancelled);
    return true;
}

// Judges the drop by the shape's position, not the finger's, and against its own goal only:
// landing on another shape's goal is a wrong answer.
void Graphs::dropShape(std::size_t i, bool cancelled) {
    GridShape& s = shapes_[i];
    const eng::Point goal = gridPoint(s.goal);
    // The limit is inclusive: 10 across and 24 down is exactly 26 and snaps. Grid points are 75
    // apart, so the snap circles of two neighbours don't meet.
    if (!cancelled && gx::distanceBetween(s.image->x, s.image->y, goal.x, goal.y) <= kSnap) {
        s.image->x = goal.x;
        s.image->y = goal.y;
        // Set before the loop below, which has to count this shape too; from here on onShapeTouch
        // ignores it.
        s.placed = true;
        bool all = true;
        for (const auto& other : shapes_) all = all && other.placed;
        // Returns before the bonus sound and the stars, leaving the last shape's feedback to
        // roundWon.
        if (all) {
            roundWon("");
            return;
        }
        gx::playBonusSound();
        record(Answer::Right);
        gx::createParticles(view(), "star", std::string("random"), kGoalParticles, goal.x, goal.y);
        return;
    }
    // Only a real drop elsewhere is an answer: a tap, a cancelled touch or a shape put back on its
    // own tray place goes back without a word.
    const bool answered =
        !cancelled && gx::distanceBetween(s.image->x, s.image->y, s.origX, s.origY) > kSnap;
    if (answered) {
        gx::playSound("spring");
        record(Answer::Wrong);
    }
    // Wrong and silent drops both end here, and the shape can be dragged again.
    s.image->x = s.origX;
    s.image->y = s.origY;
}

}  // namespace app::activities::graphs
