/*
 * Plays rounds in which a spoken word is put together from shuffled letter cards. buildRound
 * chooses the word and lays out a row of slots in the word's order and a row of cards in the dealt
 * order. A card's touches run through touchCard to release, which judges a tap or a drop and
 * passes the card to rightLetter, wrongLetter or sendHome; the last letter placed leads to
 * completeWord, which spells the word aloud and schedules the next round. Slots refer to their
 * cards by index and touch handlers do the same, so cards_ must keep its order during a round.
 */
#include "activities/spelling/spelling.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "activities/frame/options.h"
#include "app.h"
#include "gx/motion.h"
#include "gx/particles.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::spelling {

namespace {

constexpr FrameFacts kFacts{
    .key = "spelling",
    .background = "images/bg/jungle.jpg",
    .exitOnWill = true,
    .did = {DidStep::Panel, DidStep::FirstRound, DidStep::Nothing, DidStep::Nothing},
    .panelDelay = 500,
    .roundPanelDelay = 500,
    .panelAtRound = PanelAtRound::BeforeBuild,
    .exp = 1,
    .oneInThree = true,
};

// One row per word length, starting at kShortest; the figures shrink as the words get longer.
constexpr Sizes kSizes[kLengths] = {
    {180, 230, 120}, {160, 200, 110}, {140, 180, 100}, {120, 150, 90}, {114, 144, 86},
};

std::string clip(const std::string& name) {
    return "spelling/" + name;
}

// A position as the replays write it: counted from the screen's middle.
std::string fromMiddle(float x, float y) {
    const Metrics& m = g().metrics;
    auto part = [](float d) {
        // The sign is written apart from the digits, so zero gets one too: -119.6 becomes "c-120"
        // and 0 becomes "c+0".
        const long n = std::lround(d);
        return std::string("c") + (n < 0 ? "-" : "+") + std::to_string(std::labs(n));
    };
    return part(x - m.screenMiddleX) + " " + part(y - m.screenMiddleY);
}

}  // namespace

// A length outside the range takes the nearest row, so the index stays within the table.
Sizes sizesFor(int length) {
    return kSizes[std::clamp(length, kShortest, kLongest) - kShortest];
}

// Gives the centre of column i, counted from 1, relative to the middle of a row of n. With n = 4
// and spacing 200 the columns stand at -300, -100, 100 and 300.
float columnOffset(int i, int n, float spacing) {
    return (static_cast<float>(i) - 0.5f) * spacing - spacing * static_cast<float>(n) / 2;
}

Spelling::Spelling() : Spelling(loadWords()) {}

Spelling::Spelling(SpellingLists lists) : ActivityScene(kFacts), lists_(std::move(lists)) {}

// ---- The static layer ------------------------------------------------------------------------

void Spelling::drawStatic() {
    const Metrics& m = g().metrics;
    auto streak = gx::makeCustomText("Streak: 0", gx::kFont, kStreakSize, -1, std::nullopt, view());
    streak->x = m.screenMiddleX;
    streak->y = m.screenTop + kStreakDown;
    streakText_ = streak;

    eng::ImageButtonOptions o;
    o.image = "images/spelling/play.png";
    o.width = o.height = kPlaySide;
    o.pressedWidth = o.pressedHeight = kPlayPressedSide;
    o.x = m.screenMiddleX;
    o.y = m.screenTop + kPlayDown;
    o.onRelease = [run = guarded([this] { replayWord(); })](eng::TouchEvent&) { run(); };
    play_ = eng::newImageButton(view(), o);
}

// Does nothing when the text object no longer exists.
void Spelling::showStreak() {
    auto text = streakText_.get();
    if (!text) return;
    gx::setCustomText(*text, "Streak: " + std::to_string(streakCount_));
    text->x = g().metrics.screenMiddleX;
}

// Says the word again on request. Before the first word there is nothing to say, and once the
// round is decided the button stays silent so as not to disturb the spelling-out.
void Spelling::replayWord() {
    if (currentWord_.empty() || roundOver()) return;
    gx::stopSFX();
    gx::sayWords({clip(currentWord_)});
}

// ---- A word ----------------------------------------------------------------------------------

void Spelling::roundCleared() {
    // The streak and currentWord_ are left alone on purpose: the streak runs on across words, and
    // chooseWord needs the previous word to avoid repeating it.
    cards_.clear();
    slots_.clear();
    placedCount_ = 0;
}

