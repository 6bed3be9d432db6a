/*
 * Runs the game in which ships carry gapped words to the right and the player picks one that the
 * shown vowel team completes. The shooter base class drives the round from the table here and
 * calls the overrides: makeTarget builds a ship without a word, setQuestion then gives the lanes
 * their gaps and sets team_, and hitTest and hitShow work from those two. lexicon() loads both
 * word files once for all uses. The two waters are moved by a frame handler that shownExtras
 * installs.
 */
#include "activities/vowels/vowels.h"

#include "activities/frame/content.h"
#include "app.h"
#include "gx/cover.h"
#include "gx/motion.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::vowels {

namespace {

// The cheers that lossEffects names by number, pirate_win1 to pirate_win3, are spelled out here; a
// new number there needs its file in this list.
constexpr std::string_view kSounds[] = {"sounds/cannon.mp3",       "sounds/pirate_win1.mp3",
                                        "sounds/pirate_win2.mp3",  "sounds/pirate_win3.mp3",
                                        "sounds/pirate_lose1.mp3", "sounds/explode.mp3",
                                        "sounds/crash1.mp3",       "sounds/crash2.mp3"};

constexpr FrameFacts kFacts = shooter::memberFacts("vowels", "", kSounds);

// Built on the first call and kept for the program's life, so the reference handed to the base
// class stays valid. valuesPerQuestion fits setQuestion, which rewrites the gaps of all the lanes
// for each question.
const shooter::ShooterTable& memberTable() {
    static const shooter::ShooterTable t{
        .travel = shooter::Travel::LeftToRight,
        .lanes = {185, 25},
        .tabletLanes = {205, 25},
        .laneEndInset = 300,
        .laneEndDy = {-220, -85, 85, 220},
        .travelMs = {60000, 48000, 30000},
        .aim = shooter::Aim::Wait,
        .projectile = "images/vowels/ball.png",
        .projectileW = kBallSize,
        .projectileH = kBallSize,
        .projectileFrom = {-15, 65},
        .hitOffset = {25, 25},
        .fireSound = "sounds/cannon.mp3",
        .targetsToFrontAfterFire = false,
        .othersWaitDuringHitShow = false,
        .label = {.from = 0.5f, .to = 1, .grow = 500, .fadeDelay = 100, .fade = 250},
        .shortPraise = std::nullopt,
        .valuesPerQuestion = true,
        .scoreWhilePlaying = false,
        .lossCaptionDelay = 1350,
        .instructions = shooter::Instructions{"images/vowels/instructions.png", kCardW, kCardH,
                                              "vowels/instructions", kCardMs},
    };
    return t;
}

constexpr const char* kExplosion = "images/vowels/explode.png";
constexpr const char* kSmoke = "images/vowels/smoke.png";
constexpr float kHitExplosionSize = 300, kLossExplosionSize = 380, kSmokeSize = 90;
constexpr double kExplosionGrow = 200, kExplosionFade = 500, kSmokeMs = 1500;
constexpr float kSmokeRise = 120;
constexpr double kPirateCheerDelay = 750;

std::string shipPath(int k) {
    return "images/vowels/ship" + std::to_string(k) + ".png";
}

// A wobble of a ship: 3 degrees and 0.01 of scale, in legs of one time from 1500 to 2200 ms.
void shipWobble(const std::shared_ptr<eng::Object>& picture) {
    // The time is drawn for each picture, so ships seen together do not rock in step.
    shooter::wobble(picture, 3, 0.01f, eng::random().between(1500, 2200));
}

}  // namespace

const Lexicon& lexicon() {
    Lexicon& lex = app::state<Lexicon>();
    if (lex.loaded) return lex;
    // Set before the files are read, so a failed read is not tried again and the faults are warned
    // of once.
    lex.loaded = true;
    shooter::Faults teams{kTeamsFile, {}}, words{kWordsFile, {}};
    // If a file cannot be read its list stays empty: without teams setQuestion does nothing, and
    // without words no gap counts as filled.
    if (auto text = readContent(kTeamsFile)) lex.teams = parseTeams(*text, teams);
    if (auto text = readContent(kWordsFile, kMaxWordListBytes))
        lex.words = parseWordList(*text, words);
    warnFaults(teams.list);
    warnFaults(words.list);
    lex.faults = teams.list;
    lex.faults.insert(lex.faults.end(), words.list.begin(), words.list.end());
    return lex;
}

