/*
 * Builds two stage overlays, a promotion and a credits page, on top of newOverlay. Each one clears
 * the overlay's background option, lays its own white touch-swallowing rectangle, lifts the exit
 * picture back above it and then adds its contents. The credits buttons differ only by a tag,
 * which their shared release handler passes on to choose an alert or a hand-off. The
 * external-linking switch is read at the moment of the tap, not when the page is built.
 */
#include "gx/credits.h"

#include <optional>
#include <string>

#include "app.h"
#include "engine/alert.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "gx/cover.h"
#include "gx/handoffs.h"
#include "gx/overlay.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::gx {

namespace {

const eng::Color kGrey{0.42f, 0.45f, 0.5f, 1};

// A full-screen rectangle of the overlay size, swallowing every touch.
void page(eng::Group& group, float alpha) {
    const BgSizes& bg = g().bg_sizes;
    auto r = newFullScreenRect(group, bg.splash_w / 1.5f, bg.splash_h / 1.5f);
    r->setFillColor(1, 1, 1, alpha);
    // Without a listener of its own the rectangle would only hide what lies beneath it.
    r->onTouch = catchTouch;
}

// A grey line of the credits centred at (x, y); x defaults to the middle.
std::shared_ptr<eng::Text> line(eng::Group& group, const std::string& text, float y,
                                std::optional<float> x = std::nullopt) {
    auto t = eng::newText(group, text, x.value_or(g().metrics.screenMiddleX), y, kFont, 20);
    t->setFillColor(kGrey);
    return t;
}

void notAvailable(const std::string& message) {
    // The answer needs no handling, since closing the alert is the only choice it offers.
    eng::showAlert("Not Available", message, {"Close"}, [](const eng::AlertAnswer&) {});
}

const char* const kNoLinking = "This edition of the app doesn't allow external linking.";

// The address without its scheme ("https://").
std::string withoutScheme(const std::string& link) {
    // With "https" the mark is found at index 5, so the text is kept from index 8 on. A link
    // without the mark is returned whole.
    const auto at = link.find("://");
    return at == std::string::npos ? link : link.substr(at + 3);
}

// Handles a tap on a credits button by its tag; a tag other than the three below does nothing.
// Each branch tests the linking switch before it offers anything that leaves the app.
void creditAction(const std::string& tag) {
    const bool off = g().disableExternalLinking;
    if (tag == "rate") {
        if (off) {
            notAvailable(std::string(kNoLinking) +
                         " Please visit the App Store manually to leave a review.");
            return;
        }
        eng::showAlert("Rate Game",
                       "We'd love for you to review our game! Reviews are great feedback for us, "
                       "but please email us first if you're having any problems with the game.",
                       {"Email Us", "Review Game"}, [](const eng::AlertAnswer& a) {
                           // Answers count from 1 in the order of the button list above, so
                           // reordering the captions means changing these numbers too. Any other
                           // index does nothing.
                           if (a.index == 1) sendEmail();
                           if (a.index == 2) reviewGame();
                       });
    } else if (tag == "fb") {
        if (off) {
            notAvailable(kNoLinking);
            return;
        }
        gotoFacebook();
    } else if (tag == "privacy") {
        if (off) {
            notAvailable("This edition of the app does not allow external links. Please visit " +
                         withoutScheme(g().privacyLink) + " to view our Privacy Policy.");
            return;
        }
        eng::showAlert("Privacy", "To read our complete Privacy Policy, tap below.",
                       {"View Policy", "Close"}, [](const eng::AlertAnswer& a) {
                           // Index 2, "Close", needs no branch. The link is read when the answer
                           // arrives, so nothing has to be captured.
                           if (a.index == 1) eng::os().openUrl(g().privacyLink);
                       });
    }
}

// A touch line: acts on the end of a touch, swallows every phase.
bool attributionsTouch(eng::TouchEvent& e) {
    // Earlier phases are swallowed without acting, so that one tap opens the page once and not
    // once for each phase.
    if (e.phase != eng::Phase::Ended) return true;
    if (g().disableExternalLinking)
        notAvailable(kNoLinking);
    else
        eng::os().openUrl(g().attributionsLink);
    return true;
}

}  // namespace

