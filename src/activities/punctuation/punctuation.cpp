/*
 * Runs a sentence game with two modes, chosen by a coin for each round: tapping the words that
 * need a capital, or dragging punctuation marks into their gaps. buildRound picks a row, has the
 * base class lay it out as tokens, and then alters those tokens for the mode by lowering words
 * under touch areas or by hiding marks and filling a tray. Both modes count in needed_ what must
 * be found and in found_ what has been; roundCleared resets these and the list of capital words.
 */
#include "activities/punctuation/punctuation.h"

#include <algorithm>

#include "app.h"
#include "gx/particles.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::punctuation {

namespace {

constexpr FrameFacts kFacts{
    .key = "punctuation",
    .background = "images/bg/fall.jpg",
    .did = {DidStep::Exit, DidStep::Own, DidStep::FirstRound, DidStep::Nothing},
    .firstRoundDelay = 0,
    .panelAtRound = PanelAtRound::None,
    .exp = 1,
    .nextGameDelay = sentence_drag::kNextSentenceDelay,
    .oneInThree = true,
};

constexpr sentence_drag::Member kMember{
    .fontSize = 72,
    .gap = 20,
    .line1Y = -55,
    .line2Y = 55,
    .tileSize = 104,
    .tileShadow = 2,
    .dropRadius = 45,
    .captionSize = 92,
    .captionShadow = 2,
    .captionY = 120,
};

// The board behind the sentence, the tray and the instruction, so that their white words read on
// the pale autumn picture: a dark brown, nearly opaque, edged in a darker shade.
constexpr float kBoardMaxW = 1160, kBoardMargin = 30, kBoardTop = 140, kBoardBottom = 290;
constexpr float kBoardRadius = 24, kBoardAlpha = 0.85f;

}  // namespace

// Turns a row into layout pieces, deciding which ones stand against the piece before them with no
// gap. That holds for marks, for what follows an apostrophe (the "t" after the "'" in "don't") and
// for what follows an opening quote. Each token gives exactly one piece, in order, which
// makeCapitalsRound relies on.
std::vector<sentence_drag::Piece> glueOf(const PunctuationRow& row) {
    std::vector<sentence_drag::Piece> out;
    const PunctuationToken* previous = nullptr;
    bool previousOpens = false;  // the token before is an opening quote
    int quotes = 0;
    for (const auto& t : row.tokens) {
        if (isLineBreak(t)) {
            out.push_back({"", "", true});
            // A line break leaves previous and previousOpens as they were, so the token after it
            // is judged by the last real token.
            continue;
        }
        const bool glued = isMark(t.text) || (previous && previous->text == "'") || previousOpens;
        out.push_back({t.text, t.tag, false, glued});
        previousOpens = false;
        // Quotes are taken to alternate: the first and third open, the second and fourth close.
        // The flag is set after the quote's own piece is added and lasts for one token.
        if (t.text == "\"") previousOpens = quotes++ % 2 == 0;
        previous = &t;
    }
    return out;
}

Punctuation::Punctuation() : Punctuation(loadSentences().rows) {}

Punctuation::Punctuation(std::vector<PunctuationRow> rows)
    : SentenceDrag(kFacts, kMember), rows_(std::move(rows)) {}

void Punctuation::drawStatic() {
    const Metrics& m = g().metrics;
    // The board keeps 30 units free at each side on narrow screens: a width of 1000 gives 940, and
    // from 1220 up it stays at 1160.
    const float w = std::min(kBoardMaxW, m.screenWidth - 2 * kBoardMargin);
    const float h = kBoardTop + kBoardBottom;
    // The board reaches from 140 above the middle to 290 below it, so its centre lies (290 - 140)
    // / 2 = 75 below the middle.
    auto board =
        eng::newRoundedRect(view(), m.screenMiddleX,
                            m.screenMiddleY + (kBoardBottom - kBoardTop) / 2, w, h, kBoardRadius);
    board->setFillColor(0.42f, 0.25f, 0.13f, kBoardAlpha);
    board->setStrokeColor({0.29f, 0.16f, 0.07f, 1});
    board->strokeWidth = 6;
}

// The caption is made once and kept; buildRound then shows it in capitals rounds and hides it in
// marks rounds.
void Punctuation::shownExtras() {
    const Metrics& m = g().metrics;
    auto caption = gx::makeCustomText(kInstruction, gx::kFont, kInstructionSize, kInstructionShadow,
                                      std::nullopt, view());
    caption->x = m.screenMiddleX;
    caption->y = m.screenMiddleY + kInstructionDy;
    instruction_ = caption;
}

void Punctuation::roundCleared() {
    needed_ = found_ = 0;
    capitals_.clear();
}

