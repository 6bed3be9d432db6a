// A run at the menu for the tests of the science family and its members: entering a member,
// its choices, dragging a tile to a point, solving whatever round is on the screen, playing on
// until the next round, and the clips played since a point.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "activities/families/drag_label/drag_label.h"
#include "activities/families/quiz/science_scene.h"
#include "activities/magnets/magnets.h"
#include "fileHandler.h"
#include "support/activity_fixture.h"

namespace testing_support {

class ScienceRounds : public ActivityTest {
  protected:
    using ScienceScene = app::activities::science::ScienceScene;
    using DragTile = app::activities::science::DragTile;

    // No points are earned (so no level-up interrupts a long run of rounds).
    void earnNothing() { app::fileHandler::setValue("profile_setting1_1", "false"); }

    template <class T>
    std::shared_ptr<T> enter(const std::string& key) {
        auto s = go<T>(key, 500);
        e().audio().clearPlayed();
        return s;
    }
    // A fresh visit: back to the menu (which removes the activity) and in again.
    template <class T>
    std::shared_ptr<T> revisit(const std::string& key) {
        e().scenes().gotoScene("selectLevel");
        advance(100);
        return enter<T>(key);
    }
    std::size_t rightChoice(const ScienceScene& s) {
        for (std::size_t i = 0; i < s.choices().size(); ++i)
            if (s.choices()[i].correct) return i;
        ADD_FAILURE() << "no right choice";
        return 0;
    }
    void choose(const ScienceScene& s, std::size_t i) { press(*s.choices()[i].button); }
    // Plays on until the next round has begun; answers the time that took (-1: none came).
    double untilNextRound(ScienceScene& s, double limit = 20000) {
        const int round = s.round();
        double waited = 0;
        while (s.round() == round && waited < limit) {
            advance(50);
            waited += 50;
        }
        return s.round() == round ? -1 : waited;
    }
    // A touch on the tile's centre, moved so that the tile's centre comes to (x, y) in the
    // view, and lifted there.
    void dragTileTo(const DragTile& tile, float x, float y, eng::Phase end = eng::Phase::Ended) {
        auto o = tile.object.get();
        ASSERT_TRUE(o);
        auto c = centreOf(*o);
        const float tx = c.x + (x - o->x), ty = c.y + (y - o->y);
        e().touch(0, eng::Phase::Began, c.x, c.y);
        advance(40);
        e().touch(0, eng::Phase::Moved, (c.x + tx) / 2, (c.y + ty) / 2);
        advance(40);
        e().touch(0, eng::Phase::Moved, tx, ty);
        advance(40);
        e().touch(0, end, tx, ty);
    }
    std::shared_ptr<const DragTile> trayTile(const ScienceScene& s) {
        for (auto& t : s.drag().tiles())
            if (!t->placed && t->goal && t->accepted) return t;
        return nullptr;
    }
    // Solves the round on the screen, whatever its kind: every tile that has a goal onto it, or
    // the right choice.
    void solve(ScienceScene& s) {
        namespace mag = app::activities::magnets;
        if (s.roundKind() == mag::kAttractPick) {
            auto& m = dynamic_cast<mag::Magnets&>(s);
            for (auto& p : m.picks())
                if (p.mag) press(*p.picture);
        } else if (!s.drag().tiles().empty()) {
            while (auto t = trayTile(s)) {
                auto goal = t->goal.get();
                dragTileTo(*t, goal->x, goal->y);
                advance(50);
            }
        } else {
            choose(s, rightChoice(s));
        }
    }
    // Starts rounds (without playing them) until one of kind is on the screen.
    void toKind(ScienceScene& s, std::string_view kind, int most = 8) {
        for (int i = 0; i < most && s.roundKind() != kind; ++i) s.startRound();
        ASSERT_EQ(s.roundKind(), kind);
    }
    // The session of the visit now on the screen.
    std::string lastSession() {
        auto rows = sessions();
        return rows.empty() ? "" : rows.back();
    }
    // The row (1 to the table's size) the quiz on the screen shows.
    int shownRowNumber(const ScienceScene& s) {
        const auto& table = s.quizTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].question == s.shownRow().question) return static_cast<int>(i) + 1;
        return 0;
    }
    // The exit button's two taps, with another finger than the one that drags.
    void tapExitTwice(const ScienceScene& s) {
        auto exit = s.exitButton();
        ASSERT_TRUE(exit);
        auto p = centreOf(*exit);
        for (int i = 0; i < 2; ++i) {
            e().touch(1, eng::Phase::Began, p.x, p.y);
            advance(40);
            e().touch(1, eng::Phase::Ended, p.x, p.y);
            advance(100);
        }
    }
    int playedSince(std::size_t from, const std::string& prefix) {
        int n = 0;
        const auto& all = e().audio().played();
        for (std::size_t i = from; i < all.size(); ++i) n += all[i].path.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace testing_support
