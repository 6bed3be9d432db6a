// Electricity: charges, conductors and insulators, on a background of blue lights, in a rotation
// of four rounds: the charge count, a quiz, the circuit drop, a quiz (quiz/science_scene.h, row
// layout).
//
// The charge count: one of seven layouts of plus and minus charges (the first point always a
// plus, the second a minus, every other one either by a coin flip) and three buttons, "Positive
// Charge", "Negative Charge" and "No Charge": more pluses make the object's charge positive, more
// minuses negative, as many of each none. Every release plays "click"; the right one stops every
// clip, explains the answer aloud, moves the quiz on too, and the next round comes 10 + 7500 ms
// later.
//
// The circuit drop (a drag round of its own builder, drag_label/drag_label.h): a circuit with a
// gap, so its bulb is dark, a dotted square under the gap, and four objects in the tray: one of
// the kind asked (a conductor that turns the bulb on, or an insulator that keeps it off) and three
// of the other kind. Only the asked object dropped below 120 units from the square's centre is
// taken: it rests 60 below the centre, the square and its name vanish, every clip stops, the bulb
// lights up for a conductor and stays dark for an insulator, its voice explains why, and the next
// round comes 6800 ms later.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "activities/families/quiz/science_scene.h"

namespace app::activities::electricity {

// A charge layout: grid points in units of 60 from (screenMiddleX, screenMiddleY - 100).
struct GridPoint {
    int dx, dy;
};
inline const std::array<std::vector<GridPoint>, 7> kChargeLayouts{{
    {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
    {{-2, -1}, {0, -1}, {2, -1}, {-1, 1}, {1, 1}},
    {{-2, -1}, {0, -1}, {2, -1}, {-2, 1}, {0, 1}, {2, 1}},
    {{-1, -2}, {1, -2}, {-2, 0}, {0, 0}, {2, 0}, {-1, 2}, {1, 2}},
    {{-1, -2}, {1, -2}, {-4, 0}, {-2, 0}, {0, 0}, {2, 0}, {4, 0}, {-1, 2}, {1, 2}},
    {{0, -2}, {1, 0}, {-1, 0}, {0, 2}},
    {{0, -2}, {1, 0}, {3, 0}, {-3, 0}, {-1, 0}, {0, 2}},
}};

enum class Charge { Positive, Negative };

// The three answers in the order that puts the right one first, for p plus and n minus charges.
std::array<std::string_view, 3> chargeAnswers(int p, int n);
// The clip that explains the answer: "electricity/positive", "negative" or "neutral".
std::string_view chargeClip(int p, int n);

// The names of the circuit's objects: kind 'c' (conducts) or 'i' (insulates), n from 1 to 9.
inline constexpr std::array<std::string_view, 9> kConductors{
    "Key", "Scissors", "Paperclip", "Wrench", "Knife", "Fork", "Spoon", "Nail", "Key"};
inline constexpr std::array<std::string_view, 9> kInsulators{
    "Glass Jar", "Plastic Jug", "Rubber Band",    "Soccer Ball", "Basketball",
    "Gloves",    "Hat",         "Plastic Basket", "Blocks"};
std::string_view objectName(char kind, int n);

inline constexpr std::string_view kChargeCount = "chargeCount", kCircuitDrop = "circuitDrop";

// Sizes in design units, times in ms.
inline constexpr float kGrid = 60, kChargesAbove = 100, kChargeSize = 120;
inline constexpr float kChargeButtonW = 325, kChargeButtonH = 130, kChargeLabelSize = 36;
inline constexpr float kChargeButtonStep = 360, kButtonsAbove = 140;
inline constexpr float kCircuitW = 800, kCircuitH = 400, kCircuitAbove = 160, kGoalSize = 220;
inline constexpr float kObjectSize = 250, kObjectAbove = 50, kNameBelow = 100;
inline constexpr float kNameSize = 42, kTileStep = 245, kTrayAbove = 160, kTrayScale = 0.75f;
inline constexpr float kRadius = 120, kRestBelow = 60;
inline constexpr double kChargeStep = 10, kChargeWait = 7500, kCircuitWait = 6800;

class Electricity : public science::ScienceScene {
  public:
    Electricity();

    // The charge count now on the screen: its layout (1 to 7) and its charges in point order.
    int layout() const { return layout_; }
    const std::vector<Charge>& charges() const { return charges_; }
    // The circuit drop now on the screen: the kind asked ('c' or 'i').
    char askedKind() const { return asked_; }

  protected:
    void buildOwnRound(std::string_view kind) override;
    void ownRoundCleared() override;

  private:
    void chargeCountRound();
    void chargeAnsweredRight(std::size_t index);
    void circuitDropRound();
    void circuitSolved(science::DragTile& tile);

    int layout_ = 0;
    std::vector<Charge> charges_;
    char asked_ = 0;
    eng::Handle<eng::Object> goal_, lit_, dark_;
};

}  // namespace app::activities::electricity
