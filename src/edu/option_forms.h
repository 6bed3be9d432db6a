// The activities' options: which rows each options form shows, the keys they are stored under
// and the value each key reads as when the child has none yet.
//
// A row's key is the activity key, "_", the row's name and the profile slot with nothing between
// name and slot ("fractions_type1" followed by 2). A switch stores true or false, a difficulty
// "easy", "normal" or "hard", a toggle one of its options exactly as shown ("Upper", "Lower").
// A type switch is a switch whose name contains "type": the kinds of question (or word lengths)
// among which the activity picks each round.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "value.h"

namespace app::edu {

enum class RowKind { Switch, Difficulty, Toggle };

struct OptionFormRow {
    std::string_view name;   // the option's part of the key: "type1", "difficulty", "casetype"
    std::string_view title;  // the header above the row's button
    RowKind kind;
    float cx, cy;  // the button's place in steps from the board's centre
    std::span<const std::string_view> options;  // a toggle's values in cycling order
    std::string_view dflt;                      // a toggle's value for a child who has none
};

struct OptionForm {
    std::string_view key;
    std::span<const OptionFormRow> rows;
};

// The forms of the fifteen activities with a teaching panel; seven of them have no rows.
std::span<const OptionForm> optionForms();
// The rows of an activity's form; none for an activity without options or without a panel.
std::span<const OptionFormRow> formFor(std::string_view activityKey);

bool isTypeSwitch(const OptionFormRow& row);

// The value a row reads as when nothing is stored: true for a switch, "normal" for a
// difficulty, the toggle's own default.
Value defaultFor(const OptionFormRow& row);

// The row's key for a profile slot.
std::string optionKey(std::string_view activityKey, const OptionFormRow& row, int slot);

// The current child's stored value of an activity's option, read with the row's own default
// (which a read of a missing key stores). An option that no form has reads with the default true.
Value readOption(std::string_view activityKey, std::string_view name);

}  // namespace app::edu
