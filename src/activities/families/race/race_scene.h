// The race: a top-down race up a track that scrolls down the screen, against three computer
// opponents, past trucks, boost pads and hazards, with six checkpoint questions and a finish line.
// One scene for every member (member.h): the fractions race drives cars on a road, the patterns
// race boats on a river.
//
// A visit. Show "will" draws the fixed layer: the strips of the verge on either side of the road
// and of the road (each pair one strip at the centre and one directly above it), which take the
// steering touches, and the track group, which holds everything with a body: two
// invisible walls against the road's edges, the question line and the finish line (parked far
// above the screen), then the vehicles, trucks, pads, hazards and bursts of each race. Show "did"
// shows the instructions card; its "Start" opens the vehicle picker; the first touch that ends on
// a vehicle picks it, and once it has driven to the player's start place the teaching panel is
// built 2700 ms later and the first race starts (through nextGame, so the level-up reward and
// the lesson plan come first). The exit button lies above the card and above the track, so it
// always works.
//
// A race (startRound). Everything of the previous race goes; the player's vehicle stands in lane
// 4 of `lanes`, the opponents in lanes 1 to 3 of it, all on the start line; a countdown of "3",
// "2", "1" (800 ms each, after 300 ms) ends in the start signal, 2700 ms after the start: the
// start voice, the three spawners armed (pads or hazards after 1500 to 3000 ms, trucks after 1500
// to 2500 ms, the first question line after 6500 to 7500 ms) and the engine sound.
//
// Pausing. The race stands still for any of four reasons at once (pause.h): the countdown, the
// board down, a question open, the race finished. Each party clears only its own reason, and the
// race moves again only when none is left: the physics world runs, the spawners go on where they
// stood and the engine sound plays once more. A start signal that comes while the board is down
// waits for the board to go up, so every question line meets the player and every race reaches
// its finish; raising the board during the countdown starts nothing early.
//
// Every frame while the race moves: trucks scroll down at raceSpeed / 1.8, pads and hazards and
// a placed line at raceSpeed, and the strips at raceSpeed, each strip that has left the screen
// put back above its partner; a held steer pushes the player sideways (tuning.h) and tilts it;
// the player stays on its start line (but while a boost lifts it), each opponent gains speed / 5
// units on it and its pin marks it at the top or bottom edge while it is off the screen; in the
// patterns race each boat leaves a wake mark every third frame. Anything that has scrolled 500
// units past the bottom edge is removed from the screen at once.
//
// Steering: a touch that begins on the track's left half steers left, on the right half right,
// until it ends, wherever the finger slides; with several fingers down the newest one steers.
// Touches that begin while the race stands still steer nothing, and a question opening lets go
// of every steer.
//
// Contacts of the player's vehicle (only while the race moves; each acted on 5 ms later): the
// question line stops the race at once and opens a question; the finish line ends the race; a
// hazard slows the race and spins the vehicle once round; a boost pad speeds it up and lifts the
// vehicle 50 units for a moment; a truck slows it and is knocked askew, then straightens. Every
// other contact is the physics world's alone.
//
// Leaving (hide "will"): the collision listener and the spawners go, every body of the race
// (walls, lines, vehicles, trucks, pads, hazards, bursts) is removed, and the physics world is left
// running, so nothing falls or collides during the fade; the frame removes the per-frame mover
// and the member's own sounds. Every delayed step that fires later does nothing.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/families/race/member.h"
#include "activities/families/race/pause.h"
#include "activities/families/race/speed.h"
#include "activities/frame/activity_scene.h"
#include "engine/image_button.h"

