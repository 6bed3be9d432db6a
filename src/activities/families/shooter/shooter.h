// The target shooter: the round mechanics of Remainders (monsters walk to a castle), Synonyms and
// Antonyms (asteroids fall toward a ship) and Missing Vowels (pirate ships sail toward the
// player's ship), built once on the activity frame.
//
// Four targets travel in four lanes toward the player's base, each carrying an answer. A tap on a
// target aims the base and fires a projectile at it: when the member's hit test accepts the
// target, the projectile destroys it, the hit is recorded "correct" and earns 0.5 points, and
// after its hit show the lane gets a new target and a new question is set; otherwise the
// projectile flies past, the miss is recorded "wrong" and the question stands. The round is won
// at the goal and lost as soon as one target reaches the end of its lane.
//
// A member is a subclass that hands the family its ShooterTable (the plain values in which the
// members differ) and fills in the hooks below: its static layer, its targets, its question and
// hit test, the projectile's own motion, and the effects of a hit, a loss and a win.
//
// Rules the family keeps:
// - Every target takes exactly travelTime() ms from its spawn to the end of its lane, whatever
//   the lane's length; the first to arrive loses the round, and nothing after that wins it.
// - A tap acts on the release ("ended": the touch may have begun elsewhere) while no shot is
//   being served and the round is not over; a target swallows every touch. Nothing is queued.
// - Hits start at 1 and the goal is 10 (easy), 12 (normal) or 15 (any other difficulty), so a
//   round is won by its 9th, 11th or 14th hit. The travel time reads "easy" and "normal"; any
//   other text plays as hard. The difficulty is read at each use.
// - The teaching panel's onOpen and onClose are pauseRound and resumeRound: the paused flag, the
//   newest projectile and label tweens, every tween of the base and the travel tweens of the
//   targets. resumeRound resumes only the tweens that pauseRound paused, so travel that a member
//   held itself (the remainders' hit show) stays held across the panel. A round that starts while
//   the board is down starts paused and runs when the board goes up.
// - The exit button and the panel stay above the round's objects, so that the board covers the
//   targets and the exit button is never hidden behind one.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "engine/engine.h"
#include "gx/particles.h"
#include "gx/text.h"

