/*
 * Passes requests to the operating system's URL and mail calls, with a fallback where one is
 * coded, and builds the review hint as a group that removes itself through its veil's touch
 * listener.
 */
#include "gx/handoffs.h"

#include "app.h"
#include "core/core.h"
#include "engine/alert.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/cover.h"
#include "gx/util.h"

namespace app::gx {

void reviewGame() {
    // Stored first, and kept whether or not the link opens, since the result of openUrl is ignored
    // here.
    fileHandler::setValue("timesopened", -1);
    eng::os().openUrl(g().reviewLink);
}

void sendEmail() {
    const std::string& address = g().supportAddress;
    if (eng::os().composeMail(address, "Tillowby" + core::appendDeviceBuild())) return;
    eng::showAlert(
        "Email Us",
        "No mail program could be opened. Please email us at " + address + " with any questions!",
        {"Close"}, [](const eng::AlertAnswer&) {});
}

void gotoFacebook() {
    // Other builds skip the app link altogether; a false result on "ios" falls through to the web
    // page.
    if (g().deviceBuild == "ios" && eng::os().openUrl(g().socialAppLink)) return;
    eng::os().openUrl(g().socialPageLink);
}

void askForReview(eng::Group& view, eng::Object& reviewButton, eng::Object& reviewLabel) {
    const Metrics& m = g().metrics;
    const BgSizes& bg = g().bg_sizes;
    auto group = eng::newGroup(view);
    // The veil's listener holds this handle, because an owning pointer would tie the group to its
    // own child.
    eng::Handle<eng::Group> handle(group);

    auto veil = newFullScreenRect(group, bg.splash_w / 1.5f, bg.splash_h / 1.5f);
    veil->setFillColor(0, 0, 0, 0.85f);
    veil->onTouch = [handle](eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Began) {
            if (handle.alive()) eng::input().setFocus(e.target->self(), e.id);
        } else if (e.phase == eng::Phase::Ended) {
            eng::input().setFocus(nullptr, e.id);
            if (auto v = handle.get()) v->removeSelf();
        }
        return true;
    };
    newImageAt(group, "images/reviewcopy.png", bg.splash_w / 1.7f, bg.splash_h / 1.7f,
               m.screenMiddleX, m.screenMiddleY + 20);
    newImageAt(group, "images/reviewarrow.png", 112 / 1.5f, 173 / 1.5f, reviewButton.x + 35,
               reviewButton.y + 160);

    // The hint goes up first and the button and label after it, or the veil would cover them.
    group->toFront();
    reviewButton.isVisible = true;
    reviewLabel.isVisible = true;
    reviewButton.toFront();
    reviewLabel.toFront();
    reviewButton.fields.set("reviewGroup", handle);
}

}  // namespace app::gx
