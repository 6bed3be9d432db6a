/*
 * Creates the protractor image and drives its drag from a single touch handler. The drag's whole
 * state lives in the image's own fields: makeProtractor sets "touch" to -1, a beginning touch
 * stores its id there with the start position and grab offset, and the end of that touch sets -1
 * again.
 */
#include "activities/geometry/protractor.h"

#include "engine/engine.h"

namespace app::activities::geometry {

// With a left edge at 0, a right side at 20 fails and one at 25 passes.
bool keepsEnoughOnScreen(const eng::Bounds& b, const Metrics& m) {
    return b.xMax >= m.screenLeft + kKeepOnScreen && b.xMin <= m.screenRight - kKeepOnScreen &&
           b.yMax >= m.screenTop + kKeepOnScreen && b.yMin <= m.screenBottom - kKeepOnScreen;
}

namespace {

// The drag's state, in the protractor's fields: "touch" (the grabbing touch id, -1 for none),
// "startX"/"startY" (where the drag began) and "dx"/"dy" (the grab offset in its parent).
bool onProtractorTouch(eng::Image& p, eng::TouchEvent& e) {
    const int grabbing = static_cast<int>(p.fields.number("touch", -1));
    eng::Group* parent = p.parent();
    if (!parent) return true;
    // The image's x and y are in its parent's space, so the touch is converted to that space
    // before the two are compared.
    const eng::Point at = parent->contentToLocal(e.x, e.y);
    if (e.phase == eng::Phase::Began) {
        // A second finger must not overwrite the start position and offset of the drag under way.
        if (grabbing != -1) return true;
        p.toFront();
        eng::input().setFocus(p.self(), e.id);
        p.alpha = kProtractorDragAlpha;
        p.fields.set("touch", static_cast<double>(e.id));
        p.fields.set("startX", static_cast<double>(p.x));
        p.fields.set("startY", static_cast<double>(p.y));
        // Grabbed at 340 while p.x is 300, the offset is -40; a move to 400 then puts p.x at 360,
        // without a jump at the grab.
        p.fields.set("dx", static_cast<double>(p.x - at.x));
        p.fields.set("dy", static_cast<double>(p.y - at.y));
        return true;
    }
    if (grabbing != e.id) return true;
    if (e.phase == eng::Phase::Moved) {
        p.x = at.x + static_cast<float>(p.fields.number("dx"));
        p.y = at.y + static_cast<float>(p.fields.number("dy"));
        return true;
    }
    // Ended or cancelled.
    eng::input().setFocus(nullptr, e.id);
    p.fields.set("touch", -1.0);
    if (!keepsEnoughOnScreen(p.contentBounds(), g().metrics)) {
        p.x = static_cast<float>(p.fields.number("startX"));
        p.y = static_cast<float>(p.fields.number("startY"));
    }
    p.alpha = kProtractorAlpha;
    return true;
}

}  // namespace

std::shared_ptr<eng::Image> makeProtractor(eng::Parent parent, float vertexX, float vertexY) {
    auto p = eng::newImage(parent, "images/geometry/protractor.png", kProtractorW, kProtractorH);
    p->x = vertexX +
           static_cast<float>(eng::random().between(-kProtractorSideways, kProtractorSideways));
    p->y = vertexY - kProtractorAbove;
    p->alpha = kProtractorAlpha;
    p->fields.set("touch", -1.0);
    // The handler is stored in the image itself, so a shared pointer captured here would make the
    // image keep itself alive for ever.
    eng::Image* raw = p.get();
    p->onTouch = [raw](eng::TouchEvent& e) { return onProtractorTouch(*raw, e); };
    return p;
}

}  // namespace app::activities::geometry
