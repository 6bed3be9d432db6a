/*
 * Builds a scrolling page from the top down, each item placed from the measured position of the
 * one above it, and ends in a button that leads to an e-mail. The page reads g().metrics and
 * g().supportAddress when it opens, while the button checks g().disableExternalLinking only on
 * release.
 */
#include "core/help.h"

#include "app.h"
#include "core/overlay.h"
#include "engine/alert.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "gx/handoffs.h"
#include "gx/overlay.h"
#include "gx/text.h"

namespace app::core {

namespace {

// A wrapped text of the page whose top edge lies at top, centred on x.
std::shared_ptr<eng::Text> paragraph(eng::Group& parent, const std::string& text, float size,
                                     float width, float x, float top) {
    eng::TextOptions o;
    o.text = text;
    o.size = size;
    o.width = width;
    o.font = gx::kFont;
    auto t = eng::newText(parent, o);
    t->x = x;
    // y is the text's centre, and its height is known only after wrapping: a top of 70 and a
    // height of 50 give y = 95.
    t->y = top + t->height() / 2;
    return t;
}

void emailRelease() {
    if (g().disableExternalLinking) {
        eng::showAlert("Not Available",
                       "For privacy reasons this edition of the app doesn't allow external "
                       "linking. Please email us manually at " +
                           g().supportAddress + " with any questions!",
                       {"Close"}, [](const eng::AlertAnswer&) {});
        return;
    }
    gx::sendEmail();
}

}  // namespace

void showHelpView() {
    const Metrics& m = g().metrics;
    gx::Overlay o = gx::newOverlay();
    o.group->fields.set("what", "help");

    eng::ScrollViewOptions so;
    so.left = m.screenLeft;
    so.top = m.screenTop;
    so.width = m.screenWidth;
    so.height = m.screenHeight;
    so.direction = eng::ScrollDirection::Vertical;
    auto view = eng::newScrollView(o.group, so);

    // Positions inside the view count from its left edge, which lies at screenLeft, so that offset
    // comes off the middle.
    const float x = m.screenMiddleX - m.screenLeft;
    auto heading = paragraph(*view, "Email us", 42, so.width - 200, x, 70);
    auto intro = paragraph(*view,
                           "Having an issue with our app, or simply have a question? We'd love to "
                           "help!",
                           22, so.width - 260, x, heading->y + heading->height() / 2 + 12);

    auto button = overlay::button(
        view, {"images/parents/email.png", x, intro->y + 93, 390, 130, 384, 128, "", 0},
        [](eng::TouchEvent&) { emailRelease(); });
    button->fields.set("what", "email");
    auto address = gx::makeCustomText(g().supportAddress, gx::kFont, 36, -2, std::nullopt, view);
    address->x = button->x;
    address->y = button->y;
    paragraph(*view, " ", 36, 0, x, button->y + 65 + 32);

    // The view was added after the exit picture and spans the whole screen, so it would otherwise
    // cover it.
    o.exit->toFront();
}

}  // namespace app::core
