/*
 * Runs a race from the instructions card through the vehicle picker to the countdown and the
 * driving itself. The road scrolls down while the player's vehicle keeps its height and steers
 * sideways; pads, hazards and trucks come in from the top on timers. moveObjects() advances
 * everything once per frame, and contact() turns what the player touches into hits, questions or
 * the finish. pauseFor() and resumeFrom() stop and start the race as the set of pause reasons
 * fills and empties. Objects are kept as handles, so each use first asks whether the object is
 * still there.
 */
#include "activities/families/race/race_scene.h"

#include <algorithm>
#include <optional>

#include "activities/families/race/tuning.h"
#include "activities/frame/options.h"
#include "app.h"
#include "edu/edu.h"
#include "gx/cover.h"
#include "gx/motion.h"
#include "gx/particles.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::race {

namespace {

constexpr float kVeilAlpha = 0.6f;
constexpr float kPickerTitleSize = 84, kPickerTitleOutline = -3;
constexpr float kCountdownSize = 300, kCountdownShadow = 5, kCountdownAbove = 40;
constexpr double kCountdownFirst = 300, kDigitStays = 400, kDigitFades = 400;
constexpr double kButtonFadeDelay = 1000, kButtonFade = 400;
constexpr float kBoostLift = 50;
constexpr double kLiftUp = 500, kLiftDown = 200, kSpinMs = 400;
constexpr double kTruckStraightensAfter = 200, kTruckStraightens = 200;
// The knock lasts 200 + 200 = 400 ms, the time until the truck is upright again. hitByTruck()
// ignores further contacts with that truck for as long, so the sum must follow its two parts.
constexpr double kTruckKnock = kTruckStraightensAfter + kTruckStraightens;
constexpr int kBurst = 15;
constexpr double kBurstWait = 700, kBurstFade = 200;
constexpr double kWakeMs = 500;
constexpr float kWakeDrift = 25, kWakeAlpha = 0.8f, kWakeBehind = 10;

// Called while the base class is being constructed, when no member of the scene exists yet. It is
// therefore a free function that reads nothing but the member's table.
FrameFacts raceFacts(const RaceMember& m) {
    FrameFacts f;
    f.key = m.key;
    f.willSounds = m.ownSounds;
    // Show "did": the card, the exit button and the listeners; the panel and the first race
    // come once a vehicle has been picked.
    f.did = {DidStep::Own, DidStep::Nothing, DidStep::Nothing, DidStep::Nothing};
    f.roundPanelDelay = 50;
    f.panelAtRound = PanelAtRound::BeforeBuild;
    f.exp = 1;
    return f;
}

std::shared_ptr<eng::Rect> veil(eng::Parent parent, eng::Color colour) {
    const BgSizes& bg = g().bg_sizes;
    auto v = gx::newFullScreenRect(parent, bg.w, bg.h);
    v->setFillColor(colour);
    return v;
}

std::string what(const eng::Object& o) {
    return o.fields.text("what");
}

// The objects of a list that are still there.
std::vector<std::shared_ptr<eng::Image>> alive(const std::vector<eng::Handle<eng::Image>>& list) {
    // The result owns its objects while the caller loops over them, so a loop may remove or
    // reorder them. Entries that are gone are left out, so an index here need not match the index
    // in the list.
    std::vector<std::shared_ptr<eng::Image>> out;
    for (auto& h : list)
        if (auto o = h.get()) out.push_back(o);
    return out;
}

}  // namespace

RaceScene::RaceScene(const RaceMember& member, std::unique_ptr<RaceQuestions> questions)
    : ActivityScene(raceFacts(member)), member_(member), questions_(std::move(questions)) {
    // The lanes are dealt once per scene: entries 0 to 2 go to the opponents and entry 3 to the
    // player. The player thus keeps one lane through all races, and pick() can fly the chosen
    // vehicle there before a race is built.
    gx::shuffle(lanes_);
}

RaceScene::~RaceScene() {
    // hiding() sets collisions_ to 0 when it removes the listener, so this acts only for a scene
    // destroyed without that. The engine may already be gone at that point, hence the second test.
    if (collisions_ != 0 && eng::hasEngine()) eng::physics().removeListener(collisions_);
}

// For callbacks that the engine keeps and may call after the scene has gone. It needs the scene to
// be owned by a shared pointer already, so it cannot be used in the constructor.
std::weak_ptr<RaceScene> RaceScene::weakRace() {
    return std::static_pointer_cast<RaceScene>(shared_from_this());
}

std::string RaceScene::picture(const std::string& name) const {
    return "images/" + std::string(member_.key) + "/" + name;
}

std::string RaceScene::vehiclePicture(int n) const {
    return picture("car" + std::to_string(n) + ".png");
}

float RaceScene::startY() const {
    return g().metrics.screenBottom - member_.startAboveBottom;
}

// The lane is counted in lane widths from the middle of the screen: 0 is the middle, -1.5 lies one
// and a half lanes to the left.
float RaceScene::laneX(float lane) const {
    return g().metrics.screenMiddleX + kLaneWidth * lane;
}

// held_ keeps the fingers in the order they came down, and the newest one steers. With a left
// finger down and then a right one the answer is Right; when the right finger lifts, the left one
// steers again.
Steer RaceScene::steering() const {
    return held_.empty() ? Steer::None : held_.back().second;
}

std::vector<std::shared_ptr<eng::Image>> RaceScene::opponents() const {
    return alive(opponents_);
}

std::vector<std::shared_ptr<eng::Image>> RaceScene::trackObjects() const {
    return alive(trackObjects_);
}

std::vector<std::shared_ptr<eng::Image>> RaceScene::roadStrips() const {
    return alive(roads_);
}