namespace app::activities::shooter {

// Sizes the family chooses for its members (design units, ms, particle counts).
inline constexpr float kScoreSize = 44, kTryAgainSize = 100, kPraiseSize = 120;
inline constexpr float kCaptionY = -50;     // from screenMiddleY
inline constexpr float kCaptionFrom = 200;  // units above the top edge
inline constexpr double kCaptionDrop = 400, kScoreFade = 400;
inline constexpr int kBurst = 14;  // particles of each colour in a burst
inline constexpr double kAimWait = 100, kAimSlide = 400, kRotateBack = 200;
inline constexpr double kProjectileDelay = 150;
inline constexpr float kProjectileSpeed = 2;  // units per ms
inline constexpr double kWinCaptionDelay = 550, kAfterWinCaption = 4000, kAfterLoss = 5000;
inline constexpr double kTryAgainAfterMiss = 500;
inline constexpr int kRedraws = 100;  // draws of a "draw again while equal" rule before it accepts
inline constexpr float kLabelMargin = 10;  // a label's least distance from the screen's side edges

// The frame's facts of a member: what all three share around their rounds (the panel built 50 ms
// after show "did" and hidden until the first round shows it, the first round 100 ms after show
// "did", the exit button made last, the tab shown again 100 ms after each new round begins, half
// a point a hit), with the member's key, background and own sounds.
constexpr FrameFacts memberFacts(std::string_view key, std::string_view background,
                                 std::span<const std::string_view> sounds) {
    return FrameFacts{
        .key = key,
        .background = background,
        .willSounds = sounds,
        .did = {DidStep::Panel, DidStep::Own, DidStep::FirstRound, DidStep::Exit},
        .panelDelay = 50,
        .hidePanelWhenBuilt = true,
        .firstRoundDelay = 100,
        .roundPanelDelay = 100,
        .panelAtRound = PanelAtRound::None,  // the family shows the panel when a round begins
        .exp = 0.5,
    };
}

enum class Travel { LeftToRight, TopToBottom };
// The base's aim: a wait of kAimWait ms, or a slide to the target's x in kAimSlide ms.
enum class Aim { Wait, Slide };

struct LaneLayout {
    float s = 0, o = 0;  // lane spacing and offset
};

struct LabelShow {
    float from = 0.5f, to = 1;  // the label's scale grows from, to
    double grow = 500, fadeDelay = 0, fade = 250;
};

struct Instructions {
    std::string_view picture{};
    float w = 0, h = 0;
    std::string_view voice{};  // a clip under voices/
    double ms = 0;
};

struct ShooterTable {
    Travel travel = Travel::LeftToRight;
    // Left to right: lane i starts at (screenLeft - 50, screenMiddleY + s * (i - 2.5) + o) and
    // ends at (screenRight - laneEndInset, base y + laneEndDy[i - 1]). Top to bottom: it starts
    // at (screenMiddleX + s * (i - 2.5), screenTop - 50) and ends at (its x, screenBottom - 125).
    LaneLayout lanes{}, tabletLanes{};
    float laneEndInset = 0;
    std::array<float, 4> laneEndDy{};
    std::array<double, 3> travelMs{};  // easy, normal, hard
    Aim aim = Aim::Wait;
    // The projectile: its picture and size, its start from the base's centre, and (left to
    // right) where a hit lands from the target's position at the moment of firing.
    std::string_view projectile{};
    float projectileW = 0, projectileH = 0;
    eng::Point projectileFrom{};
    eng::Point hitOffset{};
    std::string_view fireSound{};  // a path under sounds/: the scene's own sound or a shared one
    bool targetsToFrontAfterFire = false;
    bool othersWaitDuringHitShow = false;
    LabelShow label{};
    std::optional<double> shortPraise{};  // ms after a hit; none: no praise
    bool valuesPerQuestion = false;       // setQuestion deals every lane: values cleared after hits
    bool scoreWhilePlaying = false;       // else hidden until it fades in with the loss caption
    double lossCaptionDelay = 0;
    std::optional<Instructions> instructions{};  // before the first round of a visit
};

// One lane's target.
struct ShooterTarget {
    int i = 0;                             // the lane, 1 to 4
    std::string value;                     // what it carries
    std::shared_ptr<eng::Group> group;     // in the scene's view, at the target's place
    std::shared_ptr<eng::Object> graphic;  // its picture, at the group's centre
    std::shared_ptr<gx::CustomText> text;  // its label
    bool isGrowing = false;                // the label of the winning hit
    gx::Tint color1, color2;               // its bursts' colours (none: the member's own)
    int picture = 0;                       // the member's picture number
    int synIndex = 0;                      // synonyms: the word's group
    eng::TweenId travel = 0;
};

class TargetShooter : public ActivityScene {
  public:
    TargetShooter(const FrameFacts& facts, const ShooterTable& table);

    const ShooterTable& table() const { return table_; }
    // The lanes: the target of lane i (1 to 4), null while the lane is empty.
    const std::shared_ptr<ShooterTarget>& lane(int i) const {
        return lanes_[static_cast<std::size_t>(i - 1)];
    }
    std::shared_ptr<eng::Object> base() const { return base_; }
    std::shared_ptr<gx::CustomText> scoreText() const { return score_; }
    std::shared_ptr<gx::CustomText> prompt() const { return prompt_; }
    int score() const { return scoreValue_; }
    int hits() const { return hits_; }
    bool busy() const { return busy_; }
    bool paused() const { return paused_; }
    bool tablet() const;
    // The member's travel time for the difficulty read now.
    double travelTime() const;
    // The goal for the difficulty read now.
    int goal() const;
    // The difficulty text read now ("easy", "normal", "hard", or whatever is stored).
    std::string difficulty() const;
    eng::Point laneStart(int i) const;
    eng::Point laneEnd(int i) const;
    // The instructions card while it is up (null otherwise).
    std::shared_ptr<eng::Image> card() const { return cardPicture_.get(); }

    // Whether the current question takes the target (the member's hit test).
    bool takes(const ShooterTarget& target) { return hitTest(target); }

    // The round's steps (the member calls setQuestion's helpers; tests call the panel's).
    void spawnTarget(int i);
    void pauseRound();
    void resumeRound();

