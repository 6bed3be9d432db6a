/*
 * Draws the child's corner and the pages reached from it: the avatar strip, the background chooser
 * and the star ratings. showView() builds the corner and records its parts in the shared Corner
 * state, through which the avatar strip and redrawBackground() later replace single parts in
 * place. Choices are written to the current slot's files and read back when a page is built. The
 * avatar strip lives inside the corner's group, while the background chooser and the stars open as
 * overlays above it.
 */
#include "core/kids.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "fileHandler.h"
#include "gx/cover.h"
#include "gx/overlay.h"
#include "gx/stickers.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::core::kids {

namespace {

constexpr float kAvatarSize = 160;
constexpr float kAvatarStep = 260;  // the avatar strip's spacing
// Two columns 250 either side of the middle put the centres 500 apart; previews about 439 wide
// leave a gap of about 61.
constexpr float kPreviewW = 1800 / 4.1f, kPreviewH = 1200 / 4.1f;
constexpr float kPreviewColumn = 250, kPreviewTop = 200, kPreviewRow = 400;
constexpr float kStarTitleStep = 320, kStarSize = 160, kStarStep = 132;
constexpr const char* kLockedToast = "Play Games To Unlock";

// The open corner; the strip and the chooser reach it through these weak handles.
struct Corner {
    eng::Handle<eng::Group> group;
    eng::Handle<eng::Image> background, avatar, exit;
    eng::Handle<eng::Group> name;
    eng::Handle<eng::ImageButton> edit;
};

// One corner is tracked at a time. Once its objects are gone the handles give null, which is why
// functions that use them test the group first and return early.
struct KidsState {
    Corner corner;
};

KidsState& st() {
    return state<KidsState>();
}

int slot() {
    return profile::currentId();
}

// Compares the stored text exactly, with true as the default. The callers differ on purpose: the
// edit button needs "true", while the rewards and stars buttons disappear only on "false", so an
// unexpected text hides the first and keeps the others.
bool settingReads(int n, const char* text) {
    return fileHandler::getValue(profile::settingKey(n, slot()), true).text() == text;
}

float avatarY() {
    return g().metrics.screenTop + 144;
}

std::string avatarPath(int n) {
    return "images/core/avatar/" + std::to_string(n) + ".png";
}

// A picture button whose pressed image is the same file at 0.98 of the size.
std::shared_ptr<eng::ImageButton> pictureButton(eng::Group& group, const std::string& path, float w,
                                                float h, float x, float y,
                                                std::function<void()> release) {
    eng::ImageButtonOptions o;
    o.x = x;
    o.y = y;
    o.image = path;
    o.width = w;
    o.height = h;
    o.pressedImage = path;
    o.pressedWidth = w * 0.98f;
    o.pressedHeight = h * 0.98f;
    o.onRelease = [release = std::move(release)](eng::TouchEvent&) { release(); };
    return eng::newImageButton(group, o);
}

// A scroll view over the whole visible area with no background.
std::shared_ptr<eng::ScrollView> fullScreenScroll(eng::Group& group, eng::ScrollDirection dir) {
    // Content is positioned from the view's own corner, not the screen's, so callers subtract
    // screenLeft from a screen x.
    const Metrics& m = g().metrics;
    eng::ScrollViewOptions o;
    o.left = m.screenLeft;
    o.top = m.screenTop;
    o.width = m.screenWidth;
    o.height = m.screenHeight;
    o.direction = dir;
    return eng::newScrollView(group, o);
}

// A blank text that stretches a scroll view's content to (x, y).
void endMark(eng::ScrollView& view, float x, float y) {
    eng::TextOptions t;
    t.text = " ";
    t.x = x;
    t.y = y;
    t.size = 24;
    view.insert(eng::newText(nullptr, t));
}

// The picture of each of five stars from the left for a rating: full while a whole star
// remains, then half while half a star remains, then empty.
std::vector<std::string> starPictures(double stars) {
    // A rating of 3.5 gives three full stars, a half and an empty one; 2.7 gives two full, a half
    // and two empty, as the 0.2 left over earns nothing. Anything above 5 still gives five full
    // stars.
    std::vector<std::string> out;
    for (int i = 0; i < 5; ++i) {
        if (stars >= 1) {
            out.push_back("images/ui/star_full.png");
            stars -= 1;
        } else if (stars >= 0.5) {
            out.push_back("images/ui/star_half.png");
            stars -= 0.5;
        } else {
            out.push_back("images/ui/star_empty.png");
        }
    }
    return out;
}

// Ends the avatar strip. A new avatar replaces the old picture at the same spot, then goes into
// the profile's memory and its file, and the level-select page is told. Picking the current avatar
// again only shows the hidden picture. Either way the strip is removed and the name and edit
// button come back.
void pickAvatar(int n, const eng::Handle<eng::ScrollView>& strip) {
    auto& c = st().corner;
    auto group = c.group.get();
    if (!group) return;
    gx::playSound("click");
    auto avatar = c.avatar.get();
    if (n != profile::currentAvatar()) {
        const float x = avatar ? avatar->x : g().metrics.screenMiddleX;
        const float y = avatar ? avatar->y : avatarY();
        if (avatar) avatar->removeSelf();
        c.avatar = gx::newImageAt(group, avatarPath(n), kAvatarSize, kAvatarSize, x, y);
        profile::currentAvatar() = n;
        fileHandler::setValue(profile::avatarKey(slot()), n);
        g().updateSelectLevelAvatarAndName();
    } else if (avatar) {
        avatar->isVisible = true;
    }
    if (auto s = strip.get()) s->removeSelf();
    // The edit handle is empty when setting 3 kept the button from being made, hence the null
    // check in the loop.
    for (eng::ObjectPtr o : {eng::ObjectPtr(c.name.get()), eng::ObjectPtr(c.edit.get())}) {
        if (!o) continue;
        o->isVisible = true;
        o->toFront();
    }
}

// A touch on a background preview: a vertical drag scrolls the list; a release on an unlocked
// one chooses it, on a locked one is refused.
bool previewTouch(eng::Object& preview, int n, bool unlocked, eng::ScrollView& list,
                  const BackEntry& close, eng::TouchEvent& e) {
    switch (e.phase) {
        case eng::Phase::Began:
            // Focus keeps later phases coming to this preview even if the finger slides off it;
            // both Ended and Cancelled have to give it back.
            eng::input().setFocus(preview.self(), e.id);
            break;
        case eng::Phase::Moved:
            // A move of 8 units or less still counts as a tap; beyond that the list takes the
            // touch over and the preview no longer chooses anything.
            if (std::fabs(e.y - e.yStart) > 8) list.takeFocus(e);
            break;
        case eng::Phase::Ended:
            eng::input().setFocus(nullptr, e.id);
            // A finger lifted outside the preview cancels the choice.
            if (!preview.contentBounds().contains(e.x, e.y)) break;
            if (!unlocked) {
                gx::playSound("thud");
                gx::showToast(kLockedToast);
                break;
            }
            fileHandler::setValue(profile::bgSelectedKey(slot()), n);
            // Repaints the corner underneath, which stays open after this chooser closes, so the
            // new choice shows at once.
            redrawBackground(n);
            close();
            break;
        case eng::Phase::Cancelled:
            eng::input().setFocus(nullptr, e.id);
            break;
    }
    return true;
}

}  // namespace

