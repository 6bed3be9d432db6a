// A run at the menu for tests of the three shooting activities: entering one at a difficulty,
// waiting for its first round, finding a right and a wrong target, tapping a target and waiting
// for its shot, and the teaching panel's board.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "activities/families/shooter/shooter.h"
#include "activities/remainders/remainders.h"
#include "activities/synonyms/synonyms.h"
#include "activities/vowels/vowels.h"
#include "core/profile.h"
#include "edu/edu.h"
#include "fileHandler.h"
#include "support/activity_fixture.h"

namespace testing_support {

class ShooterTest : public ActivityTest {
  protected:
    using Shooter = app::activities::shooter::TargetShooter;
    using Target = app::activities::shooter::ShooterTarget;

    // Stores an option of the current child ("difficulty", "type1").
    void setOption(const std::string& key, const std::string& name, const std::string& value) {
        app::fileHandler::setValue(app::core::profile::optionKey(key, name, 1), value);
    }
    // Enters the activity (at the difficulty, unless empty) and waits until its first round has
    // begun: past the first nextGame and the instructions card, if the activity has one.
    template <class T>
    std::shared_ptr<T> enter(const std::string& key, const std::string& difficulty = "normal") {
        if (!difficulty.empty()) setOption(key, "difficulty", difficulty);
        app::fileHandler::setValue("exp_1", 0);  // no level-up reward in the way
        auto s = go<T>(key);
        if (!s) return s;
        const auto& card = s->table().instructions;
        advance(100 + (card ? card->ms : 0) + 40);
        return s;
    }
    // The first lane (1 to 4) whose target the member's rule takes, or 0.
    int laneWhere(const Shooter& s, const std::function<bool(const Target&)>& rule) {
        for (int i = 1; i <= 4; ++i)
            if (s.lane(i) && rule(*s.lane(i))) return i;
        return 0;
    }
    // Runs until the middle of the lane's picture (of every lane's, without one) is on the screen
    // and clear of the exit button and the panel's tab (targets start at the edge), at most 30 s.
    void untilInView(const Shooter& s, int only = 0) {
        const auto& m = app::g().metrics;
        std::vector<eng::Bounds> controls;
        if (s.exitButton()) controls.push_back(s.exitButton()->contentBounds());
        if (auto p = app::edu::current(); p && p->tab.get()) {
            // Where the tab comes to rest once it has slid in.
            auto tab = p->tab.get();
            auto b = tab->contentBounds();
            const float dy = static_cast<float>(tab->fields.number("goaly", tab->y)) - tab->y;
            controls.push_back({b.xMin, b.yMin + dy, b.xMax, b.yMax + dy});
        }
        for (int frame = 0; frame < 900; ++frame) {
            bool all = true;
            for (int i = 1; i <= 4; ++i) {
                if (!s.lane(i) || (only && i != only)) continue;
                auto p = centreOf(*s.lane(i)->graphic);
                bool under = false;
                for (const auto& c : controls)
                    under = under || (p.x > c.xMin - 20 && p.x < c.xMax + 20 && p.y > c.yMin - 20 &&
                                      p.y < c.yMax + 20);
                all = all && p.x > m.screenLeft + 40 && p.y > m.screenTop + 40 && !under;
            }
            if (all) return;
            advance(1000.0 / 30);
        }
    }
    // Runs frame by frame until the shot of the last tap has landed (an answer is recorded), at
    // most kShotMs; answers whether it did.
    bool untilLanded(const std::string& key) {
        const int answers = correct(key) + wrong(key);
        for (double t = 0; t < kShotMs; t += 1000.0 / 30) {
            advance(1000.0 / 30);
            if (correct(key) + wrong(key) != answers) return true;
        }
        return false;
    }
    // A tap on the middle of a lane's picture.
    void tapLane(const Shooter& s, int i) {
        auto p = centreOf(*s.lane(i)->graphic);
        tap(p.x, p.y);
    }
    // The ms from a tap's release to its projectile's landing, at most (aim, delay, a flight
    // across the whole screen at 2 units a ms, and a frame).
    static constexpr double kShotMs = 400 + 150 + 1200 + 40;

    std::shared_ptr<eng::Group> panel() { return app::edu::group(); }
    // Opens (or closes) the board by a tap on its tab (or its hide label), and lets it slide.
    void toggleBoard(bool open) {
        auto p = app::edu::current();
        ASSERT_TRUE(p);
        auto at = centreOf(open ? *p->tab.get() : *p->hideLabel.get());
        tap(at.x, at.y);
        advance(app::edu::kToggleMs + 40);
    }
    // Whether a is drawn beneath b, both children of the scene's view.
    static bool beneath(const Shooter& s, const eng::Object& a, const eng::Object& b) {
        int ia = -1, ib = -1;
        for (std::size_t i = 0; i < s.view()->numChildren(); ++i) {
            if (s.view()->child(i).get() == &a) ia = static_cast<int>(i);
            if (s.view()->child(i).get() == &b) ib = static_cast<int>(i);
        }
        return ia >= 0 && ib >= 0 && ia < ib;
    }
    int correct(const std::string& key) { return count(key, "right"); }
    int wrong(const std::string& key) { return count(key, "wrong"); }

  private:
    int count(const std::string& key, const std::string& column) {
        auto rows = query("SELECT coalesce(sum(\"" + column +
                          "\"), 0) FROM stats WHERE lesson = '" + key + "'");
        return rows.empty() ? -1 : std::stoi(rows.front());
    }
};

}  // namespace testing_support
