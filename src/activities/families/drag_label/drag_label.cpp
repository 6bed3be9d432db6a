/*
 * Runs drag rounds: it lays out tiles and goals, follows the finger that holds a tile, judges the
 * release and ends the round once enough tiles rest on their goals. Adding a tile hangs a handler
 * on its object, and from then on its touches pass through one entry point that decides between
 * grab, move and drop. The rules and the needed count are read at every drop, so a builder sets
 * them before the child can drag. Sounds live in a separately owned clip state that audio
 * completions reach through a weak pointer and check by id, so a late completion cannot disturb a
 * newer clip.
 */
#include "activities/families/drag_label/drag_label.h"

#include <algorithm>
#include <cctype>

#include "activities/families/quiz/science_scene.h"
#include "app.h"
#include "gx/label_fit.h"
#include "gx/particles.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::science {

// The clips of the drag, apart from the scene: their completions arrive from the audio and
// must find nothing to touch once the scene has gone.
struct DragLabel::Clips {
    std::map<std::string, eng::SoundPtr> definitions;
    struct Playing {
        // Ids come from ++serial and so start at 1, which leaves 0 free to mean that nothing
        // plays.
        std::uint64_t id = 0;  // 0: none
        int channel = 0;
    };
    // Only the newest name clip is kept in name; an earlier one may still be sounding and is then
    // found only through nameClips.
    Playing definition, name;
    // Each entry carries the id of its own play, so overlapping name clips are released one by
    // one, even when two come from the same path.
    std::vector<std::pair<std::uint64_t, eng::SoundPtr>> nameClips;  // loaded, not yet released
    // Weak, so this record never keeps a sound alive by itself.
    std::vector<std::weak_ptr<eng::Sound>> everLoaded;
    // Shared by name and definition plays, so no two plays have the same id.
    std::uint64_t serial = 0;
};

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string withoutBlanks(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        if (!std::isspace(c)) out += static_cast<char>(c);
    return out;
}

// Without a scale the tween leaves the object's scale alone; labels travel this way, while tiles
// also shrink or grow back to their tray size.
void moveTo(const std::shared_ptr<eng::Object>& object, float x, float y, double ms,
            std::optional<float> scale = std::nullopt) {
    eng::TweenProps t;
    t.x = x;
    t.y = y;
    if (scale) t.xScale = t.yScale = *scale;
    t.time = ms;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(object, std::move(t));
}

}  // namespace

DragLabel::DragLabel(ScienceScene& scene) : scene_(scene), clips_(std::make_shared<Clips>()) {}

DragLabel::~DragLabel() {
    // Clips may already have been released on hide; a second release finds empty lists and does
    // nothing.
    releaseClips();
}

// ---- Building ----------------------------------------------------------------------------------

std::shared_ptr<eng::RoundedRect> DragLabel::newGoal(float x, float y, const std::string& what) {
    auto goal =
        scene_.roundObject(eng::newRoundedRect(scene_.view(), x, y, kGoalW, kGoalH, kGoalRadius));
    goal->setFillColor(kTileColour.r, kTileColour.g, kTileColour.b, 0);
    goal->strokeWidth = kGoalStroke;
    goal->setStrokeColor({1, 1, 1, 1});
    // A drop is judged by the tile's own goal handle, not by comparing this field.
    goal->fields.set("what", what);
    return goal;
}

std::shared_ptr<eng::RoundedRect> DragLabel::newLabelTile(float x, float y) {
    auto tile =
        scene_.roundObject(eng::newRoundedRect(scene_.view(), x, y, kGoalW, kGoalH, kGoalRadius));
    tile->setFillColor(kTileColour);
    tile->strokeWidth = kGoalStroke;
    tile->setStrokeColor({1, 1, 1, 1});
    return tile;
}

std::shared_ptr<eng::Group> DragLabel::newLabel(const std::string& text, float size, float x,
                                                float y) {
    auto label = scene_.roundObject(
        gx::makeCustomText(text, gx::kFont, size, kLabelShadow, std::nullopt, scene_.view()));
    label->x = x;
    label->y = y;
    return label;
}