std::vector<std::vector<std::shared_ptr<eng::Image>>> RaceScene::stripPairs() const {
    return {alive(roads_), alive(leftVerges_), alive(rightVerges_)};
}

// The veil and the title stand in the same group but carry no "vehicle" field. The cast relies on
// that field being set on images only. The list is empty before the picker opens and after it is
// removed.
std::vector<std::shared_ptr<eng::Image>> RaceScene::pickerVehicles() const {
    std::vector<std::shared_ptr<eng::Image>> out;
    if (auto p = picker_.get())
        for (auto& c : p->children())
            if (c->fields.has("vehicle")) out.push_back(std::static_pointer_cast<eng::Image>(c));
    return out;
}

Difficulty RaceScene::difficulty() const {
    return difficultyOf(option(activityKey(), "difficulty"));
}

// A member's own sound by its path, or a shared sound by its name; answers the channel.
int RaceScene::playSound(std::string_view ref, std::function<void(int)> done) {
    eng::SoundPtr sound;
    if (ref.starts_with("sounds/")) {
        sound = ownSound(std::string(ref));
    } else {
        auto it = g().sounds.find(std::string(ref));
        if (it != g().sounds.end()) sound = it->second;
    }
    // Channel 0 stands for "nothing plays", also for a name that is not found; done is then not
    // called.
    if (!sound) return 0;
    eng::PlayOptions o;
    // The callback receives the channel that ended, so the caller can tell whether it is still the
    // one it cares about.
    if (done) o.onComplete = [done = std::move(done)](const eng::AudioDone& d) { done(d.channel); };
    return eng::audio().play(sound, std::move(o));
}

// ---- The fixed layer ---------------------------------------------------------------------------

void RaceScene::drawStatic() {
    const Metrics& m = g().metrics;
    // The race is seen from above: with gravity on, the vehicles and trucks would fall towards the
    // bottom edge.
    eng::physics().setGravity(0, 0);

    // The strips themselves take the steering touches: together they cover the whole screen at
    // every moment, and a picture under them would cost a whole screen of drawing for nothing.
    auto steer = [self = weakRace()](eng::TouchEvent& e) {
        auto s = self.lock();
        return s && s->steerTouch(e);
    };
    auto strip = [&](const std::string& file, float w, float x, float y,
                     std::optional<eng::Bounds> part) {
        auto img = eng::newImage(view(), file, w, kStripH);
        img->x = x;
        img->y = y;
        img->sourceRect = part;
        img->onTouch = steer;
        return eng::Handle<eng::Image>(img);
    };
    // The verge is drawn only beside the road: its left and its right part, each as wide as the
    // screen needs (stretched only on screens wider than the picture).
    const float side = std::max(kVergeSide, (m.screenWidth - kRoadW) / 2 + 10);
    for (float sign : {-1.f, 1.f}) {
        // The inner edge of the verge meets the edge of the road, since its middle lies half a
        // road and half a verge away. With a screen 1200 wide and a road of 800, say, the side
        // must be at least 200 + 10, which reaches 10 past the screen's edge.
        const float x = m.screenMiddleX + sign * (kRoadW + side) / 2;
        const eng::Bounds part = sign < 0 ? eng::Bounds{0, 0, kVergeSide, kStripH}
                                          : eng::Bounds{kVergeW - kVergeSide, 0, kVergeW, kStripH};
        auto& pair = sign < 0 ? leftVerges_ : rightVerges_;
        // One strip fills the screen and its twin waits directly above it. moveStrips() works on
        // exactly two strips and does nothing with any other number.
        for (float dy : {0.f, -kStripH})
            pair.push_back(strip(std::string(member_.verge), side, x, m.screenMiddleY + dy, part));
    }
    for (float dy : {0.f, -kStripH})
        roads_.push_back(strip(picture("road.jpg"), kRoadW, m.screenMiddleX, m.screenMiddleY + dy,
                               std::nullopt));

    // The track comes after the strips and so lies above them. Vehicles, trucks, pads, marks and
    // countdown digits all go into this group, which lets removeBodies() reach their bodies
    // through its children.
    auto track = eng::newGroup(view());
    track_ = track;
    eng::BodyDef wall;
    wall.type = eng::BodyType::Static;
    wall.density = kDensity;
    wall.friction = kFriction;
    wall.bounce = kBounce;
    // The walls are bodies without a visible picture that keep the vehicles on the road. contact()
    // has no case for their tag, so touching one only bounces the player back.
    for (float side : {-1.f, 1.f}) {
        auto w = eng::newRect(track, m.screenMiddleX + side * kWallX, m.screenMiddleY, kWallW,
                              m.screenHeight + kGone);
        w->isVisible = false;
        w->fields.set("what", "wall");
        eng::physics().addBody(w, wall);
        (side < 0 ? leftWall_ : rightWall_) = w;
    }

    // A sensor reports a contact without pushing back, so the player drives over a line instead of
    // bumping into it.
    eng::BodyDef sensor;
    sensor.sensor = true;
    auto line = [&](const std::string& file, const char* tag) {
        auto l = eng::newImage(track, picture(file), kRoadW, kLineH);
        l->x = m.screenMiddleX;
        // Both lines are made once per scene and wait above the screen. roundCleared() puts them
        // back here, so they must not be removed with the objects of a race.
        l->y = m.screenTop - kParked;
        l->fields.set("what", tag);
        eng::physics().addBody(l, sensor);
        return l;
    };
    questionLine_ = line("question_line.png", "question");
    finishLine_ = line("finish_line.png", "finish");
}

void RaceScene::shownExtras() {
    // The reason is set before the frame listener starts, so the road stands still behind the card
    // and the picker.
    reasons_.add(PauseReason::Countdown);
    showInstructions();
    makeExitButton();
    onEachFrame([this](const eng::FrameEvent&) { moveObjects(); });
    // The id doubles as the mark that a listener exists, so showing the scene again cannot
    // register a second one and count each hit twice.
    if (collisions_ == 0)
        collisions_ =
            eng::physics().addCollisionListener([self = weakRace()](const eng::Contact& c) {
                if (auto s = self.lock()) s->contact(c);
            });
}

