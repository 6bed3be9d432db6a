/*
 * Supplies the pictures, questions and effects of a remainder game to the target shooter, which
 * calls the overrides here as play goes on. setQuestion draws a division and writes its numbers on
 * the walking monsters; hitTest then compares a monster's number with that same division, and
 * hitShow turns its label into the worked answer. The current division_ links these three, so it
 * has to stay unchanged from one question to the next. drawStatic makes the castle, which the loss
 * effects use as their centre, so it has to run before them.
 */
#include "activities/remainders/remainders.h"

#include "activities/frame/content.h"
#include "app.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::remainders {

namespace {

constexpr std::string_view kSounds[] = {"sounds/burn.mp3", "sounds/arrow.mp3", "sounds/hit.mp3",
                                        "sounds/impact.mp3", "sounds/skeleton.mp3"};

constexpr FrameFacts kFacts = shooter::memberFacts("remainders", "images/bg/rpg.jpg", kSounds);

// The table is built on the first call and shared by reference from then on, so the reference
// given to the base class stays valid.
const shooter::ShooterTable& memberTable() {
    static const shooter::ShooterTable t{
        .travel = shooter::Travel::LeftToRight,
        .lanes = {170, 52},
        .tabletLanes = {185, 65},
        .laneEndInset = 350,
        .laneEndDy = {-220, -85, 85, 220},
        .travelMs = {70000, 58000, 35000},
        .aim = shooter::Aim::Wait,
        .projectile = "images/remainders/arrow.png",
        .projectileW = kArrowW,
        .projectileH = kArrowH,
        .projectileFrom = {0, 0},
        .hitOffset = {25, 25},
        .fireSound = "sounds/arrow.mp3",
        .targetsToFrontAfterFire = true,
        .othersWaitDuringHitShow = true,
        .label = {.from = 0.25f, .to = 0.5f, .grow = 500, .fadeDelay = 1200, .fade = 350},
        .shortPraise = 500,
        .valuesPerQuestion = true,
        .scoreWhilePlaying = false,
        .lossCaptionDelay = 1350,
        .instructions = shooter::Instructions{"images/remainders/instructions.png", kCardW, kCardH,
                                              "remainders/instructions", kCardMs},
    };
    return t;
}

constexpr const char* kExplosion = "images/vowels/explode.png";
constexpr const char* kSmoke = "images/vowels/smoke.png";
constexpr float kExplosionSize = 420, kSmokeSize = 130;
constexpr double kExplosionGrow = 600, kExplosionFade = 1200, kSmokeRise = 1500;
constexpr float kSmokeRiseBy = 220;
constexpr double kMonsterFlight = 600;
// The three smoke timers of a loss: every ms, times; 40 puffs in all.
constexpr std::array<std::pair<double, int>, 3> kSmokeTimers{{{200, 18}, {250, 13}, {300, 9}}};

std::string monsterPath(int k) {
    return "images/remainders/monster" + std::to_string(k) + ".png";
}

}  // namespace

Remainders::Remainders() : TargetShooter(kFacts, memberTable()) {
    // The file name goes into faults_ before the parser is handed it.
    faults_.file = kColoursFile;
    if (auto text = readContent(kColoursFile))
        colours_ = shooter::parseColourPairs(*text, kMonsters, faults_);
    else
        colours_.assign(kMonsters, {});
    warnFaults(faults_.list);
}

