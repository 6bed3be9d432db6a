#include "gx/util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace app::gx {

std::vector<int> getUniqueNumbers(int min, int max, int count, const std::vector<int>& excluded) {
    std::vector<int> out;
    if (count <= 0 || max < min) return out;
    std::set<int> barred;
    for (int n : excluded)
        if (n >= min && n <= max) barred.insert(n);
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    const std::int64_t admissible = span - static_cast<std::int64_t>(barred.size());
    const std::int64_t wanted = std::min<std::int64_t>(count, admissible);
    if (wanted <= 0) return out;

    if (2 * (admissible - wanted) >= span) {
        // At least half of the range stays free to the end: draw again whenever a number is barred
        // or already taken.
        std::set<int> taken;
        while (static_cast<std::int64_t>(out.size()) < wanted) {
            int n = eng::random().between(min, max);
            if (barred.count(n) || !taken.insert(n).second) continue;
            out.push_back(n);
        }
        return out;
    }
    // Otherwise the range is less than twice the barred and wanted numbers together: draw from the
    // list of those left.
    std::vector<int> left;
    left.reserve(static_cast<std::size_t>(admissible));
    for (std::int64_t n = min; n <= max; ++n)
        if (!barred.count(static_cast<int>(n))) left.push_back(static_cast<int>(n));
    while (static_cast<std::int64_t>(out.size()) < wanted) {
        auto k = static_cast<std::size_t>(eng::random().upTo(static_cast<int>(left.size())) - 1);
        out.push_back(left[k]);
        left[k] = left.back();
        left.pop_back();
    }
    return out;
}

std::shared_ptr<eng::Image> newImageAt(eng::Parent parent, const std::string& path, float w,
                                       float h, float x, float y) {
    auto img = eng::newImage(parent, path, w, h);
    img->x = x;
    img->y = y;
    return img;
}

double distanceBetween(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

std::string firstToUpper(const std::string& text) {
    if (text.empty() || text[0] < 'a' || text[0] > 'z') return text;
    std::string out = text;
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

}  // namespace app::gx
