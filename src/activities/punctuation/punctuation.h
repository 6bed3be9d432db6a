// Punctuation: a sentence on two lines in one of two modes, drawn at every round with even
// chances. In the capitals mode the words that need a capital letter are shown in lower case and
// the child taps each of them; in the marks mode the sentence's punctuation marks are hidden and
// the child drags mark tiles into the gaps (the sentence drag, families/sentence_drag/). No
// teaching panel, no options, no streak.
//
// The visit: over the autumn picture a dark, partly transparent board on which the sentence, the
// tray and the instruction stand; the exit button, the instruction caption "Tap all the letters
// that need to be capitalized." (shown only in the capitals mode), and the first sentence. A round
// lays the row out at size 72 with a gap of 20, line 1 55 units above the screen's middle and line
// 2 55 below, with the glue rule (glueOf); then says the mode's clip.
//
// Capitals mode: every word tagged "u" shows in lower case ("I" as "i") in the place its capital
// form gave it, and takes a tap: a touch that ends on it, anywhere on an area at least as tall as
// the line and 60 units wide (so that a lone "i" is easy to hit). A tap shows the capital again,
// plays a bonus sound, records "correct" and bursts 15 stars on the word; the sentence is solved
// when every such word is corrected. Other words, and corrected ones, do not react: this mode
// never records "wrong".
//
// Marks mode: every mark, an opening quote at the row's start included, is hidden (its place in
// the line stays empty) and gets a tile in the tray 210 units below the middle, at one of four
// places 100 units apart in random order; the places left over get filler tiles, each a mark
// drawn from the fillers on its own (repeats, and marks equal to a hidden one, may come). A tile
// dropped within 45 units of a hidden mark of its own kind shows that mark again.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "activities/families/sentence_drag/sentence_drag.h"
#include "activities/punctuation/sentences.h"

namespace app::activities::punctuation {

enum class Mode { Capitals = 1, Marks = 2 };

inline constexpr const char* kInstruction = "Tap all the letters that need to be capitalized.";
inline constexpr float kInstructionSize = 32, kInstructionShadow = 2, kInstructionDy = 250;
inline constexpr float kTrayDy = 210, kTrayStep = 100;
inline constexpr std::array<float, 4> kTrayPlaces{-1.5f, -0.5f, 0.5f, 1.5f};
inline constexpr float kMinTapWidth = 60;
inline constexpr const char* kCapitalsClip = "punctuation/tapcapitalized";
inline constexpr const char* kMarksClip = "punctuation/dragpunctuation";

// The layout's pieces of a row, with the glue rule: a token stands flush against the one before
// it when it is a mark, when the token before is an apostrophe, or when the token before is an
// opening quote (quotes open and close in turn), which puts the first word of speech against its
// quote wherever the speech begins. The first token of each line stands at its start as always.
std::vector<sentence_drag::Piece> glueOf(const PunctuationRow& row);

// A word of the capitals mode that needs its capital.
struct CapitalWord {
    std::shared_ptr<eng::Text> word;
    std::shared_ptr<eng::Rect> area;  // what takes the tap
    std::string origText;             // with its capital
    bool tapped = false;
};

class Punctuation : public sentence_drag::SentenceDrag {
  public:
    // The rows of the sentence file.
    Punctuation();
    // Given rows (for tests).
    explicit Punctuation(std::vector<PunctuationRow> rows);

    const std::vector<PunctuationRow>& rows() const { return rows_; }
    Mode mode() const { return mode_; }
    int needed() const { return needed_; }
    int found() const { return found_; }
    const std::vector<CapitalWord>& capitalWords() const { return capitals_; }
    std::shared_ptr<gx::CustomText> instruction() const { return instruction_.get(); }

  protected:
    void drawStatic() override;
    void shownExtras() override;
    void roundCleared() override;
    void buildRound() override;
    void showFilled(sentence_drag::Target& target) override;

  private:
    void makeCapitalsRound(const PunctuationRow& row);
    void makeMarksRound();
    void tap(std::size_t i);

    std::vector<PunctuationRow> rows_;
    Mode mode_ = Mode::Capitals;
    int needed_ = 0, found_ = 0;
    std::vector<CapitalWord> capitals_;
    eng::Handle<gx::CustomText> instruction_;
};

}  // namespace app::activities::punctuation
