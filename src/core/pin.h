// The PIN lock of the parents' area: the prompt between the menu's parents button and the area,
// the SET PIN keypad with its "Clear PIN" button, and the dialog that confirms a new PIN.
//
// The PIN is stored under the key "pin" as a salted hash (libsodium's password hashing), never as
// its digits: the library's hash text with every byte written as two letters, so the file holds no
// digit at all; "tbd" there means no PIN, and the area then opens without a
// prompt. A PIN stored by hand as four plain digits is still accepted: it is rewritten hashed as
// soon as the lock reads it. Besides the PIN the prompt accepts the build's masterPin, when the
// build has one. Typed digits show as marks. A grown-up who has lost the PIN clears it by
// deleting "pin.txt" in the documents folder.
#pragma once

#include <optional>
#include <string>

namespace app::core {

// The way into the parents' area: the area at once without a PIN, else the prompt.
void showParentsViewPIN();
// The SET PIN keypad over the parents' area.
void showSetPinView();
// The dialog that sets code (four digits) as the PIN on "Set".
void showConfirmPinView(const std::string& code);

namespace pin {

inline constexpr const char* kNone = "tbd";
// What a typed digit shows in its slot, and an empty slot.
inline constexpr const char* kMark = "\xE2\x80\xA2";  // a bullet
inline constexpr const char* kEmptySlot = "-";
// From the fourth digit to the check of the prompt, and to the confirm dialog of SET PIN (ms).
inline constexpr double kPromptCheck = 100, kSetPinConfirm = 200;

// Whether a PIN is set.
bool isSet();
// Whether code opens the lock: it is the stored PIN, or the build's masterPin when it has one.
bool opens(const std::string& code);
// Stores code as the PIN, hashed. False, and the old value kept, when it cannot be hashed.
bool store(const std::string& code);
// No PIN from now on.
void clear();

// The stored text form of code's salted hash; none when hashing fails.
std::optional<std::string> hash(const std::string& code);
// Whether code is the PIN that hashed gives.
bool verify(const std::string& hashed, const std::string& code);
// Four decimal digits: a PIN as typed (and as an older version stored it).
bool isPlainPin(const std::string& text);

}  // namespace pin

}  // namespace app::core
