/*
 * Lays a row's tokens out on two centred lines, makes some of them targets, and lets tiles be
 * dragged onto them until the sentence is solved. A derived scene calls layOut first, since it
 * empties the tokens, targets and tiles, then addTarget, whose index refers to the tokens just
 * laid out, and addTile. After that the tiles' touch handlers drive the round through touchTile,
 * and lifting the finger leads to release, which chooses rightDrop or wrongDrop. Once filled_
 * equals the number of targets, sentenceSolved decides the round, and a tile still held then only
 * slides home.
 */
#include "activities/families/sentence_drag/sentence_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app.h"
#include "gx/particles.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::sentence_drag {

int drawSentence(int rows, int previous) {
    if (rows <= 0) return -1;
    if (rows == 1) return 0;
    // Without this case previous = -1 would turn each k below into k + 1, and row 0 could not come
    // out of the first draw.
    if (previous < 0 || previous >= rows) return eng::random().between(0, rows - 1);
    // Uniform over the other rows: draw among rows - 1 and step over the previous one.
    const int k = eng::random().between(0, rows - 2);
    // With rows = 4 and previous = 2, k is 0, 1 or 2: 0 and 1 stay as they are and 2 becomes 3.
    return k >= previous ? k + 1 : k;
}

std::shared_ptr<eng::Rect> newTouchArea(eng::Parent parent, float x, float y, float w, float h) {
    auto area = eng::newRect(parent, x, y, w, h);
    // Its fill is clear, so nothing is drawn; the object itself stays opaque, which takes touches.
    area->setFillColor(1, 1, 1, 0);
    return area;
}

SentenceDrag::SentenceDrag(const FrameFacts& facts, const Member& member)
    : ActivityScene(facts), member_(member) {}

int SentenceDrag::nextSentence(int rows) {
    // clearSentence leaves sentence_ alone, so it still holds the last round's row here, which the
    // no-repeat draw needs.
    sentence_ = drawSentence(rows, sentence_);
    return sentence_;
}

void SentenceDrag::clearSentence() {
    for (auto& tile : tiles_) tile.object->removeSelf();
    tiles_.clear();
    // The tokens are children of these two groups, so they leave the screen with them; the tiles
    // hang in the view itself and are removed one by one above.
    for (const auto& line : {line1_, line2_})
        if (line) line->removeSelf();
    line1_.reset();
    line2_.reset();
    tokens_.clear();
    targets_.clear();
    filled_ = 0;
}

void SentenceDrag::layOut(const std::vector<Piece>& pieces) {
    clearSentence();
    const Metrics& m = g().metrics;
    line1_ = eng::newGroup(view());
    line2_ = eng::newGroup(view());
    eng::Group* current = line1_.get();
    std::shared_ptr<eng::Text> previous;  // on the current line
    for (const Piece& piece : pieces) {
        if (piece.lineBreak) {
            if (current != line2_.get()) previous.reset();
            current = line2_.get();
            continue;
        }
        auto t = eng::newText(current, piece.text, 0, 0, gx::kFont, member_.fontSize);
        t->setAnchor(0, 0.5f);
        t->fields.set("what", piece.what);
        if (tokens_.empty()) t->fields.set("first", true);
        // The anchor is at the left end, so x plus width is the right edge: after a token at 100
        // that is 150 wide, a gap of 24 puts this one at 274, and a glued one at 250.
        if (previous) t->x = previous->x + previous->width() + (piece.glued ? 0.f : member_.gap);
        previous = t;
        tokens_.push_back(t);
    }
    for (const auto& [line, y] :
         {std::pair{line1_, member_.line1Y}, std::pair{line2_, member_.line2Y}}) {
        // This has to wait until the line has all its tokens, because they start at x = 0 in the
        // group and its final width decides the shift.
        line->x = m.screenMiddleX - line->width() / 2;
        line->y = m.screenMiddleY + y;
    }
}

void SentenceDrag::addTarget(std::size_t index, const std::string& expects) {
    // An index past the shown tokens adds no target, so the count that solves the sentence does
    // not include it.
    if (index >= tokens_.size()) return;
    targets_.push_back(Target{tokens_[index], index, expects, false});
}

void SentenceDrag::addTile(const std::string& text, float x, float y) {
    Tile tile;
    tile.object = gx::makeCustomText(text, gx::kFont, member_.tileSize, member_.tileShadow,
                                     std::nullopt, view());
    const float textWidth = static_cast<float>(tile.object->fields.number("textWidth"));
    newTouchArea(tile.object, 0, 0, std::max(textWidth, kMinGrabWidth),
                 gx::mainText(*tile.object)->height())
        ->toBack();
    tile.object->x = tile.origX = x;
    tile.object->y = tile.origY = y;
    tile.text = text;
    const std::size_t i = tiles_.size();
    // The handler is stored on the tile's own object, so it holds scene and object weakly; a
    // strong pointer to the object would keep it alive through itself. Because of
    // shared_from_this, addTile needs a scene already owned by a shared_ptr and cannot run in a
    // constructor.
    std::weak_ptr<SentenceDrag> self = std::static_pointer_cast<SentenceDrag>(shared_from_this());
    eng::Handle<gx::CustomText> handle(tile.object);
    tile.object->onTouch = [self, handle, i](eng::TouchEvent& e) {
        auto s = self.lock();
        auto object = handle.get();
        // Touches during the fade to the menu do nothing; the tile still takes them.
        if (!s || !object || !s->playing()) return true;
        // A later layOut may have emptied tiles_ or put another round's tile in slot i, so the
        // index counts only if the slot still holds this object.
        if (i >= s->tiles_.size() || s->tiles_[i].object != object) return true;
        return s->touchTile(i, e);
    };
    tiles_.push_back(std::move(tile));
}

