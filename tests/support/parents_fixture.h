// For tests of the parents' area and what leads to it: the program on its menu, the fingers that
// hold and tap its buttons, the PIN keypad's keys and slots, open alerts, toasts, stored values
// and the addresses handed to the operating system.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "engine/alert.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/image_button.h"
#include "main.h"
#include "options.h"
#include "selectLevel.h"
#include "support/screens.h"

namespace testing_support {

inline bool has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

class ParentsFixture : public ScreensTest {
  protected:
    void put(const std::string& key, const std::string& value) {
        std::ofstream(docs_ / (key + ".txt"), std::ios::binary) << value;
    }
    std::optional<std::string> stored(const std::string& key) {
        return eng::Files::readText(docs_ / (key + ".txt"));
    }
    // A new run on an empty documents folder, as on a fresh installation.
    void freshInstall() {
        restart();
        for (auto& f : std::filesystem::directory_iterator(docs_)) std::filesystem::remove_all(f);
    }
    // Starts the program on a build and waits until the tile strip has slid in.
    void toMenu(const std::string& build = "generic") {
        app::Options o;
        o.seed = 5;
        o.build = build;
        app::startUp(o);
        advance(app::splash::kChainMs + 2050);
        ASSERT_EQ(e().scenes().currentName(), "selectLevel");
        e().audio().clearPlayed();
    }
    eng::Group& menu() { return *e().scenes().get("selectLevel")->view(); }
    std::shared_ptr<eng::Object> inMenu(const std::string& what) {
        auto all = tagged(menu(), what);
        return all.empty() ? nullptr : all.front();
    }
    eng::Point parentsButton() {
        const app::Metrics& m = app::g().metrics;
        return {m.screenRight - 92, m.screenTop + 111};
    }
    // A finger on the parents button for ms, then lifted where it is.
    void holdParents(double ms = 2700) {
        auto p = parentsButton();
        e().touch(0, eng::Phase::Began, p.x, p.y);
        advance(ms);
        e().touch(0, eng::Phase::Ended, p.x, p.y);
    }
    // The newest group on the stage with that "what", as ScreensTest::screen, or fails.
    eng::Group& open(const std::string& what) {
        auto s = screen(what);
        EXPECT_TRUE(s) << what << " is not open";
        static const auto none = std::make_shared<eng::Group>();
        return s ? *s : *none;
    }
    std::shared_ptr<eng::ImageButton> buttonIn(const eng::Group& g, const std::string& what) {
        for (auto& b : findAll<eng::ImageButton>(g))
            if (b->fields.text("what") == what) return b;
        return nullptr;
    }
    void press(const eng::Group& g, const std::string& what) {
        auto b = buttonIn(g, what);
        ASSERT_TRUE(b) << what;
        tapObject(*b);
    }
    // Types digits on the newest keypad ("pinPrompt" or "setPin").
    void typeDigits(const std::string& what, const std::string& digits) {
        auto pad = screen(what);
        ASSERT_TRUE(pad) << what;
        for (char d : digits) {
            bool found = false;
            for (auto& key : findAll<eng::ImageButton>(*pad))
                if (key->fields.text("what") == "key" && key->fields.number("i") == d - '0') {
                    tapObject(*key);
                    found = true;
                    break;
                }
            ASSERT_TRUE(found) << d;
        }
    }
    std::vector<std::string> slots(const std::string& what) {
        std::vector<std::string> out;
        if (auto pad = screen(what))
            for (auto& t : findAll<eng::Text>(*pad))
                if (t->fields.text("what") == "slot") out.push_back(t->text());
        return out;
    }
    std::shared_ptr<eng::Alert> alert() {
        for (auto& a : findAll<eng::Alert>(e().root()))
            if (a->isOpen()) return a;
        return nullptr;
    }
    void answer(int button) {
        auto a = alert();
        ASSERT_TRUE(a);
        tapObject(*a->button(button));
    }
    std::vector<std::string> toasts() { return textsIn(eng::stage()); }
    // How many plays of files whose path begins with prefix.
    int played(const std::string& prefix) {
        int n = 0;
        for (auto& p : e().audio().played()) n += p.path.rfind(prefix, 0) == 0;
        return n;
    }
    // The addresses the program handed to the operating system (a recorder, never a browser).
    std::vector<std::string>& opened() {
        auto* urls = e().os().recordingUrls();
        EXPECT_TRUE(urls) << "tests must not open real addresses";
        static std::vector<std::string> none;
        return urls ? urls->opened : none;
    }
    // Sets a PIN through SET PIN and its confirm dialog, from the open parents' area.
    void setPinFromArea(const std::string& digits) {
        press(open("parents"), "pin");
        typeDigits("setPin", digits);
        advance(300);
        press(open("confirmPin"), "set");
        advance(2500);  // the toast goes
    }
};

}  // namespace testing_support
