/*
 * Two kinds of magnet round are built here, with a quiz after each. In the picker, each tap goes
 * to picked(), which hides a wrong picture or flies a right one to the horseshoe, and the second
 * right one wins. In the other round the answer is drawn first and poleLetters finds the letters
 * that make it true, so the picture and the right button agree; pullAnsweredRight then moves the
 * magnets accordingly. ownRoundCleared empties the state that both kinds keep between their
 * building and the child's answer.
 */
#include "activities/magnets/magnets.h"

#include "app.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::magnets {

namespace {

// buildOwnRound must know each name here that is not the quiz's, as it builds nothing for others.
constexpr std::string_view kSchedule[] = {kAttractPick, science::kQuizRound, kAttractRepel,
                                          science::kQuizRound};
constexpr std::string_view kClang = "sounds/clang.mp3";
// The frame below gets this list as its createSounds, and picked() asks ownSound for the same
// name.
constexpr std::string_view kOwnSounds[] = {kClang};

const science::ScienceMember kMember{
    .frame = {.key = "magnets",
              .background = "images/bg/chalkboard.jpg",
              .createSounds = kOwnSounds,
              .did = {DidStep::Exit, DidStep::FirstRound, DidStep::Panel, DidStep::Nothing},
              .panelDelay = 1000,
              .roundPanelDelay = 50,
              .panelAtRound = PanelAtRound::BeforeBuild},
    .layout = science::QuizLayout::Row,
    .quizFile = "activities/magnets/quiz.json",
    .schedule = kSchedule,
    .quizWait = 8000,
};

// Shuffles a copy, as the lists are constants. The copy holds views, so the text behind the list
// must outlive it.
template <std::size_t N>
std::vector<std::string_view> shuffled(const std::array<std::string_view, N>& list) {
    std::vector<std::string_view> out(list.begin(), list.end());
    gx::shuffle(out);
    return out;
}

}  // namespace

// The letters are the first magnet's left and right pole, then the second's. firstSet swaps every
// N with an S, which changes the look but never the answer.
std::array<char, 4> poleLetters(Direction direction, Pull answer, bool firstSet) {
    // Side by side ("horz") the second pole of the first magnet faces the first of the second, so
    // N S N S attracts; one above the other ("vert") the first poles face each other, and so do
    // the second ones, so N S S N attracts.
    const bool alternate = (direction == Direction::Horz) == (answer == Pull::Attract);
    // For example "vert" with Repel: both comparisons are false and so equal, and N S N S puts N
    // above N and S above S.
    if (alternate)
        return firstSet ? std::array<char, 4>{'N', 'S', 'N', 'S'}
                        : std::array<char, 4>{'S', 'N', 'S', 'N'};
    // For example "horz" with Repel: in N S S N the two inner poles are S and S.
    return firstSet ? std::array<char, 4>{'N', 'S', 'S', 'N'}
                    : std::array<char, 4>{'S', 'N', 'N', 'S'};
}

Magnets::Magnets() : ScienceScene(kMember) {}

void Magnets::buildOwnRound(std::string_view kind) {
    if (kind == kAttractPick)
        attractPickRound();
    else if (kind == kAttractRepel)
        attractRepelRound();
}

// picked() checks its index against picks_, so an emptied list also turns away a late tap. Layouts
// count from 1, which leaves 0 to mean that none is shown.
void Magnets::ownRoundCleared() {
    picks_.clear();
    pickMagnet_.reset();
    rightPicks_ = wrongPicks_ = 0;
    layout_ = 0;
    magnets_ = {};
}

// ---- The attraction picker ---------------------------------------------------------------------

void Magnets::attractPickRound() {
    const Metrics& m = g().metrics;
    gx::sayWords({"magnets/magnet"});
    auto magnet = roundObject(gx::newImageAt(view(), "images/magnets/horseshoe.png", kPickMagnetW,
                                             kPickMagnetH, m.screenMiddleX,
                                             m.screenTop + kPickMagnetBelowTop));
    // Kept so that picked() can aim at the magnet where it stands at that moment.
    pickMagnet_ = magnet;

    // The first two of each shuffled list are used, so each list needs at least two entries, and
    // no picture comes twice from one list.
    const auto iron = shuffled(kAttractable);
    const auto other = shuffled(kNotAttractable);
    // The loop makes the iron things first, so without this shuffle they would always take the
    // first two places.
    std::vector<float> places(kPickPlaces.begin(), kPickPlaces.end());
    gx::shuffle(places);
    for (std::size_t i = 0; i < 4; ++i) {
        const bool mag = i < 2;
        const std::string path = "images/" + std::string(mag ? iron[i] : other[i]) + ".png";
        eng::ImageButtonOptions o;
        o.image = path;
        o.width = o.height = kPickSize;
        o.pressedWidth = o.pressedHeight = kPickSize * science::kPressedScale;
        o.x = m.screenMiddleX + places[i];
        o.y = m.screenMiddleY + kPickBelow;
        // The callback holds the index and not the Pick, because picks_ still grows and may move
        // its elements. Each pass adds exactly one entry, so i is its position.
        o.onRelease = [run = guarded([this, i] { picked(i); })](eng::TouchEvent&) { run(); };
        auto picture = roundObject(eng::newImageButton(view(), o));
        // The mark sits on the object itself, so that the fade at the end of the round can tell
        // the pictures apart among all the round's objects.
        picture->fields.set("mag", mag);
        picks_.push_back({picture, mag, false});
        eng::engine().log("magnets: the picture " + path + (mag ? " (iron)" : " (not iron)") +
                          " at (" + std::to_string(int(o.x)) + ", " + std::to_string(int(o.y)) +
                          ")");
    }
}

