/*
 * Plays a shooting game in which words fall down four lanes and the player hits one that is a
 * synonym or antonym of the prompt. TargetShooter is the base, and the methods here supply the
 * parts special to this game. makeTarget fills a lane with a word and its picture, setQuestion
 * then chooses a prompt from the words now in the lanes, and hitTest judges a target against that
 * prompt. The prompt word and its kind are the state that links question and judgement, so they
 * must change together.
 */
#include "activities/synonyms/synonyms.h"

#include <algorithm>

#include "activities/frame/content.h"
#include "activities/frame/options.h"
#include "app.h"
#include "gx/cover.h"
#include "gx/motion.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::synonyms {

namespace {

constexpr std::string_view kSounds[] = {"sounds/explode2.mp3", "sounds/explode3.mp3",
                                        "sounds/explode4.mp3"};
constexpr std::array<const char*, 4> kExplosions{"sounds/explode.mp3", "sounds/explode2.mp3",
                                                 "sounds/explode3.mp3", "sounds/explode4.mp3"};

constexpr FrameFacts kFacts = shooter::memberFacts("synonyms", "", kSounds);

// One table serves both the base class and labelScale, so the label widths follow the lanes when
// the spacing is changed. Being static, it outlives every scene that refers to it.
const shooter::ShooterTable& memberTable() {
    static const shooter::ShooterTable t{
        .travel = shooter::Travel::TopToBottom,
        .lanes = {350, 0},
        .tabletLanes = {310, 0},
        .travelMs = {55000, 35000, 21000},
        .aim = shooter::Aim::Slide,
        .projectile = "images/asteroids/laser.png",
        .projectileW = kLaserW,
        .projectileH = kLaserH,
        .projectileFrom = {0, 0},
        .fireSound = "sounds/laser.mp3",
        .targetsToFrontAfterFire = false,
        .othersWaitDuringHitShow = false,
        .label = {.from = 0.5f, .to = 1, .grow = 500, .fadeDelay = 0, .fade = 200},
        .shortPraise = 0,
        .valuesPerQuestion = false,
        .scoreWhilePlaying = true,
        .lossCaptionDelay = 750,
    };
    return t;
}

std::string pictureName(bool saucer, int k) {
    return std::string("images/asteroids/") + (saucer ? "ufo" : "asteroid") + std::to_string(k) +
           ".png";
}

}  // namespace

// The scale is 0.5 unless the text would then be wider than the room in its lane. With a room of
// 300, a text 800 wide would show at 400, so the scale becomes 0.5 x 300 / 400 = 0.375, which
// shows it at exactly 300.
float labelScale(float textWidth, bool tablet) {
    const float room = (tablet ? memberTable().tabletLanes.s : memberTable().lanes.s) - kLabelGap;
    const float shown = textWidth * 0.5f;
    return shown > room ? 0.5f * room / shown : 0.5f;
}

// A words file that cannot be read leaves words_ as it was constructed, and makeTarget and
// setQuestion do nothing while it has no groups. An unreadable colours file still gives one
// default pair per picture, because makeTarget indexes colours_ by picture number without a check.
Synonyms::Synonyms() : TargetShooter(kFacts, memberTable()) {
    shooter::Faults words{kWordsFile, {}};
    if (auto text = readContent(kWordsFile)) words_ = parseWords(*text, words);
    shooter::Faults colours{kColoursFile, {}};
    if (auto text = readContent(kColoursFile))
        colours_ = shooter::parseColourPairs(*text, kPictures, colours);
    else
        colours_.assign(kPictures, {});
    warnFaults(words.list);
    warnFaults(colours.list);
    faults_ = words.list;
    faults_.insert(faults_.end(), colours.list.begin(), colours.list.end());
}