void DragLabel::popIn(const std::shared_ptr<eng::Object>& object, float scale) {
    // Set before the tween is started, because the tween grows the object from the scale it has at
    // that moment.
    object->setScale(0.01f);
    eng::TweenProps t;
    t.xScale = t.yScale = scale;
    t.time = kPopMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(object, std::move(t));
}

std::shared_ptr<DragTile> DragLabel::addTile(DragTile tile) {
    auto object = tile.object.get();
    if (!object) return nullptr;
    // The tray place is read from the object here, so the object must already stand there; a later
    // move of the object does not change where a wrong drop sends it.
    tile.origX = object->x;
    tile.origY = object->y;
    auto shared = std::make_shared<DragTile>(std::move(tile));
    // shared_from_this needs a scene already owned by a shared_ptr, so tiles cannot be added from
    // the scene's constructor. The handler keeps the scene only weakly, but it holds the tile
    // strongly, so a touch that arrives after clear() still finds a live DragTile.
    std::weak_ptr<eng::Scene> scene = scene_.shared_from_this();
    object->onTouch = [this, scene, shared](eng::TouchEvent& e) {
        // The drag lives inside its scene: while the scene exists, so does this.
        if (!scene.lock()) return true;
        return touch(shared, e);
    };
    tiles_.push_back(shared);
    return shared;
}

void DragLabel::labelRound(const LabelRound& round) {
    if (!scene_.playing()) return;
    const Metrics& m = g().metrics;
    // The rules are copied, callbacks included, so the caller need not keep the round after this
    // returns.
    rules_ = round.rules;
    gx::sayWords({round.instruction});
    scene_.roundObject(
        gx::newImageAt(scene_.view(), round.picture, round.w, round.h, round.cx, round.cy));

    // Copied because the shuffle works in place and the round is const.
    std::vector<float> places = round.trayPlaces;
    // Needs at least as many parts as places: with fewer parts, fewer tiles than this count could
    // be dragged and the round would never be solved.
    neededCount_ = static_cast<int>(places.size());
    gx::shuffle(places);
    std::vector<LabelPart> parts = round.parts;
    // This shuffle picks which parts are dragged, the one above which slot each gets. With 7 parts
    // and 5 places, the first 5 shuffled parts go to the tray and the other 2 stand on their
    // goals.
    gx::shuffle(parts);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const LabelPart& part = parts[i];
        const float goalX = round.cx + part.dx, goalY = round.cy + part.dy;
        auto goal = newGoal(goalX, goalY, part.what());
        if (round.hiddenGoals) goal->alpha = 0;
        const bool inTray = i < places.size();
        // With a step of 238, place -1.5 lies 357 units left of the screen's middle and place 0.5
        // lies 119 units right of it.
        const float x = inTray ? m.screenMiddleX + round.trayStep * places[i] : goalX;
        const float y = inTray ? round.trayY : goalY;
        std::shared_ptr<eng::Object> object;
        if (part.picture.empty())
            object = newLabelTile(x, y);
        else
            object = scene_.roundObject(
                gx::newImageAt(scene_.view(), part.picture, part.w, part.h, x, y));
        object->alpha = round.tileAlpha;
        const float scale = inTray ? round.trayScale : 1;
        const std::string text = round.labelFirstUpper ? gx::firstToUpper(part.name) : part.name;
        // The room is 210 - 16 = 194 units for every part, also for one drawn as its own picture,
        // whatever that picture's width.
        const float size = gx::fitLabel(text, gx::kFont, round.labelSize, kTileLabelRoom).size;
        auto label = newLabel(text, size, x, y);

        DragTile tile;
        tile.what = part.what();
        tile.object = object;
        tile.goal = goal;
        tile.word = label;
        // The definition key is always filled here; whether it is spoken is left to the rules'
        // definitions flag.
        tile.definition = part.what();
        tile.trayScale = scale;
        // The file name is built from part.name, not from the text shown, so labelFirstUpper has
        // no effect on it. A part named "Outer core" without a key gives "outercore.mp3" behind
        // the folder.
        if (!round.nameClipFolder.empty())
            tile.nameClip = round.nameClipFolder +
                            (part.key.empty() ? lower(withoutBlanks(part.name)) : part.key) +
                            ".mp3";
        auto made = addTile(std::move(tile));
        // Marked placed without going through a right drop, so touch refuses to grab it and
        // placedCount_ does not rise.
        if (!inTray) made->placed = true;
        if (inTray)
            eng::engine().log(scene_.activityKey() + ": the tile \"" + text + "\" at (" +
                              std::to_string(static_cast<int>(x)) + ", " +
                              std::to_string(static_cast<int>(y)) + ") goes to (" +
                              std::to_string(static_cast<int>(goalX)) + ", " +
                              std::to_string(static_cast<int>(goalY)) + ")");
        // The pop changes only the scale and ends at the same value as the tile's trayScale, so
        // the tray place addTile has just recorded stays true.
        popIn(object, scale);
        popIn(label, 1);
    }
}