std::string Spelling::chooseWord(int length) {
    const auto& list = lists_.of(length);
    if (list.empty()) return "";
    // Uniform over the words of the list other than the one just spelled (when it has others).
    const auto same = std::find(list.begin(), list.end(), currentWord_);
    // The previous word may be missing from this list, for instance when the length has changed;
    // the draw then covers the whole list.
    const bool avoid = same != list.end() && list.size() > 1;
    const int count = static_cast<int>(list.size()) - (avoid ? 1 : 0);
    auto i = static_cast<std::size_t>(eng::random().upTo(count) - 1);
    // The draw runs over one word fewer, and indexes from the avoided word on move up by one. With
    // five words and the previous one at index 2, draws 0 and 1 stay, 2 and 3 become 3 and 4, and
    // the four others are equally likely.
    if (avoid && i >= static_cast<std::size_t>(same - list.begin())) ++i;
    return list[i];
}

// Sets up a round: word, speech, slots, then cards. If no list has a word, it returns before
// anything is laid out.
void Spelling::buildRound() {
    int length = pickType(activityKey(), kLengths) + kShortest - 1;
    std::string word = chooseWord(length);
    // A damaged word file may leave a length without words: any length with words serves.
    for (int l = kShortest; word.empty() && l <= kLongest; ++l) word = chooseWord(length = l);
    if (word.empty()) return;
    // This must follow the choice above, because chooseWord reads currentWord_ as the word to
    // avoid.
    currentWord_ = word;
    wordLength_ = length;

    gx::sayWords({clip("spelltheword"), clip(word)});
    const std::string dealt = dealLetters(word);
    const Sizes s = sizesFor(length);
    const Metrics& m = g().metrics;
    const float cardY = m.screenMiddleY - kCardsAboveMiddle;
    // The option is lower-cased before the comparison, so "Upper" and "UPPER" count as well; other
    // texts leave the letters as they are in the word. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values.
    const bool upper = [&] {
        std::string casing = option(activityKey(), "casetype").text();
        for (char& c : casing) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return casing == "upper";
    }();
    // The slots lie beneath every card, so that a card always shows above the slot it fills.
    for (int i = 1; i <= length; ++i)
        makeSlot(word[static_cast<std::size_t>(i - 1)],
                 m.screenMiddleX + columnOffset(i, length, s.spacing), cardY + s.spacing, s);
    // Cards use the same columns as the slots but take their letters from the dealt order. They
    // are made from index 0 upward, which keeps the index given to makeCard equal to the card's
    // place in cards_.
    for (int i = 1; i <= length; ++i)
        makeCard(static_cast<std::size_t>(i - 1), dealt[static_cast<std::size_t>(i - 1)],
                 m.screenMiddleX + columnOffset(i, length, s.spacing), cardY, s, upper);
    logDeal();
}

// Makes an empty slot that slides in from the right, while the cards come from the left. goalx
// records where it will come to rest, since the picture's own x is still changing during the
// slide.
void Spelling::makeSlot(char letter, float x, float y, const Sizes& s) {
    LetterSlot slot;
    slot.what = letter;
    slot.goalx = x;
    slot.image = roundObject(gx::newImageAt(view(), "images/spelling/empty.png", s.card - 1,
                                            s.card - 1, x + kDealFrom, y));
    eng::TweenProps t;
    t.x = x;
    t.time = kDealMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(slot.image, t);
    slots_.push_back(std::move(slot));
}

// The group stays at 0, 0 and the picture and letter inside it carry the position on screen. The
// group's x and y are therefore the card's distance from home, which release measures and sendHome
// brings back to zero.
void Spelling::makeCard(std::size_t i, char letter, float x, float y, const Sizes& s, bool upper) {
    LetterCard card;
    card.what = letter;
    card.goalx = x;
    card.group = roundObject(eng::newGroup(view()));
    card.card =
        gx::newImageAt(card.group, "images/spelling/card.png", s.card, s.card, x - kDealFrom, y);
    // Upper case affects the drawn letter alone; card.what keeps the word's own letter, which is
    // what gets compared with the slots.
    const std::string shown(1, upper ? static_cast<char>(std::toupper(letter)) : letter);
    card.letter =
        gx::makeCustomText(shown, kLetterFont, s.letter, kLetterOutline, std::nullopt, card.group);
    card.letter->x = x - kDealFrom;
    card.letter->y = y - kLetterAbove;
    // The slide moves the picture and the letter, not the group, so a child can already drag the
    // group while the deal is under way.
    for (const eng::ObjectPtr& o : {eng::ObjectPtr(card.card), eng::ObjectPtr(card.letter)}) {
        eng::TweenProps t;
        t.x = x;
        t.time = kDealMs;
        t.easing = eng::Easing::OutBack;
        eng::tweens().to(o, t);
    }
    eng::Handle<eng::Group> handle(card.group);
    // The scene is captured weakly and the group through a handle, because the group itself owns
    // this handler; a strong pointer to the group would keep it alive in a cycle.
    card.group->onTouch =
        [self = std::weak_ptr<Spelling>(std::static_pointer_cast<Spelling>(shared_from_this())),
         handle, i](eng::TouchEvent& e) {
            auto s = self.lock();
            auto group = handle.get();
            // Touches during the fade to the menu do nothing; the card still takes them.
            if (!s || !group || !s->playing()) return true;
            // A card left over from an earlier round may share its index with a new one. Comparing
            // the groups keeps its touches from moving the new card.
            if (i >= s->cards_.size() || s->cards_[i].group != group) return true;
            return s->touchCard(i, e);
        };
    cards_.push_back(std::move(card));
}