void RaceScene::hiding() {
    // The listener goes first, so that no contact reaches the scene while its bodies are being
    // taken away.
    if (collisions_ != 0) eng::physics().removeListener(collisions_);
    collisions_ = 0;
    // A spawner paused under a question would otherwise wait for ever; a running one would fire
    // and do nothing.
    cancelSpawners();
    stopEngine();
    removeBodies(true);
    // The physics engine is shared by the whole program. Without this, a scene hidden during a
    // question or behind the panel's board would leave it paused for whatever is shown next.
    eng::physics().resume();
}

// With fixedToo, everything in the track loses its body, walls and lines included; the vehicles
// and trucks are children of the track too, so the early return misses nothing there. Without it,
// the walls and lines keep their bodies for the next race.
void RaceScene::removeBodies(bool fixedToo) {
    if (fixedToo) {
        if (auto track = track_.get())
            for (auto& o : track->children()) eng::physics().removeBody(*o);
        return;
    }
    for (auto& h : raceObjects_)
        if (auto o = h.get()) eng::physics().removeBody(*o);
    for (auto& h : trackObjects_)
        if (auto o = h.get()) eng::physics().removeBody(*o);
}

// ---- The instructions card and the vehicle picker ----------------------------------------------

void RaceScene::showInstructions() {
    const Metrics& m = g().metrics;
    gx::sayWords({"fractions/instructions"});
    auto card = eng::newGroup(view());
    card_ = card;
    auto v = veil(card, {1, 1, 1, kVeilAlpha});
    // The veil takes the touches that miss the button, so they do not fall through to the strips
    // below.
    v->onTouch = catchTouch;
    gx::newImageAt(card, picture("instructions.png"), kCardW, kCardH, m.screenMiddleX,
                   m.screenMiddleY);

    startButton_ = fadeInButton(card, {"Start", 300, 120, 298, 118, 84}, m.screenMiddleY + 270,
                                guarded([this] { openPicker(); }));
}

// The button is fully visible 1000 + 400 = 1400 ms after it is made. The pressed size is given
// apart from the normal one, so the picture can shrink a little under the finger.
std::shared_ptr<eng::ImageButton> RaceScene::fadeInButton(eng::Parent parent,
                                                          const ButtonLook& look, float y,
                                                          std::function<void()> action) {
    eng::ImageButtonOptions o;
    o.image = "images/button_blue.png";
    o.width = look.w;
    o.height = look.h;
    o.pressedWidth = look.pressedW;
    o.pressedHeight = look.pressedH;
    o.label = look.label;
    o.font = gx::kFont;
    o.fontSize = look.size;
    o.emboss = true;
    o.x = g().metrics.screenMiddleX;
    o.y = y;
    o.onRelease = [action = std::move(action)](eng::TouchEvent&) { action(); };
    auto button = eng::newImageButton(parent, o);
    // Invisible (and so not hit) until it has faded in.
    button->alpha = 0;
    eng::TweenProps t;
    t.alpha = 1;
    t.delay = kButtonFadeDelay;
    t.time = kButtonFade;
    eng::tweens().to(button, std::move(t));
    return button;
}

void RaceScene::openPicker() {
    if (auto card = card_.get())
        card->removeSelf();
    else
        return;  // the card's button acts once
    const Metrics& m = g().metrics;
    // The instructions stop, so that two voices never speak at once.
    edu::stopVoice();
    gx::sayWords({std::string(member_.pickerVoice)});

    auto picker = eng::newGroup(view());
    picker_ = picker;
    veil(picker, {1, 1, 1, kVeilAlpha});
    auto title = gx::makeCustomText(std::string(member_.pickerTitle), gx::kFont, kPickerTitleSize,
                                    kPickerTitleOutline, std::nullopt, picker);
    title->x = m.screenMiddleX;
    title->y = m.screenMiddleY - 310;

    const float s = member_.pickerScale;
    const float w = member_.vehicleW * s, h = member_.vehicleH * s;
    const float gapY = 36;
    const float rowsTop = m.screenMiddleY - 250;
    int n = 1;
    for (int row = 0; row < 2; ++row) {
        const int count = member_.pickerRows[static_cast<std::size_t>(row)];
        // rowsTop is the upper edge of the first row, so half a vehicle's height is added to get
        // its middle. The second row follows one height and one gap further down.
        const float y = rowsTop + h / 2 + row * (h + gapY);
        // n runs on from the first row into the second and stops at the last vehicle. Rows of 4
        // and 3 with 6 vehicles give 1 to 4, then 5 and 6 in the first two of three places.
        for (int i = 0; i < count && n <= member_.vehicles; ++i, ++n) {
            // Long rows close up; short ones spread out, so that every vehicle is easy to hit.
            const float step = count >= 4 ? w * 1.55f : 260;
            // Centres the row: 4 vehicles stand at -1.5, -0.5, 0.5 and 1.5 steps from the middle,
            // 3 vehicles at -1, 0 and 1.
            const float x = m.screenMiddleX + (i - (count - 1) / 2.f) * step;
            auto car =
                gx::newImageAt(picker, vehiclePicture(n), member_.vehicleW, member_.vehicleH, x, y);
            car->setScale(s);
            car->fields.set("vehicle", n);
            // Takes the whole touch but acts only when the finger lifts. Returning true in every
            // phase keeps the touch away from the strips.
            car->onTouch = [self = weakRace(), n](eng::TouchEvent& e) {
                auto race = self.lock();
                if (race && race->playing() && e.phase == eng::Phase::Ended) race->pick(n);
                return true;
            };
        }
    }
}

