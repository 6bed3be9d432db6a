/*
 * Holds what the three kinds of round share: choosing a kind, forgetting the old round and ending
 * a won one. buildRound hands over to one of three builders, which fill the members that
 * roundCleared empties. Whichever kind was played, a win ends in roundWon, whose label decides
 * what is shown.
 */
#include "activities/graphs/graphs.h"

#include "activities/frame/options.h"
#include "app.h"
#include "gx/voice.h"

namespace app::activities::graphs {

namespace {

constexpr FrameFacts kFacts{
    .key = "graphs",
    .background = "images/bg/wood.jpg",
    .did = {DidStep::Exit, DidStep::Panel, DidStep::Own, DidStep::FirstRound},
    .panelDelay = 500,
    .roundPanelDelay = 50,
    .panelAtRound = PanelAtRound::BeforeBuild,
    .exp = 1,
    .nextGameDelay = kNextGameDelay,
    .oneInThree = true,
};

}  // namespace

float mainWidth(const gx::CustomText& text) {
    auto main = gx::mainText(text);
    return main ? main->width() : 0;
}

float mainHeight(const gx::CustomText& text) {
    auto main = gx::mainText(text);
    return main ? main->height() : 0;
}

// Measures the label at full size and scales in proportion: a label 295 wide gets 50 * 236 / 295 =
// 40.
float buttonLabelSize(const std::string& label) {
    eng::Text text(label, gx::kFont, kButtonLabelSize);
    const float w = text.width();
    return w > kButtonLabelRoom ? kButtonLabelSize * kButtonLabelRoom / w : kButtonLabelSize;
}

Graphs::Graphs() : ActivityScene(kFacts), content_(loadContent()) {}

// Once shapes_ is empty, a touch handler left from the old round stops at the index check in
// onShapeTouch.
void Graphs::roundCleared() {
    type_ = 0;
    grid_ = GridRound{};
    chart_ = ChartRound{};
    shapes_.clear();
    buttons_.clear();
    bars_.clear();
    question_.reset();
    board_.reset();
}

void Graphs::buildRound() {
    type_ = pickType(activityKey(), kTypes);
    switch (type_) {
        case 1:
            gridRound();
            break;
        case 2:
            pictographRound();
            break;
        default:
            barChartRound();
            break;
    }
}

// ---- A won round ------------------------------------------------------------------------------

void Graphs::roundWon(const std::string& label) {
    // Comes first, so that a call outside play earns no point and schedules no next round.
    if (!playing()) return;
    const Metrics& m = g().metrics;
    decideRound();
    hidePanel();
    const std::string praise = gx::playShortCongrats();

    eng::TweenProps t;
    t.time = kWonMs;
    t.easing = eng::Easing::OutBack;
    std::shared_ptr<gx::CustomText> shown;
    // An empty label is how the grid round calls this: the praise drops in from above the screen.
    // With a label, that text rises from below instead.
    if (label.empty()) {
        // The grid's title stands at the top of the screen, where the praise comes to rest.
        if (auto q = question_.get()) q->isVisible = false;
        shown = roundObject(gx::makeCustomText(praise, gx::kFont, kPraiseSize, kPraiseShadow,
                                               std::nullopt, view()));
        shown->y = m.screenTop - kWonFrom;
        t.y = m.screenTop + kPraiseDown;
    } else {
        shown = roundObject(
            gx::makeCustomText(label, gx::kFont, kNameSize, kNameShadow, std::nullopt, view()));
        shown->y = m.screenBottom + kWonFrom;
        t.y = m.screenBottom - kNameAboveBottom;
    }
    shown->x = m.screenMiddleX;
    eng::tweens().to(shown, std::move(t));

    earn();
    nextGameAfter(oneInThree(kNextGameDelay));
}

}  // namespace app::activities::graphs
