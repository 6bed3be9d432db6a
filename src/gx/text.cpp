/*
 * Makes one text out of a main text and black copies behind it, kept together in a group. The
 * later calls find their way by two marks set on creation: the "border" field tells copies from
 * the main text, and the main text is the top child. Code that adds or reorders children must keep
 * both.
 */
#include "gx/text.h"

#include <cmath>

#include "gx/palettes.h"

namespace app::gx {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kBlack{0, 0, 0, 1};

std::shared_ptr<eng::Text> addText(CustomText& group, const std::string& text,
                                   const std::string& font, float size, float dx, float dy,
                                   bool border, eng::Color colour) {
    auto t = eng::newText(&group, text, dx, dy, font, size);
    t->fields.set("border", border);
    t->setFillColor(colour);
    return t;
}

}  // namespace

std::shared_ptr<CustomText> makeCustomText(const std::string& text, const std::string& font,
                                           float size, std::optional<float> border,
                                           std::optional<std::string> colour, eng::Parent parent) {
    auto group = eng::newGroup(parent);
    // Null for no colour as well as for a name the palette doesn't have; both end up white.
    const eng::Color* c = colour ? findColour(textPalette(), *colour) : nullptr;
    auto main = addText(*group, text, font, size, 0, 0, false, c ? *c : kWhite);
    group->fields.set("textWidth", static_cast<double>(main->width()));

    float b = border.value_or(0);
    // A border of 3 gives one copy at (3, 3); -2 gives eight copies, from (-2, -2) to (2, 2).
    // Values from 0 to 1 add none.
    if (b > 1) {
        addText(*group, text, font, size, b, b, true, kBlack);
    } else if (b < 0) {
        float d = std::fabs(b);
        const int dirs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
        for (const auto& dir : dirs)
            addText(*group, text, font, size, d * dir[0], d * dir[1], true, kBlack);
    }
    // The main text was added first, so the copies lie over it until this call; mainText also
    // relies on it being last.
    main->toFront();
    return group;
}

void setCustomText(CustomText& customText, const std::string& text) {
    for (const auto& child : customText.children())
        if (auto t = std::dynamic_pointer_cast<eng::Text>(child)) t->setText(text);
}

void fillCustomText(eng::Object* customText, const std::string& colour) {
    auto* group = dynamic_cast<eng::Group*>(customText);
    if (!group) return;
    const eng::Color* c = findColour(fillPalette(), colour);
    const auto& kids = group->children();
    for (std::size_t i = kids.size(); i-- > 0;)
        if (!kids[i]->fields.flag("border")) kids[i]->setFillColor(c ? *c : kWhite);
}

// Null for an empty group, and also when the top child is not a text.
std::shared_ptr<eng::Text> mainText(const CustomText& customText) {
    if (customText.numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<eng::Text>(customText.child(customText.numChildren() - 1));
}

}  // namespace app::gx