void RaceScene::pick(int vehicle) {
    // 0 means that nothing has been picked. Just one pick counts per scene, so a second tap while
    // the first vehicle is on its way changes nothing.
    if (picked_ != 0) return;
    auto picker = picker_.get();
    if (!picker) return;
    picked_ = vehicle;
    // The opponents are drawn from the vehicles left over: with 5 vehicles and number 2 picked,
    // from 1, 3, 4 and 5.
    others_.clear();
    for (int n = 1; n <= member_.vehicles; ++n)
        if (n != vehicle) others_.push_back(n);
    eng::engine().log(std::string(member_.key) + ": vehicle " + std::to_string(vehicle) +
                      " picked");

    // The rest of the picker is hidden rather than removed, which leaves the list of children
    // intact during the loop. The whole group goes in pickedArrived().
    std::shared_ptr<eng::Object> chosen;
    for (auto& c : picker->children()) {
        if (c->fields.number("vehicle") == vehicle)
            chosen = c;
        else
            c->isVisible = false;
    }
    if (!chosen) return;
    chosen->onTouch = nullptr;
    eng::TweenProps t;
    // The flight ends at the lane, height and scale that buildRound() gives the player's vehicle,
    // so the swap from the picker's picture to the racing one does not show.
    t.x = laneX(lanes_[3]);
    t.y = startY();
    t.xScale = t.yScale = 1;
    t.time = kPickMove;
    t.onComplete = guarded([this] { pickedArrived(); });
    eng::tweens().to(chosen, std::move(t));
}

// Removes the picture that flew in along with the picker; the race gets a new one with a body. The
// picker must be gone before the first race is set up, or two pictures of the vehicle would lie on
// each other.
void RaceScene::pickedArrived() {
    schedulePanel(kPanelAfterPick);
    if (auto picker = picker_.get()) picker->removeSelf();
    nextGame();
}

// ---- A race ------------------------------------------------------------------------------------

void RaceScene::roundCleared() {
    // Takes the last race off the track and resets its state, but keeps what belongs to the visit:
    // the walls, the lines, the strips, the lanes and the picked vehicle.
    const Metrics& m = g().metrics;
    for (auto& h : raceObjects_)
        if (auto o = h.get()) o->removeSelf();
    raceObjects_.clear();
    for (auto& h : trackObjects_)
        if (auto o = h.get()) o->removeSelf();
    trackObjects_.clear();
    opponents_.clear();
    player_.reset();
    playAgain_.reset();
    // A finger still down from the last race no longer steers; it has to be put down again.
    held_.clear();
    for (auto* line : {&questionLine_, &finishLine_})
        if (auto l = line->get()) l->y = m.screenTop - kParked;
    raceSpeed_ = kStartSpeed;
    linesPlaced_ = 0;
    questionsAsked_ = 0;
    // Timers left from the last race would drop trucks and pads into the new one. With started_
    // false, the next go() arms fresh ones.
    cancelSpawners();
    stopEngine();
    started_ = false;
    boosting_ = spinning_ = false;
    playAgainUsed_ = false;
    // The panel keeps its own reason: its board may be down while the next race starts.
    reasons_.remove(PauseReason::Finished);
    reasons_.remove(PauseReason::Question);
    // Added directly and not through pauseFor(): the spawners and the engine sound have just been
    // stopped, so stop() has nothing left to do for them.
    reasons_.add(PauseReason::Countdown);
}

void RaceScene::buildRound() {
    auto track = track_.get();
    if (!track || picked_ == 0) return;
    // The last race ended with physics paused by stop(). It may run during the countdown, because
    // there is no gravity and moveObjects() applies no force while a reason is left.
    eng::physics().resume();
    if (auto exit = exitButton()) exit->toFront();
    const float y = startY();

    auto player = raceObject(gx::newImageAt(track, vehiclePicture(picked_), member_.vehicleW,
                                            member_.vehicleH, laneX(lanes_[3]), y));
    player->fields.set("what", "player");
    // The height the player always returns to. moveObjects() writes it back on each frame outside
    // a boost, so a bump cannot push the vehicle up or down the screen.
    player->fields.set("origY", static_cast<double>(y));
    eng::physics().addBody(player, vehicleBody());
    player_ = player;

    // Other opponents come up from race to race, while their lanes stay as dealt.
    gx::shuffle(others_);
    const Difficulty d = difficulty();
    // With fewer than three other vehicles the remaining lanes stay empty: 3 vehicles in all give
    // 2 opponents, and lane entry 2 is not used.
    for (std::size_t i = 0; i < 3 && i < others_.size(); ++i) {
        const int n = others_[i];
        auto cpu = raceObject(gx::newImageAt(track, vehiclePicture(n), member_.vehicleW,
                                             member_.vehicleH, laneX(lanes_[i]), y));
        cpu->fields.set("what", "cpu");
        cpu->fields.set("i", static_cast<int>(i + 1));
        cpu->fields.set("speed", opponentStartSpeed(d));
        eng::physics().addBody(cpu, vehicleBody());
        auto pin = raceObject(gx::newImageAt(track, picture("pin.png"), kPinW, kPinH, cpu->x,
                                             g().metrics.screenTop + kPinInset));
        // Tints are counted from 0 and vehicles from 1, so vehicle 3 takes entry 2. A vehicle
        // beyond the end of the table keeps its pin in the picture's own colours.
        if (n >= 1 && static_cast<std::size_t>(n) <= member_.pinTints.size())
            pin->setFillColor(member_.pinTints[static_cast<std::size_t>(n - 1)]);
        pin->isVisible = false;
        // The opponent carries a handle to its pin, so moveObjects() can find the pin and notice
        // when it is gone.
        cpu->fields.set("pin", eng::Handle<eng::Image>(pin));
        opponents_.emplace_back(cpu);
    }
    eng::engine().log(std::string(member_.key) + ": race " + std::to_string(round()) +
                      ", the player in lane " + std::to_string(lanes_[3]));
    // The start signal comes 300 + 3 * (400 + 400) = 2700 ms after the race is built.
    after(kCountdownFirst, [this] { countdown(3); });
}