namespace app::activities::race {

// Sizes in design units, times in ms.
inline constexpr float kLaneWidth = 200, kRoadW = 800, kStripH = 1210;
inline constexpr float kVergeW = 1800, kVergeSide = 500;  // the verge picture, and each side of it
inline constexpr float kWallW = 100, kWallX = 450, kLineH = 60;
inline constexpr float kParked = 1000;  // lines wait this far above the top edge
inline constexpr float kGone = 500;     // objects go this far below the bottom edge
inline constexpr double kTruckRate = 1.8;
inline constexpr float kSpawnHalfRange = 350;
inline constexpr float kPadW = 88, kPadH = 143, kPinW = 48, kPinH = 80, kPinInset = 40;
inline constexpr float kPinMargin = 75;
inline constexpr float kWakeW = 30, kWakeH = 25;
inline constexpr float kCardW = 1000, kCardH = 667;
inline constexpr float kWheelSize = 350, kWheelPressed = 346, kWheelLabelRoom = 290;
inline constexpr int kQuestions = 6;
inline constexpr double kStartSignal = 2700, kPanelAfterPick = 2700, kPickMove = 400;
inline constexpr double kContactDelay = 5;

enum class Steer { None, Left, Right };

class RaceScene : public ActivityScene {
  public:
    RaceScene(const RaceMember& member, std::unique_ptr<RaceQuestions> questions);
    ~RaceScene() override;

    const RaceMember& member() const { return member_; }

    // The race as it stands.
    double raceSpeed() const { return raceSpeed_; }
    bool racePaused() const { return !reasons_.empty(); }
    const PauseReasons& pauseReasons() const { return reasons_; }
    bool questionOpen() const { return reasons_.has(PauseReason::Question); }
    // The start signal has come in this race (it waits while the board is down).
    bool started() const { return started_; }
    bool boosting() const { return boosting_; }
    Steer steering() const;
    int linesPlaced() const { return linesPlaced_; }
    // Questions opened in this race.
    int questionsAsked() const { return questionsAsked_; }
    // The lane offsets; entry 3 is the player's.
    const std::vector<float>& lanes() const { return lanes_; }
    int pickedVehicle() const { return picked_; }

    // What the child sees (null or empty when not there).
    std::shared_ptr<eng::Group> track() const { return track_.get(); }
    std::shared_ptr<eng::Image> player() const { return player_.get(); }
    std::vector<std::shared_ptr<eng::Image>> opponents() const;
    std::shared_ptr<eng::Image> questionLine() const { return questionLine_.get(); }
    std::shared_ptr<eng::Image> finishLine() const { return finishLine_.get(); }
    // The trucks, pads and hazards of this race still on the track, in spawn order.
    std::vector<std::shared_ptr<eng::Image>> trackObjects() const;
    std::vector<std::shared_ptr<eng::Image>> roadStrips() const;
    // The road's pair of strips, then the left and the right verge's.
    std::vector<std::vector<std::shared_ptr<eng::Image>>> stripPairs() const;
    std::shared_ptr<eng::ImageButton> startButton() const { return startButton_.get(); }
    std::vector<std::shared_ptr<eng::Image>> pickerVehicles() const;
    std::shared_ptr<eng::ImageButton> playAgainButton() const { return playAgain_.get(); }
    // The open question (null when none).
    const QuestionOverlay* overlay() const { return overlay_.group ? &overlay_ : nullptr; }
    const RaceQuestion& question() const { return question_; }

    // The speed model (speed.h): the race speed and every opponent's speed after an event.
    void changeSpeed(SpeedEvent event);
    // The difficulty, read now.
    Difficulty difficulty() const;

    // The spawners, as their timers call them (tests call them to fill the track).
    void spawnTruck();
    void generateOilOrBoost();

    // For the members' displays: moves an object to (x, y) in 500 ms with the out-back easing.
    static void flyTo(const eng::ObjectPtr& object, float x, float y, double ms = 500);
    // A caption of the member's size dropped into the overlay from above the screen to y.
    std::shared_ptr<eng::Group> dropCaption(const std::string& text, float size, float y);

  protected:
    RaceQuestions& questionKit() { return *questions_; }
    void drawStatic() override;
    void shownExtras() override;
    void hiding() override;
    void panelOpened() override;
    void panelClosed() override;
    void roundCleared() override;
    void buildRound() override;

