/*
 * Builds the options form over the teaching panel's board and turns its button labels into stored
 * settings. While the form is open the labels are the only copy of the child's unsaved choices:
 * showOptions fills them through loadSettingText, a tap replaces them through cycleSetting, and
 * save reads them back through savedValue. The module state holds the form strongly and the button
 * handlers hold it weakly, so the last opened form lives until the next one replaces it. Whether
 * it still counts as open is judged by its group, which close removes.
 */
#include "edu/options.h"

#include <algorithm>
#include <cctype>

#include "app.h"
#include "core/profile.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "gx/toast.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::edu {

namespace {

// The row is kept as a bare address, so the form tables must outlive the form. The key is built
// once, when the form opens, so saving goes to the profile slot that was current then.
struct Setting {
    const OptionFormRow* row;
    std::string key;
    eng::Handle<eng::ImageButton> button;
};

// One open form: its group inside the panel's group and its settings in row order.
struct Form {
    eng::Handle<eng::Group> group;
    std::vector<Setting> settings;
};

// The form opened last; its controls hold it weakly.
struct FormState {
    std::shared_ptr<Form> open;
};
FormState& st() {
    return state<FormState>();
}

// Each char passes through unsigned char because std::tolower is undefined for negative values,
// which bytes above 127 become where char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool sameText(const std::string& a, std::string_view b) {
    return lower(a) == lower(std::string(b));
}

std::string labelOf(const Setting& s) {
    auto b = s.button.get();
    return b ? b->label() : std::string();
}

std::shared_ptr<eng::ImageButton> formButton(eng::Group& parent, bool isLong, float x, float y,
                                             const std::string& label,
                                             std::function<void()> action) {
    eng::ImageButtonOptions o;
    o.image = o.pressedImage = isLong ? "images/button_blue_long.png" : "images/button_blue.png";
    o.width = isLong ? kLongW : kSwitchW;
    o.height = kButtonH;
    // A held button grows by about 3 percent: a long one goes from 329 by 107 units to 339 by 111.
    o.pressedWidth = isLong ? kLongPressedW : kSwitchPressedW;
    o.pressedHeight = kButtonPressedH;
    o.x = x;
    o.y = y;
    o.label = label;
    o.font = gx::kFont;
    o.fontSize = kLabelSize;
    o.emboss = true;
    o.onRelease = [action = std::move(action)](eng::TouchEvent&) { action(); };
    return eng::newImageButton(parent, o);
}

void makeSettingButton(const std::shared_ptr<Form>& form, eng::Group& parent, const Panel& panel,
                       const OptionFormRow& row) {
    const int slot = core::profile::currentId();
    Setting s{&row, optionKey(panel.key, row, slot), {}};
    // With cx = -1 and cy = 1 the button stands 274 left of the panel's centre and 130 - 110 = 20
    // above it.
    const float x = panel.centreX + kStepX * row.cx;
    const float y = panel.centreY + kStepY * row.cy - kRowsUp;
    const std::string label = loadSettingText(fileHandler::getValue(s.key, defaultFor(row)));
    // The handler keeps an index, not a pointer, because settings may reallocate as later rows are
    // appended. It is taken before the push_back below, so it names the entry about to be added.
    const std::size_t index = form->settings.size();
    std::weak_ptr<Form> weak = form;
    auto button = formButton(parent, row.kind != RowKind::Switch, x, y, label, [weak, index] {
        auto f = weak.lock();
        if (!f || index >= f->settings.size()) return;
        const Setting& me = f->settings[index];
        if (auto b = me.button.get()) b->setLabel(cycleSetting(*me.row, b->label()));
    });
    s.button = button;
    form->settings.push_back(std::move(s));

    eng::TextOptions t;
    t.text = std::string(row.title);
    t.font = gx::kFont;
    t.size = kTitleSize;
    t.x = x;
    t.y = y - kButtonH / 2 - 4;
    auto title = eng::newText(parent, t);
    title->anchorY = 1;
}

void close(const std::shared_ptr<Form>& form) {
    gx::playSound("pop");
    if (auto group = form->group.get()) group->removeSelf();
}

