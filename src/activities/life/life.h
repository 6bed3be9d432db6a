// Life Science: the life cycles of five animals and the parts of a plant and of a flower, on a
// background of lights, in a rotation of five rounds: the life cycle, a quiz, the plant or the
// flower, a quiz, a quiz (quiz/science_scene.h, stacked layout).
//
// The life cycle (a drag round of its own builder, drag_label/drag_label.h): the cycle picture
// "images/life/cycle.png" with four points on its ring, clockwise from the top, each marked by
// the name of a stage of the animal's life, and the animal's four stage pictures in the tray at
// 0.75. A grab plays "click", grows the picture to full size and says the stage's number; a drop
// below 90 units from its own stage's point rests there with "pop" and stars and speaks what
// happens at that stage; any other drop goes back into the tray. The fourth right drop slides the
// round down 70 units, and the next round comes 6800 ms later. The cycles of a visit walk through
// the five animals in a shuffled order, starting after a random one.
//
// The plant or the flower (a label round), in turn, the first one drawn at random: seven parts of
// a plant or thirteen of a flower, each with a leader line from the part to its goal. Five parts
// wait in the tray, the others are shown labelled. A grab plays "click" and says the part's name,
// a right drop plays "pop", bursts stars and speaks the part's definition. The fifth right drop
// slides the round down 70 units, and the next round comes 5500 ms later.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "activities/families/quiz/science_scene.h"

namespace app::activities::life {

// The animals of the life cycle and the names of their four stages, as shown.
struct Animal {
    std::string_view key;  // "images/life/<key>_<n>.png", "life/label_<key>"
    std::array<std::string_view, 4> stages;
};
inline constexpr std::array<Animal, 5> kAnimals{{
    {"dog", {"Birth", "Puppy", "Adolescence", "Adult"}},
    {"horse", {"Birth", "Foal", "Adolescence", "Adult"}},
    {"turtle", {"Eggs", "Hatchling", "Move to Ocean", "Adult"}},
    {"butterfly", {"Eggs", "Caterpillar", "Pupa", "Butterfly"}},
    {"chicken", {"Eggs", "Hatchling", "Chicks", "Adults"}},
}};

// A part of the plant or the flower, and its goal's offset from the picture's centre.
struct Part {
    std::string_view name;
    float dx, dy;
};
inline constexpr std::array<Part, 7> kPlantParts{{
    {"Bud", -197.25f, -284},
    {"Flower", 184.75f, -222.75f},
    {"Fruit", -244.25f, -101.5f},
    {"Leaf", 175, -61.5f},
    {"Stem", -197.75f, 62.25f},
    {"Seed", 221, 121},
    {"Root", -245, 211},
}};
inline constexpr std::array<Part, 13> kFlowerParts{{
    {"Style", 214, -262.75f},
    {"Pistil", 301, -174},
    {"Anther", 316.75f, -102.75f},
    {"Filament", 280.5f, -31.5f},
    {"Ovary", 308.75f, 46},
    {"Receptacle", 165.75f, 199.75f},
    {"Pedicel", -167, 208.5f},
    {"Sepal", -224, 121},
    {"Ovule", -276.25f, 36},
    {"Stamen", -312.5f, -56.5f},
    {"Petal", -317.75f, -130.25f},
    {"Pollen Tube", -253, -212.75f},
    {"Stigma", -152.75f, -311.5f},
}};

inline constexpr std::string_view kCycleRound = "cycle", kPlantRound = "plant";

// Sizes in design units, times in ms.
inline constexpr float kCycleSize = 620, kCycleAbove = 75, kRing = 201.5f;
inline constexpr float kStageSize = 250, kStageTrayScale = 0.75f, kStageStep = 245;
inline constexpr float kStageTrayAbove = 100, kStageNameSize = 42, kStageNameOutline = 1;
inline constexpr float kStagePoint = 5, kStagePointAlpha = 0.01f, kStageRadius = 90;
inline constexpr double kStageGrabMs = 300, kCycleWait = 6800;
inline constexpr float kPlantW = 285, kPlantH = 608.19f, kPlantAbove = 75;
inline constexpr float kFlowerW = 420, kFlowerH = 564.9f, kFlowerAbove = 50;
inline constexpr float kPartTrayAbove = 94, kPartLabelSize = 30, kSlide = 70;
inline constexpr double kPlantWait = 5500;

class Life : public science::ScienceScene {
  public:
    Life();

    // The animals in this visit's order, and the index (1 to 5) of the one the last life cycle
    // showed (before the first: the random start).
    const std::vector<std::string_view>& animals() const { return animals_; }
    int animalIndex() const { return animalIndex_; }
    // 1: the next plant-or-flower round shows the flower; otherwise the plant.
    int plantOrFlower() const { return plantOrFlower_; }
    // The animal of the life cycle, or the kind ("plant", "flower") of the label round, on the
    // screen now (empty in other rounds).
    const std::string& shown() const { return shown_; }

  protected:
    void buildOwnRound(std::string_view kind) override;
    void ownRoundCleared() override { shown_.clear(); }

  private:
    void cycleRound();
    void plantRound();

    std::vector<std::string_view> animals_;
    int animalIndex_ = 1;
    int plantOrFlower_ = 1;
    std::string shown_;
};

}  // namespace app::activities::life
