// Synonyms and Antonyms: asteroid shooter. Asteroids and flying saucers, each labelled with a
// word, fall in four columns toward a ship at the bottom of the screen; the bottom-right corner
// shows "Synonym of" or "Antonym of" above a prompt word, which is also spoken; the child taps a
// falling word of like (or opposite) meaning, and the ship slides under it and shoots it with a
// laser. The round mechanics are the target shooter's (families/shooter/shooter.h); the words
// and what answers a prompt are words.h's.
//
// The prompt. A lane is drawn and the prompt made from its word: with the option "Antonyms" on
// and a coin of 1, and the lane's group in an antonym pair, an antonym of it; otherwise a synonym.
// The draw is made again while the prompt would repeat the previous one (at most kRedraws times).
// Then a target close to the bottom (nearer than 350 units, 250 on hard; 400 and 300 on the
// tablet layout) takes the prompt: the highest-numbered such lane is asked for, always by a
// synonym. Any falling word that answers the prompt counts (words.h), the prompt word itself
// never.
#pragma once

#include <string>
#include <vector>

#include "activities/families/shooter/shooter.h"
#include "activities/synonyms/words.h"

namespace app::activities::synonyms {

inline constexpr int kPictures = 6;
inline constexpr float kAsteroidSize = 360, kSaucerSize = 420;
inline constexpr float kLabelSize = 124, kTabletLabelSize = 116, kLabelBelow = 100;
inline constexpr float kLabelGap = 24;  // at least between two lanes' labels
inline constexpr float kShipSize = 250, kShipAbove = 125;
inline constexpr float kPromptSize = 56, kCaptionSize = 34;
inline constexpr float kPromptFromRight = 155, kPromptAbove = 40, kCaptionAbove = 86;
inline constexpr float kLaserW = 26, kLaserH = 150;
inline constexpr float kScrollPerFrame = 7;
inline constexpr float kClose = 350, kCloseHard = 250, kTabletClose = 400, kTabletCloseHard = 300;
inline constexpr const char* kWordsFile = "activities/synonyms/words.json";
inline constexpr const char* kColoursFile = "activities/synonyms/asteroids.tsv";

// A label's scale: a half, or less where the word at a half would not fit between two lanes
// (kLabelGap apart).
float labelScale(float textWidth, bool tablet);

class Synonyms : public shooter::TargetShooter {
  public:
    Synonyms();

    const Words& words() const { return words_; }
    const std::string& promptWord() const { return promptWord_; }
    Kind promptKind() const { return kind_; }
    // The word of the looked-for lane.
    const std::string& lookingForValue() const { return lookingFor_; }
    std::shared_ptr<gx::CustomText> caption() const { return caption_; }
    const std::vector<std::string>& contentFaults() const { return faults_; }
    // How many draws the last prompt took (1 when the first was taken).
    int promptDraws() const { return draws_; }
    std::shared_ptr<eng::Image> background(int n) const { return backgrounds_[n]; }

  protected:
    void drawStatic() override;
    void shownExtras() override;
    void makeTarget(shooter::ShooterTarget& target) override;
    void setQuestion() override;
    bool hitTest(const shooter::ShooterTarget& target) override;
    void projectileMade(eng::Object& projectile, const shooter::ShooterTarget& target, bool hit,
                        eng::TweenProps& flight) override;
    void hitShow(shooter::ShooterTarget& target) override;
    void burst(shooter::ShooterTarget& target) override;
    void lossEffects(shooter::ShooterTarget& arriving) override;
    void winEffects() override;
    void resetBase() override;

  private:
    void scroll();
    void explosionSound();

    Words words_;
    std::vector<shooter::ColourPair> colours_;
    std::vector<std::string> faults_;
    std::array<std::shared_ptr<eng::Image>, 2> backgrounds_;
    std::shared_ptr<eng::Image> ship_;
    std::shared_ptr<gx::CustomText> caption_;
    std::string promptWord_, previousPrompt_, lookingFor_;
    Kind kind_ = Kind::Synonym;
    bool firstPrompt_ = true;
    int draws_ = 0;
};

}  // namespace app::activities::synonyms
