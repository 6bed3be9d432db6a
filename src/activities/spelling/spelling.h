// Spelling: the child hears a word and spells it with letter cards.
//
// The word's letters lie shuffled on cards in a row, above a row of empty slots, one slot per
// letter in the word's order. A tapped card goes to the first empty slot; a dragged card goes to
// an empty slot of its letter near where it is let go. Each letter placed is judged at once: a
// right one stays on its slot, records "correct" and raises the streak; a wrong one slides home,
// shakes, records "wrong" and sets the streak back to 0. A complete word rises to the middle of
// the screen, is spelled out letter by letter and said again, earns 1 point, and after a wait that
// grows with its length the next word follows (one time in three after a celebration).
//
// The child's options: the lengths 4 to 8 switched on (spelling_type1 to spelling_type5) and the
// casing of the cards (spelling_casetype, "Upper" or "Lower"), each read when it is used. The
// streak runs on from word to word for the whole visit; the play button says the word again until
// it is complete.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "activities/spelling/deal.h"
#include "activities/spelling/words.h"
#include "engine/image_button.h"
#include "gx/text.h"

namespace app::activities::spelling {

// Sizes in design units, times in ms.
struct Sizes {
    float card, spacing, letter;
};
// The card side, the column spacing and the letter size of a word of length letters (4 to 8).
Sizes sizesFor(int length);
// The x of column i (from 1) of a word of n letters, relative to the screen's middle.
float columnOffset(int i, int n, float spacing);

inline constexpr float kCardsAboveMiddle = 20;  // the cards' row; the slots one spacing lower
inline constexpr float kLetterAbove = 8;        // a letter stands this far above its card's centre
inline constexpr float kDealFrom = 1000;        // cards start this far left, slots right
inline constexpr double kDealMs = 600;
inline constexpr float kLetterOutline = -3;
inline constexpr const char* kLetterFont = "Nunito-ExtraBold";

// A release less than kTapReach from home, never having gone kFarFromHome away, is a tap; a drag
// fills an empty slot of its letter whose centre is less than kDropReach from the card's.
inline constexpr float kTapReach = 12, kFarFromHome = 30, kDropReach = 90;
inline constexpr double kHomeMs = 350, kTapBonusDelay = 100;
inline constexpr int kPlacedStars = 30;

inline constexpr float kStreakSize = 42, kStreakDown = 42;
inline constexpr float kPlaySide = 100, kPlayPressedSide = 98, kPlayDown = 142;

// After a complete word: the letters said after kSpellOutDelay; the 1-in-3 decision after
// kDecideBase + kDecidePerLetter x length; the next word kNextWordDelay later.
inline constexpr double kRiseMs = 600, kSpellOutDelay = 500;
inline constexpr double kDecideBase = 2500, kDecidePerLetter = 500, kNextWordDelay = 1000;

struct LetterCard {
    std::shared_ptr<eng::Group> group;  // moved by a drag; at (0, 0), its home, otherwise
    std::shared_ptr<eng::Image> card;   // the picture, at its column (or on its slot)
    std::shared_ptr<gx::CustomText> letter;
    char what = 0;  // the card's letter, lower case
    float goalx = 0;
    bool placed = false;
    // The touch that holds the card.
    bool isFocus = false, movedFar = false;
    int touch = -1;
    float grabDx = 0, grabDy = 0;  // the group's offset from the finger
};

struct LetterSlot {
    std::shared_ptr<eng::Image> image;
    char what = 0;  // the word's letter at this place
    float goalx = 0;
    bool placed = false;
    int target = -1;  // the card on it
};

class Spelling : public ActivityScene {
  public:
    // The lists of the word file.
    Spelling();
    // Given lists (for tests).
    explicit Spelling(SpellingLists lists);

    const SpellingLists& lists() const { return lists_; }
    const std::string& currentWord() const { return currentWord_; }
    int wordLength() const { return wordLength_; }
    int placedCount() const { return placedCount_; }
    int streakCount() const { return streakCount_; }
    // The cards in their dealt order (left to right) and the slots in the word's order.
    const std::vector<LetterCard>& cards() const { return cards_; }
    const std::vector<LetterSlot>& letterSlots() const { return slots_; }
    std::shared_ptr<gx::CustomText> streakText() const { return streakText_.get(); }
    std::shared_ptr<eng::ImageButton> playButton() const { return play_.get(); }

  protected:
    void drawStatic() override;
    void buildRound() override;
    void roundCleared() override;

  private:
    std::string chooseWord(int length);
    void makeCard(std::size_t i, char letter, float x, float y, const Sizes& s, bool upper);
    void makeSlot(char letter, float x, float y, const Sizes& s);
    bool touchCard(std::size_t i, const eng::TouchEvent& e);
    void release(LetterCard& card);
    void rightLetter(LetterCard& card, LetterSlot& slot, bool tapped);
    void wrongLetter(LetterCard& card);
    void sendHome(LetterCard& card);
    void completeWord();
    void replayWord();
    void showStreak();
    void logDeal() const;

    SpellingLists lists_;
    std::string currentWord_;
    int wordLength_ = 0;
    int placedCount_ = 0;
    int streakCount_ = 0;
    std::vector<LetterCard> cards_;
    std::vector<LetterSlot> slots_;
    eng::Handle<gx::CustomText> streakText_;
    eng::Handle<eng::ImageButton> play_;
};

}  // namespace app::activities::spelling