std::string fromMiddle(eng::Point p) {
    const Metrics& m = g().metrics;
    auto part = [](float d) {
        // The sign is taken after rounding, so -0.4 gives "c+0" and not "c-0".
        const long n = std::lround(d);
        return std::string("c") + (n < 0 ? "-" : "+") + std::to_string(std::labs(n));
    };
    return part(p.x - m.screenMiddleX) + " " + part(p.y - m.screenMiddleY);
}

void SentenceDrag::logRound() const {
    if (!eng::engine().verbose()) return;
    for (std::size_t i = 0; i < targets_.size(); ++i)
        eng::engine().log(activityKey() + ": target " + std::to_string(i + 1) + " wants \"" +
                          targets_[i].expects + "\" at " + fromMiddle(centre(*targets_[i].token)));
    for (const auto& t : tiles_)
        eng::engine().log(activityKey() + ": tile \"" + t.text + "\" at " +
                          fromMiddle(t.object->parent()->localToContent(t.origX, t.origY)));
}

eng::Point SentenceDrag::centre(const eng::Object& o) const {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

bool SentenceDrag::touchTile(std::size_t i, const eng::TouchEvent& e) {
    Tile& tile = tiles_[i];
    auto& object = *tile.object;
    const eng::Group* parent = object.parent();
    if (!parent) return true;
    // The tile's x and y are in its parent's coordinates and the event's are not, so the finger is
    // converted before the two are compared.
    const eng::Point finger = parent->contentToLocal(e.x, e.y);
    switch (e.phase) {
        case eng::Phase::Began:
            if (roundOver() || tile.isFocus || tile.used) return true;
            eng::tweens().cancel(&object);  // caught on its way home: it stays with the finger
            object.toFront();
            panelToFront();
            eng::engine().input().setFocus(tile.object, e.id);
            tile.isFocus = true;
            tile.touch = e.id;
            // A tile at 100 touched at 110 gets x0 = -10; when the finger reaches 150 the tile
            // stands at 140, so it does not jump under the finger.
            tile.x0 = object.x - finger.x;
            tile.y0 = object.y - finger.y;
            return true;
        case eng::Phase::Moved:
            if (!tile.isFocus || e.id != tile.touch || roundOver()) return true;
            object.x = finger.x + tile.x0;
            object.y = finger.y + tile.y0;
            return true;
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            // Unlike the two phases above, this one does not ask whether the round is over: a tile
            // held at that moment must still go home and give its focus back.
            if (!tile.isFocus || e.id != tile.touch) return true;
            release(tile);
            return true;
    }
    return true;
}

void SentenceDrag::release(Tile& tile) {
    if (roundOver()) {
        // Decided while this tile was held (another finger filled the last target): it only
        // goes home, and nothing is recorded.
        sendHome(tile);
    } else {
        // Tile and token have different parents, so their places are compared in content
        // coordinates.
        const eng::Point at = tile.object->parent()->localToContent(tile.object->x, tile.object->y);
        Target* taker = nullptr;
        for (auto& target : targets_) {
            // Two targets may expect the same word. The filled test lets a second tile with that
            // word go on to the second target.
            if (target.filled || target.expects != tile.text) continue;
            const eng::Point c = centre(*target.token);
            if (gx::distanceBetween(at.x, at.y, c.x, c.y) < member_.dropRadius) {
                taker = &target;
                break;
            }
        }
        if (taker)
            rightDrop(tile, *taker);
        else
            wrongDrop(tile);
        // The empty test matters because 0 filled of 0 targets would otherwise count as solved
        // after a wrong drop.
        if (!targets_.empty() && filled_ == static_cast<int>(targets_.size())) sentenceSolved();
    }
    eng::engine().input().setFocus(nullptr, tile.touch);
    tile.isFocus = false;
}

void SentenceDrag::rightDrop(Tile& tile, Target& target) {
    target.filled = true;
    showFilled(target);
    tile.used = true;
    // The tile is hidden and not erased from tiles_, because the touch handlers of the tiles after
    // it have captured their index.
    tile.object->isVisible = false;
    filled_ += 1;
    gx::playBonusSound();
    gx::createParticles(view(), "star", gx::Tint{}, kStars, tile.object->x, tile.object->y);
    record(Answer::Right);
}

void SentenceDrag::sendHome(Tile& tile) {
    eng::tweens().cancel(tile.object.get());
    eng::TweenProps t;
    t.x = tile.origX;
    t.y = tile.origY;
    t.xScale = t.yScale = 1;
    t.time = kHomeMs;
    eng::tweens().to(tile.object, std::move(t));
}

void SentenceDrag::wrongDrop(Tile& tile) {
    sendHome(tile);
    gx::playSound("spring");
    record(Answer::Wrong);
    wrongDropped();
}

void SentenceDrag::sentenceSolved() {
    if (!playing()) return;
    // This comes before the extras and the caption, so that touches arriving from here on find the
    // round over.
    decideRound();
    solvedExtras();

    const Metrics& m = g().metrics;
    const std::string praise = gx::playShortCongrats();
    auto caption = roundObject(gx::makeCustomText(praise, gx::kFont, member_.captionSize,
                                                  member_.captionShadow, std::nullopt, view()));
    caption->x = m.screenMiddleX;
    caption->y = m.screenTop - kCaptionFrom;
    caption_ = caption;
    eng::TweenProps t;
    t.y = m.screenTop + member_.captionY;
    t.time = kCaptionMs;
    t.easing = eng::Easing::OutBack;
    eng::tweens().to(caption, std::move(t));
    // The caption was added last and would otherwise lie above the teaching panel.
    panelToFront();

    earn();
    nextGameAfter(oneInThree(kNextSentenceDelay));
}

}  // namespace app::activities::sentence_drag
