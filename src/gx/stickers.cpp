/*
 * Builds the child's board from stored records, lets the open book rearrange it, and writes it
 * back. The board list is the shared state: buildStickerBoard fills and numbers it, dragSticker
 * raises the order of a grabbed sticker, and saveStickerBoard sorts by that order into rows.
 * showStickers ties these together and has to save before it empties the list.
 */
#include "gx/stickers.h"

#include <algorithm>
#include <filesystem>

#include "app.h"
#include "core/kids.h"
#include "core/profile.h"
#include "engine/engine.h"
#include "gx/motion.h"
#include "gx/overlay.h"
#include "gx/particles.h"
#include "gx/sprite.h"
#include "gx/voice.h"
#include "value.h"

namespace app::gx {

namespace {

constexpr float kStickerSize = 140;
constexpr float kEdgeSlack = 30;  // how far beyond an edge a sticker may stay when saved

struct StickerState {
    Board board;
    int topOrder = 0;  // the highest stacking order given on the board being shown
};

StickerState& st() {
    return state<StickerState>();
}

bool plainChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// The sticker follows the finger in the sticker book, and drops with a chime, stars and a shake.
bool dragSticker(const std::weak_ptr<PlacedSticker>& weak, eng::Group& book, eng::TouchEvent& e) {
    // The handler holds the sticker weakly, so once the board list has let go of it a late touch
    // does nothing.
    auto s = weak.lock();
    if (!s || !s->object) return true;
    eng::Object& o = *s->object;
    switch (e.phase) {
        case eng::Phase::Began:
            eng::input().setFocus(s->object, e.id);
            playSound("pop");
            o.toFront();
            // Each grab takes a number above all given so far: on a board of five, the first grab
            // gets 6 and the next 7, whichever stickers they are.
            s->order = ++st().topOrder;
            // Keeping the offset stops the sticker from jumping to the finger. A touch at (110,
            // 60) on a sticker at (100, 50) stores (10, 10), and a move to (150, 90) puts it at
            // (140, 80).
            s->grab = eng::Point{e.x - o.x, e.y - o.y};
            break;
        case eng::Phase::Moved:
            if (s->grab) {
                o.x = e.x - s->grab->x;
                o.y = e.y - s->grab->y;
            }
            break;
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            s->picked = false;
            eng::input().setFocus(nullptr, e.id);
            playBonusSound();
            createParticles(std::static_pointer_cast<eng::Group>(book.self()), "star", {}, 15, o.x,
                            o.y);
            shake(s->object);
            break;
    }
    return true;
}

// The open sticker book's save at the program's exit.
struct BookState {
    // 0 stands for no registered exit save; otherwise the id is needed to remove that save when
    // the book closes.
    core::stats::ExitWriteId exitWrite = 0;
};

BookState& book() {
    return state<BookState>();
}

}  // namespace

Board& boardList() {
    return st().board;
}

// Accepts "animals/cat" but refuses "/cat", "cat/", "a//b" and "../cat". As dots are refused
// altogether, the name can't climb out of "images/" and the extension is added only by
// makeSticker.
bool isPlainStickerName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    char previous = '/';
    for (char c : name) {
        if (c == '/') {
            if (previous == '/') return false;  // an empty segment
        } else if (!plainChar(c)) {
            return false;  // dots, backslashes, blanks and the rest
        }
        previous = c;
    }
    return true;
}

std::shared_ptr<eng::Object> makeSticker(const std::string& name, bool animated) {
    if (animated) {
        auto sprite = makeSprite(name);
        if (!sprite) return nullptr;
        sprite->setScale(static_cast<float>(sprite->fields.number("stickerScale", 1)));
        sprite->play();
        return sprite;
    }
    if (!isPlainStickerName(name)) return nullptr;
    const std::string path = "images/" + name + ".png";
    // With an error code the check doesn't throw: a path that can't be examined counts as no
    // picture and gives null.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(eng::files().resource(path), ec)) return nullptr;
    auto image = eng::newImage(nullptr, path, kStickerSize, kStickerSize);
    if (name.find("germ") != std::string::npos)
        germWobble(image);
    else if (name.find("/asteroid") != std::string::npos)
        slowSpin(image);
    return image;
}

std::vector<core::stats::StickerRecord> loadStickers() {
    return core::stats::getStickers(core::profile::currentId());
}