void Spelling::logDeal() const {
    if (!eng::engine().verbose()) return;
    std::string line = "spelling: round " + std::to_string(round()) + ", \"" + currentWord_ +
                       "\" (" + std::to_string(wordLength_) + " letters); cards";
    // The resting x is logged because the cards are still sliding; y does not change during the
    // deal, so the picture's own value will do.
    for (const auto& c : cards_)
        line += std::string(" ") + c.what + " at " + fromMiddle(c.goalx, c.card->y);
    line += "; slots";
    for (const auto& s : slots_)
        line += std::string(" ") + s.what + " at " + fromMiddle(s.goalx, s.image->y);
    eng::engine().log(line);
}

// ---- Touching a card -------------------------------------------------------------------------

bool Spelling::touchCard(std::size_t i, const eng::TouchEvent& e) {
    LetterCard& card = cards_[i];
    // A placed card still takes the touch but no longer moves.
    if (card.placed) return true;
    auto& group = *card.group;
    // The finger is converted to the view's coordinates, the ones the card's group is moved in.
    const eng::Point finger = view()->contentToLocal(e.x, e.y);
    switch (e.phase) {
        case eng::Phase::Began:
            if (card.isFocus) return true;  // a second finger on a held card
            eng::tweens().cancel(&group);   // caught on its way home: it stays with the finger
            gx::playSound("pop");
            eng::engine().input().setFocus(card.group, e.id);
            group.toFront();
            panelToFront();
            card.isFocus = true;
            card.touch = e.id;
            card.movedFar = false;
            // The distance between group and finger is kept so that the card does not jump to the
            // fingertip. A group at x = 0 grabbed at 300 gives -300; with the finger at 340 the
            // group stands at 40.
            card.grabDx = group.x - finger.x;
            card.grabDy = group.y - finger.y;
            return true;
        case eng::Phase::Moved:
            if (!card.isFocus || e.id != card.touch) return true;
            group.x = finger.x + card.grabDx;
            group.y = finger.y + card.grabDy;
            // The mark stays set until the card is picked up again, so a card dragged away and
            // brought back is not taken for a tap.
            if (std::hypot(group.x, group.y) > kFarFromHome) card.movedFar = true;
            return true;
        case eng::Phase::Ended:
        // A cancelled touch is judged like a lifted finger, which also frees the card from its
        // hold.
        case eng::Phase::Cancelled:
            if (!card.isFocus || e.id != card.touch) return true;
            release(card);
            return true;
    }
    return true;
}

// Ends the hold and judges the card by how far it stands from home and whether it has been far
// away.
void Spelling::release(LetterCard& card) {
    const float d = std::hypot(card.group->x, card.group->y);
    // The id is saved first, because the card's own copy is reset before the focus is given up.
    const int touch = card.touch;
    card.isFocus = false;
    card.touch = -1;
    eng::engine().input().setFocus(nullptr, touch);

    if (d < kTapReach && !card.movedFar) {
        // A tap: the first empty slot takes it, or it is wrong; it never fills a later slot.
        auto first = std::find_if(slots_.begin(), slots_.end(),
                                  [](const LetterSlot& s) { return !s.placed; });
        // Letters are compared, not cards, so in a word with a double letter either of the two
        // cards fits the slot.
        if (first != slots_.end() && first->what == card.what)
            rightLetter(card, *first, true);
        else
            wrongLetter(card);
    } else {
        // A drop: the last empty slot of its letter within reach of the card's centre.
        const float cx = card.card->x + card.group->x, cy = card.card->y + card.group->y;
        LetterSlot* taker = nullptr;
        for (auto& s : slots_)
            if (!s.placed && s.what == card.what &&
                gx::distanceBetween(cx, cy, s.image->x, s.image->y) < kDropReach)
                taker = &s;
        if (taker)
            rightLetter(card, *taker, false);
        else if (card.movedFar && d < kFarFromHome)
            sendHome(card);  // brought back: no answer at all
        else
            wrongLetter(card);
    }
    // Checked after a release of whatever outcome; the test for a positive length keeps an empty
    // round from counting as complete.
    if (wordLength_ > 0 && placedCount_ == wordLength_) completeWord();
}