void Magnets::picked(std::size_t index) {
    if (roundOver() || index >= picks_.size()) return;
    Pick& pick = picks_[index];
    // A picture counts once: a second tap on a thing already flying must not raise rightPicks_ and
    // win the round alone.
    if (pick.placed) return;
    pick.placed = true;
    gx::playSound("pop");
    if (!pick.mag) {
        // The picture is hidden but stays in picks_, so the indexes held by the other callbacks
        // remain right.
        pick.picture->isVisible = false;
        record(Answer::Wrong);
        // The clip is said for the first wrong pick only; the second one gets just the "pop".
        if (++wrongPicks_ == 1) gx::sayWords({"magnets/no"});
        return;
    }

    // Should the magnet be gone, the target falls back to the place where attractPickRound put it.
    auto magnet = pickMagnet_.get();
    eng::TweenProps t;
    t.x = (magnet ? magnet->x : g().metrics.screenMiddleX) +
          static_cast<float>(
              eng::random().between(-static_cast<int>(kLandSpread), static_cast<int>(kLandSpread)));
    t.y = (magnet ? magnet->y : g().metrics.screenTop + kPickMagnetBelowTop) + kLandBelow;
    t.time = kFlyMs;
    t.easing = eng::Easing::InQuad;
    // The clang belongs to the landing, so it waits for the end of the flight.
    t.onComplete = guarded([this] {
        if (auto clang = ownSound(std::string(kClang))) eng::audio().play(clang);
    });
    // Brought to the front before it moves, so that it passes over the other pictures.
    pick.picture->toFront();
    eng::tweens().to(pick.picture, std::move(t));
    record(Answer::Right);
    if (++rightPicks_ == 1) gx::sayWords({"magnets/yes"});
    // The first iron thing ends here; everything below runs once, for the second.
    if (rightPicks_ < 2) return;

    // The second thing of iron wins the round.
    for (auto& object : roundObjects()) {
        // Objects without the mark, such as the horseshoe, must be passed over before the flag is
        // read. Iron things stay too, so only the wrong pictures fade.
        if (!object->fields.has("mag") || object->fields.flag("mag")) continue;
        eng::TweenProps fade;
        fade.alpha = 0;
        fade.delay = kFadeDelay;
        fade.time = kFadeMs;
        eng::tweens().to(object, std::move(fade));
    }
    decideRound();
    earn();
    after(kPraiseAfter, [this] {
        const Metrics& m = g().metrics;
        const std::string caption = gx::playCongrats();
        auto text = roundObject(gx::makeCustomText(caption, gx::kFont, kCaptionSize, kCaptionShadow,
                                                   std::nullopt, view()));
        text->x = m.screenMiddleX;
        // The caption starts below the screen's bottom edge and rises into view, as y grows
        // downwards.
        text->y = m.screenBottom + kCaptionFrom;
        eng::TweenProps rise;
        rise.y = m.screenBottom - kCaptionTo;
        rise.time = kCaptionMs;
        rise.easing = eng::Easing::OutBack;
        eng::tweens().to(text, std::move(rise));
        // Started inside the callback, so the next round comes kPraiseAfter plus kPickWait after
        // the win.
        nextGameAfter(kPickWait);
    });
}

// ---- Attract or repel --------------------------------------------------------------------------