// list_ is the activity's own copy, because setQuestion shuffles it while the shared lexicon must
// stay as loaded.
Vowels::Vowels() : TargetShooter(kFacts, memberTable()), list_(lexicon().teams) {}

bool Vowels::fillsToWord(const std::string& gap) const {
    // Any listed word counts, not just the one the team was taken from: with the team "ea", the
    // gap "m__t" made from "moat" is right as well, since "meat" is a word. Before the first
    // question team_ is empty and nothing fits.
    return !team_.empty() && lexicon().words.count(fill(gap, team_)) > 0;
}

void Vowels::drawStatic() {
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;
    const float cover = gx::coverScale(bg.w / 1.25f, bg.h / 1.25f);
    const float w = bg.w / 1.25f * cover, h = bg.h / 1.25f * cover;
    for (int n = 0; n < 2; ++n) {
        // The second copy stands one picture width to the right of the first, so the two join edge
        // to edge; flow relies on that spacing.
        const float x = m.screenMiddleX + w * static_cast<float>(n);
        water_[n] = gx::newImageAt(view(), "images/bg/water.jpg", w, h, x, m.screenMiddleY);
        rapids_[n] = gx::newImageAt(view(), "images/vowels/rapids.png", w, h, x, m.screenMiddleY);
        gx::rock(rapids_[n], 1, 5000, 1);
    }
    player_ = gx::newImageAt(view(), "images/vowels/player.png", kPlayerSize, kPlayerSize,
                             m.screenRight - kPlayerFromRight, m.screenMiddleY);
    shipWobble(player_);
    setBase(player_);
    // The player must exist by now, as the prompt's place is measured from it.
    auto prompt = gx::makeCustomText("", gx::kFont, kPromptSize, -4, std::string("yellow"), view());
    prompt->x = player_->x + kPromptDx;
    prompt->y = player_->y + kPromptDy;
    setPrompt(prompt);
    makeScoreText(m.screenMiddleX, m.screenMiddleY + 50);
    // Drawn once off screen, so that the pictures are loaded before play.
    gx::newImageAt(view(), "images/vowels/ball.png", kBallSize, kBallSize, m.screenLeft - 1000,
                   m.screenMiddleY);
    for (int k = 1; k <= kShips; ++k)
        gx::newImageAt(view(), shipPath(k), kShipSize / 2, kShipSize / 2, m.screenLeft - 1000,
                       m.screenMiddleY);
}

void Vowels::shownExtras() {
    onEachFrame([this](const eng::FrameEvent&) { flow(); });
}

// Both waters move left; one that has passed the left edge goes directly right of the other.
void Vowels::flow() {
    // The handler goes on being called in a pause, so the water has to be held still here.
    if (paused()) return;
    const Metrics& m = g().metrics;
    for (auto& w : water_) w->x -= kFlowPerFrame;
    for (int n = 0; n < 2; ++n) {
        auto& w = water_[n];
        // x is the picture's middle, so it is out of sight half a width beyond the edge. With a
        // width of 1000 and the left edge at 0, a water at -501 goes to 1499, next to the other at
        // 499. Measuring from the other water, not from a fixed place, keeps a gap from opening
        // between them.
        if (w->x < m.screenLeft - w->width() / 2) w->x = water_[1 - n]->x + w->width();
    }
    // Copied after the wrap, so that each rapids picture jumps in the same frame as the water
    // under it.
    for (int n = 0; n < 2; ++n) rapids_[n]->x = water_[n]->x;
}

void Vowels::makeTarget(shooter::ShooterTarget& t) {
    const int k = eng::random().upTo(kShips);
    const float size = tablet() ? kTabletShipSize : kShipSize;
    auto picture = eng::newImage(t.group, shipPath(k), size, size);
    picture->setScale(0.5f);
    shipWobble(picture);
    auto label = gx::makeCustomText("", gx::kFont, kLabelSize, -7, std::nullopt, t.group);
    label->setScale(0.5f);
    label->x = kLabelRight;
    t.picture = k;
    t.graphic = picture;
    t.text = label;
    // The gap comes later, from setQuestion. Until then the ship cannot be a hit, since filling an
    // empty gap gives an empty string and parseWordList keeps none.
    t.value.clear();
    t.color1 = std::string("red");
    t.color2 = std::string("yellow");
    // The team to fill stays above the ships, whose lanes end beside it.
    prompt()->toFront();
}