// ---- Touch -------------------------------------------------------------------------------------

bool DragLabel::touch(const std::shared_ptr<DragTile>& tile, eng::TouchEvent& e) {
    auto object = tile->object.get();
    if (!object) return true;
    const bool ends = e.phase == eng::Phase::Ended || e.phase == eng::Phase::Cancelled;
    // The finger that made the grab owns the tile until it lifts, so another finger's release
    // cannot drop it.
    if (tile->isFocus && e.id != tile->touchId) return true;  // another finger on a dragged tile
    if (!scene_.playing()) {
        // The scene is on its way out: the drag is dropped where it is, and nothing counts.
        if (tile->isFocus && ends) {
            eng::engine().input().setFocus(nullptr, e.id);
            tile->isFocus = false;
        }
        return true;
    }
    switch (e.phase) {
        case eng::Phase::Began:
            // roundOver only stops new grabs; a drag already under way goes on, and drop sorts it
            // out when the finger lifts.
            if (!tile->placed && !tile->isFocus && !scene_.roundOver()) grab(*tile, e);
            break;
        case eng::Phase::Moved:
            if (tile->isFocus) {
                auto* parent = object->parent();
                // The touch comes in content coordinates while x and y belong to the object's
                // parent, so it is converted first; an object without a parent takes the values as
                // they are.
                eng::Point p = parent ? parent->contentToLocal(e.x, e.y) : eng::Point{e.x, e.y};
                object->x = p.x + tile->x0;
                object->y = p.y + tile->y0;
                if (auto word = tile->word.get(); word && tile->wordFollows) {
                    word->x = object->x;
                    word->y = object->y;
                }
            }
            break;
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            if (tile->isFocus) {
                // The drag is ended before drop runs, because drop may solve the round and call
                // the member's callbacks, which then see a tile that no finger holds. A cancelled
                // touch is judged just like a lifted finger.
                eng::engine().input().setFocus(nullptr, e.id);
                tile->isFocus = false;
                drop(*tile);
            }
            break;
    }
    return true;
}

void DragLabel::grab(DragTile& tile, eng::TouchEvent& e) {
    auto object = tile.object.get();
    // A tile still popping in or sliding home stops where it is, at its tray size.
    eng::tweens().cancel(object.get());
    object->setScale(tile.trayScale);
    // The tile goes to the front first and its label after it, so the label ends on top; the other
    // way round the tile would cover its own label.
    object->toFront();
    if (auto word = tile.word.get()) {
        eng::tweens().cancel(word.get());
        word->setScale(1);
        word->toFront();
    }
    eng::engine().input().setFocus(object, e.id);
    tile.isFocus = true;
    tile.touchId = e.id;

    if (rules_.clickOnGrab) gx::playSound("click");
    // This tween touches only the scale, so it can run on while the moves set x and y.
    if (rules_.grabScale > 0) {
        eng::TweenProps t;
        t.xScale = t.yScale = rules_.grabScale;
        t.time = rules_.grabMs;
        t.easing = rules_.grabEasing;
        eng::tweens().to(object, std::move(t));
    }
    if (!tile.nameClip.empty()) playName(tile.nameClip);

    auto* parent = object->parent();
    eng::Point p = parent ? parent->contentToLocal(e.x, e.y) : eng::Point{e.x, e.y};
    // Taken after the cancel above, so the offset belongs to the place where the tile stopped.
    // With the tile at 300 and the finger at 290, x0 is 10, and a finger moved to 400 puts the
    // tile at 410.
    tile.x0 = object->x - p.x;
    tile.y0 = object->y - p.y;
}

