// The two chart rounds of Graphs & Grids: the pictograph and the bar chart, their questions and
// their answer buttons.
#include "activities/graphs/graphs.h"
#include "app.h"
#include "gx/particles.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::graphs {

namespace {

// A text of the charts: white with a drop shadow.
std::shared_ptr<gx::CustomText> chartText(eng::Parent parent, const std::string& text, float size,
                                          float x, float y) {
    // A negative or positive style value is not chosen here: all chart texts share
    // kChartTextShadow, and x and y place the text's centre.
    auto t = gx::makeCustomText(text, gx::kFont, size, kChartTextShadow, std::nullopt, parent);
    t->x = x;
    t->y = y;
    return t;
}

}  // namespace

// Speaks, shows and logs the question of chart_, so chart_ must be filled in first. The text is
// returned because the pictograph places its key by the question's lower edge.
std::shared_ptr<gx::CustomText> Graphs::chartQuestionText() {
    const Metrics& m = g().metrics;
    gx::sayWords(chartVoice(chart_.context, chart_.total));
    auto q = roundObject(gx::makeCustomText(chartQuestion(chart_.context, chart_.total), gx::kFont,
                                            kQuestionSize, kQuestionShadow, std::nullopt, view()));
    q->x = m.screenMiddleX;
    // y is the text's middle, so half its height is added to put its upper edge kTitleDown below
    // the top of the screen, however many lines it takes.
    q->y = m.screenTop + kTitleDown + mainHeight(*q) / 2;
    question_ = q;
    eng::engine().log("graphs: round " + std::to_string(round()) + ", the " +
                      (chart_.type == 2 ? "pictograph" : "bar chart") + " of " +
                      (chart_.context == Context::Sales ? "sales" : "goals") +
                      ", the answer is button " + std::to_string(chart_.asked + 1));
    return q;
}

void Graphs::pictographRound() {
    const Metrics& m = g().metrics;
    // chart_ must be replaced before anything is drawn: the question, the key, the rows and the
    // buttons all read it.
    chart_ = makeChartRound(2, content_.players);
    auto q = chartQuestionText();

    const float cx = m.screenMiddleX, cy = m.screenMiddleY - kPictoAbove;
    board_ = roundObject(
        gx::newImageAt(view(), "images/graphs/pictograph.png", kPictoW, kPictoH, cx, cy));
    // The picture is placed by its centre; its left and top edges are worked out here as the
    // origin for the rows.
    const float left = cx - kPictoW / 2, top = cy - kPictoH / 2;
    const std::string icon(factsOf(chart_.context).icon);

    // The key, midway between the question and the picture: one icon is worth k.
    const float keyY = (q->y + mainHeight(*q) / 2 + top) / 2;
    auto keyIcon = roundObject(
        gx::newImageAt(view(), icon, kKeyIconW, kKeyIconH, m.screenMiddleX - kKeyLeft, keyY));
    keyIcon->setScale(kKeyIconScale);
    // The text starts at x 0 because its width is known only once it exists; the next statement
    // moves it.
    auto key = roundObject(
        chartText(view(), pictographKey(chart_.context, chart_.worth), kKeySize, 0, keyY));
    // Starting at the icon's centre, this adds half the icon's scaled width, the gap and half the
    // text's width, so the text begins kKeyGap right of the icon.
    key->x = keyIcon->x + kKeyIconW * kKeyIconScale / 2 + kKeyGap + mainWidth(*key) / 2;

    for (int i = 0; i < kRows; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        const float y = top + kFirstRowDown + kRowApart * static_cast<float>(i);
        roundObject(chartText(view(), chart_.rows[row], kRowNameSize, left + kRowNameRight, y));
        // One icon is drawn per count, not per unit: a count of 3 gives icons at 0, 1 and 2 times
        // kIconApart from the first, and a count of 0 draws none.
        for (int j = 0; j < chart_.counts[row]; ++j)
            roundObject(gx::newImageAt(view(), icon, kIconW, kIconH,
                                       cx - kFirstIconLeft + kIconApart * static_cast<float>(j),
                                       y));
    }
    makeAnswerButtons(kPictoButtonGap);
}

