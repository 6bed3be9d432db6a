/*
 * Computes the even growth a picture needs to cover the visible area and builds centred images and
 * rectangles with it.
 */
#include "gx/cover.h"

#include <algorithm>

#include "app.h"

namespace app::gx {

float coverScale(float w, float h) {
    const Metrics& m = g().metrics;
    if (w <= 0 || h <= 0) return 1;
    // The larger ratio wins: 400 by 300 on a 1000 by 600 screen gives 2.5 and 2, so 1000 by 750.
    return std::max({1.f, m.screenWidth / w, m.screenHeight / h});
}

std::shared_ptr<eng::Image> newFullScreenImage(eng::Parent parent, const std::string& path, float w,
                                               float h) {
    const Metrics& m = g().metrics;
    const float s = coverScale(w, h);
    auto img = eng::newImage(parent, path, w * s, h * s);
    img->x = m.screenMiddleX;
    img->y = m.screenMiddleY;
    return img;
}

std::shared_ptr<eng::Rect> newFullScreenRect(eng::Parent parent, float w, float h) {
    const Metrics& m = g().metrics;
    const float s = coverScale(w, h);
    return eng::newRect(parent, m.screenMiddleX, m.screenMiddleY, w * s, h * s);
}

}  // namespace app::gx
