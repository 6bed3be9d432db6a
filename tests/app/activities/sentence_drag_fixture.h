// A run at the menu for the tests of the sentence drag and its two activities: entering either
// activity with rows of the test's own, dragging a tile to a point, tapping a word, and the
// time until the next sentence begins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/families/sentence_drag/sentence_drag.h"
#include "activities/homophones/homophones.h"
#include "activities/punctuation/punctuation.h"
#include "fileHandler.h"
#include "support/activity_fixture.h"

namespace testing_support {

namespace sd = app::activities::sentence_drag;
namespace hom = app::activities::homophones;
namespace pun = app::activities::punctuation;

// Punctuation tokens written as text: words separated by blanks, "^" before a word that needs
// a capital, "|" for the line break; a mark carries itself as its tag.
inline pun::PunctuationRow punctuationRow(const std::string& text) {
    pun::PunctuationRow row;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t sp = text.find(' ', start);
        if (sp == std::string::npos) sp = text.size();
        std::string t = text.substr(start, sp - start);
        start = sp + 1;
        if (t.empty()) continue;
        if (t == "|")
            row.tokens.push_back({"newline", ""});
        else if (t[0] == '^')
            row.tokens.push_back({t.substr(1), "u"});
        else
            row.tokens.push_back({t, pun::isMark(t) ? t : ""});
    }
    return row;
}

class SentenceDragTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // Many sentences are solved: no level-up reward comes between them (13 points make one).
        app::fileHandler::setValue("exp_1", 0);
    }
    // The activity with the given rows in place of its file's.
    std::shared_ptr<hom::Homophones> homophones(std::vector<hom::HomophoneRow> rows) {
        e().scenes().registerScene("homophones",
                                   [rows] { return std::make_shared<hom::Homophones>(rows); });
        return go<hom::Homophones>("homophones");
    }
    std::shared_ptr<pun::Punctuation> punctuation(std::vector<pun::PunctuationRow> rows) {
        e().scenes().registerScene("punctuation",
                                   [rows] { return std::make_shared<pun::Punctuation>(rows); });
        return go<pun::Punctuation>("punctuation");
    }
    // New rounds until the punctuation round is in the mode (the mode is drawn each round).
    void untilMode(pun::Punctuation& p, pun::Mode mode) {
        for (int i = 0; i < 100 && p.mode() != mode; ++i) p.startRound();
        ASSERT_EQ(p.mode(), mode);
    }

    // Where an object's centre is on the screen; a tile's is its text's middle, its origin.
    static eng::Point tileCentre(const sd::Tile& t) {
        return t.object->parent()->localToContent(t.object->x, t.object->y);
    }
    static eng::Point targetCentre(const sd::Target& t) { return centreOf(*t.token); }

    // Grabs the tile at its centre and lets it go with its centre at (x, y).
    void drag(const sd::Tile& t, float x, float y) {
        const eng::Point p = tileCentre(t);
        e().touch(0, eng::Phase::Began, p.x, p.y);
        e().touch(0, eng::Phase::Moved, (p.x + x) / 2, (p.y + y) / 2);
        e().touch(0, eng::Phase::Moved, x, y);
        e().touch(0, eng::Phase::Ended, x, y);
    }
    void dragOnto(const sd::Tile& t, const sd::Target& target, float dx = 0, float dy = 0) {
        const eng::Point c = targetCentre(target);
        drag(t, c.x + dx, c.y + dy);
    }
    // The first tile still in the tray that carries text (fails when there is none).
    const sd::Tile& tileOf(const sd::SentenceDrag& s, const std::string& text) {
        for (const auto& t : s.tiles())
            if (t.text == text && !t.used) return t;
        ADD_FAILURE() << "no tile \"" << text << "\" in the tray";
        return s.tiles().front();
    }
    // Drops every tile on its own target: the sentence is solved.
    void solve(sd::SentenceDrag& s) {
        for (const auto& target : s.targets()) {
            if (target.filled) continue;
            dragOnto(tileOf(s, target.expects), target);
        }
        ASSERT_TRUE(s.roundOver());
    }
    // The ms from now until the next round begins, in steps of 100 ms (at most 10 s).
    double waitForNextRound(const app::activities::ActivityScene& s) {
        const int round = s.round();
        double waited = 0;
        while (s.round() == round && waited < 10000) {
            advance(100);
            waited += 100;
        }
        return waited;
    }
};

}  // namespace testing_support