void showPromo() {
    const Metrics& m = g().metrics;
    OverlayOptions options;
    options.background.clear();
    options.closeSound = "pop";
    options.closes = core::Closes::OnAnyCall;
    Overlay o = newOverlay(std::move(options));
    o.group->fields.set("what", "promo");
    page(*o.group, 0.9f);
    // The exit was made by newOverlay before the page rectangle was added, so it has to be raised
    // again; otherwise the rectangle would cover it and take its touches.
    o.exit->toFront();

    newImageAt(o.group, "images/promo.png", 1200 / 1.4f, 900 / 1.4f, m.screenMiddleX,
               m.screenMiddleY - 70);
    auto button = newImageAt(o.group, "images/promo_btn.png", 316.8f, 100.8f, m.screenMiddleX,
                             m.screenMiddleY + 325);
    button->fields.set("what", "openPromoted");
    // The overlay is stored as a handle, not as an owning pointer: the button sits inside that
    // group, and a shared pointer back to it would form a cycle.
    button->fields.set("group", eng::Handle<eng::Group>(o.group));
    button->fields.set("close", o.close);
    const std::string& build = g().deviceBuild;
    button->onTouch =
        (build == "ios" || build == "android") ? g().threeSecTouch : g().threeSecTouchOverride;
}

void showCredits() {
    const Metrics& m = g().metrics;
    OverlayOptions options;
    options.background.clear();
    options.closes = core::Closes::OnAnyCall;
    Overlay o = newOverlay(std::move(options));
    o.group->fields.set("what", "credits");
    page(*o.group, 1);
    // Same order as in showPromo: the opaque page first, then the exit above it.
    o.exit->toFront();

    const float mx = m.screenMiddleX, my = m.screenMiddleY;
    line(*o.group, "Designed and Developed by", my - 300);
    newImageAt(o.group, "images/gx_small.png", 351.67f, 250, mx, my - 160)->onTouch = catchTouch;

    struct Tagged {
        const char* tag;
        const char* image;
        const char* caption;
    };
    const Tagged buttons[] = {{"rate", "images/parents/rate.png", "Rate App"},
                              {"fb", "images/parents/fb.png", "Like Us"},
                              {"privacy", "images/parents/privacy.png", "Privacy Policy"}};
    const float buttonY = my + 40;
    for (int i = 0; i < 3; ++i) {
        const Tagged& b = buttons[i];
        eng::ImageButtonOptions bo;
        // The index less one gives offsets of -200, 0 and 200, so the middle button stands on the
        // centre line. A fourth entry would need a new offset as well as a new loop bound.
        bo.x = mx + 200.f * static_cast<float>(i - 1);
        bo.y = buttonY;
        bo.image = bo.pressedImage = b.image;
        bo.width = bo.height = 100;
        // The pressed picture is the same image drawn 2 units smaller, which is the only visible
        // sign of a press.
        bo.pressedWidth = bo.pressedHeight = 98;
        // The tag is copied into the handler because it runs long after this loop and its local
        // table are gone.
        const std::string tag = b.tag;
        bo.onRelease = [tag](eng::TouchEvent&) {
            playSound("pop");
            creditAction(tag);
        };
        auto button = eng::newImageButton(o.group, bo);
        button->fields.set("what", tag);
        line(*o.group, b.caption, buttonY + 70, bo.x);
    }

    const auto& music = g().musicCredit;
    line(*o.group, "'" + music.title + "' composed by " + music.composer, my + 190);
    line(*o.group, music.address, my + 220);
    line(*o.group, "Attributions and Credits", my + 280)->onTouch = attributionsTouch;
    // Both lines share one listener, so a tap on the heading or on the address below it does the
    // same thing.
    line(*o.group, g().attributionsLink, my + 310)->onTouch = attributionsTouch;
}

}  // namespace app::gx
