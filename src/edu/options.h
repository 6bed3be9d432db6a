// The options form: opened by the teaching panel's options button over the open board, one
// button per row of the activity's form, with "Save" and "Cancel".
//
// Each button shows its row's stored value for the current child ("On", "Off", or the text with
// its first letter upper-cased), read with the row's own default. A tap cycles the label and
// stores nothing. "Save" stores every row in order (a switch true or false, a difficulty in lower
// case, a toggle exactly as shown) and closes the form, unless the form has two or more type
// switches and all of them are off: then a toast refuses and the form stays. "Cancel" closes it
// and stores nothing. The form's own chalkboard covers the board and swallows touches, so the form
// is left only through its two buttons.
#pragma once

#include <memory>
#include <string>

#include "edu/edu.h"
#include "edu/option_forms.h"
#include "engine/image_button.h"

namespace app::edu {

inline constexpr const char* kAllOffRefusal = "At least one game must be set to On";

// Sizes in design units.
inline constexpr float kSwitchW = 362 * 4.f / 7, kLongW = 576 * 4.f / 7, kButtonH = 188 * 4.f / 7;
inline constexpr float kSwitchPressedW = 362 * 10.f / 17, kLongPressedW = 576 * 10.f / 17;
inline constexpr float kButtonPressedH = 188 * 10.f / 17;
inline constexpr float kLabelSize = 68, kTitleSize = 26;
inline constexpr float kStepX = 274, kStepY = 110, kRowsUp = 130;
inline constexpr float kSaveDx = 210, kSaveDy = 215;
inline constexpr float kExtraWideLift = 174;

// Opens the form of the panel's activity for the current child (the options button's release).
void showOptions(const std::shared_ptr<Panel>& panel);

// The label of a stored value: "On" for true, "Off" for false, else the text with its first
// letter upper-cased.
std::string loadSettingText(const Value& stored);

// The label a tap on the row's button shows next (letter case ignored).
std::string cycleSetting(const OptionFormRow& row, const std::string& label);

// The value that "Save" stores for a row showing label.
Value savedValue(const OptionFormRow& row, const std::string& label);

// The open form's buttons, in row order (none when no form is open).
std::vector<std::shared_ptr<eng::ImageButton>> settingButtons();

// "Save" and "Cancel" of the open form.
void saveOptions();
void closeOptions();

}  // namespace app::edu
