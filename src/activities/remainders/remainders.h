// Remainders: castle defence. A division stands at the top of the screen; monsters walk in four
// lanes from the left edge toward the castle on the right, each carrying a whole number; the child
// taps the monster that carries the division's remainder, and an arrow from the castle destroys
// it. The round mechanics are the target shooter's (families/shooter/shooter.h); the divisions and
// where the right value is dealt are division.h's.
//
// A hit shows the whole division ("14 ÷ 4 = 3 R 2") on the monster's label while the other
// monsters stand still, sends the monster spinning off to the left and deals a new division to
// all four lanes; a miss keeps the division. The first round of a visit follows an instructions
// card (6500 ms). Each of the seven monster pictures bursts in its own two colours
// ("activities/remainders/monsters.tsv").
#pragma once

#include <vector>

#include "activities/families/shooter/content.h"
#include "activities/families/shooter/shooter.h"
#include "activities/remainders/division.h"

namespace app::activities::remainders {

inline constexpr int kMonsters = 7;
inline constexpr float kMonsterSize = 300, kTabletMonsterSize = 340;
inline constexpr float kLabelSize = 180, kLabelRight = 100;
inline constexpr float kCastleSize = 340, kCastleFromRight = 175;
inline constexpr float kPromptSize = 64, kPromptDown = 42;
inline constexpr float kArrowW = 140, kArrowH = 36;
inline constexpr float kRoadW = 2200, kRoadH = 640, kRoadDown = 40;
inline constexpr float kCardW = 960, kCardH = 600;
inline constexpr double kCardMs = 6500;
inline constexpr std::array<float, 4> kArrowTurn{20, 5, -5, -18};  // by lane
inline constexpr const char* kColoursFile = "activities/remainders/monsters.tsv";

class Remainders : public shooter::TargetShooter {
  public:
    Remainders();

    const Division& division() const { return division_; }
    std::shared_ptr<eng::Image> castle() const { return castle_; }
    // The faults of the colours file (empty when it is sound).
    const std::vector<std::string>& contentFaults() const { return faults_.list; }

  protected:
    void drawStatic() override;
    void makeTarget(shooter::ShooterTarget& target) override;
    void setQuestion() override;
    bool hitTest(const shooter::ShooterTarget& target) override;
    void projectileMade(eng::Object& projectile, const shooter::ShooterTarget& target, bool hit,
                        eng::TweenProps& flight) override;
    void hitShow(shooter::ShooterTarget& target) override;
    void lossEffects(shooter::ShooterTarget& arriving) override;
    void winEffects() override;

  private:
    void smokePuff();

    Division division_;
    std::vector<shooter::ColourPair> colours_;
    shooter::Faults faults_;
    std::shared_ptr<eng::Image> castle_;
};

}  // namespace app::activities::remainders