// The labels are checked before anything is stored, so a refusal leaves the stored values as they
// were. With two type switches both "Off" the count is 2 and the toast shows; a form with a single
// type switch may save it off.
void save(const std::shared_ptr<Form>& form) {
    int typeSwitches = 0;
    bool anyOn = false;
    for (const auto& s : form->settings) {
        if (!isTypeSwitch(*s.row)) continue;
        ++typeSwitches;
        anyOn = anyOn || sameText(labelOf(s), "On");
    }
    if (typeSwitches >= 2 && !anyOn) {
        gx::showToast(kAllOffRefusal, 42, 1500, 26);
        return;
    }
    for (const auto& s : form->settings)
        fileHandler::setValue(s.key, savedValue(*s.row, labelOf(s)));
    close(form);
}

// A closed form is still held by the state, so the group being alive is what decides.
std::shared_ptr<Form> openForm() {
    auto& f = st().open;
    return f && f->group.alive() ? f : nullptr;
}

}  // namespace

void showOptions(const std::shared_ptr<Panel>& panel) {
    auto panelGroup = panel ? panel->group.get() : nullptr;
    auto board = panel ? panel->board.get() : nullptr;
    if (!panelGroup || !board) return;
    stopVoice();
    gx::playSound("pop");

    auto form = std::make_shared<Form>();
    auto group = eng::newGroup(panelGroup);
    form->group = group;
    panel->form = group;
    // This reference keeps the form alive after showOptions returns; the handlers below can only
    // lock it.
    st().open = form;

    // The cover is added before the controls so that it lies behind them and leaves their touches
    // alone.
    auto cover = eng::newImage(group, board->path(), board->width(), board->height());
    cover->x = board->x;
    cover->y = board->y;
    cover->onTouch = catchTouch;

    // The rows and the two buttons; on extra-wide screens they stand higher, while the form's
    // chalkboard stays where the board is so that it still covers the screen.
    auto controls = eng::newGroup(group);
    if (g().extraWideScreen) controls->y = -kExtraWideLift;
    for (const auto& row : formFor(panel->key)) makeSettingButton(form, *controls, *panel, row);

    std::weak_ptr<Form> weak = form;
    // The centres of "Save" and "Cancel" are 420 apart and each button is about 329 wide, which
    // leaves a gap of some 91.
    const float y = panel->centreY + kSaveDy;
    formButton(*controls, true, panel->centreX - kSaveDx, y, "Save", [weak] {
        if (auto f = weak.lock()) save(f);
    });
    formButton(*controls, true, panel->centreX + kSaveDx, y, "Cancel", [weak] {
        if (auto f = weak.lock()) close(f);
    });
}

std::string loadSettingText(const Value& stored) {
    if (stored.readsTrue()) return "On";
    if (stored.readsFalse()) return "Off";
    return gx::firstToUpper(stored.text());
}

// For a toggle with the options "Upper" and "Lower", the label "Lower" has index 1 and (1 + 1) % 2
// = 0 gives "Upper". A label that matches no option moves to the first one, and an unknown
// difficulty to "Easy".
std::string cycleSetting(const OptionFormRow& row, const std::string& label) {
    switch (row.kind) {
        case RowKind::Switch:
            return sameText(label, "On") ? "Off" : "On";
        case RowKind::Difficulty:
            if (sameText(label, "Easy")) return "Normal";
            if (sameText(label, "Normal")) return "Hard";
            return "Easy";
        case RowKind::Toggle:
            for (std::size_t i = 0; i < row.options.size(); ++i)
                if (sameText(label, row.options[i]))
                    return std::string(row.options[(i + 1) % row.options.size()]);
            return row.options.empty() ? label : std::string(row.options.front());
    }
    return label;
}

// Reverses loadSettingText: "Hard" is stored as "hard" and shown as "Hard" the next time.
Value savedValue(const OptionFormRow& row, const std::string& label) {
    switch (row.kind) {
        case RowKind::Switch:
            return sameText(label, "On");
        case RowKind::Difficulty:
            return lower(label);
        case RowKind::Toggle:
            return label;
    }
    return label;
}

// Buttons that no longer exist are left out, so positions match the rows only while all of them
// live.
std::vector<std::shared_ptr<eng::ImageButton>> settingButtons() {
    std::vector<std::shared_ptr<eng::ImageButton>> out;
    if (auto f = openForm())
        for (const auto& s : f->settings)
            if (auto b = s.button.get()) out.push_back(b);
    return out;
}

void saveOptions() {
    if (auto f = openForm()) save(f);
}

void closeOptions() {
    if (auto f = openForm()) close(f);
}

}  // namespace app::edu