// Nothing is cached for the corner: selections and unlocks are read from the files whenever they
// are needed.
void load() {}

int selectedBackground() {
    return profile::wholeNumberIn(fileHandler::getValue(profile::bgSelectedKey(slot()), 1), 1,
                                  backgroundCount, 1);
}

// Unlocking goes in order: a result of 4 means backgrounds 1 to 4 are open, and the chooser
// compares each number with it.
int unlockedBackgrounds() {
    return profile::wholeNumberIn(fileHandler::getValue(profile::bgUnlockIdxKey(slot()), 1), 1,
                                  backgroundCount, 1);
}

std::string backgroundPath(int n) {
    // Falling back to 1 keeps the index below inside the table; numbers are counted from 1 and the
    // table from 0.
    if (n < 1 || n > backgroundCount) n = 1;
    return "images/bg/" + std::string(unlockable_backgrounds[static_cast<std::size_t>(n - 1)]) +
           ".jpg";
}

std::shared_ptr<eng::Image> newBackground(eng::Parent parent, int n) {
    return gx::newOverlayBackground(parent, backgroundPath(n));
}

gx::OverlayOptions overlayOptions(std::function<void()> tidy) {
    gx::OverlayOptions o;
    o.background = backgroundPath(selectedBackground());
    o.closeSound = "pop";
    o.tidy = std::move(tidy);
    return o;
}

CornerLayout cornerLayout(float aspect) {
    // A 1200 by 900 screen has an aspect of about 1.33 and takes the first set; 1600 by 800 has 2
    // and takes the second.
    if (aspect < 1.4f) return {448, 294, 290, 280, 290};
    return {384, 252, 242, 260, 254};
}