void Punctuation::buildRound() {
    if (rows_.empty()) return;
    mode_ = eng::random().upTo(2) == 1 ? Mode::Capitals : Mode::Marks;
    const PunctuationRow& row =
        rows_[static_cast<std::size_t>(nextSentence(static_cast<int>(rows_.size())))];
    // The layout must come before either mode's setup, since both work on the tokens it creates.
    layOut(glueOf(row));
    needed_ = found_ = 0;
    if (auto caption = instruction_.get()) caption->isVisible = mode_ == Mode::Capitals;
    if (mode_ == Mode::Capitals)
        makeCapitalsRound(row);
    else
        makeMarksRound();
    // Logged only now because needed_ is counted while the mode is set up.
    eng::engine().log("punctuation: sentence " + std::to_string(sentence() + 1) + ", " +
                      (mode_ == Mode::Capitals ? "capitals" : "marks") + ", " +
                      std::to_string(needed_) + " to find");
    logRound();
    for (const auto& w : capitals_) {
        auto b = w.area->contentBounds();
        eng::engine().log(
            "punctuation: word \"" + w.origText + "\" at " +
            sentence_drag::fromMiddle({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}));
    }
    gx::sayWords({mode_ == Mode::Capitals ? kCapitalsClip : kMarksClip});
}

void Punctuation::makeCapitalsRound(const PunctuationRow& row) {
    // The shown tokens are the row's tokens without its line break, in order.
    std::size_t shown = 0;
    for (const auto& t : row.tokens) {
        if (isLineBreak(t)) continue;
        // shown counts the tokens without line breaks, so it must advance before the needsCapital
        // test can skip a word; otherwise later words would be paired with the wrong token.
        auto word = tokens()[shown++];
        if (!needsCapital(t)) continue;
        // The width has to be read before the text is lowered, as the lower-case form may be
        // narrower than the space the word was given.
        const float w = word->width();  // its capital form's, which placed it
        CapitalWord c{word, nullptr, word->text(), false};
        word->setText(lowerCase(word->text()));
        // The area is centred on that space and never narrower than kMinTapWidth, so a short word
        // such as "I" can still be hit.
        auto area = sentence_drag::newTouchArea(word->parent(), word->x + w / 2, word->y,
                                                std::max(w, kMinTapWidth), word->height());
        const std::size_t i = capitals_.size();
        // The handler keeps an index, not a reference, because capitals_ can move its entries as
        // it grows.
        auto run = guarded([this, i] { tap(i); });
        // Only lifting the finger counts as a tap, but true is returned for every phase.
        area->onTouch = [run](eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Ended) run();
            return true;
        };
        c.area = area;
        capitals_.push_back(std::move(c));
        needed_ += 1;
    }
}

void Punctuation::tap(std::size_t i) {
    // The tapped flag lets each word count once, so found_ rises by single steps and meets needed_
    // exactly at the last word.
    if (roundOver() || i >= capitals_.size() || capitals_[i].tapped) return;
    CapitalWord& c = capitals_[i];
    c.tapped = true;
    c.word->setText(c.origText);
    gx::playBonusSound();
    record(Answer::Right);
    // The bounds are taken after the capital is back, then converted to the view's coordinates,
    // where the stars are placed.
    auto b = c.word->contentBounds();
    const eng::Point at = view()->contentToLocal((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    gx::createParticles(view(), "star", gx::Tint{}, sentence_drag::kStars, at.x, at.y);
    found_ += 1;
    if (found_ == needed_) sentenceSolved();
}

void Punctuation::makeMarksRound() {
    std::vector<std::string> hidden;
    for (std::size_t i = 0; i < tokens().size(); ++i) {
        auto& token = tokens()[i];
        if (!isMark(token->text())) continue;
        // The target is added with the mark's text before the token is hidden; showFilled later
        // makes the same token visible again.
        addTarget(i, token->text());
        token->isVisible = false;
        hidden.push_back(token->text());
        needed_ += 1;
    }
    std::vector<float> places(kTrayPlaces.begin(), kTrayPlaces.end());
    gx::shuffle(places);
    const Metrics& m = g().metrics;
    // One tile is made for each tray place, the hidden marks first and random fillers after them,
    // so a sentence must not hide more marks than kTrayPlaces has places. Shuffling the places
    // keeps the needed tiles from standing together at one end.
    for (std::size_t k = 0; k < places.size(); ++k) {
        std::string mark =
            k < hidden.size()
                ? hidden[k]
                : std::string(kFillerMarks[static_cast<std::size_t>(
                      eng::random().between(0, static_cast<int>(kFillerMarks.size()) - 1))]);
        addTile(mark, m.screenMiddleX + kTrayStep * places[k], m.screenMiddleY + kTrayDy);
    }
}

// Unlike tap, this only shows the mark and counts it; it does not call sentenceSolved.
void Punctuation::showFilled(sentence_drag::Target& target) {
    target.token->isVisible = true;
    found_ += 1;
}

}  // namespace app::activities::punctuation
