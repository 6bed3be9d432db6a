/*
 * Holds the fixed option rows of the listed activities and reads their stored values. formFor
 * finds the rows by activity key, and readOption walks them to pair the current profile's storage
 * key with the default that suits the row's kind. The tables are constant; what was chosen is read
 * through fileHandler.
 */
#include "edu/option_forms.h"

#include "core/profile.h"
#include "fileHandler.h"

namespace app::edu {

namespace {

constexpr std::array<std::string_view, 2> kCasing{"Upper", "Lower"};

using R = OptionFormRow;
constexpr auto S = RowKind::Switch;
constexpr auto D = RowKind::Difficulty;

constexpr R kFractions[] = {
    {"type1", "Equivalent", S, -1.5f, -1, {}, {}}, {"type2", "Addition", S, -0.5f, -1, {}, {}},
    {"type3", "Subtraction", S, 0.5f, -1, {}, {}}, {"type4", "Multiplication", S, 1.5f, -1, {}, {}},
    {"difficulty", "Difficulty", D, 0, 1, {}, {}},
};
constexpr R kPatterns[] = {
    {"type1", "In Out Tables", S, -1.5f, -1, {}, {}},
    {"type2", "Increasing Growth", S, -0.5f, -1, {}, {}},
    {"type3", "Geometric Growth", S, 0.5f, -1, {}, {}},
    {"type4", "Time", S, 1.5f, -1, {}, {}},
    {"difficulty", "Difficulty", D, 0, 1, {}, {}},
};
constexpr R kSynonyms[] = {
    {"type1", "Antonyms", S, 0, -1, {}, {}},
    {"difficulty", "Difficulty", D, 0, 1, {}, {}},
};
// Shared by vowels and remainders, so an edit changes both forms; the activity key passed to
// optionKey tells their stored values apart.
constexpr R kOneDifficulty[] = {
    {"difficulty", "Difficulty", D, 0, 0, {}, {}},
};
constexpr R kSpelling[] = {
    {"type1", "Length 4", S, -1.7f, -1, {}, {}},
    {"type2", "Length 5", S, -0.85f, -1, {}, {}},
    {"type3", "Length 6", S, 0, -1, {}, {}},
    {"type4", "Length 7", S, 0.85f, -1, {}, {}},
    {"type5", "Length 8", S, 1.7f, -1, {}, {}},
    {"casetype", "Casing", RowKind::Toggle, 0, 1, kCasing, "Lower"},
};
constexpr R kGeometry[] = {
    {"type1", "Angle Type", S, -1.5f, 0, {}, {}},
    {"type2", "Fraction of a Turn", S, -0.5f, 0, {}, {}},
    {"type3", "Protractor", S, 0.5f, 0, {}, {}},
    {"type4", "Estimate", S, 1.5f, 0, {}, {}},
};
constexpr R kGraphs[] = {
    {"type1", "Grids", S, -1, 0, {}, {}},
    {"type2", "Pictograph", S, 0, 0, {}, {}},
    {"type3", "Bar Chart", S, 1, 0, {}, {}},
};

constexpr OptionForm kForms[] = {
    {"fractions", kFractions},
    {"patterns", kPatterns},
    {"synonyms", kSynonyms},
    {"vowels", kOneDifficulty},
    {"remainders", kOneDifficulty},
    {"spelling", kSpelling},
    {"geometry", kGeometry},
    {"graphs", kGraphs},
    {"homophones", {}},
    {"life", {}},
    {"weather", {}},
    {"earth", {}},
    {"moon", {}},
    {"electricity", {}},
    {"magnets", {}},
};

}  // namespace

std::span<const OptionForm> optionForms() {
    return kForms;
}

// A listed activity without rows, such as moon, and an unlisted key both give an empty span, which
// also keeps the options button hidden; only optionForms tells the two apart.
std::span<const OptionFormRow> formFor(std::string_view activityKey) {
    for (const auto& f : kForms)
        if (f.key == activityKey) return f.rows;
    return {};
}

// The kind is tested as well as the name because casetype in the spelling form also contains
// "type" but is a Toggle; type1 to type5 there pass.
bool isTypeSwitch(const OptionFormRow& row) {
    return row.kind == RowKind::Switch && row.name.find("type") != std::string_view::npos;
}

Value defaultFor(const OptionFormRow& row) {
    switch (row.kind) {
        case RowKind::Switch:
            return true;
        case RowKind::Difficulty:
            return "normal";
        case RowKind::Toggle:
            return std::string(row.dflt);
    }
    return true;
}

std::string optionKey(std::string_view activityKey, const OptionFormRow& row, int slot) {
    return core::profile::optionKey(std::string(activityKey), std::string(row.name), slot);
}

// The slot is looked up on each call, so a change of profile takes effect at the next read. The
// default comes from the matching row, "Lower" for casetype in spelling, while a name without a
// row gets true.
Value readOption(std::string_view activityKey, std::string_view name) {
    const int slot = core::profile::currentId();
    for (const auto& row : formFor(activityKey))
        if (row.name == name)
            return fileHandler::getValue(optionKey(activityKey, row, slot), defaultFor(row));
    return fileHandler::getValue(
        core::profile::optionKey(std::string(activityKey), std::string(name), slot), true);
}

}  // namespace app::edu