void showView() {
    const Metrics& m = g().metrics;
    gx::Overlay o = gx::newOverlay(overlayOptions());
    auto& c = st().corner;
    // Clears the handles of an earlier corner, so that edit stays empty when this one has no edit
    // button.
    c = Corner{};
    c.group = o.group;
    c.background = o.background;
    c.exit = o.exit;

    auto avatar = gx::newImageAt(o.group, avatarPath(profile::currentAvatar()), kAvatarSize,
                                 kAvatarSize, m.screenMiddleX, avatarY());
    c.avatar = avatar;
    auto name = gx::makeCustomText(profile::currentName(), gx::kFont, 42, 4, std::nullopt, o.group);
    name->x = m.screenMiddleX;
    name->y = avatarY() - kAvatarSize / 2 - 22;
    c.name = name;
    if (settingReads(3, "true")) {
        eng::ImageButtonOptions e;
        e.x = m.screenMiddleX;
        e.y = avatarY() + 100;
        e.image = "images/core/avatar/edit.png";
        e.width = 120;
        e.height = 40.8f;
        e.pressedImage = e.image;
        e.pressedWidth = 116.4f;
        e.pressedHeight = 39.6f;
        e.onRelease = [](eng::TouchEvent&) { showAvatarPicker(); };
        c.edit = eng::newImageButton(o.group, e);
    }

    const CornerLayout l = cornerLayout(m.screenWidth / m.screenHeight);
    float firstRow = avatarY() + l.firstRow, secondRow = firstRow + l.rowSpacing;
    const bool rewards = !settingReads(1, "false"), stars = !settingReads(2, "false");
    // A row left alone moves to the middle of the two: with a first row at 400 and a spacing of
    // 280 the rows stand at 400 and 680, and a single one at 540.
    if (!rewards) secondRow = firstRow + l.rowSpacing / 2;
    if (!stars) firstRow += l.rowSpacing / 2;
    auto stickers =
        pictureButton(*o.group, "images/core/rewards.png", l.buttonWidth, l.buttonHeight,
                      m.screenMiddleX - l.columnOffset, firstRow, [] { gx::showStickers(); });
    auto backgrounds =
        pictureButton(*o.group, "images/core/backgrounds.png", l.buttonWidth, l.buttonHeight,
                      m.screenMiddleX + l.columnOffset, firstRow, [] { showBackgroundPicker(); });
    auto starsButton =
        pictureButton(*o.group, "images/core/stars.png", l.buttonWidth, l.buttonHeight,
                      m.screenMiddleX, secondRow, [] { showStarsView(); });
    // The buttons are made in any case and only hidden, so the layout above does not depend on
    // which of them exist.
    stickers->isVisible = backgrounds->isVisible = rewards;
    starsButton->isVisible = stars;
    o.exit->toFront();
}

void redrawBackground(int n) {
    auto& c = st().corner;
    auto group = c.group.get();
    if (!group) return;
    if (auto old = c.background.get()) old->removeSelf();
    auto bg = newBackground(group, n);
    // A new picture lands in front of the group's other objects and would cover the buttons.
    bg->toBack();
    c.background = bg;
}

// Swaps the avatar, name and edit button for a strip of all avatars in the same place. It is part
// of the corner, not an overlay of its own, and pickAvatar() restores what is hidden here.
void showAvatarPicker() {
    const Metrics& m = g().metrics;
    auto& c = st().corner;
    auto group = c.group.get();
    if (!group) return;
    for (eng::ObjectPtr o : {eng::ObjectPtr(c.avatar.get()), eng::ObjectPtr(c.name.get()),
                             eng::ObjectPtr(c.edit.get())})
        if (o) o->isVisible = false;

    eng::ScrollViewOptions so;
    so.left = m.screenLeft;
    so.top = avatarY() - 100;
    so.width = m.screenWidth;
    so.height = 240;
    so.direction = eng::ScrollDirection::Horizontal;
    auto strip = eng::newScrollView(group, so);
    eng::Handle<eng::ScrollView> handle(strip);
    for (int n = 1; n <= profile::maxAvatar; ++n) {
        eng::ImageButtonOptions b;
        b.x = kAvatarStep * static_cast<float>(n);
        b.y = so.height / 2;
        b.image = avatarPath(n);
        b.width = b.height = kAvatarSize;
        b.pressedImage = b.image;
        // A sideways drag of more than 10 units passes the touch to the strip, so that swiping
        // across the avatars scrolls and does not pick one. The weak handle matters: the strip
        // holds these buttons, and a strong one would make them keep each other alive.
        b.onEvent = [handle](eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Moved && std::fabs(e.x - e.xStart) > 10)
                if (auto s = handle.get()) s->takeFocus(e);
        };
        b.onRelease = [n, handle](eng::TouchEvent&) { pickAvatar(n, handle); };
        strip->insert(eng::newImageButton(nullptr, b));
    }
    auto check = gx::newImageAt(nullptr, "images/core/avatar/check.png", 60, 60,
                                kAvatarStep * static_cast<float>(profile::currentAvatar()) - 54,
                                so.height / 2 + 54);
    strip->insert(check);
    endMark(*strip, kAvatarStep * static_cast<float>(profile::maxAvatar + 1), so.height / 2);
    // Scrolls only when the check would be off the right side or close to it. On a screen 1200
    // wide a check at 1506 gives an offset of 600 - 1506 = -906, which brings it to the middle.
    if (check->x > m.screenWidth - 100)
        strip->scrollTo(m.screenWidth / 2 - check->x, std::nullopt, 800);
    if (auto exit = c.exit.get()) exit->toFront();
}

