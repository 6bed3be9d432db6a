// A run at the menu for tests of the races: entering a race through its card and picker, running
// it until a question or the results, answering on the wheels, and the teaching panel's board.
#pragma once

#include <memory>
#include <string>

#include "activities/families/race/race_scene.h"
#include "edu/edu.h"
#include "support/activity_fixture.h"

namespace testing_support {

class RaceTest : public ActivityTest {
  protected:
    using Race = app::activities::race::RaceScene;
    using Reason = app::activities::race::PauseReason;

    // Enters the race of key, releases "Start" once it has faded in, picks the vehicle at index
    // pick of the picker and waits until it has reached its start place: the first race's
    // countdown then runs.
    template <class T = Race>
    std::shared_ptr<T> enterRace(const std::string& key, std::size_t pick = 0) {
        auto race = go<T>(key);
        if (!race) return nullptr;
        advance(1500);
        auto start = race->startButton();
        EXPECT_TRUE(start);
        if (!start) return race;
        press(*start);
        auto vehicles = race->pickerVehicles();
        EXPECT_FALSE(vehicles.empty());
        if (vehicles.size() <= pick) return race;
        auto p = centreOf(*vehicles[pick]);
        e().touch(0, eng::Phase::Began, p.x, p.y);
        e().touch(0, eng::Phase::Ended, p.x, p.y);
        advance(app::activities::race::kPickMove + 40);
        return race;
    }
    // Runs until the start signal has come (at most 4 s).
    void untilStarted(Race& race) {
        for (int i = 0; i < 120 && !race.started(); ++i) advance(eng::Engine::kFrameMs);
    }
    // Runs frame by frame until a question is open or the results show (at most limit ms); true
    // when one came.
    bool untilQuestionOrFinish(Race& race, double limit = 30000) {
        for (double t = 0; t < limit; t += eng::Engine::kFrameMs) {
            if (race.overlay() || race.playAgainButton()) return true;
            advance(eng::Engine::kFrameMs);
        }
        return race.overlay() || race.playAgainButton();
    }
    // Releases the wheel that shows the right (or a wrong) answer, once it has grown.
    void answer(Race& race, bool right) {
        advance(520);
        auto* o = race.overlay();
        ASSERT_TRUE(o);
        for (const auto& w : o->wheels)
            if (w.correct == right) {
                releaseOn(*w.button);
                return;
            }
    }
    void releaseOn(const eng::Object& object) {
        auto p = centreOf(object);
        e().touch(0, eng::Phase::Began, p.x, p.y);
        e().touch(0, eng::Phase::Ended, p.x, p.y);
    }
    // Answers up to count questions as right says, each as it comes and until it has closed;
    // answers how many came before the results.
    int answerQuestions(Race& race, int count, bool right) {
        int questions = 0;
        while (questions < count && untilQuestionOrFinish(race) && !race.playAgainButton()) {
            ++questions;
            answer(race, right);
            advance((right ? race.member().rightCloseMs : race.member().wrongCloseMs) + 40);
        }
        return questions;
    }
    // Plays the rest of the race, answering every question as right says, until the results'
    // "Play Again" has faded in; answers how many questions came.
    int playToFinish(Race& race, bool right) {
        const int questions = answerQuestions(race, 10, right);
        untilQuestionOrFinish(race);
        advance(1500);
        return questions;
    }
    // The teaching panel's tab or hide label, tapped: the board goes down or up (300 ms).
    void toggleBoard() {
        auto p = app::edu::current();
        ASSERT_TRUE(p);
        auto target = p->down ? p->hideLabel.get() : p->tab.get();
        ASSERT_TRUE(target);
        press(*target);
        advance(app::edu::kToggleMs + 40);
    }
    // The board's tab is on the screen and still: a child could pull the board down now.
    bool boardReachable() {
        auto p = app::edu::current();
        if (!p || p->busy || p->down) return false;
        auto group = p->group.get();
        auto tab = p->tab.get();
        return group && group->isVisible && tab &&
               tab->contentBounds().yMin >= app::g().metrics.screenTop - 1 &&
               eng::tweens().countFor(tab.get()) == 0;
    }
    bool boardDown() {
        auto p = app::edu::current();
        return p && p->down;
    }
};

}  // namespace testing_support
