// The drag rounds of the science activities: a picture with one goal per part, the parts' tiles
// waiting in a tray under it, and the child dragging each tile onto its own goal. Every science
// scene has one DragLabel (ScienceScene::drag(), quiz/science_scene.h).
//
// Two kinds of round use it:
//   - label rounds, built whole by labelRound from a LabelRound (the values of one member's row:
//     picture, parts, tray, labels, rules): the Earth's layers and plates, life's plant and
//     flower, weather's clouds, the moon's phases;
//   - drag rounds whose builder is the member's own (life's cycle, weather's report, electricity's
//     circuit): the member draws its picture, goals and tiles (newGoal, newLabelTile or pictures
//     of its own), hands each tile to addTile, sets neededCount and the rules.
//
// A label round: the instruction clip plays; the picture is drawn; the tray places are shuffled,
// then the parts; part i gets its goal at the picture's centre plus (dx, dy) and, while i is not
// above the number of tray places, its tile in the tray at screenMiddleX + trayStep * place i on
// the tray line; the other parts are shown on their goals from the start (placed, never dragged,
// never counted). So neededCount is the number of tray places, and which parts are dragged
// changes from round to round. Tiles and labels pop in from scale 0.01 in 400 ms (out-back), a
// tile to the round's tray scale in the tray and to 1 on its goal. A label too wide for its tile
// is drawn smaller (kTileLabelRoom, gx/label_fit.h). A part may be a picture of its own (the
// plates of the Earth's map), drawn at the round's tile opacity with its name on it.
//
// A tile (DragTile), whatever its round:
//   - no tile can be grabbed once it is placed or once the round is decided (roundOver): so a
//     drag after the solve records nothing. A tile always consumes its touches.
//   - grab: the tile comes to the front with its label above it and takes the touch's focus; the
//     member's grab extras (DragRules: the shared "click", a scale tween); its name clip, loaded
//     now, plays on a free channel (nameChannel). Every name clip is released as soon as it
//     completes or is stopped, and on hide: none is ever left loaded.
//   - move: the tile (and its label, where the label follows) keeps its offset from the finger.
//   - release or cancel, judged at the tile's centre: a right drop is one whose tile is accepted
//     and lies below the radius from its own goal's centre (a drop exactly at the radius is wrong).
//     It rests on the goal (plus the rules' offset), the member's onRightDrop runs, then it is
//     placed, records "correct", plays the success sound (a random bonus sound or "pop"), bursts
//     15 star particles (unless the rules say none), counts in placedCount and, where the member
//     speaks definitions, calls playDefinition with the tile's definition key. When placedCount
//     reaches neededCount: the panel is hidden, every round object slides down by the rules'
//     distance in 350 ms (out-back; an object whose field "fixed" is true stays), the member's
//     onSolved runs and the scene's finishRound waits the rules' delay.
//     Any other drop (a tap, the wrong goal, too far, a tile not accepted) records "wrong", plays
//     "spring" and sends the tile back to its tray place (and tray scale) in 300 ms (out-back).
//     A tile that a second finger still holds when the round is decided goes back to the tray
//     when it is let go, and records nothing.
//
// playDefinition(name): the key is the name in lower case; a definition clip still playing and
// the newest name clip still playing are stopped; the definition clip under the key plays on a
// free channel (definitionChannel). A key without a clip plays nothing (but has silenced the
// others). A grab does not stop a definition: the name and the definition sound together.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace app::activities::science {

class ScienceScene;

// A definition clip of a member, under the key playDefinition is given (lower case).
struct DefinitionClip {
    std::string_view key;
    std::string_view path;  // "voices/<topic>/def_<name>.mp3"
};

// One part of a label picture: the name its tile shows, the offset of its goal from the
// picture's centre, and the key that tile and goal carry as `what` (the name when empty). A part
// with a picture of its own (the Earth's plates) is dragged as that picture, drawn w by h, with
// its name on it; without one its tile is the default rounded tile.
struct LabelPart {
    LabelPart() = default;
    LabelPart(std::string name, float dx, float dy, std::string key = {})
        : name(std::move(name)), dx(dx), dy(dy), key(std::move(key)) {}
    std::string name;
    float dx = 0, dy = 0;
    std::string key;
    std::string picture;
    float w = 0, h = 0;
    const std::string& what() const { return key.empty() ? name : key; }
};

struct DragTile;

// How a member's tiles behave.
struct DragRules {
    enum class Success { Bonus, Pop };
    bool clickOnGrab = false;
    // The scale a grabbed tile grows to (0: it keeps its scale), in grabMs with grabEasing.
    float grabScale = 0;
    double grabMs = 0;
    eng::Easing grabEasing = eng::Easing::Linear;
    float radius = 75;
    // Where a right drop rests, from its goal's centre.
    float restDx = 0, restDy = 0;
    Success success = Success::Bonus;
    bool particles = true;
    bool definitions = false;  // a right drop calls playDefinition with the tile's definition
    float slide = 0;           // how far the round slides down when solved (0: it stays)
    double finishDelay = 0;    // finishRound's delay
    // The member's extra steps: after a right drop has come to rest (before it counts), and when
    // the round is solved (after the slide, before finishRound).
    std::function<void(DragTile&)> onRightDrop;
    std::function<void()> onSolved;
};

