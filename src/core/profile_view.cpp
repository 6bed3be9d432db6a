/*
 * Draws the screens that list, add, edit, switch and delete the children's profiles. manage opens
 * the card grid, a card opens the form through edit or add, and closing the form rebuilds the grid
 * from the stored values by buildProfiles; switchUsers is a screen of its own that changes the
 * current child. The form gathers its choices in a shared Form and writes them only in save. The
 * state of the view holds the open screen, its grid and the keyboard's catcher, so code that runs
 * on closing can find them.
 */
#include "core/profile_view.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/overlay.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/alert.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "fileHandler.h"
#include "gx/cover.h"
#include "gx/overlay.h"
#include "gx/toast.h"

namespace app::core::profile {

namespace {

// Cards stand 340 apart; their two rows lie 164 above and below the middle, moved 30 down, so at
// -134 and 194.
constexpr float kCardDx = 340, kCardDy = 164, kCardDown = 30;

struct ProfileViewState {
    std::shared_ptr<eng::Group> manage;  // Manage Users, while open
    std::shared_ptr<eng::Group> grid;
    std::array<ProfileSlot, slotCount> slots;
    // The keyboard catcher (at most one) and the name field of the open form.
    std::shared_ptr<eng::Rect> catcher;
    eng::Handle<eng::TextField> field;
};

ProfileViewState& st() {
    return state<ProfileViewState>();
}

void title(eng::Group& group, const std::string& text) {
    const Metrics& m = g().metrics;
    overlay::text(group, text, 56, 4, m.screenMiddleX, m.screenTop + 60);
}

// A card: the card picture as a button at half opacity, a picture above its centre and a label
// below it.
std::shared_ptr<eng::ImageButton> card(eng::Group& parent, float x, float y,
                                       const std::string& picture, const std::string& label,
                                       std::function<void(eng::TouchEvent&)> release) {
    auto button =
        overlay::button(parent, {"images/core/avatar/card.png", x, y, 240, 266, 236, 260, "", 0},
                        std::move(release));
    // Only the card picture fades; the avatar and the label are separate objects beside it in the
    // parent. The touch handler is on the card picture alone.
    button->alpha = 0.5f;
    auto image = eng::newImage(parent, picture, 180, 180);
    image->x = x;
    image->y = y - 24;
    overlay::text(parent, label, 32, -2, x, y + 100);
    return button;
}

std::string avatarPicture(int avatar) {
    return "images/core/avatar/" + std::to_string(avatar) + ".png";
}

// Re-reads the current child's name and avatar after a change of its slot.
void rereadCurrent(int slot) {
    // The id is set too, so this serves the switch to another child as well as an edit of the
    // current one. The menu is refreshed last, when all three values agree.
    currentId() = slot;
    currentName() = nameFrom(fileHandler::getValue(nameKey(slot), "Child"));
    currentAvatar() = avatarFrom(fileHandler::getValue(avatarKey(slot), 1));
    g().updateSelectLevelAvatarAndName();
}

// The rewards of a slot back to their start: an empty board, only the first background.
void resetRewardKeys(int slot) {
    fileHandler::setValue(stickerBgKey(slot), "wood");
    fileHandler::setValue(stickersKey(slot), "");
    fileHandler::setValue(bgExpKey(slot), 4);
    fileHandler::setValue(bgSelectedKey(slot), 1);
    fileHandler::setValue(bgUnlockIdxKey(slot), 1);
    stats::clearStickers(slot);
}

void hideKeyboard() {
    auto& s = st();
    // The member is emptied before the catcher goes and before the focus ends, so if that raises
    // the field's "ended" event, the nested call finds no catcher left.
    if (auto c = std::exchange(s.catcher, nullptr)) c->removeSelf();
    if (auto f = s.field.get()) f->setFocus(false);
}

// While the keyboard is up, a catcher over the form swallows every touch outside the name field.
void addKeyboardCatcher(eng::Group& form) {
    auto& s = st();
    if (s.catcher && !s.catcher->removed()) return;
    const Metrics& m = g().metrics;
    s.catcher = gx::newFullScreenRect(form, m.screenWidth + 200, m.screenHeight + 200);
    s.catcher->setFillColor(1, 1, 1, 0.01f);
    s.catcher->fields.set("what", "keyboardCatcher");
    s.catcher->onTouch = [](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) hideKeyboard();
        return true;
    };
    // The name field stays above it, as a field of the platform lies above everything drawn: a
    // tap on the field keeps typing, a tap anywhere else only ends it.
    if (auto f = s.field.get()) f->toFront();
}

// A button of the forms: an embossed label on a picture.
std::shared_ptr<eng::ImageButton> formButton(eng::Group& group, overlay::ButtonSpec spec,
                                             std::function<void()> action) {
    auto b =
        overlay::button(group, spec, [action = std::move(action)](eng::TouchEvent&) { action(); });
    b->fields.set("what", spec.label);
    return b;
}

// What an open Add User or Edit User form holds.
struct Form {
    int slot = 1;
    bool adding = false;
    int avatar = 1;  // where the check mark stands
    // In the order of the checkboxes: index 0 May Earn Rewards, 1 View Stars, 2 May Change Avatar;
    // stored as settings 1 to 3.
    std::array<Value, 3> settings;
    eng::Handle<eng::TextField> field;
    eng::Handle<eng::Group> group;
    BackEntry close;
};

void save(const std::shared_ptr<Form>& form) {
    auto f = form->field.get();
    // A field that is gone gives an empty name, which isInvalidName refuses, so nothing is
    // written.
    const std::string name = f ? f->text() : std::string();
    if (isInvalidName(name)) {
        gx::showToast("Invalid Name");
        return;
    }
    const int slot = form->slot;
    fileHandler::setValue(nameKey(slot), name);
    fileHandler::setValue(avatarKey(slot), form->avatar);
    for (int n = 1; n <= 3; ++n)
        fileHandler::setValue(settingKey(n, slot), form->settings[n - 1].readsTrue());
    if (slot == currentId()) rereadCurrent(slot);
    if (!form->adding) g().needStarUpdate = true;  // "View Stars" may have changed
    // The close comes after the writes, because its tidy step redraws the cards from the stored
    // values.
    form->close();
}

void confirmReset(const std::shared_ptr<Form>& form) {
    eng::showAlert("Reset Rewards?", "Clear All Stickers/Rewards?", {"Yes", "No"},
                   [form](const eng::AlertAnswer& a) {
                       // Only "Yes", answer 1, goes on. The form may have been closed while the
                       // alert was up, and then nothing is reset. Edits not yet saved in the form
                       // are lost, as it closes without save.
                       if (a.dismissed || a.index != 1 || form->close.closed()) return;
                       resetRewardKeys(form->slot);
                       g().needStarUpdate = true;
                       gx::showToast("Rewards Reset");
                       form->close();
                   });
}

void confirmDelete(const std::shared_ptr<Form>& form) {
    // The current child's slot is refused before the question is asked, so the menu is not left
    // showing a deleted child.
    if (std::to_string(form->slot) == std::to_string(currentId())) {
        gx::showToast("Can't delete current user.");
        return;
    }
    eng::showAlert("Delete User", "Delete All User Info and Progress?", {"Yes", "No"},
                   [form](const eng::AlertAnswer& a) {
                       if (a.dismissed || a.index != 1 || form->close.closed()) return;
                       const int slot = form->slot;
                       // This name marks a slot as free: used() turns false and the grid shows
                       // "Add User" there. The avatar and settings go back to what slotRecord
                       // gives for a fresh slot.
                       fileHandler::setValue(nameKey(slot), emptySlotName);
                       fileHandler::setValue(avatarKey(slot), 1);
                       for (int n = 1; n <= 3; ++n)
                           fileHandler::setValue(settingKey(n, slot), true);
                       resetRewardKeys(slot);
                       stats::deleteUser(slot);
                       form->close();
                   });
}

// The avatars of the strip are 130 units wide, 200 apart; the check mark sits on the lower left
// corner of the chosen one, 26 units in from its edges, in front of it.
float avatarX(int avatar) {
    return 200.f * static_cast<float>(avatar);
}
void placeCheck(eng::Image& check, int avatar, float midY) {
    // The avatar's left edge is 65 from its centre. For avatar 3, centred at 600, the check stands
    // at 561; with midY 72 its y is 111.
    check.x = avatarX(avatar) - 65 + 26;
    check.y = midY + 65 - 26;
    check.toFront();
}

// The avatar strip with the check mark on the chosen avatar.
void addAvatarStrip(eng::Group& group, const std::shared_ptr<Form>& form, float top) {
    const Metrics& m = g().metrics;
    eng::ScrollViewOptions o;
    o.left = m.screenLeft;
    o.top = top;
    o.width = m.screenWidth;
    o.height = 144;
    o.direction = eng::ScrollDirection::Horizontal;
    o.background = eng::Color{1, 1, 1, 0.5f};
    auto strip = eng::newScrollView(group, o);
    strip->fields.set("what", "avatarStrip");
    const float midY = o.height / 2;

    auto check = eng::newImage(strip, "images/core/avatar/check.png", 60, 60);
    check->fields.set("what", "avatarCheck");

    eng::Handle<eng::ScrollView> view(strip);
    eng::Handle<eng::Image> mark(check);
    for (int a = 1; a <= maxAvatar; ++a) {
        eng::ImageButtonOptions b;
        b.x = avatarX(a);
        b.y = midY;
        b.image = avatarPicture(a);
        b.width = b.height = 130;
        b.pressedImage = b.image;
        b.onEvent = [view](eng::TouchEvent& e) {
            // A sideways drag past the slop hands the touch to the strip, so that it scrolls
            // instead of choosing an avatar.
            if (e.phase == eng::Phase::Moved && std::fabs(e.x - e.xStart) > kAvatarSlop)
                if (auto v = view.get()) v->takeFocus(e);
        };
        std::weak_ptr<Form> weakForm = form;
        b.onRelease = [weakForm, mark, a, midY](eng::TouchEvent&) {
            auto f = weakForm.lock();
            auto c = mark.get();
            if (!f || !c) return;
            // Choosing changes only the form; the avatar is stored by save.
            f->avatar = a;
            placeCheck(*c, a, midY);
            overlay::click();
        };
        auto button = eng::newImageButton(strip, b);
        button->fields.set("avatar", a);
    }
    // A blank at 6800, one step past the last avatar at 6600, gives the strip some content beyond
    // it.
    overlay::text(strip, " ", 24, 1, avatarX(maxAvatar + 1), midY);

    placeCheck(*check, form->avatar, midY);
    // On a screen 1200 wide, avatar 10 has its check at 1961, beyond 1100, and the strip scrolls
    // to 600 - 1961 = -1361, which brings the check to the middle. Avatar 5, with its check at
    // 961, needs no scrolling.
    if (check->x > m.screenWidth - 100)
        strip->scrollTo(m.screenWidth / 2 - check->x, {}, kStripScroll);
}

void openForm(int slot, bool adding) {
    const Metrics& m = g().metrics;
    const float mx = m.screenMiddleX, my = m.screenMiddleY;
    const ProfileSlot record = slotRecord(slot);

    auto form = std::make_shared<Form>();
    form->slot = slot;
    form->adding = adding;
    form->avatar = record.avatar;
    form->settings = record.settings;

    gx::OverlayOptions options;
    options.exitPicture = false;
    options.closes = Closes::OnAnyCall;
    // Part of closing, after Save and Cancel alike: the grid is redrawn, and a catcher or focus
    // left over is cleared.
    options.tidy = [] {
        buildProfiles();
        hideKeyboard();
    };
    gx::Overlay o = gx::newOverlay(std::move(options));
    auto group = o.group;
    group->fields.set("what", adding ? "addUser" : "editUser");
    form->group = group;
    form->close = o.close;

    const float nameY = my - 334;
    overlay::text(group, "Name: ", 36, 3, mx, nameY);
    const float fieldY = nameY + 64;
    auto box = eng::newRoundedRect(group, mx, fieldY, 300 + 24, 64 + 6, 12);
    box->setFillColor(1, 1, 1, 1);
    box->strokeWidth = 2;
    box->setStrokeColor(eng::Color{0, 0, 0, 1});
    eng::TextFieldOptions fo;
    fo.x = mx;
    fo.y = fieldY;
    fo.width = 300;
    fo.height = 64;
    // A free slot's record holds the marker "NA_TBD", which must not appear as a name to edit.
    fo.text = adding ? std::string() : record.name;
    fo.inputType = eng::InputType::NoEmoji;
    fo.background = false;
    fo.font = gx::kFont;
    fo.fontSize = 36;
    auto field = eng::newTextField(group, fo);
    form->field = field;
    // save reads the field through the form; the keyboard functions, which do not know the form,
    // find it here.
    st().field = field;
    overlay::showAfter(field, kFieldShowDelay);
    eng::Handle<eng::Group> formGroup(group);
    eng::Handle<eng::TextField> fieldHandle(field);
    // The handler belongs to the field, so it holds the field and the group weakly; shared
    // pointers would keep them alive.
    field->onEvent = [formGroup, fieldHandle](const eng::TextFieldEvent& e) {
        if (e.phase == "began") {
            if (auto g = formGroup.get()) addKeyboardCatcher(*g);
        } else if (e.phase == "ended" || e.phase == "submitted") {
            hideKeyboard();
        } else if (e.phase == "editing") {
            // Typing is cut to the stored limit at once: of 14 ASCII letters 13 stay.
            if (auto f = fieldHandle.get()) f->setText(fitName(e.text));
        }
    };

    const float avatarY = my - 176;
    overlay::text(group, "Avatar: ", 36, 3, mx, avatarY);
    addAvatarStrip(*group, form, avatarY + 32);

    const float labelY = my + (adding ? 80 : 90);
    const std::pair<const char*, float> boxes[] = {
        {"May Earn Rewards", -340}, {"View Stars", 0}, {"May Change Avatar", 340}};
    for (int n = 1; n <= 3; ++n) {
        auto [label, dx] = boxes[n - 1];
        overlay::text(group, label, 28, 2, mx + dx, labelY);
        std::weak_ptr<Form> weakForm = form;
        auto cb = makeCheckbox(
            std::to_string(n),
            [weakForm](const std::string& id, bool on) {
                // The id is the setting's number as text, so "3" changes settings[2]. Nothing is
                // stored before save.
                if (auto f = weakForm.lock()) f->settings[std::stoi(id) - 1] = on;
            },
            record.settings[n - 1], group);
        cb->x = mx + dx;
        cb->y = labelY + 40;
    }

    const float buttonsY = my + 270;
    // The buttons hold the form; the form holds the group only weakly.
    const std::string blue = "images/button_blue.png", red = "images/core/button_red.png";
    if (adding) {
        formButton(*group, {blue, mx - 164, buttonsY, 240, 114, 236, 112, "Save", 42},
                   [form] { save(form); });
        formButton(*group, {blue, mx + 164, buttonsY, 240, 114, 236, 112, "Cancel", 42},
                   [form] { form->close(); });
        return;
    }
    const float w = 216, h = 102.6f, pw = 212.4f, ph = 100.8f;
    formButton(*group, {blue, mx - 420, buttonsY, w, h, pw, ph, "Save", 32},
               [form] { save(form); });
    formButton(*group, {blue, mx - 140, buttonsY, w, h, pw, ph, "Cancel", 32},
               [form] { form->close(); });
    formButton(*group, {red, mx + 140, buttonsY, w, h, pw, ph, "Reset Rewards", 28},
               [form] { confirmReset(form); });
    formButton(*group, {red, mx + 420, buttonsY, w, h, pw, ph, "Delete User", 28},
               [form] { confirmDelete(form); });
}

// Card offsets of Switch Users for n listed slots, in units of (340, 164).
const std::vector<std::pair<float, float>>& switchOffsets(std::size_t n) {
    // Entry n holds n places in the order of the listed slots. Five cards stand as three above
    // (-340, 0, 340) and two below (-170, 170).
    static const std::vector<std::pair<float, float>> kOffsets[] = {
        {},
        {{0, 0}},
        {{-0.5f, 0}, {0.5f, 0}},
        {{-1, 0}, {0, 0}, {1, 0}},
        {{-0.5f, -1}, {0.5f, -1}, {-0.5f, 1}, {0.5f, 1}},
        {{-1, -1}, {0, -1}, {1, -1}, {-0.5f, 1}, {0.5f, 1}},
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}},
    };
    return kOffsets[std::min<std::size_t>(n, slotCount)];
}

}  // namespace