// Each digit starts the next one when its fade ends, and the digit 1 gives the start signal.
// Accepts 1 to 3 only, as the digit is used as the index of its clip; entry 0 is a filler.
void RaceScene::countdown(int digit) {
    const Metrics& m = g().metrics;
    auto track = track_.get();
    if (!track) return;
    auto text = raceObject(gx::makeCustomText(std::to_string(digit), gx::kFont, kCountdownSize,
                                              kCountdownShadow, std::nullopt, track));
    text->x = m.screenMiddleX;
    text->y = m.screenMiddleY - kCountdownAbove;
    static constexpr const char* kClips[] = {"", "fractions/one", "fractions/two",
                                             "fractions/three"};
    gx::sayWords({kClips[digit]});
    eng::TweenProps t;
    t.alpha = 0;
    t.delay = kDigitStays;
    t.time = kDigitFades;
    t.onComplete = guarded([this, digit] {
        if (digit > 1)
            countdown(digit - 1);
        else
            startSignal();
    });
    eng::tweens().to(text, std::move(t));
}

// Clears one reason and leaves the rest to go(). If the panel's board is down, the race starts
// when the board goes up.
void RaceScene::startSignal() {
    resumeFrom(PauseReason::Countdown);
}

// ---- Pausing -----------------------------------------------------------------------------------

void RaceScene::pauseFor(PauseReason reason) {
    // Read before the reason is added, so stop() runs only when a moving race halts. If a question
    // opens and the board then comes down, the second call merely adds its reason; closing the
    // question leaves Panel behind, and the race goes on when the board is up.
    const bool moving = reasons_.empty();
    reasons_.add(reason);
    if (moving) stop();
}

void RaceScene::resumeFrom(PauseReason reason) {
    // Clearing a reason that is not set must do nothing: with an empty set it would call go() on a
    // moving race and start the engine sound anew.
    if (!reasons_.has(reason)) return;
    reasons_.remove(reason);
    if (reasons_.empty()) go();
}

void RaceScene::panelOpened() {
    pauseFor(PauseReason::Panel);
}

void RaceScene::panelClosed() {
    resumeFrom(PauseReason::Panel);
}

// The timers are paused, not cancelled, so each spawner later waits only for the rest of its time.
// Tweens are not touched: a spin, a lift or a straightening truck finishes during the pause.
void RaceScene::stop() {
    eng::physics().pause();
    for (auto id : {truckTimer_, padTimer_, lineTimer_})
        if (id != 0) eng::timers().pause(id);
    stopEngine();
}

void RaceScene::go() {
    eng::physics().resume();
    if (!started_) {
        // The start signal (held until now if the board was down when it came).
        started_ = true;
        gx::sayWords({"fractions/race"});
        padTimer_ = arm(eng::random().between(1500, 3000), [this] { generateOilOrBoost(); });
        truckTimer_ = arm(eng::random().between(1500, 2500), [this] { spawnTruck(); });
        armLine();
        eng::engine().log(std::string(member_.key) + ": the race starts");
    } else {
        // Timers that were never armed or have been cancelled hold 0 and are skipped.
        for (auto id : {truckTimer_, padTimer_, lineTimer_})
            if (id != 0) eng::timers().resume(id);
    }
    // stop() ended the engine sound, so it begins afresh after each pause.
    playEngine();
}

// A spawner's timer, paused at once when the race stands still.
eng::TimerId RaceScene::arm(double ms, std::function<void()> step) {
    auto id = after(ms, std::move(step));
    // stop() pauses only the timers that exist when it runs. One armed later, while a reason is
    // still set, would otherwise fire in a standing race.
    if (racePaused()) eng::timers().pause(id);
    return id;
}

void RaceScene::cancelSpawners() {
    for (auto* id : {&truckTimer_, &padTimer_, &lineTimer_}) {
        if (*id != 0) eng::timers().cancel(*id);
        *id = 0;
    }
}

void RaceScene::playEngine() {
    stopEngine();
    engineChannel_ = playSound(member_.engineSound, [self = weakRace()](int channel) {
        // The end of an earlier sound may be reported after a new one has started. Comparing the
        // channels keeps that report from wiping out the new one.
        if (auto s = self.lock(); s && s->engineChannel_ == channel) s->engineChannel_ = 0;
    });
}

void RaceScene::stopEngine() {
    if (engineChannel_ == 0) return;
    const int channel = engineChannel_;
    // Cleared before the stop, so a completion callback that runs inside stop() finds no matching
    // channel.
    engineChannel_ = 0;
    eng::audio().stop(channel);
}

// ---- The speed model ---------------------------------------------------------------------------

void RaceScene::changeSpeed(SpeedEvent event) {
    // The road's speed and the opponents' speeds change together, because an opponent's speed is
    // its drift against the screen and thus against the player, who keeps one height.
    raceSpeed_ = raceSpeedAfter(raceSpeed_, event);
    const Difficulty d = difficulty();
    for (auto& cpu : opponents())
        cpu->fields.set("speed", cpu->fields.number("speed") + opponentChange(event, d));
}

// ---- The spawners ------------------------------------------------------------------------------