struct DragTile {
    std::string what;                 // the part's name or key, as its goal's
    eng::Handle<eng::Object> object;  // what the finger drags
    eng::Handle<eng::Object> goal;    // its own goal; none: every drop is wrong
    eng::Handle<eng::Object> word;    // its label, or none
    bool wordFollows = true;          // the label moves with the tile (else it stays put)
    bool accepted = true;             // false: even a drop on its goal is wrong
    float origX = 0, origY = 0;       // its place in the tray
    float trayScale = 1;              // its scale in the tray, and after a wrong drop
    bool placed = false;
    bool isFocus = false;
    int touchId = -1;
    float x0 = 0, y0 = 0;    // the tile's centre minus the touch point, at the grab
    std::string nameClip;    // its name clip's resource path; empty: none
    std::string definition;  // what playDefinition is given on a right drop; empty: nothing
};

// The values of one label round.
struct LabelRound {
    std::string instruction;  // a voice clip ("moon/label")
    std::string picture;
    float w = 0, h = 0, cx = 0, cy = 0;  // the picture's size and centre
    std::vector<LabelPart> parts;
    std::vector<float> trayPlaces;  // {-2, -1, 0, 1, 2} or {-1.5, -0.5, 0.5, 1.5}
    float trayStep = 238, trayY = 0;
    float labelSize = 24;
    bool labelFirstUpper = false;
    // The tiles' scale in the tray (and after a wrong drop); a part shown placed from the start
    // stands at scale 1. The tiles' opacity. Goals drawn wholly invisible instead of as outlines.
    float trayScale = 1;
    float tileAlpha = 1;
    bool hiddenGoals = false;
    // A tile's name clip: nameClipFolder + the part's key (or its name in lower case without
    // blanks) + ".mp3"; none when the folder is empty.
    std::string nameClipFolder;
    DragRules rules;
};

// Sizes in design units, times in ms.
inline constexpr float kGoalW = 210, kGoalH = 62, kGoalRadius = 10, kGoalStroke = 3;
// The room of a label on a default tile (a label too wide is drawn smaller: gx/label_fit.h).
inline constexpr float kTileLabelRoom = kGoalW - 16;
inline constexpr eng::Color kTileColour{0.3804f, 0.7529f, 0.9216f, 1};
inline constexpr float kLabelShadow = 2;
inline constexpr double kPopMs = 400, kBackMs = 300, kSlideDownMs = 350;
inline constexpr int kStars = 15;

class DragLabel {
  public:
    explicit DragLabel(ScienceScene& scene);
    ~DragLabel();

    // Builds a label round (only while the scene plays).
    void labelRound(const LabelRound& round);

    // For the members' own drag rounds. The default goal (only its outline shows) and tile (the
    // goal's shape filled), both round objects in the scene's view.
    std::shared_ptr<eng::RoundedRect> newGoal(float x, float y, const std::string& what);
    std::shared_ptr<eng::RoundedRect> newLabelTile(float x, float y);
    // A tile's label: the text with a drop shadow of 2, a round object.
    std::shared_ptr<eng::Group> newLabel(const std::string& text, float size, float x, float y);
    // Makes a tile of object (already a round object where it should stand in the tray): its
    // tray place is where object stands now; the touches of object go to the drag.
    std::shared_ptr<DragTile> addTile(DragTile tile);
    // Grows object from 0.01 to scale in 400 ms (out-back).
    static void popIn(const std::shared_ptr<eng::Object>& object, float scale);

    void setRules(DragRules rules) { rules_ = std::move(rules); }
    void setNeededCount(int n) { neededCount_ = n; }

    int placedCount() const { return placedCount_; }
    int neededCount() const { return neededCount_; }
    const std::vector<std::shared_ptr<DragTile>>& tiles() const { return tiles_; }
    const DragRules& rules() const { return rules_; }

    // Slides every round object down by `by` in 350 ms (out-back), but those whose field "fixed"
    // is true; the solved round does this by the rules' distance.
    void slideDown(float by);

    // Speaks the definition of name (see above).
    void playDefinition(const std::string& name);

    // The channels of the playing definition and newest name clip (0: none).
    int definitionChannel() const;
    int nameChannel() const;
    // How many name clips are loaded now, and every sound this drag has loaded that is still
    // held anywhere (for tests: none once the scene has hidden).
    std::size_t loadedNameClips() const;
    std::vector<std::weak_ptr<eng::Sound>> soundsEverLoaded() const;

    // The scene's steps: the definitions loaded on create, every clip released on hide, the
    // round's tiles and counts forgotten by clearRound.
    void loadDefinitions(std::span<const DefinitionClip> clips);
    void releaseClips();
    void clear();

  private:
    struct Clips;
    bool touch(const std::shared_ptr<DragTile>& tile, eng::TouchEvent& e);
    void grab(DragTile& tile, eng::TouchEvent& e);
    void drop(DragTile& tile);
    void rightDrop(DragTile& tile, eng::Object& object, eng::Object& goal);
    void wrongDrop(DragTile& tile, eng::Object& object);
    void solved();
    void playName(const std::string& path);

    ScienceScene& scene_;
    std::vector<std::shared_ptr<DragTile>> tiles_;
    DragRules rules_;
    int placedCount_ = 0, neededCount_ = 0;
    std::shared_ptr<Clips> clips_;
};

}  // namespace app::activities::science