// Fixes the card on its slot and rewards the letter. The card must be an element of cards_, since
// its index is worked out from its address.
void Spelling::rightLetter(LetterCard& card, LetterSlot& slot, bool tapped) {
    // The card stands on its slot's place in the row, even while the deal is still sliding in.
    eng::tweens().cancel(card.group.get());
    eng::tweens().cancel(card.card.get());
    eng::tweens().cancel(card.letter.get());
    // The drag distance is cleared because the picture inside now takes the slot's position
    // itself; keeping both would put the card off its slot.
    card.group->x = card.group->y = 0;
    card.card->x = slot.image->x = slot.goalx;
    eng::tweens().cancel(slot.image.get());
    card.card->y = slot.image->y;
    card.letter->x = slot.goalx;
    card.letter->y = slot.image->y - kLetterAbove;
    card.placed = slot.placed = true;
    // completeWord uses this index to find the card that fills the slot.
    slot.target = static_cast<int>(&card - cards_.data());
    placedCount_ += 1;
    // The streak counts letters, not words: a four-letter word without a mistake adds 4.
    streakCount_ += 1;
    showStreak();
    record(Answer::Right);
    // A tapped card has made its pop just before, so the bonus sound waits a little; after a drop
    // it comes at once.
    if (tapped)
        after(kTapBonusDelay, [] { gx::playBonusSound(); });
    else
        gx::playBonusSound();
    gx::createParticles(view(), "star", gx::Tint{}, kPlacedStars, slot.goalx, slot.image->y);
}

// Sends the card home and ends the streak. The shake acts on the picture and the way home on the
// group, so both can run together.
void Spelling::wrongLetter(LetterCard& card) {
    sendHome(card);
    gx::shake(card.card);
    gx::playSound("spring");
    record(Answer::Wrong);
    streakCount_ = 0;
    showStreak();
}

// Home is 0, 0 for the group, whatever column the card belongs to. Picking the card up again
// cancels this movement.
void Spelling::sendHome(LetterCard& card) {
    eng::TweenProps t;
    t.x = 0;
    t.y = 0;
    t.time = kHomeMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(card.group, t);
}

// ---- A complete word -------------------------------------------------------------------------

void Spelling::completeWord() {
    // Without this check a round already decided could earn and schedule its next round twice.
    if (!playing() || roundOver()) return;
    decideRound();
    hidePanel();
    const Metrics& m = g().metrics;
    std::vector<std::string> spelled;
    for (auto& slot : slots_) {
        // Slots stand in the word's order, so the clips come out as c, a, t and finally the whole
        // word for "cat".
        spelled.push_back(clip(std::string(1, slot.what)));
        slot.image->isVisible = false;
        if (slot.target < 0) continue;
        const LetterCard& card = cards_[static_cast<std::size_t>(slot.target)];
        // Picture and letter rise separately, as the group does not move; the letter keeps its
        // kLetterAbove offset so that the two stay aligned.
        for (auto [o, y] : {std::pair<eng::ObjectPtr, float>{card.card, m.screenMiddleY},
                            {card.letter, m.screenMiddleY - kLetterAbove}}) {
            eng::TweenProps t;
            t.y = y;
            t.time = kRiseMs;
            t.easing = eng::Easing::OutBack;
            eng::tweens().to(o, t);
        }
    }
    spelled.push_back(clip(currentWord_));
    // The list is captured by copy, since the local one is gone by the time the delay ends.
    after(kSpellOutDelay, [spelled] { gx::sayWords(spelled); });
    earn();
    // Longer words take longer to spell out, so the wait grows with them: a five-letter word waits
    // two kDecidePerLetter more than a three-letter one.
    const double wait = kDecideBase + kDecidePerLetter * wordLength_;
    after(wait, [this] { nextGameAfter(oneInThree(kNextWordDelay)); });
    eng::engine().log("spelling: \"" + currentWord_ + "\" is spelled");
}

}  // namespace app::activities::spelling