void Remainders::drawStatic() {
    const Metrics& m = g().metrics;
    gx::newImageAt(view(), "images/remainders/road.png", kRoadW, kRoadH, m.screenMiddleX,
                   m.screenMiddleY + kRoadDown);
    // The castle is kept as a member because the explosion, the burst and the smoke read its
    // position later.
    castle_ = gx::newImageAt(view(), "images/remainders/castle.png", kCastleSize, kCastleSize,
                             m.screenRight - kCastleFromRight, m.screenMiddleY);
    setBase(castle_);
    // The prompt starts empty; setQuestion fills it in through prompt().
    auto prompt = gx::makeCustomText("", gx::kFont, kPromptSize, -4, std::nullopt, view());
    prompt->x = m.screenMiddleX;
    prompt->y = m.screenTop + kPromptDown;
    setPrompt(prompt);
    makeScoreText(m.screenMiddleX, m.screenMiddleY + 50);
    // Drawn once off screen, so that the pictures are loaded before play.
    gx::newImageAt(view(), "images/remainders/arrow.png", kArrowW, kArrowH, m.screenLeft - 1000,
                   m.screenMiddleY);
    for (int k = 1; k <= kMonsters; ++k)
        gx::newImageAt(view(), monsterPath(k), kMonsterSize / 2, kMonsterSize / 2,
                       m.screenLeft - 1000, m.screenMiddleY);
}

// Builds one monster inside the group the shooter provides: a picture chosen at random, a label
// and the two colours for its burst. The number itself comes later, from setQuestion.
void Remainders::makeTarget(shooter::ShooterTarget& t) {
    const int k = eng::random().upTo(kMonsters);
    const float size = tablet() ? kTabletMonsterSize : kMonsterSize;
    auto picture = eng::newImage(t.group, monsterPath(k), size, size);
    // The picture is made at full size and shown at half: 300 units become 150, and 340 on a
    // tablet become 170. hitShow has to reckon with this scale when it copies the monster.
    picture->setScale(0.5f);
    shooter::wobble(picture, 5, 0.01f, 750);
    auto label = gx::makeCustomText("", gx::kFont, kLabelSize, -8, std::nullopt, t.group);
    label->setScale(0.5f);
    label->x = kLabelRight;
    t.picture = k;
    t.graphic = picture;
    t.text = label;
    // An empty value cannot equal the text of a remainder, so hitTest rejects a monster that has
    // not been given a number yet.
    t.value.clear();
    // Pictures are numbered from 1, the colour list from 0.
    const auto& colours = colours_[static_cast<std::size_t>(k - 1)];
    t.color1 = colours.first;
    t.color2 = colours.second;
}

// Starts a new question. The division has to be drawn first, since its remainder is one of the
// values dealt; the monsters' positions are read next, because they decide which lane gets it.
// Lanes without a monster are passed on as having no position and are skipped when the labels are
// written.
void Remainders::setQuestion() {
    const Metrics& m = g().metrics;
    division_ = drawDivision();
    std::array<std::optional<float>, 4> laneX;
    for (int i = 1; i <= 4; ++i)
        if (auto& t = lane(i)) laneX[static_cast<std::size_t>(i - 1)] = t->group->x;
    const auto values = dealValues(division_.r(), laneX,
                                   carrierThreshold(difficulty(), m.screenMiddleX, m.screenRight));
    int right = 0;
    for (int i = 1; i <= 4; ++i) {
        auto& t = lane(i);
        if (!t) continue;
        // The value is stored as text with std::to_string, the same conversion hitTest uses, so
        // the two compare equal for the same number.
        t->value = std::to_string(values[static_cast<std::size_t>(i - 1)]);
        gx::setCustomText(*t->text, t->value);
        if (values[static_cast<std::size_t>(i - 1)] == division_.r()) right = i;
    }
    // winEffects hides the prompt, so a new question has to show it again.
    prompt()->isVisible = true;
    gx::setCustomText(*prompt(), division_.shown());
    eng::engine().log("remainders: " + division_.shown() + ", the remainder " +
                      std::to_string(division_.r()) + " walks in lane " + std::to_string(right));
}

bool Remainders::hitTest(const shooter::ShooterTarget& t) {
    return t.value == std::to_string(division_.r());
}

void Remainders::projectileMade(eng::Object& arrow, const shooter::ShooterTarget& t, bool,
                                eng::TweenProps&) {
    // Lanes count from 1. An arrow for lane 1 is turned by 20 degrees, one for lane 4 by -18.
    arrow.rotation = kArrowTurn[static_cast<std::size_t>(t.i - 1)];
}