bool isInvalidName(const std::string& name) {
    // A child named "NA_TBD" would be taken for a free slot. The words are matched exactly, so
    // "na" is accepted.
    return name.empty() || name == emptySlotName || name == "nil" || name == "null" || name == "NA";
}

std::shared_ptr<eng::Group> makeCheckbox(const std::string& id,
                                         std::function<void(const std::string&, bool)> changed,
                                         const Value& initial, eng::Parent parent) {
    auto box = eng::newGroup(parent);
    auto on = eng::newImage(box, "images/core/avatar/check.png", 60, 60);
    auto off = eng::newImage(box, "images/core/avatar/check_off.png", 60, 60);
    // Only the exact text "true" starts the box checked; anything else, an empty value included,
    // starts it unchecked.
    const bool state = initial.text() == "true";
    on->isVisible = state;
    off->isVisible = !state;
    box->fields.set("id", id);
    box->fields.set("isChecked", state);
    eng::Handle<eng::Group> h(box);
    eng::Handle<eng::Image> onImage(on), offImage(off);
    // One handler serves both pictures, so a tap works in either state. It reaches the box and the
    // pictures through weak handles, as the pictures own it.
    auto touch = [h, onImage, offImage, id, changed = std::move(changed)](eng::TouchEvent& e) {
        auto b = h.get();
        auto on = onImage.get(), off = offImage.get();
        if (!b || !on || !off || e.phase != eng::Phase::Ended) return true;
        overlay::click();
        // The "isChecked" field is the box's state; the pictures follow it, and changed is told
        // last, when both agree.
        const bool now = !b->fields.flag("isChecked");
        b->fields.set("isChecked", now);
        on->isVisible = now;
        off->isVisible = !now;
        if (changed) changed(id, now);
        return true;
    };
    on->onTouch = touch;
    off->onTouch = touch;
    return box;
}

