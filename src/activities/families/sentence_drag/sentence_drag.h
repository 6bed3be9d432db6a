// The sentence drag: the sentence puzzle of homophones and punctuation.
//
// A sentence is laid out word by word on two lines, each centred on the screen; some of its
// tokens are targets (a blank to fill, a hidden mark); tiles lie in a tray below, and the child
// drags each tile onto the target that expects it. The members (homophones/, punctuation/) give
// the rows, say which tokens are targets and what a filled target shows, and add their extras
// through three hooks; a Member holds the values in which they differ.
//
// Layout, at each new round, after the previous sentence's tokens, tiles and lines are removed:
// each token is a white text in the sentence font, anchored at its left end and centred on its
// line. The first token of each line stands at x = 0; every other one at the previous token's
// right end plus the member's gap, or flush against it where the member glues it. A line break
// shows nothing and starts line 2 (a second one changes nothing). Each line is then centred
// horizontally at its member height; a sentence without a break leaves line 2 empty. A filled
// target changes its text in place, anchored at its left end: nothing after it moves and the
// lines are not centred again.
//
// Drag (nothing while the round is decided): a touch that begins on a tile (anywhere on an area at
// least kMinGrabWidth wide and as tall as its text) brings it to the front
// (the teaching panel stays above it), takes that touch's focus and keeps the offset between
// finger and tile; the tile follows the finger; on release the drop test runs, then the solve
// test. The drop test tries the targets in sentence order: the first that is unfilled, expects
// the tile's text and whose centre lies strictly closer to the tile's centre than the member's
// radius takes the tile. A right drop fills the target (the member shows its text), hides the
// tile, plays a bonus sound, bursts 15 stars where the tile was and records "correct". Anything
// else (the wrong word, too far, a target already filled, a tap without a move) is a wrong drop:
// the tile slides home in 200 ms, the spring sounds, "wrong" is recorded, and the member's extra
// runs. When every target is filled the sentence is solved.
//
// Solved (only while the scene plays): the round is decided, the member's extras run, a short
// praise is said and its caption drops from above the screen to the member's height (350 ms,
// out-back), 1 experience point, and the next round after 4500 ms, or 7000 ms with a celebration
// by the 1-in-3 rule. The solved sentence and its caption stay until the next round.
//
// The next sentence is drawn uniformly from every row but the one just played, so no sentence
// comes twice in a row; the first round of a visit may draw any row, and with a single row that
// row comes again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/frame/activity_scene.h"
#include "gx/text.h"

namespace app::activities::sentence_drag {

// The values in which the members differ (sizes in design units).
struct Member {
    float fontSize = 70;  // the sentence's words
    float gap = 24;       // between two tokens that are not glued
    float line1Y = -75;   // line 1's centre below the screen's middle
    float line2Y = 35;    // line 2's centre
    float tileSize = 90;  // a tile's text and its shadow
    float tileShadow = 3;
    float dropRadius = 60;   // a drop counts when strictly closer than this
    float captionSize = 96;  // the praise caption and its shadow
    float captionShadow = 3;
    float captionY = 90;  // where it comes to rest, below the screen's top
};

// The solve caption starts this far above the screen's top and drops in this time.
inline constexpr float kCaptionFrom = 200;
inline constexpr double kCaptionMs = 350;
// A wrong drop's tile goes home in this time.
inline constexpr double kHomeMs = 200;
// Stars burst on a right drop.
inline constexpr int kStars = 15;
// The wait after a solved sentence (the celebration's is the frame's kCelebrationWait).
inline constexpr double kNextSentenceDelay = 4500;
// A tile can be grabbed anywhere on an area at least this wide and as tall as its text, so that
// a lone full stop is as easy to take as a word (the tray's places are 100 units apart).
inline constexpr float kMinGrabWidth = 90;

// An area of w by h centred on (x, y) in parent that takes touches and is not seen.
std::shared_ptr<eng::Rect> newTouchArea(eng::Parent parent, float x, float y, float w, float h);

// A token as the member gives it to the layout.
struct Piece {
    std::string text;        // what is shown
    std::string what;        // its source text (homophones: the token; punctuation: its tag)
    bool lineBreak = false;  // shows nothing: the tokens after it form line 2
    bool glued = false;      // flush against the previous token, without the gap
};

// A token that the child fills.
struct Target {
    std::shared_ptr<eng::Text> token;
    std::size_t index = 0;  // of the token in the sentence's shown tokens
    std::string expects;
    bool filled = false;
};

// A tile of the tray.
struct Tile {
    std::shared_ptr<gx::CustomText> object;
    std::string text;            // the word or mark it carries
    float origX = 0, origY = 0;  // its place in the tray
    bool isFocus = false;        // a finger holds it
    int touch = 0;               // that finger
    float x0 = 0, y0 = 0;        // the tile's offset from the finger
    bool used = false;           // it filled a target
};

// "c+12 c-75": a point of the screen as a replay script writes it, counted from the middle.
std::string fromMiddle(eng::Point p);

// The no-repeat draw: a row index from 0 to rows - 1 other than previous (-1: none), uniform.
// With a single row that row is drawn again; with none, -1. Never draws twice.
int drawSentence(int rows, int previous);

class SentenceDrag : public ActivityScene {
  public:
    SentenceDrag(const FrameFacts& facts, const Member& member);

    const Member& member() const { return member_; }
    // The current sentence's index (-1 before the first round).
    int sentence() const { return sentence_; }
    // Its shown tokens in order (line breaks have none), and its two lines (1 or 2).
    const std::vector<std::shared_ptr<eng::Text>>& tokens() const { return tokens_; }
    std::shared_ptr<eng::Group> line(int n) const { return n == 1 ? line1_ : line2_; }
    const std::vector<Target>& targets() const { return targets_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    int filled() const { return filled_; }
    // The praise caption of a solved sentence (null before).
    std::shared_ptr<gx::CustomText> caption() const { return caption_.get(); }

  protected:
    // Draws this round's sentence index from rows by the no-repeat rule and keeps it.
    int nextSentence(int rows);
    // Removes the previous sentence and lays out pieces.
    void layOut(const std::vector<Piece>& pieces);
    // The shown token at index becomes a target that expects text.
    void addTarget(std::size_t index, const std::string& expects);
    // A tile carrying text at its tray place (x, y).
    void addTile(const std::string& text, float x, float y);
    // Writes where each target and tile stands, from the screen's middle, to the developer's log
    // (for replays).
    void logRound() const;
    // Called when every target of the sentence is filled (or, in a mode without tiles, by the
    // member when its own goal is reached). Only while the scene plays.
    void sentenceSolved();

    // The member's hooks: a right drop shows the target's text; a wrong drop's and a solve's own
    // extras.
    virtual void showFilled(Target& target) = 0;
    virtual void wrongDropped() {}
    virtual void solvedExtras() {}

  private:
    bool touchTile(std::size_t i, const eng::TouchEvent& e);
    void release(Tile& tile);
    void rightDrop(Tile& tile, Target& target);
    void wrongDrop(Tile& tile);
    void sendHome(Tile& tile);
    void clearSentence();
    eng::Point centre(const eng::Object& o) const;

    Member member_;
    int sentence_ = -1;
    std::shared_ptr<eng::Group> line1_, line2_;
    std::vector<std::shared_ptr<eng::Text>> tokens_;
    std::vector<Target> targets_;
    std::vector<Tile> tiles_;
    int filled_ = 0;
    eng::Handle<gx::CustomText> caption_;
};

}  // namespace app::activities::sentence_drag
