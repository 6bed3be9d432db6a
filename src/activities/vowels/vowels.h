// Missing Vowels: ship shooter. Pirate ships sail in four lanes from the left edge toward the
// player's ship on the right; each carries a word whose vowels are gaps ("b__ch"); under the
// player's ship a vowel team ("ea") is shown and spoken; the child taps a ship whose word, filled
// with that team, is a real word, and the player's cannon sinks it. The round mechanics are the
// target shooter's (families/shooter/shooter.h); the words are teams.h's.
//
// A ship is right when its gap filled with the prompted team is in the word list, by exact
// membership: more than one ship can be right, also one whose own word has another team. After a
// hit its label shows the filled word, and all four lanes get new words. The first round of a
// visit follows an instructions card (5500 ms).
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "activities/families/shooter/shooter.h"
#include "activities/vowels/teams.h"

namespace app::activities::vowels {

inline constexpr int kShips = 5;
inline constexpr float kShipSize = 360, kTabletShipSize = 400;
inline constexpr float kLabelSize = 152, kLabelRight = 100;
inline constexpr float kPlayerSize = 300, kPlayerFromRight = 150;
inline constexpr float kPromptSize = 64, kPromptDx = -10, kPromptDy = 115;
inline constexpr float kBallSize = 44;
inline constexpr float kFlowPerFrame = 4;
inline constexpr float kCardW = 960, kCardH = 600;
inline constexpr double kCardMs = 5500;
inline constexpr const char* kTeamsFile = "activities/vowels/teams.tsv";
inline constexpr const char* kWordsFile = "activities/vowels/words.txt";
inline constexpr std::size_t kMaxWordListBytes = 4 << 20;  // the list is about 350 KB

// The word list and the vowel-team list, read once per run.
struct Lexicon {
    bool loaded = false;
    std::vector<TeamWord> teams;
    std::unordered_set<std::string> words;
    std::vector<std::string> faults;
};
const Lexicon& lexicon();

class Vowels : public shooter::TargetShooter {
  public:
    Vowels();

    // The prompted team ("" before the first deal).
    const std::string& promptTeam() const { return team_; }
    // The word of the deal that the team was taken from.
    const std::string& answerWord() const { return answer_; }
    // Whether a gapped word filled with the prompted team is a word.
    bool fillsToWord(const std::string& gap) const;
    std::shared_ptr<eng::Image> water(int n) const { return water_[n]; }
    std::shared_ptr<eng::Image> rapids(int n) const { return rapids_[n]; }

  protected:
    void drawStatic() override;
    void shownExtras() override;
    void makeTarget(shooter::ShooterTarget& target) override;
    void setQuestion() override;
    bool hitTest(const shooter::ShooterTarget& target) override;
    void projectileMade(eng::Object& projectile, const shooter::ShooterTarget& target, bool hit,
                        eng::TweenProps& flight) override;
    void fired() override;
    void hitShow(shooter::ShooterTarget& target) override;
    void lossEffects(shooter::ShooterTarget& arriving) override;
    void winEffects() override;

  private:
    void flow();

    std::vector<TeamWord> list_;  // this visit's copy, shuffled at every deal
    std::array<std::shared_ptr<eng::Image>, 2> water_, rapids_;
    std::shared_ptr<eng::Image> player_;
    std::string team_, answer_;
};

}  // namespace app::activities::vowels
