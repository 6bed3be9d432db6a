// The Earth: its layers, its tectonic plates and the kinds of volcano, on a chalkboard, in a
// rotation of eight rounds: the layers label, a quiz, the plates label, a quiz, the volcano
// choice, a quiz, the plates label again, a quiz (quiz/science_scene.h, stacked layout).
//
// The layers label (a label round, drag_label/drag_label.h): the cut-away Earth "images/earth/
// layers.png" with a leader line from each layer to its goal at the picture's right; all four
// layers wait in the tray. A grab says the layer's name, a right drop (below 75 units) plays a
// bonus sound, bursts stars and speaks the layer's definition. The fourth right drop slides the
// round down 40 units, and the next round comes 11500 ms later.
//
// The plates label: the world map "images/earth/plates.png" and seven plates, each a picture cut
// from the same map drawing so that it covers its own place exactly. Four plates wait in the tray
// at 0.4 (seen through at 70 %), the other three lie on their places already. A grab grows the
// plate to full size in 200 ms and says its name; a right drop keeps it there with a bonus sound
// and stars, and only silences the name (the plates have no definitions); a wrong one shrinks it
// back into the tray. The fourth right drop slides the round down 30, says what plates are, and
// the next round comes 11500 ms later.
//
// The volcano choice: "Which one of these is a" and the asked kind's name, and the four kinds'
// pictures in the four corners. A wrong picture records "wrong", plays an encouragement and
// hides; the right one bursts stars, speaks its definition, hides everything else, grows to 1.2
// in the middle while its name rises from the bottom, and the next round comes 8250 ms later.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "activities/families/quiz/science_scene.h"

namespace app::activities::earth {

// A layer of the cut-away: its name, and its goal's offset from the picture's centre.
struct Layer {
    std::string_view name;
    float dx, dy;
};
inline constexpr std::array<Layer, 4> kLayers{{
    {"Crust", 352, -302},
    {"Mantle", 435, -225},
    {"Outer Core", 475, -144},
    {"Inner Core", 475, -57},
}};

// A tectonic plate: key names its picture "images/earth/<key>.png" and its name clip; (dx, dy) is
// its place's offset from the map's centre; its picture is drawn w * scale by h * scale.
struct Plate {
    std::string_view key;
    float dx, dy, w, h, scale;
    std::string_view label;
};
inline constexpr std::array<Plate, 7> kPlates{{
    {"northamerican", -245.75f, -142.75f, 502, 298, 0.9f, "North American"},
    {"pacific", -375.75f, 56, 212, 442, 0.9f, "Pacific"},
    {"southamerican", -141, 98.5f, 226, 266, 0.9f, "South American"},
    {"african", -14, 59.75f, 312, 292, 0.9f, "African"},
    {"eurasian", 93.25f, -110.25f, 472, 370, 0.9f, "Eurasian"},
    {"australian", 261, 126, 320, 230, 0.93f, "Australian"},
    {"antarctic", -5.25f, 189.75f, 1030, 200, 0.9f, "Antarctic"},
}};

// A kind of volcano: key names its picture "images/earth/<key>.png", its question clip
// "earth/which_<key>" and its definition.
struct VolcanoType {
    std::string_view key;
    std::string_view name;
};
inline constexpr std::array<VolcanoType, 4> kVolcanoTypes{{
    {"fissurevent", "Fissure Vent"},
    {"lavadome", "Lava Dome"},
    {"shield", "Shield Volcano"},
    {"strato", "Stratovolcano"},
}};

inline constexpr std::string_view kLayersRound = "layers", kPlatesRound = "plates",
                                  kVolcanoRound = "volcano";

// Sizes in design units, times in ms.
inline constexpr float kLayersW = 800, kLayersH = 652.67f, kLayersAbove = 25;
inline constexpr float kMapW = 921.82f, kMapH = 554.55f, kMapAbove = 45;
inline constexpr float kTrayAbove = 84, kWideTrayAbove = 94;
inline constexpr float kLayerLabelSize = 27, kPlateLabelSize = 24;
inline constexpr float kPlateTrayScale = 0.4f, kPlateAlpha = 0.7f;
inline constexpr float kLayersSlide = 40, kPlatesSlide = 30;
inline constexpr double kLabelWait = 11500, kPlateGrabMs = 200;
inline constexpr float kVolcanoW = 376.15f, kVolcanoH = 348.46f;
inline constexpr float kCornerX = 250, kCornerY = 164, kCornersBelow = 42;
inline constexpr float kQuestionSize = 55, kQuestionOutline = 1;
inline constexpr float kQuestionTop = 40, kNameTop = 100;
inline constexpr float kRightAbove = 78, kRightScale = 1.2f, kNameFrom = 100, kNameBelow = 156;
inline constexpr double kVolcanoMoveMs = 350, kVolcanoWait = 8250;

class Earth : public science::ScienceScene {
  public:
    Earth();

    // The volcano choice now on the screen: the asked kind's key, and its two question texts
    // (empty and null in other rounds).
    const std::string& askedVolcano() const { return asked_; }
    std::shared_ptr<eng::Object> volcanoName() const { return name_.get(); }

  protected:
    void buildOwnRound(std::string_view kind) override;
    void ownRoundCleared() override;

  private:
    float trayLine() const;
    void layersRound();
    void platesRound();
    void volcanoRound();
    void volcanoAnsweredRight(std::size_t index);
    std::shared_ptr<eng::Object> outlinedText(const std::string& text, float y);

    std::string asked_;
    eng::Handle<eng::Object> name_;
};

}  // namespace app::activities::earth