void DragLabel::drop(DragTile& tile) {
    auto object = tile.object.get();
    // May be empty, for a tile without a goal; the test below then falls through to a wrong drop.
    auto goal = tile.goal.get();
    if (!object) return;
    if (scene_.roundOver()) {
        // Grabbed by another finger before the round was decided: it goes home, counting nothing.
        moveTo(object, tile.origX, tile.origY, kBackMs, tile.trayScale);
        if (auto word = tile.word.get(); word && tile.wordFollows)
            moveTo(word, tile.origX, tile.origY, kBackMs);
        return;
    }
    // Only the tile's own goal is measured, so lying on another part's goal is no help. With a
    // radius of 75, a tile 74 units to the side of its goal is right and one 75 units away is
    // wrong.
    if (goal && tile.accepted &&
        gx::distanceBetween(object->x, object->y, goal->x, goal->y) < rules_.radius)
        rightDrop(tile, *object, *goal);
    else
        wrongDrop(tile, *object);
}

void DragLabel::rightDrop(DragTile& tile, eng::Object& object, eng::Object& goal) {
    // A quick drop can come while the grab's scale tween still runs; it is cancelled and the final
    // scale set at once, so the tile does not rest half grown.
    eng::tweens().cancel(&object);
    if (rules_.grabScale > 0) object.setScale(rules_.grabScale);
    object.x = goal.x + rules_.restDx;
    object.y = goal.y + rules_.restDy;
    if (auto word = tile.word.get(); word && tile.wordFollows) {
        eng::tweens().cancel(word.get());
        word->x = object.x;
        word->y = object.y;
    }
    // The callback sees the tile already at rest but not yet placed, and placedCount_ without it.
    if (rules_.onRightDrop) rules_.onRightDrop(tile);
    // From here touch refuses the tile, so it cannot be counted twice.
    tile.placed = true;
    scene_.record(Answer::Right);
    if (rules_.success == DragRules::Success::Bonus)
        gx::playBonusSound();
    else
        gx::playSound("pop");
    if (rules_.particles)
        gx::createParticles(scene_.view(), "star", {}, kStars, object.x, object.y);
    placedCount_ += 1;
    if (rules_.definitions && !tile.definition.empty()) playDefinition(tile.definition);
    // With 5 needed, the fifth right drop takes the count from 4 to 5 and solves the round. A
    // needed count left at 0 would solve it on the first right drop, since 1 >= 0.
    if (placedCount_ >= neededCount_) solved();
}

void DragLabel::wrongDrop(DragTile& tile, eng::Object& object) {
    scene_.record(Answer::Wrong);
    gx::playSound("spring");
    // The tile can be caught again on its way back; grab then cancels this tween.
    moveTo(object.self(), tile.origX, tile.origY, kBackMs, tile.trayScale);
    if (auto word = tile.word.get(); word && tile.wordFollows)
        moveTo(word, tile.origX, tile.origY, kBackMs);
}

void DragLabel::slideDown(float by) {
    for (auto& object : scene_.roundObjects()) {
        if (object->fields.flag("fixed")) continue;
        eng::TweenProps t;
        // Counted from where the object stands at this moment: at y 200, a slide of 60 ends at
        // 260.
        t.y = object->y + by;
        t.time = kSlideDownMs;
        t.easing = eng::Easing::OutBack;
        eng::tweens().to(object, std::move(t));
    }
}

void DragLabel::solved() {
    scene_.hidePanel();
    if (rules_.slide != 0) slideDown(rules_.slide);
    if (rules_.onSolved) rules_.onSolved();
    scene_.finishRound(rules_.finishDelay);
}

// ---- Clips -------------------------------------------------------------------------------------

