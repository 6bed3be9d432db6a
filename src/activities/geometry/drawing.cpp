/*
 * Builds each picture as a group around its own origin, the parts added from back to front, so
 * that a caller places the whole by setting the group's x and y. A random choice is made once per
 * picture, before its parts are created.
 */
#include "activities/geometry/drawing.h"

#include "engine/engine.h"

namespace app::activities::geometry {

namespace {

void blacken(eng::Object& o, ArmColour colour) {
    if (colour == ArmColour::Black) o.setFillColor(0, 0, 0);
}

}  // namespace

std::shared_ptr<eng::Group> drawAngle(eng::Parent parent, int degrees, ArmColour colour, int side) {
    const float mirror = side == 2 ? -1.f : 1.f;
    auto group = eng::newGroup(parent);

    // Both arms are anchored at their end on the vertex side; mirroring turns them to the left.
    auto fixed = eng::newImage(group, "images/geometry/arm.png", kFixedArmW, kArmH);
    fixed->setAnchor(0, 0.5f);
    // Side 1 spans x from -2 to 340, side 2 from 2 to -340, so the arm's end stays hidden under
    // the dot.
    fixed->x = -kArmBehind * mirror;
    fixed->xScale = mirror;
    blacken(*fixed, colour);

    auto turning = eng::newImage(group, "images/geometry/arm.png", kTurningArmW, kArmH);
    turning->setAnchor(0, 0.5f);
    // The flip is about the anchored end, which stays on the vertex; 60 degrees then needs
    // rotation -60 on side 1 and 60 on side 2.
    turning->xScale = mirror;
    // Rotation is clockwise on the screen: side 1 opens counter-clockwise, side 2 clockwise.
    turning->rotation = -mirror * static_cast<float>(degrees);
    blacken(*turning, colour);

    auto dot = eng::newImage(group, "images/geometry/dot.png", kDotSize, kDotSize);
    blacken(*dot, colour);
    return group;
}

std::shared_ptr<eng::Group> drawTurn(eng::Parent parent, const std::string& name) {
    const std::string path = "images/geometry/turn_" + name + ".png";
    float xScale = 1, rotation = 0;
    if (name == "right" || name == "threequart")
        xScale = eng::random().coin() ? -1.f : 1.f;
    else
        rotation = static_cast<float>(eng::random().between(-30, 30));

    auto group = eng::newGroup(parent);
    auto shadow = eng::newImage(group, path, kTurnW, kTurnH);
    shadow->setFillColor(0, 0, 0);
    // The offset is in the group's space, so the shadow falls right and down whatever mirroring or
    // tilt the copy gets.
    shadow->x = shadow->y = kShadowOffset;
    auto picture = eng::newImage(group, path, kTurnW, kTurnH);
    for (auto* p : {shadow.get(), picture.get()}) {
        p->xScale = xScale;
        p->rotation = rotation;
    }
    return group;
}

}  // namespace app::activities::geometry
