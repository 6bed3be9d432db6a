/*
 * Counts rewards per child and shows either a newly unlocked background or a tray of stickers to
 * choose from. pickSticker makes the choice; both branches build their screen with newScreen and
 * end in closeAfter, which passes control on through nextGame. The background branch schedules its
 * close at once, while the sticker branch waits: itemTouch calls take for the first item touched
 * and drop when that touch ends, and drop stores the sticker and schedules the close. The Tray
 * they share is owned by the screen's field.
 */
#include "gx/reward.h"

#include <vector>

#include "app.h"
#include "core/kids.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/particles.h"
#include "gx/sticker_catalogue.h"
#include "gx/stickers.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::gx {

namespace {

constexpr double kDefaultBgExp = 4;
constexpr int kRewardsPerBackground = 5;  // a counter above this gives a background
constexpr float kTrayHeight = 216, kItemSpacing = 250;
constexpr double kRiseMs = 350, kRiseDelay = 50, kSinkMs = 350;

int slot() {
    return core::profile::currentId();
}

// The screen's tray and its five items; kept in the screen group's field "tray".
struct Tray {
    std::shared_ptr<eng::Image> tray;
    std::vector<std::shared_ptr<PlacedSticker>> items;
    // Kept so that take can stop the tweens that may still be raising the tray.
    std::vector<eng::TweenId> rises;
    // Set once and never reset, so one screen gives away one sticker at most.
    bool taken = false;
    int touch = 0;  // the touch that took an item
    // Weak, because the screen owns this Tray through its fields.
    eng::Handle<eng::Group> screen;
};

// The screen's group on the stage, with the child's background and board (no dragging).
std::shared_ptr<eng::Group> newScreen() {
    auto screen = eng::newGroup(nullptr);
    core::kids::newBackground(screen, core::kids::selectedBackground());
    buildStickerBoard(*screen, false);
    return screen;
}

// After ms: the screen goes, the board list empties and the activity carries on.
void closeAfter(const std::shared_ptr<eng::Group>& screen, double ms) {
    eng::Handle<eng::Group> handle(screen);
    eng::timers().after(ms, [handle](const eng::TimerEvent&) {
        auto s = handle.get();
        // If the screen has already gone, the board list and nextGame are left alone.
        if (!s) return;
        s->removeSelf();
        boardList().clear();
        g().nextGame();
    });
}

eng::TweenId slideTo(const eng::ObjectPtr& o, float y, double ms, double delay,
                     eng::Easing easing) {
    eng::TweenProps p;
    p.y = y;
    p.time = ms;
    p.delay = delay;
    p.easing = easing;
    return eng::tweens().to(o, std::move(p));
}

void take(Tray& t, PlacedSticker& item, eng::TouchEvent& e) {
    const Metrics& m = g().metrics;
    t.taken = true;
    t.touch = e.id;
    item.picked = true;
    // The rise may still run: it would fight the finger, and the others' with their sinking.
    for (eng::TweenId id : t.rises) eng::tweens().cancel(id);
    t.rises.clear();
    eng::Object& o = *item.object;
    o.toFront();
    eng::input().setFocus(item.object, e.id);
    // 108 + 20 = 128 units below the edge, so the 216-high tray comes to rest 20 units out of
    // sight.
    const float down = m.screenBottom + kTrayHeight / 2 + 20;
    for (const auto& other : t.items)
        if (other.get() != &item) slideTo(other->object, down, kSinkMs, 0, eng::Easing::OutBack);
    slideTo(t.tray, down, kSinkMs, 0, eng::Easing::OutBack);
    playSound("pop");
    // Keeps the item from jumping under the finger: grabbed 10 units right of its centre, it stays
    // centred 10 units left of the finger while dragged.
    item.grab = eng::Point{e.x - o.x, e.y - o.y};
}

// A cancelled touch lands here too and counts as a drop. Since taken stays true, an item merely
// let go could not be grabbed again and the screen would never close.
void drop(Tray& t, PlacedSticker& item, eng::TouchEvent& e) {
    item.picked = false;
    eng::input().setFocus(nullptr, e.id);
    eng::Object& o = *item.object;
    core::stats::Sticker row;
    row.name = item.imgname;
    row.x = Value(static_cast<double>(o.x));
    row.y = Value(static_cast<double>(o.y));
    row.sprite = Value(item.isSprite);
    core::stats::newSticker(slot(), row, static_cast<int>(boardList().size()) + 1);
    playBonusSound();
    auto screen = t.screen.get();
    if (screen) createParticles(screen, "star", {}, 15, o.x, o.y);
    playSound("cheer");
    if (screen) closeAfter(screen, kStickerRewardEndMs);
}

bool itemTouch(const std::weak_ptr<Tray>& weakTray, const std::weak_ptr<PlacedSticker>& weakItem,
               eng::TouchEvent& e) {
    auto t = weakTray.lock();
    auto item = weakItem.lock();
    if (!t || !item || !item->object) return true;
    switch (e.phase) {
        case eng::Phase::Began:
            if (!t->taken) take(*t, *item, e);
            break;
        case eng::Phase::Moved:
            // The id check keeps a second finger from moving the item.
            if (item->picked && e.id == t->touch && item->grab) {
                item->object->x = e.x - item->grab->x;
                item->object->y = e.y - item->grab->y;
            }
            break;
        case eng::Phase::Ended:
        case eng::Phase::Cancelled:
            if (item->picked && e.id == t->touch) drop(*t, *item, e);
            break;
    }
    return true;
}

void backgroundReward() {
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;
    fileHandler::setValue(core::profile::bgExpKey(slot()), 0);
    playClip("voices/stickers/newbackground.mp3");
    auto screen = newScreen();
    const int unlocked = core::kids::unlockedBackgrounds() + 1;
    // Stored before the animation, so the unlock is kept even if the screen is cut short.
    // pickSticker comes here only below backgroundCount, so the added one stays within it.
    fileHandler::setValue(core::profile::bgUnlockIdxKey(slot()), unlocked);

    // Starts at a quarter of the splash size and doubles, reaching half of it as the screen
    // closes.
    auto fresh = eng::newImage(screen, core::kids::backgroundPath(unlocked), bg.splash_w / 4,
                               bg.splash_h / 4);
    fresh->x = m.screenMiddleX;
    fresh->y = m.screenMiddleY;
    eng::TweenProps grow;
    grow.xScale = 2;
    grow.yScale = 2;
    grow.time = kBackgroundRewardMs;
    grow.easing = eng::Easing::OutQuad;
    eng::tweens().to(fresh, std::move(grow));
    closeAfter(screen, kBackgroundRewardMs);
}

void stickerReward(double counter) {
    const Metrics& m = g().metrics;
    fileHandler::setValue(core::profile::bgExpKey(slot()), counter);

    std::vector<std::string> names{std::string(kAnimatedStickers[static_cast<std::size_t>(
        eng::random().upTo(static_cast<int>(kAnimatedStickers.size())) - 1)])};
    for (int k : getUniqueNumbers(1, static_cast<int>(kImageStickers.size()), 4))
        names.emplace_back(kImageStickers[static_cast<std::size_t>(k - 1)]);

    sayWords({eng::random().coin() ? "stickers/pickanewsticker" : "stickers/pickanewsticker2"});

    auto screen = newScreen();
    auto t = std::make_shared<Tray>();
    t->screen = screen;
    screen->fields.set("tray", t);
    // The tray's centre starts 108 units below the edge and ends 108 above it, where its bottom
    // meets the edge.
    const float below = m.screenBottom + kTrayHeight / 2, up = m.screenBottom - kTrayHeight / 2;
    t->tray = eng::newImage(screen, "images/ui/stickeroverlay.png", m.screenWidth, kTrayHeight);
    t->tray->x = m.screenMiddleX;
    t->tray->y = below;

    // The animated sticker is always names[0], so shuffling the places, -500 to 500 units from the
    // middle in steps of 250, varies where it appears. There must be at least as many places as
    // names.
    std::vector<int> places{-2, -1, 0, 1, 2};
    shuffle(places);
    std::weak_ptr<Tray> weakTray = t;
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto object = makeSticker(names[i], i == 0);
        if (!object) continue;
        screen->insert(object);
        object->x = m.screenMiddleX + kItemSpacing * static_cast<float>(places[i]);
        object->y = below;
        auto item = std::make_shared<PlacedSticker>();
        item->object = object;
        item->imgname = names[i];
        item->isSprite = i == 0;
        t->items.push_back(item);
        std::weak_ptr<PlacedSticker> weakItem = item;
        // The item holds the object and the object holds this handler, so strong captures would
        // form a cycle.
        object->onTouch = [weakTray, weakItem](eng::TouchEvent& e) {
            return itemTouch(weakTray, weakItem, e);
        };
    }
    t->rises.push_back(slideTo(t->tray, up, kRiseMs, kRiseDelay, eng::Easing::OutQuad));
    for (const auto& item : t->items)
        t->rises.push_back(slideTo(item->object, up, kRiseMs, kRiseDelay, eng::Easing::OutQuad));
}

}  // namespace

// With nothing stored the count is 4: the first reward makes it 5, not above 5, so a sticker; the
// second makes it 6, so a background, and backgroundReward stores 0. The next five count 1 to 5
// and give stickers, the sixth a background again. Once every background is unlocked the counter
// is held at 0, which leaves only stickers.
void pickSticker() {
    const double bgExp = fileHandler::getValue(core::profile::bgExpKey(slot()), kDefaultBgExp)
                             .numberOr(kDefaultBgExp);
    const double counter =
        core::kids::unlockedBackgrounds() >= core::kids::backgroundCount ? 0 : bgExp + 1;
    if (counter > kRewardsPerBackground)
        backgroundReward();
    else
        stickerReward(counter);
}

}  // namespace app::gx