void RaceScene::spawnTruck() {
    auto track = track_.get();
    if (!track || member_.trucks.empty()) return;
    // Each spawn arms the next, 1.4 to 4 seconds later, so the chain runs until its timer is
    // cancelled. A member without trucks returns before this and starts no chain.
    truckTimer_ = arm(eng::random().between(1400, 4000), [this] { spawnTruck(); });
    const Metrics& m = g().metrics;
    // Kinds are counted from 1, as in the picture names: kind 2 is truck2.png and entry 1 of the
    // table. The number is stored as "which", so that hitByTruck() can find the sound.
    const int kind = eng::random().upTo(static_cast<int>(member_.trucks.size()));
    const TruckKind& k = member_.trucks[static_cast<std::size_t>(kind - 1)];
    auto truck = gx::newImageAt(track, picture("truck" + std::to_string(kind) + ".png"), k.w, k.h,
                                m.screenMiddleX + static_cast<float>(eng::random().between(
                                                      -kSpawnHalfRange, kSpawnHalfRange)),
                                m.screenTop - k.h / 2);
    truck->fields.set("what", "truck");
    truck->fields.set("which", kind);
    eng::BodyDef body;
    body.density = kDensity;
    body.friction = kFriction;
    body.bounce = kBounce;
    eng::physics().addBody(truck, body);
    trackObjects_.emplace_back(truck);
}

void RaceScene::generateOilOrBoost() {
    auto track = track_.get();
    if (!track) return;
    const Metrics& m = g().metrics;
    // One item in padOdds() is a boost pad, on average; the others are hazards.
    const bool boost = eng::random().upTo(padOdds(difficulty())) == 1;
    const float x = m.screenMiddleX +
                    static_cast<float>(eng::random().between(-kSpawnHalfRange, kSpawnHalfRange));
    std::shared_ptr<eng::Image> item;
    if (boost) {
        item =
            gx::newImageAt(track, picture("boost.png"), kPadW, kPadH, x, m.screenTop - kPadH / 2);
        item->fields.set("what", "boost");
    } else {
        const float s = member_.hazardSize;
        item =
            gx::newImageAt(track, std::string(member_.hazardImage), s, s, x, m.screenTop - s / 2);
        item->fields.set("what", "oil");
        if (member_.hazardSpins) gx::spinWheel(item, 1000);
    }
    eng::BodyDef sensor;
    sensor.sensor = true;
    eng::physics().addBody(item, sensor);
    trackObjects_.emplace_back(item);

    // Pads and hazards lie under the vehicles and the trucks.
    if (auto p = player_.get()) p->toFront();
    for (auto& cpu : opponents()) cpu->toFront();
    for (auto& o : trackObjects())
        if (what(*o) == "truck") o->toFront();
    padTimer_ = arm(eng::random().between(1200, 4000), [this] { generateOilOrBoost(); });
}

// ---- Every frame -------------------------------------------------------------------------------

void RaceScene::moveObjects() {
    if (racePaused()) return;
    const Metrics& m = g().metrics;
    const float speed = static_cast<float>(raceSpeed_);

    for (auto& h : trackObjects_) {
        auto o = h.get();
        if (!o || o->fields.flag("toRemove")) continue;
        // Pads and hazards move exactly as fast as the road and so seem to lie on it. Trucks get
        // the speed divided by kTruckRate and so drive along it.
        o->y += what(*o) == "truck" ? static_cast<float>(raceSpeed_ / kTruckRate) : speed;
        if (o->y > m.screenBottom + kGone) {
            // The flag makes later frames skip an object that has been removed but can still be
            // reached through its handle. The entry stays in the list until roundCleared(), which
            // keeps this loop valid.
            o->fields.set("toRemove", true);
            o->removeSelf();
        }
    }
    // A line is left alone until its y has passed screenTop - 200; from there on it travels with
    // the road.
    for (auto* line : {&questionLine_, &finishLine_})
        if (auto l = line->get(); l && l->y > m.screenTop - 200) l->y += speed;
    for (auto* pair : {&roads_, &leftVerges_, &rightVerges_}) moveStrips(*pair);

    auto player = player_.get();
    if (player) {
        const Steer side = steering();
        if (side != Steer::None) {
            // The force is applied anew on each frame while a finger is down, so the vehicle
            // gathers sideways speed the longer it is held.
            const float f = steerForce(member_.vehicleW, member_.vehicleH);
            eng::physics().applyForce(*player, side == Steer::Left ? -f : f, 0);
        }
        // A spin on a hazard turns the vehicle by itself until it is upright again.
        if (!spinning_)
            player->rotation = side == Steer::Left    ? -kSteerTilt
                               : side == Steer::Right ? kSteerTilt
                                                      : 0.f;
        // During a boost the lift's tween owns y; writing it here would cancel the lift on every
        // frame.
        if (!boosting_) player->y = static_cast<float>(player->fields.number("origY"));
    }
    for (auto& cpu : opponents()) {
        const float gain = static_cast<float>(cpu->fields.number("speed") / 5);
        // A positive speed moves an opponent up the screen, ahead of the player: 10 gives 2 units
        // per frame. During a boost the same opponent gains only 1, because the boost sets each
        // one back by 1 per frame.
        cpu->y += boosting_ ? 1 - gain : -gain;
        // Bumps may turn an opponent's body; it is set upright again each frame.
        cpu->rotation = 0;
        auto pin = cpu->fields.get<eng::Handle<eng::Image>>("pin").get();
        if (!pin) continue;
        // The pin marks an opponent that has left the screen: at the top edge, turned by 180
        // degrees, for one ahead, and at the bottom edge for one behind. It follows sideways even
        // while hidden, so it appears in the right place.
        pin->x = cpu->x;
        if (cpu->y < m.screenTop - kPinMargin) {
            pin->isVisible = true;
            pin->y = m.screenTop + kPinInset;
            pin->rotation = 180;
        } else if (cpu->y > m.screenBottom + kPinMargin) {
            pin->isVisible = true;
            pin->y = m.screenBottom - kPinInset;
            pin->rotation = 0;
        } else {
            pin->isVisible = false;
        }
    }
    if (member_.wake) {
        for (auto& cpu : opponents()) leaveWake(*cpu);
        if (player) leaveWake(*player);
    }
}

