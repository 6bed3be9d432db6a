// Magnetism: what a magnet pulls and how two magnets act on each other, on a chalkboard, in a
// rotation of four rounds: the attraction picker, a quiz, attract-or-repel, a quiz
// (quiz/science_scene.h, row layout).
//
// The attraction picker: a horseshoe magnet at the top and four pictures in a row under it, two
// things of iron or steel (a key, scissors, a wrench, a knife, a fork, a spoon or a nail) and two
// that a magnet does not pull. A tap on an iron thing plays "pop", flies it up under the magnet in
// 1200 ms (a clang when it arrives) and records "correct" (the first one also says why: it has
// iron in it); a tap on another thing hides it and records "wrong" (the first one says that the
// magnet does not pull it). The second right tap wins: the pictures left fade, 1250 ms later a
// praise rises from the bottom, and the next round comes 6000 ms after that.
//
// Attract-or-repel: two magnets in one of four layouts, their poles lettered N and S so that the
// poles that face each other are unlike when the answer is Attract and alike when it is Repel.
// The letters always read upright, however the magnet is turned. Every release plays "click"; the
// right answer moves the magnets 50 units together (Attract) or apart (Repel), explains why aloud,
// moves the quiz on too, and the next round comes 10 + 4000 ms later.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "activities/families/quiz/science_scene.h"

namespace app::activities::magnets {

// The pictures of the picker (under "images/", without ".png"). The acorn is listed twice.
inline constexpr std::array<std::string_view, 7> kAttractable{
    "electricity/c1", "electricity/c2", "electricity/c4", "electricity/c5",
    "electricity/c6", "electricity/c7", "electricity/c8"};
inline constexpr std::array<std::string_view, 11> kNotAttractable{
    "electricity/i4",       "electricity/i5", "electricity/i6",   "electricity/i9",
    "stickers/acorn",       "stickers/yoyo",  "stickers/apple",   "stickers/lemon",
    "stickers/cottoncandy", "stickers/acorn", "stickers/football"};

enum class MagnetKind { Bar, Horseshoe };
enum class Direction { Horz, Vert };
struct MagnetPlace {
    MagnetKind kind;
    Direction direction;
    int ux, uy;      // its units: the side of the middle it stands on
    float rotation;  // degrees, clockwise
};
struct MagnetLayout {
    MagnetPlace first, second;
};
inline constexpr std::array<MagnetLayout, 4> kMagnetLayouts{{
    {{MagnetKind::Bar, Direction::Horz, -1, 0, 0}, {MagnetKind::Bar, Direction::Horz, 1, 0, 0}},
    {{MagnetKind::Horseshoe, Direction::Horz, -1, 0, -90},
     {MagnetKind::Horseshoe, Direction::Horz, 1, 0, 90}},
    {{MagnetKind::Bar, Direction::Vert, 0, -1, 0}, {MagnetKind::Bar, Direction::Vert, 0, 1, 0}},
    {{MagnetKind::Horseshoe, Direction::Vert, 0, -1, 0},
     {MagnetKind::Bar, Direction::Vert, 0, 1, 0}},
}};

enum class Pull { Attract, Repel };

// The four pole letters for a layout's direction, an answer and a coin (true: the first set):
// the first magnet's left and right pole, then the second's, as the pictures stand unturned.
std::array<char, 4> poleLetters(Direction direction, Pull answer, bool firstSet);

inline constexpr std::string_view kAttractPick = "attractPick", kAttractRepel = "attractRepel";

// Sizes in design units, times in ms.
inline constexpr float kPickMagnetW = 293.3f, kPickMagnetH = 332.8f, kPickMagnetBelowTop = 120;
inline constexpr std::array<float, 4> kPickPlaces{-390, -130, 130, 390};
inline constexpr float kPickSize = 180, kPickBelow = 180, kLandBelow = 140, kLandSpread = 80;
inline constexpr double kFlyMs = 1200, kFadeDelay = 500, kFadeMs = 500;
inline constexpr double kPraiseAfter = 1250, kPickWait = 6000;
inline constexpr float kCaptionSize = 102, kCaptionShadow = 4, kCaptionFrom = 200, kCaptionTo = 160;
inline constexpr double kCaptionMs = 600;

inline constexpr float kBarW = 400, kBarH = 170, kBarPoleX = 156, kBarPoleY = -10;
inline constexpr float kShoeW = 264, kShoeH = 299.5f, kShoePoleX = 74, kShoePoleY = 116;
inline constexpr float kMagnetsAbove = 100, kHorzGap = 70, kVertGap = 25;
inline constexpr float kLayout4Lower = 35, kLayout4BarScale = 0.7f;
inline constexpr float kPoleSize = 46, kPoleOutline = 2;
inline constexpr float kPullButtonW = 325, kPullButtonH = 130, kPullLabelSize = 36;
inline constexpr float kPullButtonX = 220, kButtonsAbove = 140, kMove = 50;
inline constexpr double kMoveMs = 400, kPullStep = 10, kPullWait = 4000;

class Magnets : public science::ScienceScene {
  public:
    Magnets();

    // The picker now on the screen: each picture and whether it is of iron.
    struct Pick {
        std::shared_ptr<eng::ImageButton> picture;
        bool mag = false;
        bool placed = false;
    };
    const std::vector<Pick>& picks() const { return picks_; }
    std::shared_ptr<eng::Image> pickMagnet() const { return pickMagnet_.get(); }
    // Attract-or-repel now on the screen: the layout (1 to 4), the answer, the two magnets (each
    // a group of its picture and two pole letters).
    int layout() const { return layout_; }
    Pull answer() const { return answer_; }
    std::array<std::shared_ptr<eng::Group>, 2> magnets() const {
        return {magnets_[0].get(), magnets_[1].get()};
    }

  protected:
    void buildOwnRound(std::string_view kind) override;
    void ownRoundCleared() override;

  private:
    void attractPickRound();
    void picked(std::size_t index);
    void attractRepelRound();
    std::shared_ptr<eng::Group> makeMagnet(const MagnetPlace& place, char left, char right,
                                           bool lower, bool small);
    void pullAnsweredRight(std::size_t index);

    std::vector<Pick> picks_;
    eng::Handle<eng::Image> pickMagnet_;
    int rightPicks_ = 0, wrongPicks_ = 0;
    int layout_ = 0;
    Pull answer_ = Pull::Attract;
    std::array<eng::Handle<eng::Group>, 2> magnets_;
};

}  // namespace app::activities::magnets
