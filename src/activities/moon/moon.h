// Moon Phases: the eight phases of the moon, on a space background, in a rotation of four rounds:
// the phase label, a quiz, the which-phase choice, a quiz (quiz/science_scene.h, row layout).
//
// The phase label (a label round, drag_label/drag_label.h): the orbit picture "images/moon/
// phases.png" with the Earth in its middle and the moon at its eight places, lit from the left,
// where the sunlight strip stands at the screen's left edge. Seen from above the North Pole, the
// moon goes round counter-clockwise: the new moon on the left (toward the sun), the first quarter
// below, the full moon on the right and the last quarter above. Five phases wait in the tray, the
// other three are shown labelled; a grab plays "click" and the phase's name; a right drop (below
// 75 units) a bonus sound and stars. The fifth right drop slides everything but the sunlight strip
// down 70 units, and the next round comes 4000 ms later.
//
// The which-phase choice: a phase's picture (as seen from the northern half of the Earth: the
// waxing moon lit on the right) and four phase names, the answer and three other phases. The
// right one says the phase's name at once, a praise clip 2000 ms later, moves the quiz on too, and
// the next round comes 5000 ms after the answer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "activities/families/quiz/science_scene.h"

namespace app::activities::moon {

struct MoonPhase {
    std::string_view name;  // the label of its tile and button, as written
    float dx, dy;           // its goal, from the centre of the orbit picture
    std::string_view key;   // "images/moon/<key>.png", "voices/moon/<key>.mp3"
};

inline constexpr std::array<MoonPhase, 8> kMoonPhases{{
    {"New Moon", -410, 0, "newmoon"},
    {"Waxing Crescent", -300, 175, "waxingcrescent"},
    {"First Quarter", 0, 260, "firstquarter"},
    {"Waxing Gibbous", 300, 175, "waxinggibbous"},
    {"Full Moon", 410, 0, "fullmoon"},
    {"Waning Gibbous", 300, -175, "waninggibbous"},
    {"Last Quarter", 0, -260, "lastquarter"},
    {"Waning Crescent", -300, -175, "waningcrescent"},
}};

inline constexpr std::string_view kPhaseLabel = "phaseLabel", kWhichPhase = "whichPhase";

// Sizes in design units, times in ms.
inline constexpr float kOrbitW = 576, kOrbitH = 418.56f, kOrbitAbove = 60;
inline constexpr float kSunW = 30, kSunH = 502, kSunLeft = 40, kWideSunLeft = 115;
inline constexpr float kTrayAbove = 94, kTileLabelSize = 24, kSlide = 70;
inline constexpr float kPhaseSize = 400, kPhaseAbove = 80, kChoicesAbove = 140;
inline constexpr float kChoiceLabelSize = 31;
inline constexpr double kLabelWait = 4000, kWhichWait = 5000, kPraiseAfter = 2000;

class Moon : public science::ScienceScene {
  public:
    Moon();

    // The phase the which-phase choice asks (empty in other rounds).
    const std::string& askedPhase() const { return asked_; }

  protected:
    void buildOwnRound(std::string_view kind) override;
    void ownRoundCleared() override { asked_.clear(); }

  private:
    void sunlight(float y);
    void phaseLabelRound();
    void whichPhaseRound();
    void whichAnsweredRight(std::size_t index);

    std::string asked_;
};

}  // namespace app::activities::moon
