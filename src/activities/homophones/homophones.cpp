/*
 * Builds sentences with blanks, into which the child drags one of two words, on top of the shared
 * SentenceDrag scene. buildRound lays out a row and registers its blanks and tiles with the base
 * class. The other overrides handle the display of a filled blank and a streak that grows with
 * each solved sentence and falls to zero on a wrong drop.
 */
#include "activities/homophones/homophones.h"

#include "app.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::homophones {

namespace {

constexpr FrameFacts kFacts{
    .key = "homophones",
    .background = "images/bg/wood2.jpg",
    .did = {DidStep::Exit, DidStep::Own, DidStep::Panel, DidStep::FirstRound},
    .panelDelay = 500,
    .firstRoundDelay = 0,
    .roundPanelDelay = 50,
    .panelAtRound = PanelAtRound::BeforeBuild,
    .exp = 1,
    .nextGameDelay = sentence_drag::kNextSentenceDelay,
    .oneInThree = true,
};

constexpr sentence_drag::Member kMember{
    .fontSize = 70,
    .gap = 24,
    .line1Y = -75,
    .line2Y = 35,
    .tileSize = 90,
    .tileShadow = 3,
    .dropRadius = 60,
    .captionSize = 96,
    .captionShadow = 3,
    .captionY = 90,
};

}  // namespace

Homophones::Homophones() : Homophones(loadSentences().rows) {}

// Takes the rows directly, so a scene can be made without loading the sentence file.
Homophones::Homophones(std::vector<HomophoneRow> rows)
    : SentenceDrag(kFacts, kMember), rows_(std::move(rows)) {}

void Homophones::shownExtras() {
    const Metrics& m = g().metrics;
    auto caption = gx::makeCustomText("Streak: 0", gx::kFont, kStreakSize, kStreakShadow,
                                      std::nullopt, view());
    caption->x = m.screenLeft + kStreakX;
    caption->y = m.screenTop + kStreakY;
    streakCaption_ = caption;
    gx::sayWords({kIntroClip});
}

void Homophones::buildRound() {
    // With no rows there is no valid index to pick, so the round stays empty.
    if (rows_.empty()) return;
    const HomophoneRow& row =
        rows_[static_cast<std::size_t>(nextSentence(static_cast<int>(rows_.size())))];
    std::vector<sentence_drag::Piece> pieces;
    // A line break becomes a piece without text and with its flag set; any other token is passed
    // on as it stands.
    for (const auto& t : splitTokens(row.text))
        pieces.push_back(isLineBreak(t) ? sentence_drag::Piece{"", "", true}
                                        : sentence_drag::Piece{t, t});
    layOut(pieces);
    // Targets are registered by token index, so the blanks are looked up after layOut. The first
    // blank expects word1, any later one word2.
    int blank = 0;
    for (std::size_t i = 0; i < tokens().size(); ++i)
        if (isBlank(tokens()[i]->text())) addTarget(i, blank++ == 0 ? row.word1 : row.word2);

    const Metrics& m = g().metrics;
    // A shuffled copy, so that the side a tile stands on gives nothing away; the targets keep the
    // row's order.
    std::vector<std::string> words{row.word1, row.word2};
    gx::shuffle(words);
    addTile(words[0], m.screenMiddleX + kTileDx, m.screenMiddleY + kTileDy);
    addTile(words[1], m.screenMiddleX - kTileDx, m.screenMiddleY + kTileDy);
    // Called after the tiles are added, so that they don't cover the panel.
    panelToFront();
    eng::engine().log("homophones: sentence " + std::to_string(sentence() + 1));
    logRound();
}

// A blank flagged "first" shows its word with a capital; only the shown text changes, and
// target.expects stays as it was.
void Homophones::showFilled(sentence_drag::Target& target) {
    const bool first = target.token->fields.flag("first");
    target.token->setText(first ? gx::firstToUpper(target.expects) : target.expects);
}

void Homophones::showStreak() {
    // When the caption is gone the count still goes on, only unseen.
    if (auto caption = streakCaption_.get())
        gx::setCustomText(*caption, "Streak: " + std::to_string(streak_));
}

// A sentence solved after a wrong drop still counts: a streak of 4 falls to 0 here, then
// solvedExtras makes it 1.
void Homophones::wrongDropped() {
    streak_ = 0;
    showStreak();
}

void Homophones::solvedExtras() {
    hidePanel();
    streak_ += 1;
    showStreak();
}

}  // namespace app::activities::homophones