void Vowels::setQuestion() {
    // Four different words are needed, one for each lane. With fewer, the prompt and team_ stay as
    // they were.
    if (list_.size() < 4) return;
    gx::shuffle(list_);
    const int n = static_cast<int>(list_.size());
    const int answer = eng::random().upTo(n);
    // Three more positions join the answer's, and the second shuffle decides which lane gets it.
    // All of them are numbers from 1 in the freshly shuffled list_, hence the - 1 at each use.
    std::vector<int> positions = gx::getUniqueNumbers(1, n, 3, {answer});
    positions.push_back(answer);
    gx::shuffle(positions);
    for (int i = 1; i <= 4; ++i) {
        auto& t = lane(i);
        if (!t) continue;
        const TeamWord& w = list_[static_cast<std::size_t>(positions[i - 1] - 1)];
        // value keeps the bare gap, such as "b__ch", which fill needs; the label shows the spaced
        // form "b_ _ch" and must not be read back as the value.
        t->value = gapped(w.word);
        gx::setCustomText(*t->text, shownGap(t->value));
    }
    answer_ = list_[static_cast<std::size_t>(answer - 1)].word;
    // Equal to the team column of the answer's row, since parseTeams drops rows where the two
    // differ.
    team_ = vowelsOf(answer_);
    gx::setCustomText(*prompt(), team_);
    gx::sayWords({"vowels/" + team_});
    std::string right;
    // Tests each lane by the same rule as hitTest, so the log may name more lanes than the one
    // holding answer_.
    for (int i = 1; i <= 4; ++i)
        if (auto& t = lane(i); t && fillsToWord(t->value)) right += " " + std::to_string(i);
    eng::engine().log("vowels: the team " + team_ + " (from " + answer_ + ") fills lanes" + right);
}

bool Vowels::hitTest(const shooter::ShooterTarget& t) {
    return fillsToWord(t.value);
}

void Vowels::projectileMade(eng::Object& ball, const shooter::ShooterTarget&, bool,
                            eng::TweenProps& flight) {
    ball.rotation = -90;
    flight.rotation = 720;
}

void Vowels::fired() {
    // The puffs scatter around a point 40 left of the player's middle and 60 added to its y: from
    // -90 to -10 across and from 35 to 85 in y.
    const int puffs = eng::random().between(6, 8);
    for (int p = 0; p < puffs; ++p)
        smokeAt(kSmoke, kSmokeSize,
                player_->x - 40 + static_cast<float>(eng::random().between(-50, 30)),
                player_->y + 60 + static_cast<float>(eng::random().between(-25, 25)), kSmokeRise,
                kSmokeMs);
}

void Vowels::hitShow(shooter::ShooterTarget& t) {
    // Shows the word the child has made, which need not be answer_. It needs the team_ of the
    // question that was answered, so it has to run before setQuestion picks the next.
    gx::setCustomText(*t.text, fill(t.value, team_));
    particlesAt(std::string("red"), std::string("yellow"), t.group->x, t.group->y);
    explosionAt(kExplosion, kHitExplosionSize, t.group->x, t.group->y, kExplosionGrow,
                kExplosionFade);
    // The label is raised within its ship's group first, then the whole group above the explosion
    // just made, so the finished word can be read.
    t.text->toFront();
    t.group->toFront();
    constexpr const char* kSinks[] = {"sounds/pirate_lose1.mp3", "sounds/crash1.mp3",
                                      "sounds/crash2.mp3", "sounds/explode.mp3"};
    // The 4 must match the length of kSinks; a larger number would read past its end.
    playEffect(kSinks[eng::random().upTo(4) - 1]);
}

void Vowels::lossEffects(shooter::ShooterTarget&) {
    // Only hidden, not removed: its x and y still place the particles and the explosion below, as
    // they do the smoke in fired.
    player_->isVisible = false;
    particlesAt(std::string("red"), std::string("yellow"), player_->x, player_->y);
    explosionAt(kExplosion, kLossExplosionSize, player_->x, player_->y, kExplosionGrow,
                kExplosionFade);
    playEffect(eng::random().coin() ? "sounds/crash1.mp3" : "sounds/crash2.mp3");
    // Held back so that the crash is heard before the pirates cheer.
    after(kPirateCheerDelay, [this] {
        playEffect("sounds/pirate_win" + std::to_string(eng::random().upTo(3)) + ".mp3");
    });
}

void Vowels::winEffects() {
    playEffect("sounds/pirate_lose1.mp3");
}

}  // namespace app::activities::vowels