  protected:
    // ---- The member's hooks ----
    // Fills a new target's group (already in the view, lane and i set): its picture and label,
    // value and colours, and starts the picture's own endless motion.
    virtual void makeTarget(ShooterTarget& target) = 0;
    // Gives the lanes their values or picks the looked-for one, shows and speaks the prompt. The
    // family clears the busy flag first.
    virtual void setQuestion() = 0;
    virtual bool hitTest(const ShooterTarget& target) = 0;
    // The projectile was made at its start; flight holds its move (x, y, time, delay), to which
    // the member may add the projectile's own turn or stretch.
    virtual void projectileMade(eng::Object& /*projectile*/, const ShooterTarget& /*target*/,
                                bool /*hit*/, eng::TweenProps& /*flight*/) {}
    // After firing: the member's extras (smoke).
    virtual void fired() {}
    // The hit show's own part: the label rewritten, particles, a sound, what comes to the front.
    // The family has hidden the picture and then grows and fades the label.
    virtual void hitShow(ShooterTarget& target) = 0;
    // The burst of a target at a win (and where the member wants it).
    virtual void burst(ShooterTarget& target);
    virtual void lossEffects(ShooterTarget& arriving) = 0;
    virtual void winEffects() = 0;
    // The base returns to its place at a new round (synonyms: the ship to the middle).
    virtual void resetBase() {}

    // ---- Helpers for the member ----
    // The base: the player's picture, placed by the member in drawStatic.
    void setBase(std::shared_ptr<eng::Object> base) { base_ = std::move(base); }
    // The prompt text, emptied at every new round.
    void setPrompt(std::shared_ptr<gx::CustomText> prompt) { prompt_ = std::move(prompt); }
    // The score text "Score: 0" at its home.
    void makeScoreText(float x, float y);
    // Plays a sound by path: the scene's own, else the shared one of that name.
    void playEffect(std::string_view path) const;
    // A burst of kBurst particles of each colour at (x, y) in the view.
    void particlesAt(const gx::Tint& first, const gx::Tint& second, float x, float y);
    // Moves the target's label sideways, as little as it can, so that at scale it stands wholly
    // on the screen (kLabelMargin from the side edges).
    void keepOnScreen(ShooterTarget& target, float scale);
    // Brings the exit button and the panel above everything else.
    void controlsToFront();
    // An explosion picture of size over (x, y): it grows from a tenth in grow ms, then fades in
    // fade ms and is removed.
    void explosionAt(const std::string& picture, float size, float x, float y, double grow,
                     double fade);
    // A puff of smoke at (x, y): it rises by rise units, grows and fades out in ms, then is
    // removed.
    void smokeAt(const std::string& picture, float size, float x, float y, float rise, double ms);

    // The frame's hooks, used by the family.
    void buildRound() override;
    void roundCleared() override;
    void panelOpened() override;
    void panelClosed() override;

  private:
    void showCard();
    void beginRound();
    void tapTarget(const std::shared_ptr<ShooterTarget>& target);
    void aimed();
    void fireProjectile(bool hit);
    void landHit(const std::shared_ptr<eng::Image>& projectile,
                 const std::shared_ptr<ShooterTarget>& target);
    void landMiss(const std::shared_ptr<eng::Image>& projectile);
    void afterHitShow(const std::shared_ptr<ShooterTarget>& target);
    void loseRound(const std::shared_ptr<ShooterTarget>& arriving);
    void winRound();
    void dropCaption(const std::string& text, float size);
    void setScore(int value);
    void removeTarget(int i);
    void cancelTargetTweens(ShooterTarget& target);
    void holdTravel(eng::TweenId id);

    ShooterTable table_;
    std::array<std::shared_ptr<ShooterTarget>, 4> lanes_;
    std::shared_ptr<eng::Object> base_;
    std::weak_ptr<ShooterTarget> aimedAt_;  // the base's "target": the one tapped last
    std::shared_ptr<gx::CustomText> score_, prompt_;
    eng::Point scoreHome_{};
    int scoreValue_ = 0;
    int hits_ = 1;
    bool busy_ = false;
    bool paused_ = true;  // from show "did" until the first round starts
    bool panelDown_ = false;
    bool cardShown_ = false;
    eng::Handle<eng::Rect> cardVeil_;
    eng::Handle<eng::Image> cardPicture_;
    eng::TweenId projectileTween_ = 0, labelTween_ = 0;
    std::set<eng::TweenId> heldByHitShow_;  // travel the member's hit show holds
    std::set<eng::TweenId> heldByPanel_;    // what pauseRound paused
    bool basePaused_ = false;
};

// Endless alternating legs on a picture: to rotation +angle with xScale smaller by squash and
// yScale larger by it, then to -angle with the opposite change, each relative to the scales at
// its start; both legs last ms; the first leg is chosen at random.
void wobble(const std::shared_ptr<eng::Object>& picture, float angle, float squash, double ms);
// Endless sway of a picture between dx units left of its place with rotation -angle and dx units
// right with rotation +angle, each leg lasting ms; the first leg is chosen at random.
void sway(const std::shared_ptr<eng::Object>& picture, float dx, float angle, double ms);

}  // namespace app::activities::shooter