void buildProfiles() {
    auto& s = st();
    for (int slot = 1; slot <= slotCount; ++slot) s.slots[slot - 1] = slotRecord(slot);
    if (s.grid) s.grid->removeSelf();
    s.grid = nullptr;
    // The old cards are gone before this check, so closing a form after Manage Users has closed
    // draws nothing.
    if (!s.manage || s.manage->removed()) return;

    const Metrics& m = g().metrics;
    s.grid = eng::newGroup(s.manage);
    s.grid->x = m.screenMiddleX;
    s.grid->y = m.screenMiddleY;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const ProfileSlot& r = s.slots[slot - 1];
        // Slot 5: 4 % 3 - 1 is 0, the middle column, and 4 / 3 is 1, the lower row, so it stands
        // at (0, 194). Slot 1 stands at (-340, -134). Both count from the grid's origin in the
        // middle of the screen.
        const float x = kCardDx * static_cast<float>((slot - 1) % 3 - 1);
        const float y = kCardDy * ((slot - 1) / 3 == 0 ? -1.f : 1.f) + kCardDown;
        auto button = r.used() ? card(*s.grid, x, y, avatarPicture(r.avatar), r.name,
                                      [slot](eng::TouchEvent&) {
                                          overlay::click();
                                          edit(slot);
                                      })
                               : card(*s.grid, x, y, "images/core/avatar/tbd.png", "Add User",
                                      [slot](eng::TouchEvent&) {
                                          overlay::click();
                                          add(slot);
                                      });
        button->fields.set("slot", slot);
    }
}