// Draws the bar chart from the same kind of data as the pictograph, but measures everything from
// the chart's left and bottom edges, the bottom being the zero line of the scale.
void Graphs::barChartRound() {
    const Metrics& m = g().metrics;
    chart_ = makeChartRound(3, content_.players);
    chartQuestionText();

    const float cx = m.screenMiddleX, cy = m.screenMiddleY - kBarChartAbove;
    board_ = roundObject(
        gx::newImageAt(view(), "images/graphs/barchart.png", kBarChartW, kBarChartH, cx, cy));
    const float left = cx - kBarChartW / 2, bottom = cy + kBarChartH / 2;

    // The scale, 0 to 80 at the grid lines, each label ending 4 units left of the chart.
    for (int line = 0; line <= 8; ++line) {
        auto label = roundObject(chartText(view(), std::to_string(10 * line), kScaleSize, 0,
                                           bottom - kLine * static_cast<float>(line)));
        label->x = left - kScaleGap - mainWidth(*label) / 2;
    }
    auto title = roundObject(chartText(view(), std::string(factsOf(chart_.context).axisTitle),
                                       kScaleSize, left - kAxisTitleLeft, cy));
    title->rotation = -90;  // reads upwards

    for (int i = 0; i < kRows; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        const float x = left + kBarApart * static_cast<float>(i + 1);
        auto name = roundObject(chartText(view(), chart_.rows[row], kBarNameSize, x, 0));
        // The name was made at y 0 because its height was not yet known; now its upper edge is set
        // on the chart's bottom edge.
        name->y = bottom + mainHeight(*name) / 2;
        // The lift is taken off the height because the bar also starts that much higher, so its
        // top lies exactly kLine times the count above the bottom: a count of 5 reaches the line
        // marked 50. The count must be large enough to keep h positive.
        const float h = kLine * static_cast<float>(chart_.counts[row]) - kBarLift;
        // The rectangle is placed by its centre, half its height above its lower edge.
        auto bar = roundObject(eng::newRect(view(), x, bottom - kBarLift - h / 2, kBarW, h));
        // When the content file gives fewer colours than there are rows, the remaining bars keep
        // the fill they were created with.
        if (row < content_.barColours.size()) bar->fill = content_.barColours[row];
        bars_.push_back(bar);
    }
    makeAnswerButtons(kBarButtonGap);
}

// Makes one button per row, in the order of the rows, unshuffled, so button i stands for row i.
// Only the gap differs between the two charts.
void Graphs::makeAnswerButtons(float gap) {
    const Metrics& m = g().metrics;
    for (int i = 0; i < kRows; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        eng::ImageButtonOptions o;
        o.image = "images/button_blue.png";
        o.width = kButtonW;
        o.height = kButtonH;
        o.pressedWidth = kButtonPressedW;
        o.pressedHeight = kButtonPressedH;
        // The factors run -1.5, -0.5, 0.5, 1.5, which centres four buttons on the screen with the
        // gap between their edges.
        o.x = m.screenMiddleX + (kButtonW + gap) * (static_cast<float>(i) - 1.5f);
        o.y = m.screenBottom - kButtonsAboveBottom;
        o.label = chart_.rows[row];
        o.font = gx::kFont;
        o.fontSize = buttonLabelSize(o.label);
        o.emboss = true;
        o.onRelease = [run = guarded([this, row] { release(row); })](eng::TouchEvent&) { run(); };
        AnswerButton b;
        b.button = roundObject(eng::newImageButton(view(), o));
        b.label = o.label;
        // The value is what the row stands for, not its count: 3 icons worth 5 each make 15, which
        // release compares with chart_.total.
        b.value = chart_.counts[row] * chart_.worth;
        buttons_.push_back(std::move(b));
    }
}

void Graphs::release(std::size_t index) {
    if (roundOver() || index >= buttons_.size()) return;
    AnswerButton& b = buttons_[index];
    if (!b.button->isVisible) return;
    // The totals are compared, not the indexes, so any row whose value equals the asked total
    // counts as right.
    if (b.value != chart_.total) {
        // Hiding leaves the button in buttons_, which keeps the other indexes valid and lets the
        // loop below tell tried buttons from the rest.
        b.button->isVisible = false;
        gx::playSound("spring");
        record(Answer::Wrong);
        return;
    }
    record(Answer::Right);
    for (auto& each : buttons_) {
        if (!each.button->isVisible) continue;  // a wrong one, gone before
        each.button->isVisible = false;
        // The stars burst at each button that was still showing, the right one included; a hidden
        // button still has its position.
        gx::createParticles(view(), "star", std::string("random"), kGoalParticles, each.button->x,
                            each.button->y);
    }
    gx::playBonusSound();
    roundWon(b.label);
}

}  // namespace app::activities::graphs