void RaceScene::moveStrips(std::vector<eng::Handle<eng::Image>>& pair) {
    const Metrics& m = g().metrics;
    auto a = pair.size() == 2 ? pair[0].get() : nullptr;
    auto b = pair.size() == 2 ? pair[1].get() : nullptr;
    if (!a || !b) return;
    // Both strips move before either is tested, so the one that jumps is placed against its
    // partner's current position and no gap opens.
    a->y += static_cast<float>(raceSpeed_);
    b->y += static_cast<float>(raceSpeed_);
    // A strip jumps once its upper edge has left the bottom of the screen. With a bottom of 800
    // and a height of 1000 it jumps when y is above 1300: at 1304 its partner stands at 304, so it
    // goes to -696.
    if (a->y > m.screenBottom + a->height() / 2) a->y = b->y - a->height();
    if (b->y > m.screenBottom + b->height() / 2) b->y = a->y - b->height();
}

void RaceScene::leaveWake(eng::Image& boat) {
    auto track = track_.get();
    // The count starts at 3, so the first call leaves a mark and sets it to 1. The next two calls
    // raise it to 2 and 3, and the fourth leaves a mark again.
    const double count = boat.fields.number("wakeCount", 3);
    if (count < 3) {
        boat.fields.set("wakeCount", count + 1);
        return;
    }
    boat.fields.set("wakeCount", 1.0);
    auto mark = gx::newImageAt(track, picture("wake.png"), kWakeW, kWakeH, boat.x,
                               boat.y + boat.height() / 2 + kWakeBehind);
    eng::TweenProps t;
    t.y = mark->y + kWakeDrift;
    t.alpha = kWakeAlpha;
    t.time = kWakeMs;
    t.easing = eng::Easing::OutQuad;
    eng::Handle<eng::Image> handle(mark);
    t.onComplete = guarded([handle] {
        if (auto o = handle.get()) o->removeSelf();
    });
    eng::tweens().to(mark, std::move(t));
    // The mark was added on top of everything in the track, so the boat is lifted above it.
    boat.toFront();
}

bool RaceScene::steerTouch(eng::TouchEvent& e) {
    if (e.phase == eng::Phase::Ended || e.phase == eng::Phase::Cancelled) {
        // A touch that lets go always stops its own steer, whatever the race is doing.
        const auto before = held_.size();
        std::erase_if(held_, [&](const auto& h) { return h.first == e.id; });
        // Claims the release only if this touch was steering; other releases are passed on.
        return held_.size() != before;
    }
    // A finger put down while the race stands still is not recorded, so it does not steer once the
    // race goes on.
    if (!playing() || racePaused() || !player_) return false;
    if (e.phase == eng::Phase::Began) {
        // Keeps one entry per touch and makes the new one the last, which is the one steering()
        // reads.
        std::erase_if(held_, [&](const auto& h) { return h.first == e.id; });
        // The half of the screen where the touch begins decides the side. Moving the finger across
        // the middle later does not change it.
        held_.emplace_back(e.id, e.x < g().metrics.screenMiddleX ? Steer::Left : Steer::Right);
        // The strip it began on takes the rest of the touch, wherever the finger goes.
        if (e.target) eng::input().setFocus(e.target->self(), e.id);
    }
    return true;
}

// ---- Contacts ----------------------------------------------------------------------------------

void RaceScene::contact(const eng::Contact& c) {
    // A contact that pauses the race sets its reason at once, so this test drops all that follow.
    // A line met twice therefore opens one question, although the question itself comes after a
    // delay.
    if (!playing() || racePaused()) return;
    auto player = player_.get();
    if (!player || !c.a || !c.b) return;
    // The player may be either side of the contact. Contacts without the player, such as a truck
    // against an opponent, are left to physics.
    std::shared_ptr<eng::Object> other = c.a == player ? c.b : c.b == player ? c.a : nullptr;
    if (!other) return;
    const std::string tag = what(*other);
    if (tag == "question") {
        pauseFor(PauseReason::Question);
        after(kContactDelay, [this] { showQuestion(); });
    } else if (tag == "finish") {
        pauseFor(PauseReason::Finished);
        after(kContactDelay, [this] { finishRace(); });
    } else if (tag == "oil") {
        // The hit is handled after a delay, outside the contact callback, since it creates new
        // bodies. A handle is passed because the object may be gone by then.
        eng::Handle<eng::Image> h(std::static_pointer_cast<eng::Image>(other));
        after(kContactDelay, [this, h] { hitByHazard(h); });
    } else if (tag == "boost") {
        after(kContactDelay, [this] { hitByBoost(); });
    } else if (tag == "truck") {
        eng::Handle<eng::Image> h(std::static_pointer_cast<eng::Image>(other));
        after(kContactDelay, [this, h] { hitByTruck(h); });
    }
}

void RaceScene::hitByHazard(const eng::Handle<eng::Image>& hazard) {
    // The spinning vehicle's box can leave the slick and meet it again: that is the same hit.
    if (spinning_) return;
    eng::engine().log(std::string(member_.key) + ": the player hits a hazard");
    changeSpeed(SpeedEvent::Collision);
    playSound(member_.hazardSound);
    if (auto o = hazard.get()) burst(o->x, o->y, true);
    auto player = player_.get();
    if (!player) return;
    if (spin_ != 0) eng::tweens().cancel(spin_);
    spinning_ = true;
    // Starts from upright instead of the steering tilt, so the tween to 360 is exactly one turn.
    player->rotation = 0;
    eng::TweenProps t;
    t.rotation = 360;
    t.time = kSpinMs;
    t.onComplete = guarded([this] {
        spinning_ = false;
        spin_ = 0;
        // 360 looks upright but is set back to 0, from where the steering tilt and the next spin
        // start.
        if (auto p = player_.get()) p->rotation = 0;
    });
    spin_ = eng::tweens().to(player, std::move(t));
}