void manage() {
    auto& s = st();
    gx::OverlayOptions options;
    options.tidy = [] {
        auto& s = st();
        s.manage = nullptr;
        s.grid = nullptr;
    };
    gx::Overlay o = gx::newOverlay(std::move(options));
    auto group = o.group;
    group->fields.set("what", "manageUsers");
    // Set before buildProfiles, which draws no cards without an open screen.
    s.manage = group;
    title(*group, "Manage Users");
    buildProfiles();
}

void edit(int slot) {
    openForm(slot, false);
}

void add(int slot) {
    openForm(slot, true);
}

void switchUsers() {
    const Metrics& m = g().metrics;
    gx::OverlayOptions options;
    options.closes = Closes::OnAnyCall;
    gx::Overlay o = gx::newOverlay(std::move(options));
    auto group = o.group;
    group->fields.set("what", "switchUsers");
    BackEntry close = o.close;
    title(*group, "Switch Users");

    std::vector<std::pair<int, ProfileSlot>> used;
    for (int slot = 1; slot <= slotCount; ++slot) {
        ProfileSlot r;
        r.name = nameFrom(fileHandler::getValue(nameKey(slot), emptySlotName));
        r.avatar = avatarFrom(fileHandler::getValue(avatarKey(slot), 1));
        if (r.used()) used.emplace_back(slot, std::move(r));
    }

    const auto& offsets = switchOffsets(used.size());
    // k chooses the place, slot stays the child's own number: with slots 1 and 4 in use, slot 4
    // takes the second place of two, at offset 0.5. Without used slots the loop does not run.
    for (std::size_t k = 0; k < used.size(); ++k) {
        const auto& [slot, r] = used[k];
        const float x = m.screenMiddleX + kCardDx * offsets[k].first;
        const float y = m.screenMiddleY + kCardDy * offsets[k].second + kCardDown;
        // The slot is copied, since used is gone when a card is tapped. A tap on the current child
        // only closes the screen.
        auto button = card(*group, x, y, avatarPicture(r.avatar), r.name,
                           [slot = slot, close](eng::TouchEvent&) {
                               if (slot != currentId()) {
                                   // Stored so that load finds this child at the next start; the
                                   // state and the menu are changed before the calls that follow.
                                   fileHandler::setValue("profile_last_user", slot);
                                   rereadCurrent(slot);
                                   g().resizeXP();
                                   g().needStarUpdate = true;
                               }
                               close();
                           });
        button->fields.set("slot", slot);
        if (std::to_string(slot) == std::to_string(currentId())) {
            auto check = eng::newImage(group, "images/core/avatar/check.png", 120, 120);
            // 120 and 133 are half the card's width and height, so the mark is centred 24 units
            // inside its upper left corner.
            check->x = x - 120 + 24;
            check->y = y - 133 + 24;
            check->fields.set("what", "currentMark");
        }
    }
}

}  // namespace app::core::profile