  private:
    std::weak_ptr<RaceScene> weakRace();
    std::string picture(const std::string& name) const;
    std::string vehiclePicture(int n) const;
    float startY() const;
    float laneX(float lane) const;
    int playSound(std::string_view ref, std::function<void(int channel)> done = {});

    // The card's "Start" and the results' "Play Again": a blue button at the screen's middle x
    // that fades in after a second.
    struct ButtonLook {
        const char* label;
        float w, h, pressedW, pressedH, size;
    };
    std::shared_ptr<eng::ImageButton> fadeInButton(eng::Parent parent, const ButtonLook& look,
                                                   float y, std::function<void()> action);
    // The card, the picker and the countdown.
    void showInstructions();
    void openPicker();
    void pick(int vehicle);
    void pickedArrived();
    void countdown(int digit);
    void startSignal();

    // Pausing.
    void pauseFor(PauseReason reason);
    void resumeFrom(PauseReason reason);
    void stop();
    void go();
    eng::TimerId arm(double ms, std::function<void()> step);
    void playEngine();
    void stopEngine();
    void cancelSpawners();

    // Every frame.
    void moveObjects();
    void moveStrips(std::vector<eng::Handle<eng::Image>>& pair);
    void leaveWake(eng::Image& boat);
    bool steerTouch(eng::TouchEvent& e);

    // Contacts.
    void contact(const eng::Contact& c);
    void hitByHazard(const eng::Handle<eng::Image>& hazard);
    void hitByBoost();
    void hitByTruck(const eng::Handle<eng::Image>& truck);
    void burst(float x, float y, bool droplets);
    // The bodies of the race's vehicles, trucks, pads and hazards; with fixedToo, every body of
    // the track (walls, lines and bursts too).
    void removeBodies(bool fixedToo);

    // Checkpoints, questions and the finish (checkpoints.cpp).
    void placeLine(bool finish);
    void armLine();
    void scheduleNextLine();
    void showQuestion();
    void answer(std::size_t wheel);
    void answeredRight();
    void answeredWrong();
    void closeQuestion();
    void finishRace();
    void playAgain();

    template <class T>
    std::shared_ptr<T> raceObject(std::shared_ptr<T> object) {
        raceObjects_.emplace_back(object);
        return object;
    }

    const RaceMember& member_;
    std::unique_ptr<RaceQuestions> questions_;

    double raceSpeed_ = kStartSpeed;
    PauseReasons reasons_;
    bool started_ = false;
    bool boosting_ = false, spinning_ = false;
    eng::TweenId lift_ = 0, spin_ = 0;
    // The touches held on the strips, oldest first, with the side each began on.
    std::vector<std::pair<int, Steer>> held_;
    std::vector<float> lanes_{-1.5f, -0.5f, 0.5f, 1.5f};
    int picked_ = 0;
    std::vector<int> others_;
    int linesPlaced_ = 0, questionsAsked_ = 0;
    eng::TimerId truckTimer_ = 0, padTimer_ = 0, lineTimer_ = 0;
    int engineChannel_ = 0;
    bool playAgainUsed_ = false;

    std::vector<eng::Handle<eng::Image>> roads_, leftVerges_, rightVerges_;
    eng::Handle<eng::Group> track_;
    eng::Handle<eng::Rect> leftWall_, rightWall_;
    eng::Handle<eng::Image> questionLine_, finishLine_;
    eng::Handle<eng::Group> card_, picker_;
    eng::Handle<eng::ImageButton> startButton_, playAgain_;
    eng::Handle<eng::Image> player_;
    std::vector<eng::Handle<eng::Image>> opponents_;
    std::vector<eng::Handle<eng::Object>> raceObjects_;
    std::vector<eng::Handle<eng::Image>> trackObjects_;
    eng::ListenerId collisions_ = 0;

    RaceQuestion question_;
    QuestionOverlay overlay_;
};

}  // namespace app::activities::race
