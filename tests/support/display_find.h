// Finding what the child sees: display objects in a group and its descendants, by kind and
// picture, and where they stand on the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace testing_support {

// Every descendant of g that is a T and matches, in drawing order (bottom first).
template <class T = eng::Object>
std::vector<std::shared_ptr<T>> findAll(
    const eng::Group& g, const std::function<bool(T&)>& match = [](T&) { return true; }) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& c : g.children()) {
        if (auto t = std::dynamic_pointer_cast<T>(c); t && match(*t)) out.push_back(t);
        if (auto sub = std::dynamic_pointer_cast<eng::Group>(c)) {
            auto more = findAll<T>(*sub, match);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// The images of g showing path (a whole path, or a prefix ending in "/" or "_").
inline std::vector<std::shared_ptr<eng::Image>> imagesOf(const eng::Group& g,
                                                         const std::string& path) {
    const bool prefix = !path.empty() && (path.back() == '/' || path.back() == '_');
    return findAll<eng::Image>(g, [&](const eng::Image& img) {
        return prefix ? img.path().rfind(path, 0) == 0 : img.path() == path;
    });
}

inline std::shared_ptr<eng::Image> imageOf(const eng::Group& g, const std::string& path) {
    auto all = imagesOf(g, path);
    return all.empty() ? nullptr : all.front();
}

// Every text of g.
inline std::vector<std::string> textsOf(const eng::Group& g) {
    std::vector<std::string> out;
    for (auto& t : findAll<eng::Text>(g)) out.push_back(t->text());
    return out;
}

// The centre of an object's box on the stage.
inline eng::Point centreOf(const eng::Object& o) {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

}  // namespace testing_support