void showBackgroundPicker() {
    const Metrics& m = g().metrics;
    gx::Overlay o = gx::newOverlay(overlayOptions());
    eng::timers().after(100,
                        [](const eng::TimerEvent&) { gx::sayWords({"core/unlockbackgrounds"}); });

    auto list = fullScreenScroll(*o.group, eng::ScrollDirection::Vertical);
    const int unlocked = unlockedBackgrounds(), chosen = selectedBackground();
    std::shared_ptr<eng::Image> check;
    for (int i = 1; i <= backgroundCount; ++i) {
        // Odd numbers go left and even ones right: background 5 is in row 2 on the left, at y =
        // 200 + 2 * 400 = 1000.
        const int row = (i - 1) / 2;
        const float x =
            m.screenMiddleX + (i % 2 == 1 ? -kPreviewColumn : kPreviewColumn) - m.screenLeft;
        const float y = kPreviewTop + kPreviewRow * static_cast<float>(row);
        auto preview = gx::newImageAt(
            nullptr,
            "images/bg_preview/" +
                std::string(unlockable_backgrounds[static_cast<std::size_t>(i - 1)]) + ".jpg",
            kPreviewW, kPreviewH, x, y);
        list->insert(preview);
        const bool open = i <= unlocked;
        if (!open) {
            preview->alpha = 0.9f;
            list->insert(gx::newImageAt(nullptr, "images/lock.png", 120, 162, x, y));
        }
        // The listener is stored in the preview and the preview in the list, so raw pointers do
        // here; owning ones would form a cycle.
        eng::Object* raw = preview.get();
        eng::ScrollView* view = list.get();
        preview->onTouch = [raw, view, i, open, close = o.close](eng::TouchEvent& e) {
            return previewTouch(*raw, i, open, *view, close, e);
        };
        if (i == chosen)
            check = gx::newImageAt(nullptr, "images/core/avatar/check.png", 100, 100,
                                   x - kPreviewW / 2 + 15, y + kPreviewH / 2 - 15);
    }
    // Inserted after the loop so that it lies above the previews. It is null unless chosen is one
    // of the numbers looped over, and it is used below, so selectedBackground() must stay within 1
    // to backgroundCount.
    list->insert(check);
    endMark(*list, m.screenMiddleX - m.screenLeft, kPreviewRow * backgroundCount / 2);
    // Brings a check below the screen to 200 above its lower edge: on a height of 800, one at 1131
    // gets an offset of -531 and ends at 600.
    if (check->y > m.screenHeight)
        list->scrollTo(std::nullopt, m.screenHeight - 200 - check->y, 800);
    o.exit->toFront();
}

void showStarsView() {
    const Metrics& m = g().metrics;
    gx::playSound("pop");
    gx::Overlay o = gx::newOverlay(overlayOptions());
    auto list = fullScreenScroll(*o.group, eng::ScrollDirection::Vertical);

    struct Entry {
        std::string key, title;
        double stars;
    };
    std::vector<Entry> entries;
    for (const auto& [key, e] : stats::getStars()) entries.push_back({key, e.name, e.stars});
    // Activities with the same title are ordered by key, so their order does not change from one
    // opening to the next.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.title != b.title ? a.title < b.title : a.key < b.key;
    });

    const float x = m.screenMiddleX - m.screenLeft;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Titles stand at 120, 440, 760 and so on, each with its stars 128 below.
        const float y = kStarTitleStep * static_cast<float>(i + 1) - 200;
        auto title = gx::makeCustomText(entries[i].title, gx::kFont, 62, 4);
        title->x = x;
        title->y = y;
        const auto pictures = starPictures(entries[i].stars);
        // k - 2 centres the five stars on x, at offsets of -264, -132, 0, 132 and 264.
        for (std::size_t k = 0; k < pictures.size(); ++k)
            list->insert(gx::newImageAt(nullptr, pictures[k], kStarSize, kStarSize,
                                        x + kStarStep * (static_cast<float>(k) - 2), y + 128));
        list->insert(title);
    }
    endMark(*list, x, kStarTitleStep * static_cast<float>(entries.size()));
    o.exit->toFront();
}

}  // namespace app::core::kids