void buildStickerBoard(eng::Group& group, bool draggable) {
    auto& s = st();
    eng::Handle<eng::Group> bookGroup(std::static_pointer_cast<eng::Group>(group.self()));
    for (const auto& record : loadStickers()) {
        auto object = makeSticker(record.image, record.sprite == 1);
        if (!object) {
            eng::engine().log("stickers: sticker " + std::to_string(record.id) + " (\"" +
                              record.image + "\") cannot be drawn; left off the board");
            continue;
        }
        group.insert(object);
        // A stored x that holds no number places the sticker at 0.
        object->x = static_cast<float>(Value(record.x).numberOr(0));
        object->y = static_cast<float>(record.y);

        auto placed = std::make_shared<PlacedSticker>();
        placed->object = object;
        placed->imgname = record.image;
        placed->isSprite = record.sprite == 1;
        placed->id = record.id;
        s.board.push_back(placed);
        // Numbered after the push, so orders run from 1 without gaps even when a record was left
        // off: if the second of three can't be drawn, the others get 1 and 2.
        placed->order = static_cast<int>(s.board.size());
        if (draggable) {
            // The sticker owns its object and the object owns this handler, so a shared pointer
            // here would close a cycle and keep both alive after the board is emptied.
            std::weak_ptr<PlacedSticker> weak = placed;
            object->onTouch = [weak, bookGroup](eng::TouchEvent& e) {
                auto g = bookGroup.get();
                return g ? dragSticker(weak, *g, e) : true;
            };
        }
    }
    // Starts the grab numbers just above the placed stickers; without it a grabbed sticker could
    // sort below untouched ones.
    s.topOrder = static_cast<int>(s.board.size());
}

void saveStickerBoard() {
    // Sorting a copy leaves the board list in placement order; the stickers themselves are shared,
    // not copied.
    Board sorted = st().board;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    const Metrics& m = g().metrics;
    std::vector<core::stats::Sticker> rows;
    for (const auto& s : sorted) {
        float x = s->object ? s->object->x : 0, y = s->object ? s->object->y : 0;
        // A sticker within the slack stays put, and one further out is brought inside rather than
        // to the edge. With the left edge at 0, x = -30 is kept while x = -31 becomes 30.
        if (x < m.screenLeft - kEdgeSlack) x = m.screenLeft + kEdgeSlack;
        if (x > m.screenRight + kEdgeSlack) x = m.screenRight - kEdgeSlack;
        if (y > m.screenBottom + kEdgeSlack) y = m.screenBottom - kEdgeSlack;
        if (y < m.screenTop - kEdgeSlack) y = m.screenTop + kEdgeSlack;
        core::stats::Sticker row;
        row.name = s->imgname;
        row.x = Value(static_cast<double>(x));
        row.y = Value(static_cast<double>(y));
        row.sprite = Value(s->isSprite);
        row.id = s->id;
        // No order is written into the row: its place in this list carries the stacking.
        rows.push_back(std::move(row));
    }
    core::stats::updateSticker(core::profile::currentId(), rows);
}

void showStickers() {
    const Metrics& m = g().metrics;
    Overlay o = newOverlay(core::kids::overlayOptions([] {
        // The save reads the board list, so it comes before the clear; the other way round it
        // would hand over an empty list. Removing the exit save keeps it from running for a closed
        // book.
        saveStickerBoard();
        core::stats::removeExitWrite(book().exitWrite);
        book().exitWrite = 0;
        boardList().clear();
    }));
    playSound("pop");
    // Closing the window with the book open keeps the new arrangement too.
    eng::Handle<eng::Group> handle(o.group);
    book().exitWrite = core::stats::addExitWrite([handle] {
        if (handle.alive()) saveStickerBoard();
    });

    buildStickerBoard(*o.group, true);

    // Also true when the child has stored stickers but none of them could be drawn.
    if (boardList().empty()) {
        playClip("voices/stickers/playgamestoget.mp3");
        auto hint = eng::newImage(o.group, "images/ui/playgamestoget.png", 2960.f / 3, 190.f / 3);
        hint->x = m.screenMiddleX;
        hint->y = m.screenMiddleY;
    }
    // The stickers went into the group after the exit picture and would otherwise cover it.
    o.exit->toFront();
}

}  // namespace app::gx