void Synonyms::drawStatic() {
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;
    const float cover = gx::coverScale(bg.w / 1.25f, bg.h / 1.25f);
    const float w = bg.w / 1.25f * cover, h = bg.h / 1.25f * cover;
    // The upper copy shows the picture upside down (its texture read from the bottom row up, not
    // a mirrored transform), so that wherever the two meet their edges match.
    for (int n = 0; n < 2; ++n)
        backgrounds_[n] = gx::newImageAt(view(), "images/bg/space3.jpg", w, h, m.screenMiddleX,
                                         m.screenMiddleY - h * static_cast<float>(n));
    // Made without a size only to learn the picture's own width and height, in which sourceRect is
    // given; the backgrounds themselves are scaled to the screen. It is removed once it has been
    // read.
    auto natural = eng::newImage(nullptr, "images/bg/space3.jpg");
    backgrounds_[1]->sourceRect = eng::Bounds{0, natural->height(), natural->width(), 0};
    natural->removeSelf();

    auto prompt = gx::makeCustomText("", gx::kFont, kPromptSize, -3, std::nullopt, view());
    prompt->x = m.screenRight - kPromptFromRight;
    prompt->y = m.screenBottom - kPromptAbove;
    setPrompt(prompt);
    caption_ = gx::makeCustomText("Synonym of", gx::kFont, kCaptionSize, -2, std::string("yellow"),
                                  view());
    caption_->x = prompt->x;
    caption_->y = m.screenBottom - kCaptionAbove;
    makeScoreText(m.screenLeft + 130, m.screenBottom - 40);

    ship_ = gx::newImageAt(view(), "images/asteroids/player1.png", kShipSize, kShipSize,
                           m.screenMiddleX, m.screenBottom - kShipAbove);
    setBase(ship_);
    // Drawn once off screen, so that the pictures are loaded before play.
    gx::newImageAt(view(), "images/asteroids/laser.png", kLaserW, kLaserH, m.screenLeft - 1000,
                   m.screenMiddleY);
    for (int k = 1; k <= kPictures; ++k)
        gx::newImageAt(view(), pictureName(false, k), kAsteroidSize / 2, kAsteroidSize / 2,
                       m.screenLeft - 1000, m.screenMiddleY);
}

void Synonyms::shownExtras() {
    onEachFrame([this](const eng::FrameEvent&) { scroll(); });
}

// Both backgrounds move down; one that has passed the bottom edge goes directly above the other.
void Synonyms::scroll() {
    if (paused()) return;
    const Metrics& m = g().metrics;
    for (auto& bg : backgrounds_) bg->y += kScrollPerFrame;
    // A separate loop, after both have moved. If the first were placed above the second before the
    // second had moved, a gap of kScrollPerFrame would open between them. Placing it from the
    // other's position also keeps the overshoot past the edge from adding up.
    for (int n = 0; n < 2; ++n) {
        auto& bg = backgrounds_[n];
        const float h = bg->height();
        if (bg->y > m.screenBottom + h / 2) bg->y = backgrounds_[1 - n]->y - h;
    }
}

void Synonyms::resetBase() {
    ship_->x = g().metrics.screenMiddleX;
}

// Fills a lane's target with a word, a picture and the colours of its burst. With no word groups
// it returns early, and the target keeps no picture or label; lossEffects allows for that.
void Synonyms::makeTarget(shooter::ShooterTarget& t) {
    if (words_.groupCount() == 0) return;
    int n = 1;
    // Looks for a group that no other lane is using, so that two targets do not share one. The
    // tries are limited: after the last one the group drawn is kept even if it is taken, so the
    // loop also ends when there are fewer groups than lanes.
    for (int draw = 1; draw <= shooter::kRedraws; ++draw) {
        n = eng::random().upTo(words_.groupCount());
        bool taken = false;
        for (int i = 1; i <= 4; ++i)
            if (i != t.i && lane(i) && lane(i)->synIndex == n) taken = true;
        if (!taken) break;
    }
    const auto& group = words_.group(n);
    t.synIndex = n;
    // Takes one of the group's first three entries; upTo counts from 1, the index from 0.
    t.value = group[static_cast<std::size_t>(eng::random().upTo(3) - 1)];

    const bool saucer = eng::random().coin();
    const int k = eng::random().upTo(kPictures);
    const float size = saucer ? kSaucerSize : kAsteroidSize;
    auto picture = eng::newImage(t.group, pictureName(saucer, k), size, size);
    picture->setScale(0.5f);
    // The motion is put on the picture and not on the group, so the label beside it in the group
    // does not turn or sway with it.
    if (saucer)
        shooter::sway(picture, 20, 1, eng::random().between(1200, 2200));
    else if (k == 3)
        gx::germWobble(picture);
    else
        gx::slowSpin(picture);
    auto label = gx::makeCustomText(t.value, gx::kFont, tablet() ? kTabletLabelSize : kLabelSize,
                                    -6, std::nullopt, t.group);
    // The text's width is known only once the label is made, so it is scaled afterwards.
    // keepOnScreen below is given the resulting scale and has to follow this line.
    label->setScale(labelScale(static_cast<float>(label->fields.number("textWidth")), tablet()));
    label->y = kLabelBelow;
    t.text = label;
    keepOnScreen(t, label->xScale);  // a long word in an outer lane stays on the screen
    t.picture = k;
    t.graphic = picture;
    // The colour file has one pair for each asteroid picture and none for saucers, which therefore
    // use a fixed pair. burst uses these colours when the target explodes.
    if (saucer) {
        t.color1 = std::string("red");
        t.color2 = std::string("yellow");
    } else {
        t.color1 = colours_[static_cast<std::size_t>(k - 1)].first;
        t.color2 = colours_[static_cast<std::size_t>(k - 1)].second;
    }
    // The texts of the bottom corners stay above the falling targets, so that a target near the
    // end of an outer lane never hides the word to answer or the score.
    caption_->toFront();
    prompt()->toFront();
    scoreText()->toFront();
}