std::shared_ptr<eng::Group> Magnets::makeMagnet(const MagnetPlace& place, char left, char right,
                                                bool lower, bool small) {
    // Picture and letters go into one group placed around its own centre, so that position, scale,
    // turn and the later slide act on the whole magnet.
    const Metrics& m = g().metrics;
    const bool bar = place.kind == MagnetKind::Bar;
    const float w = bar ? kBarW : kShoeW, h = bar ? kBarH : kShoeH;
    const float poleX = bar ? kBarPoleX : kShoePoleX, poleY = bar ? kBarPoleY : kShoePoleY;

    auto group = roundObject(eng::newGroup(view()));
    eng::newImage(group, bar ? "images/magnets/bar.png" : "images/magnets/horseshoe.png", w, h);
    // Left and right are the sides of the unturned picture: after a half turn the left letter is
    // seen on the right.
    for (auto [letter, side] : {std::pair{left, -1.f}, std::pair{right, 1.f}}) {
        auto text = gx::makeCustomText(std::string(1, letter), gx::kFont, kPoleSize, -kPoleOutline,
                                       std::nullopt, group);
        text->x = side * poleX;
        text->y = poleY;
        text->rotation = -place.rotation;  // upright on a turned magnet
        text->fields.set("pole", std::string(1, letter));
    }
    // With ux at -1 or 1 the magnet's centre lies half its width plus the gap from the middle, so
    // a width of 200 and a gap of 10 would give 110. A ux of 0 leaves it in the middle.
    group->x = m.screenMiddleX + (w / 2 + kHorzGap) * static_cast<float>(place.ux);
    const float gap = place.direction == Direction::Horz ? h / 2 + kHorzGap : h / 2 + kVertGap;
    group->y = m.screenMiddleY - kMagnetsAbove + gap * static_cast<float>(place.uy);
    if (lower) group->y += kLayout4Lower;
    // The position above is worked out from the full size, so a shrunken bar keeps its centre.
    if (small) group->setScale(kLayout4BarScale);
    group->rotation = place.rotation;
    // pullAnsweredRight reads this to know along which axis the magnet moves.
    group->fields.set("direction",
                      std::string(place.direction == Direction::Horz ? "horz" : "vert"));
    return group;
}

void Magnets::attractRepelRound() {
    const Metrics& m = g().metrics;
    gx::sayWords({"magnets/attractrepel"});
    layout_ = eng::random().upTo(static_cast<int>(kMagnetLayouts.size()));
    // The answer is drawn apart from the layout, so each layout can come with either answer.
    answer_ = eng::random().upTo(2) == 1 ? Pull::Attract : Pull::Repel;
    const MagnetLayout& l = kMagnetLayouts[static_cast<std::size_t>(layout_ - 1)];
    // The first magnet's direction alone decides the letters, so both magnets of a layout must be
    // set out the same way.
    const auto letters = poleLetters(l.first.direction, answer_, eng::random().coin());
    const bool fourth = layout_ == 4;
    magnets_[0] = makeMagnet(l.first, letters[0], letters[1], fourth, false);
    // In the fourth layout both magnets are lowered together, but only the second can be shrunk,
    // and only when it is a bar.
    magnets_[1] = makeMagnet(l.second, letters[2], letters[3], fourth,
                             fourth && l.second.kind == MagnetKind::Bar);

    const std::string right = answer_ == Pull::Attract ? "Attract" : "Repel";
    const std::string wrong = answer_ == Pull::Attract ? "Repel" : "Attract";
    auto choices = choicesInRow({{right, right}, {wrong, wrong}}, {-1, 1}, kPullButtonX,
                                m.screenBottom - kButtonsAbove);
    eng::engine().log("magnets: layout " + std::to_string(layout_) + ", poles " +
                      std::string(letters.begin(), letters.end()) + ": " + right);
    science::ButtonLook look;
    look.w = kPullButtonW;
    look.h = kPullButtonH;
    look.labelSize = kPullLabelSize;
    makeChoices(choices, look, true, [this](std::size_t i) { pullAnsweredRight(i); });
}

void Magnets::pullAnsweredRight(std::size_t index) {
    const Metrics& m = g().metrics;
    decideChoice(index);
    // The two waits run one after the other, so the next round is asked for after kPullStep plus
    // kPullWait.
    after(kPullStep, [this] { nextGameAfter(kPullWait); });
    advanceQuiz();
    earn();
    const bool repel = answer_ == Pull::Repel;
    for (auto& handle : magnets_) {
        auto magnet = handle.get();
        if (!magnet) continue;
        eng::TweenProps t;
        if (magnet->fields.text("direction") == "horz") {
            const bool left = magnet->x < m.screenMiddleX;
            // Repelled magnets move away from the middle and attracted ones towards it. The left
            // one with Repel: true equals true, so it goes further left; with Attract the two
            // differ and it goes right.
            t.x = magnet->x + (left == repel ? -kMove : kMove);
        } else {
            // The magnets were set around a line kMagnetsAbove over the screen's middle, so above
            // and below are judged from that line.
            const bool above = magnet->y < m.screenMiddleY - kMagnetsAbove;
            t.y = magnet->y + (above == repel ? -kMove : kMove);
        }
        t.time = kMoveMs;
        t.easing = eng::Easing::OutQuad;
        eng::tweens().to(magnet, std::move(t));
    }
    gx::sayWords({repel ? "magnets/repel" : "magnets/attract"});
    record(Answer::Right);
    // Only x changes: the chosen button slides to the middle at its own height.
    slideChoice(index, m.screenMiddleX, choices()[index].button->y);
}

}  // namespace app::activities::magnets