void DragLabel::playName(const std::string& path) {
    auto sound = eng::audio().loadSound(path);
    if (!sound) return;
    auto& c = *clips_;
    const std::uint64_t id = ++c.serial;
    // Listed before play, so the completion has an entry to take out whenever it arrives.
    c.nameClips.emplace_back(id, sound);
    c.everLoaded.push_back(sound);
    std::weak_ptr<Clips> weak = clips_;
    eng::PlayOptions o;
    // Played out or stopped, the clip is released at once (the channel has let it go already).
    o.onComplete = [weak, id](const eng::AudioDone&) {
        auto clips = weak.lock();
        if (!clips) return;
        // Only the newest clip clears name: if clip 3 ends while clip 4 plays, name keeps 4.
        if (clips->name.id == id) clips->name = {};
        auto& list = clips->nameClips;
        auto it = std::find_if(list.begin(), list.end(), [id](auto& e) { return e.first == id; });
        // Already taken by releaseClips, which disposes of the clip itself; going on would dispose
        // of it twice.
        if (it == list.end()) return;
        // Moved out of the list before dispose, so a completion set off by the disposal finds no
        // entry.
        eng::SoundPtr sound = std::move(it->second);
        list.erase(it);
        eng::audio().dispose(sound);
    };
    const int channel = eng::audio().play(sound, std::move(o));
    // Channel 0 means the clip did not start, so it is released here and name keeps what it held.
    if (channel == 0) {
        auto& list = c.nameClips;
        list.erase(
            std::remove_if(list.begin(), list.end(), [id](auto& e) { return e.first == id; }),
            list.end());
        eng::audio().dispose(sound);
        return;
    }
    c.name = {id, channel};
}

void DragLabel::playDefinition(const std::string& name) {
    auto& c = *clips_;
    // Stopping a channel completes its clip at once, which forgets it.
    if (c.definition.id != 0) eng::audio().stop(c.definition.channel);
    // Cleared here as well, so the state is empty even when no new clip starts below.
    c.definition = {};
    if (c.name.id != 0) eng::audio().stop(c.name.channel);
    c.name = {};

    auto it = c.definitions.find(lower(name));
    if (it == c.definitions.end() || !it->second) return;
    const std::uint64_t id = ++c.serial;
    std::weak_ptr<Clips> weak = clips_;
    eng::PlayOptions o;
    // The clip stays loaded when it ends, to be played again, until releaseClips. The id check
    // keeps the end of an older definition from wiping out the one that replaced it.
    o.onComplete = [weak, id](const eng::AudioDone&) {
        if (auto clips = weak.lock(); clips && clips->definition.id == id) clips->definition = {};
    };
    const int channel = eng::audio().play(it->second, std::move(o));
    if (channel != 0) c.definition = {id, channel};
}

int DragLabel::definitionChannel() const {
    return clips_->definition.channel;
}

int DragLabel::nameChannel() const {
    return clips_->name.channel;
}

std::size_t DragLabel::loadedNameClips() const {
    return clips_->nameClips.size();
}

std::vector<std::weak_ptr<eng::Sound>> DragLabel::soundsEverLoaded() const {
    return clips_->everLoaded;
}

void DragLabel::loadDefinitions(std::span<const DefinitionClip> list) {
    auto& c = *clips_;
    for (const DefinitionClip& d : list) {
        const std::string path(d.path);
        eng::SoundPtr sound;
        // Both keys then share one sound object.
        for (auto& [key, loaded] : c.definitions)  // one file under two keys is loaded once
            if (loaded && eng::audio().path(loaded) == path) sound = loaded;
        if (!sound) sound = eng::audio().loadSound(path);
        // A clip that fails to load leaves no entry, so playDefinition later finds nothing under
        // its key and stays silent.
        if (!sound) continue;
        c.definitions[std::string(d.key)] = sound;
        c.everLoaded.push_back(sound);
    }
}

void DragLabel::releaseClips() {
    // The destructor can run after the engine has gone, when there is no audio left to dispose
    // through.
    if (!eng::hasEngine()) return;
    // Take the lists first: disposing a playing clip completes it, and its completion looks here.
    auto names = std::move(clips_->nameClips);
    // A moved-from container holds unspecified contents; clearing makes it surely empty for the
    // completions that look into it.
    clips_->nameClips.clear();
    auto definitions = std::move(clips_->definitions);
    clips_->definitions.clear();
    clips_->name = {};
    clips_->definition = {};
    for (auto& [id, sound] : names) eng::audio().dispose(sound);
    for (auto& [key, sound] : definitions) eng::audio().dispose(sound);
}

void DragLabel::clear() {
    // The clips are left alone, so definitions loaded once serve round after round. The rules fall
    // back to their defaults, so the next builder must set its own.
    tiles_.clear();
    placedCount_ = 0;
    neededCount_ = 0;
    rules_ = {};
}

}  // namespace app::activities::science
