// Homophones: a sentence with one or two blanks on a wooden board, and two word tiles below it, a
// pair of words that sound the same ("steel" and "steal"). The child drags the right word into
// each blank (the sentence drag, families/sentence_drag/); a streak counts the sentences solved
// since the last wrong drop.
//
// The visit: the exit button, the streak caption "Streak: 0" in the top-left corner, the spoken
// introduction (once per visit, as the first sentence appears), the teaching panel 500 ms later,
// and the first sentence. A round lays the row's tokens out at size 70 with a gap of 24, line 1
// 75 units above the screen's middle and line 2 35 below; the first blank expects word1 and the
// second word2; the two words, shuffled, lie at 200 units right and left of the middle, 195 below
// it. No clip is said when a sentence starts.
//
// A right drop shows the word in place of the underscores (with a capital when the blank opens
// the sentence). A wrong drop sets the streak to 0. A solved sentence hides the teaching panel,
// adds 1 to the streak and drops its praise caption to 90 units below the screen's top.
#pragma once

#include <memory>
#include <vector>

#include "activities/families/sentence_drag/sentence_drag.h"
#include "activities/homophones/sentences.h"

namespace app::activities::homophones {

inline constexpr float kStreakSize = 36, kStreakShadow = 2;
inline constexpr float kStreakX = 101, kStreakY = 80;  // from the screen's top-left corner
inline constexpr float kTileDx = 200, kTileDy = 195;   // from the screen's middle
inline constexpr const char* kIntroClip = "homophones/intro";

class Homophones : public sentence_drag::SentenceDrag {
  public:
    // The rows of the sentence file.
    Homophones();
    // Given rows (for tests).
    explicit Homophones(std::vector<HomophoneRow> rows);

    const std::vector<HomophoneRow>& rows() const { return rows_; }
    int streak() const { return streak_; }
    std::shared_ptr<gx::CustomText> streakCaption() const { return streakCaption_.get(); }

  protected:
    void shownExtras() override;
    void buildRound() override;
    void showFilled(sentence_drag::Target& target) override;
    void wrongDropped() override;
    void solvedExtras() override;

  private:
    void showStreak();

    std::vector<HomophoneRow> rows_;
    int streak_ = 0;
    eng::Handle<gx::CustomText> streakCaption_;
};

}  // namespace app::activities::homophones
