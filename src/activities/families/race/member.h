// What a member of the race family is made of: a table of plain values (its vehicles, trucks,
// hazard, sounds, picker, and the sizes and waits of its question overlay) and its questions, one
// component with the question maker and the three displays (the question, and what a right and a
// wrong answer show). Cars on a road and boats on a river differ in nothing else.
//
// Pictures come from "images/<key>/": car<n>.png (the vehicles), truck<k>.png, road.jpg, the
// verge beside the road, question_line.png, finish_line.png, instructions.png, boost.png,
// arrow.png, pin.png and steering.png (the answer wheel), and the member's hazard.
//
// A sound is named either by a path ("sounds/horn.mp3", one of the member's own sounds, loaded
// for the visit) or by the name of a shared sound ("crash", from the program's `sounds`).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/image_button.h"

namespace app::activities::race {

class RaceScene;

struct TruckKind {
    float w, h;
    std::string_view hitSound;
};

struct RaceMember {
    std::string_view key;  // the activity key, its pictures' folder and its panel's key

    // Vehicles: car1 to car<vehicles>, each drawn at vehicleW by vehicleH.
    int vehicles;
    float vehicleW, vehicleH;
    // The start line of all four vehicles, this far above the bottom edge.
    float startAboveBottom;
    // The pin of each opponent, tinted by its vehicle's number (entry 0 is vehicle 1).
    std::span<const eng::Color> pinTints;

    // The vehicle picker: its title and voice, the vehicles' scale there and how many stand in
    // each of its two rows.
    std::string_view pickerTitle, pickerVoice;
    float pickerScale;
    std::array<int, 2> pickerRows;

    // The verge beside the road (a picture that tiles from top to bottom, as the road does).
    std::string_view verge;

    // Trucks: kind k is truck<k>.png.
    std::span<const TruckKind> trucks;
    // The hazard (tagged "oil", whatever it shows), its sound and the colour of its droplets.
    std::string_view hazardImage;
    float hazardSize;
    bool hazardSpins;  // one turn per second
    std::string_view hazardSound;
    eng::Color droplets;
    // Every vehicle leaves a wake mark every third frame while the race runs.
    bool wake;
    std::string_view engineSound;
    // Loaded on show "will" and released on hide "will".
    std::span<const std::string_view> ownSounds;

    // The question overlay.
    bool labelGrows;  // the wheels' labels grow with their wheels (else they stand at full size)
    float praiseSize, praiseY;      // the praise caption, at rest at screenMiddleY + praiseY
    float tryAgainSize, tryAgainY;  // the try-again caption, likewise
    double rightCloseMs, wrongCloseMs;
    // The vehicles' scale on the results screen.
    float resultsScale;
};

// The common part of a question; the member keeps the rest (its answers among them).
struct RaceQuestion {
    int type = 1;
    std::vector<std::string> voice;       // said when the question opens
    std::vector<std::string> rightVoice;  // said after a right answer instead of the praise
    std::vector<std::string> wrongVoice;  // said after a wrong one, behind the buzzer
    std::vector<std::string> answers;     // the four answers as the child reads them; 0 is right
};

// One open question on the screen.
struct QuestionOverlay {
    struct Wheel {
        std::shared_ptr<eng::ImageButton> button;
        std::shared_ptr<eng::Group> label;
        bool correct = false;
    };
    std::shared_ptr<eng::Group> group;  // above the race; removed when the question closes
    std::vector<Wheel> wheels;          // wheel i shows answers entry i; wheel 0 is right
    // What disappears at the first tap: the wheels, their labels and the member's parts it lists.
    std::vector<std::shared_ptr<eng::Object>> toHide;
    int tapped = -1;  // the wheel tapped first
};

class RaceQuestions {
  public:
    virtual ~RaceQuestions() = default;
    // A new question of the type (1 to 4).
    virtual RaceQuestion make(int type) = 0;
    // The label of answers entry i, made in parent at its origin.
    virtual std::shared_ptr<eng::Group> label(eng::Group& parent, std::size_t i) = 0;
    // Draws the question into the overlay (the wheels and their labels are there already).
    virtual void display(RaceScene& race, QuestionOverlay& overlay) = 0;
    // What the overlay shows after a right and after a wrong answer (toHide has been hidden).
    virtual void right(RaceScene& race, QuestionOverlay& overlay) = 0;
    virtual void wrong(RaceScene& race, QuestionOverlay& overlay) = 0;
};

}  // namespace app::activities::race