void RaceScene::hitByBoost() {
    eng::engine().log(std::string(member_.key) + ": the player takes a boost pad");
    changeSpeed(SpeedEvent::Boost);
    playSound("boost");
    auto player = player_.get();
    if (!player) return;
    burst(player->x, player->y + 25, false);
    // A second pad during a lift replaces the running tween; otherwise both would pull at the
    // vehicle, and the first would end the boost early.
    if (lift_ != 0) eng::tweens().cancel(lift_);
    boosting_ = true;
    // The target is reckoned from the resting height, not the present one, so pads taken in a row
    // do not carry the vehicle higher and higher.
    const float origY = static_cast<float>(player->fields.number("origY"));
    eng::TweenProps up;
    up.y = origY - kBoostLift;
    up.time = kLiftUp;
    eng::Handle<eng::Image> handle(player);
    up.onComplete = guarded([this, handle, origY] {
        auto p = handle.get();
        if (!p) return;
        eng::TweenProps down;
        down.y = origY;
        down.time = kLiftDown;
        // The boost ends when the vehicle is down again, 500 + 200 = 700 ms after the last pad.
        // Only then does moveObjects() hold its height again.
        down.onComplete = guarded([this] {
            boosting_ = false;
            lift_ = 0;
        });
        lift_ = eng::tweens().to(p, std::move(down));
    });
    lift_ = eng::tweens().to(player, std::move(up));
}

void RaceScene::hitByTruck(const eng::Handle<eng::Image>& truck) {
    auto t = truck.get();
    // One knock is one hit: the bodies bounce apart and meet again while the truck is still
    // askew, and those contacts count nothing.
    if (t && eng::now() - t->fields.number("hitAt", -1e9) < kTruckKnock) return;
    if (t) t->fields.set("hitAt", eng::now());
    eng::engine().log(std::string(member_.key) + ": the player hits a truck");
    changeSpeed(SpeedEvent::Collision);
    // The shared crash sound serves when the truck is gone or its kind is not in the table.
    std::string_view sound = "crash";
    if (t) {
        const auto kind = static_cast<std::size_t>(t->fields.number("which", 1));
        if (kind >= 1 && kind <= member_.trucks.size()) sound = member_.trucks[kind - 1].hitSound;
    }
    playSound(sound);
    after(kTruckStraightensAfter, [truck] {
        auto o = truck.get();
        if (!o) return;
        // It stops turning, then turns back upright.
        eng::physics().setAngularVelocity(*o, 0);
        eng::TweenProps straight;
        straight.rotation = 0;
        straight.time = kTruckStraightens;
        eng::tweens().to(o, std::move(straight));
    });
}

// Throws 15 pieces from a point: coloured drops that fly to both sides and down the screen, or
// small arrows that drift downwards. Each has its own body and is removed after 700 + 200 = 900
// ms.
void RaceScene::burst(float x, float y, bool droplets) {
    auto track = track_.get();
    if (!track) return;
    auto& rnd = eng::random();
    for (int n = 0; n < kBurst; ++n) {
        std::shared_ptr<eng::Object> p;
        float vx = 0, vy = 0;
        if (droplets) {
            auto c = eng::newCircle(track, x, y, static_cast<float>(rnd.between(4, 8)));
            c->setFillColor(member_.droplets);
            p = c;
            vx = static_cast<float>(rnd.between(-160, 160));
            vy = static_cast<float>(rnd.between(220, 365));
        } else {
            p = gx::newImageAt(track, picture("arrow.png"), 25, 25,
                               x + static_cast<float>(rnd.between(-35, 35)),
                               y + static_cast<float>(n));
            vy = static_cast<float>(rnd.between(5, 75));
        }
        eng::physics().addBody(p, gx::particleBody(p->width() / 2));
        eng::physics().setLinearVelocity(*p, vx, vy);
        if (droplets)
            eng::physics().setAngularVelocity(*p, static_cast<float>(rnd.between(-150, 150)));
        eng::TweenProps fade;
        fade.alpha = 0;
        fade.delay = kBurstWait;
        fade.time = kBurstFade;
        eng::Handle<eng::Object> handle(p);
        // Uses nothing but the handle, so it needs neither the scene nor a guard to clean up.
        fade.onComplete = [handle] {
            if (auto o = handle.get()) o->removeSelf();
        };
        eng::tweens().to(p, std::move(fade));
    }
}

// ---- Helpers for the members' displays
// -----------------------------------------------------------

void RaceScene::flyTo(const eng::ObjectPtr& object, float x, float y, double ms) {
    // A null object is accepted and ignored. The easing overshoots the target slightly and then
    // settles on it.
    if (!object) return;
    eng::TweenProps t;
    t.x = x;
    t.y = y;
    t.time = ms;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(object, std::move(t));
}

// Starts the caption above the top edge and lets it drop to y. It belongs to the overlay's group
// and disappears with it; without an open overlay the answer is null.
std::shared_ptr<eng::Group> RaceScene::dropCaption(const std::string& text, float size, float y) {
    auto group = overlay_.group;
    if (!group) return nullptr;
    const Metrics& m = g().metrics;
    auto caption = gx::makeCustomText(text, gx::kFont, size, 3, std::nullopt, group);
    caption->x = m.screenMiddleX;
    caption->y = m.screenTop - 200;
    flyTo(caption, m.screenMiddleX, y);
    return caption;
}

}  // namespace app::activities::race