// Shows the worked answer on the monster that was hit while a separate copy of its picture flies
// off. The label belongs to the original's group, so it can stay readable where it is during the
// flight.
void Remainders::hitShow(shooter::ShooterTarget& t) {
    const Metrics& m = g().metrics;
    gx::setCustomText(*t.text, division_.solved());
    // A copy of the monster at its displayed size spins away to the left.
    const float shown = t.graphic->width() * std::abs(t.graphic->xScale);
    // The copy is made at the size seen on screen, for example 300 * 0.5 = 150, and needs no scale
    // of its own. The absolute value keeps the size positive for a mirrored picture.
    auto copy = eng::newImage(view(), monsterPath(t.picture), shown, shown);
    // The copy is placed in the view, not in the monster's group, so the group's position and the
    // picture's offset within it are added up.
    copy->x = t.group->x + t.graphic->x;
    copy->y = t.group->y + t.graphic->y;
    copy->rotation = t.graphic->rotation;
    eng::TweenProps away;
    away.x = m.screenLeft - 200;
    // 1080 degrees are three full turns, in either direction with a coin toss.
    away.rotation = copy->rotation + (eng::random().coin() ? 1080.f : -1080.f);
    away.time = kMonsterFlight;
    eng::Handle<eng::Image> gone(copy);
    // The callback holds a handle and checks it, so it does nothing if the copy has already gone
    // before the flight ends.
    away.onComplete = [gone] {
        if (auto c = gone.get()) c->removeSelf();
    };
    eng::tweens().to(copy, std::move(away));

    particlesAt(t.color1, t.color2, t.group->x, t.group->y);
    // The label is raised within its group first, then the group among its neighbours; raising the
    // group alone would leave the order inside it unchanged.
    t.text->toFront();
    t.group->toFront();
    // Pictures 1 and 2 have a sound of their own; 3 to 7 draw one of three.
    if (t.picture <= 2) {
        playEffect("sounds/skeleton.mp3");
    } else {
        constexpr const char* kHits[] = {"sounds/hit.mp3", "sounds/squish_quiet1.mp3",
                                         "sounds/impact.mp3"};
        playEffect(kHits[eng::random().upTo(3) - 1]);
    }
}

// One puff of smoke with a few red and yellow dots, at a random spot from 90 units left to 90
// right of the castle's middle and from 40 above to 60 below it.
void Remainders::smokePuff() {
    const float x = castle_->x + static_cast<float>(eng::random().between(-90, 90));
    const float y = castle_->y + static_cast<float>(eng::random().between(-40, 60));
    smokeAt(kSmoke, kSmokeSize, x, y, kSmokeRiseBy, kSmokeRise);
    gx::createParticles(view(), "dots", std::string("red"), 2, x, y);
    gx::createParticles(view(), "dots", std::string("yellow"), 2, x, y);
}

// Centres the burst and explosion on the castle, whichever monster arrived, then starts the smoke.
void Remainders::lossEffects(shooter::ShooterTarget&) {
    particlesAt(std::string("red"), std::string("yellow"), castle_->x, castle_->y);
    explosionAt(kExplosion, kExplosionSize, castle_->x, castle_->y, kExplosionGrow, kExplosionFade);
    // The three timers run side by side: 18 puffs at 200 ms take 3.6 s, 13 at 250 ms take 3.25 s
    // and 9 at 300 ms take 2.7 s, so the smoke thins out toward the end.
    for (const auto& [every, times] : kSmokeTimers)
        eng::timers().after(
            every, [puff = guarded([this] { smokePuff(); })](const eng::TimerEvent&) { puff(); },
            times);
    playEffect("sounds/burn.mp3");
}

void Remainders::winEffects() {
    playEffect("sounds/squish_quiet1.mp3");
    prompt()->isVisible = false;
}

}  // namespace app::activities::remainders
