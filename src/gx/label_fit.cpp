#include "gx/label_fit.h"

#include <algorithm>

#include "engine/object.h"

namespace app::gx {

namespace {

float widthAt(const std::string& text, const std::string& font, float size) {
    return eng::Text(text, font, size).width();
}

}  // namespace

LabelFit fitLabel(const std::string& text, const std::string& font, float size, float room) {
    LabelFit fit{size, widthAt(text, font, size), false};
    if (fit.width <= room) {
        fit.fits = true;
        return fit;
    }
    const float least = size * kLeastLabelScale;
    // Widths grow nearly in proportion to the size; the font's rounding to whole pixels can leave
    // a first guess a little too wide, so step down from it until the label fits.
    float s = std::max(least, size * room / fit.width);
    for (int i = 0; i < 40; ++i) {
        fit.size = s;
        fit.width = widthAt(text, font, s);
        if (fit.width <= room) {
            fit.fits = true;
            return fit;
        }
        if (s <= least) break;
        s = std::max(least, s - size * 0.01f);
    }
    return fit;
}

}  // namespace app::gx