void Synonyms::setQuestion() {
    const Metrics& m = g().metrics;
    if (words_.groupCount() == 0) return;
    // Saved before the new prompt overwrites it, so that choosePrompt is told the last word asked.
    // On the first question there is none and previousPrompt_ is left alone.
    if (!promptWord_.empty()) previousPrompt_ = promptWord_;
    // An empty lane stays without a value. For the others the last number is the distance still to
    // fall: with the screen's bottom at 768 and a target at y 500 it is 268. It is in the same
    // units as the limit close, chosen below by device and difficulty.
    std::array<std::optional<LaneWord>, 4> lanes;
    for (int i = 1; i <= 4; ++i)
        if (auto& t = lane(i))
            lanes[static_cast<std::size_t>(i - 1)] =
                LaneWord{t->value, t->synIndex, m.screenBottom - t->group->y};
    const bool hard = difficulty() == "hard";
    const float close =
        tablet() ? (hard ? kTabletCloseHard : kTabletClose) : (hard ? kCloseHard : kClose);
    const Prompt p =
        choosePrompt(words_, lanes, previousPrompt_, !option(activityKey(), "type1").readsFalse(),
                     close, shooter::kRedraws);
    promptWord_ = p.word;
    kind_ = p.kind;
    lookingFor_ = p.lookingFor;
    draws_ = p.draws;
    const bool antonym = kind_ == Kind::Antonym;
    gx::setCustomText(*caption_, antonym ? "Antonym of" : "Synonym of");
    std::vector<std::string> say;
    // The opening words are said only before the first question of this scene; later ones begin
    // with the kind.
    if (firstPrompt_) say.push_back("synonyms/shootthe");
    firstPrompt_ = false;
    say.push_back(antonym ? "synonyms/antonyms" : "synonyms/synonyms");
    say.push_back("spelling/" + promptWord_);
    gx::sayWords(say);
    gx::setCustomText(*prompt(), promptWord_);
    // The order matters: what is raised last lies on top, so the controls end above the prompt and
    // the caption.
    prompt()->toFront();
    caption_->toFront();
    controlsToFront();
    eng::engine().log(std::string("synonyms: ") + (antonym ? "antonym" : "synonym") + " of " +
                      promptWord_ + ", looking for " + lookingFor_);
}

// Judged by the word list and not by comparison with lookingFor_, so when several falling words
// answer the prompt, a hit on any of them counts as right.
bool Synonyms::hitTest(const shooter::ShooterTarget& t) {
    return words_.answers(promptWord_, kind_, t.value);
}

// The laser starts at half its height and the flight's own tween stretches it to full height on
// the way.
void Synonyms::projectileMade(eng::Object& laser, const shooter::ShooterTarget&, bool,
                              eng::TweenProps& flight) {
    laser.yScale = 0.5f;
    flight.yScale = 1;
}

void Synonyms::explosionSound() {
    playEffect(kExplosions[static_cast<std::size_t>(eng::random().upTo(4) - 1)]);
}

// Two bursts at the target's place: one in its own colours and a white one with half the usual
// number of particles.
void Synonyms::burst(shooter::ShooterTarget& t) {
    particlesAt(t.color1, t.color2, t.group->x, t.group->y);
    gx::createParticles(view(), "dots", std::string("white"), shooter::kBurst / 2, t.group->x,
                        t.group->y);
}

void Synonyms::hitShow(shooter::ShooterTarget& t) {
    burst(t);
    t.group->toFront();
    explosionSound();
}

// The picture and label are hidden, not removed, and the group stays, since burst still reads its
// position. Both may be null when makeTarget found no words.
void Synonyms::lossEffects(shooter::ShooterTarget& arriving) {
    if (arriving.graphic) arriving.graphic->isVisible = false;
    if (arriving.text) arriving.text->isVisible = false;
    burst(arriving);
    explosionSound();
}

void Synonyms::winEffects() {
    playEffect("sounds/explode.mp3");
}

}  // namespace app::activities::synonyms
