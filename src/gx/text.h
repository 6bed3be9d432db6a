// Shadowed and outlined text: a group that behaves as one text.
//
// The group's children are texts of one content, font and size: behind the main text (field
// "border" false, always the top child, centred on the group's origin) lie none, one or eight
// black copies (field "border" true) offset from it. The group's field "textWidth" holds the main
// text's width when it was made.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display.h"

namespace app::gx {

inline constexpr const char* kFont = "PoetsenOne-Regular";

using CustomText = eng::Group;

// border above 1: one black copy at (+border, +border), a drop shadow; below 0: eight black
// copies at |border| in the eight directions, an outline; 0, 1 or none: the main text alone.
// colour: a name of textPalette(); anything else, or none, is white. The group goes into parent
// (the stage when none).
std::shared_ptr<CustomText> makeCustomText(const std::string& text, const std::string& font,
                                           float size, std::optional<float> border = std::nullopt,
                                           std::optional<std::string> colour = std::nullopt,
                                           eng::Parent parent = nullptr);

// Sets the text of every child, so that shadow and outline follow; offsets and "textWidth" stay.
void setCustomText(CustomText& customText, const std::string& text);

// Recolours every child whose "border" is false with fillPalette() (white for any other name);
// the black copies stay. An object that is not a group is left alone.
void fillCustomText(eng::Object* customText, const std::string& colour);

// The main text of a custom text (its top child), or null.
std::shared_ptr<eng::Text> mainText(const CustomText& customText);

}  // namespace app::gx
