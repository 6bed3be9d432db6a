// For tests of the full-screen screens over the menu: the program started up to its menu, and
// ways to find what a screen shows on the stage (its texts, pictures and tagged objects) and to
// touch it where a finger would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app.h"
#include "engine/engine.h"
#include "main.h"
#include "splash.h"
#include "support/app_fixture.h"

namespace testing_support {

// Every object below g (depth first, bottom to top) that is a T and matches.
template <class T = eng::Object>
std::vector<std::shared_ptr<T>> findAll(const eng::Group& g,
                                        const std::function<bool(const T&)>& match = nullptr) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& c : g.children()) {
        if (auto t = std::dynamic_pointer_cast<T>(c); t && (!match || match(*t))) out.push_back(t);
        if (auto sub = std::dynamic_pointer_cast<eng::Group>(c)) {
            auto more = findAll<T>(*sub, match);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// The objects below g whose field "what" holds what.
inline std::vector<std::shared_ptr<eng::Object>> tagged(const eng::Group& g,
                                                        const std::string& what) {
    return findAll<eng::Object>(
        g, [&](const eng::Object& o) { return o.fields.text("what") == what; });
}

// The texts a reader sees below g: each shadowed text once (its black copies left out).
inline std::vector<std::string> textsIn(const eng::Group& g) {
    std::vector<std::string> out;
    for (auto& t :
         findAll<eng::Text>(g, [](const eng::Text& t) { return !t.fields.flag("border"); }))
        out.push_back(t->text());
    return out;
}

inline std::vector<std::shared_ptr<eng::Image>> imagesIn(const eng::Group& g,
                                                         const std::string& path) {
    return findAll<eng::Image>(g, [&](const eng::Image& i) { return i.path() == path; });
}

inline eng::Point centreOf(const eng::Object& o) {
    auto b = o.contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

class ScreensTest : public AppTest {
  protected:
    // Starts the program and waits until the menu shows.
    void startToMenu() {
        app::Options o;
        o.seed = 5;
        app::startUp(o);
        advance(app::splash::kChainMs + 50);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    }
    void tapObject(const eng::Object& o) {
        auto p = centreOf(o);
        tap(p.x, p.y);
    }
    void back() { e().key("back"); }
    // The newest group on the stage whose "what" is what, or null.
    std::shared_ptr<eng::Group> screen(const std::string& what) {
        std::shared_ptr<eng::Group> found;
        for (const auto& c : eng::stage().children())
            if (c->fields.text("what") == what && !c->removed())
                found = std::dynamic_pointer_cast<eng::Group>(c);
        return found;
    }
    // Every file of the documents folder with a digest of its bytes (short enough to print).
    std::map<std::string, std::size_t> documents() {
        std::map<std::string, std::size_t> files;
        for (auto& f : std::filesystem::directory_iterator(docs_)) {
            std::ifstream in(f.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            files[f.path().filename().string()] = std::hash<std::string>{}(s.str());
        }
        return files;
    }
    int plays(const std::string& path) {
        int n = 0;
        for (auto& p : e().audio().played()) n += p.path == path;
        return n;
    }
};

}  // namespace testing_support
