// Labels of fixed-size buttons and tiles. An authored label that is too wide for the room on its
// button is drawn smaller until it fits, but never below 70 % of its size: a label that needs
// more than that is a fault of the content (the content tests fail on it), and it is then drawn
// at 70 % and overflows.
#pragma once

#include <string>

namespace app::gx {

inline constexpr float kLeastLabelScale = 0.7f;

struct LabelFit {
    float size = 0;     // the size to draw the label at
    float width = 0;    // its width at that size, in design units
    bool fits = false;  // it is at most room units wide at that size
};

// The largest size up to size at which text, one line in font, is at most room units wide,
// measured with the font itself; never below kLeastLabelScale of size.
LabelFit fitLabel(const std::string& text, const std::string& font, float size, float room);

}  // namespace app::gx
