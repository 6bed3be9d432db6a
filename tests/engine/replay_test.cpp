// Replay scripts: coordinates counted from the middle of the design area on any window shape,
// typed text, developer actions called by name, and the lines these commands refuse.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/replay.h"
#include "engine/text_field.h"
#include "support/engine_fixture.h"

namespace {

class Replay : public testing_support::EngineTest {
  protected:
    // Parses the script and plays it on the fixture's engine, returning what runReplay returns. A
    // script that does not parse already fails the test here, so a caller that expects false is
    // checking a refusal at run time. The error text is copied out after a success too, replacing
    // whatever the caller's string held.
    bool run(const std::string& script, std::string* error = nullptr,
             const eng::ReplayActions& actions = {}) {
        std::istringstream in(script);
        std::vector<eng::ReplayStep> steps;
        auto bad = eng::parseReplay(in, steps);
        EXPECT_FALSE(bad) << (bad ? bad->message : "");
        std::ostringstream err;
        bool ok = eng::runReplay(e(), steps, err, actions);
        if (error) *error = err.str();
        return ok;
    }
};

TEST_F(Replay, CoordinatesFromTheMiddleLandOnTheSameObjectOnEveryShape) {
    for (auto [w, h] : {std::pair{1200, 800}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        makeEngine(w, h);
        const auto& d = e().design();
        std::vector<std::pair<float, float>> hits;
        // The square reaches 20 units each way from its centre, so the three commands below stay
        // inside it: the hold is 10 units off on both axes, and so is the start of the drag. The
        // first hit therefore comes from the tap and the last from the end of the drag.
        auto target = eng::newRect(nullptr, d.width / 2 + 100, d.height / 2 - 50, 40, 40);
        target->onTouch = [&](eng::TouchEvent& ev) {
            hits.emplace_back(ev.x, ev.y);
            return true;
        };
        ASSERT_TRUE(run("tap c+100 c-50\nhold c+110 c-40 50\ndrag c+90 c-60 c+100 c-50 100\n"));
        ASSERT_FALSE(hits.empty());
        EXPECT_FLOAT_EQ(hits.front().first, d.width / 2 + 100);
        EXPECT_FLOAT_EQ(hits.front().second, d.height / 2 - 50);
        EXPECT_FLOAT_EQ(hits.back().first, d.width / 2 + 100)
            << "the drag ends at its second point";
        // Plain numbers stay where they are; "c" alone is the middle.
        hits.clear();
        target->x = 30;
        // The square now spans x 10 to 50 around the middle height. A "c" that resolved more than
        // 20 units away would miss it and leave hits empty, which is how y is checked here.
        target->y = d.height / 2;
        ASSERT_TRUE(run("tap 30 c\n"));
        // One tap gives the handler two events, the press and the release.
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_FLOAT_EQ(hits[0].first, 30);
    }
}

TEST_F(Replay, TypeSendsTheRestOfTheLineToTheFocusedField) {
    eng::TextFieldOptions o;
    o.x = 600;
    o.y = 400;
    auto field = eng::newTextField(nullptr, o);
    field->setFocus(true);
    // The space inside the name has to survive, and the second command adds to what the first one
    // typed, with no line break between them.
    ASSERT_TRUE(run("type Ann Lee\ntype !\n"));
    EXPECT_EQ(field->text(), "Ann Lee!");
}

TEST_F(Replay, CallRunsTheNamedActionAndStopsOnAnUnknownName) {
    int opened = 0;
    // The counter is captured by reference, so it runs on over both scripts: 2 after the first and
    // still 2 after the second.
    eng::ReplayActions actions{{"report", [&] { ++opened; }}};
    std::string error;
    EXPECT_TRUE(run("call report\nwait 10\ncall report\n", &error, actions));
    EXPECT_EQ(opened, 2);
    // The misspelt name gets through the parser and is refused when its step is reached. The
    // message has to give the script line, counted from 1, and the name as written.
    EXPECT_FALSE(run("wait 10\ncall reprot\ncall report\n", &error, actions));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("reprot"), std::string::npos) << error;
    EXPECT_EQ(opened, 2) << "nothing after the bad call runs";
}

TEST_F(Replay, LinkPostsTheLinkAsASystemEventInItsPlaceAmongTheSteps) {
    std::vector<std::pair<std::string, std::string>> events;
    std::vector<double> at;
    e().runtime().addSystemListener([&](const eng::SystemEvent& ev) {
        events.emplace_back(ev.type, ev.url);
        at.push_back(e().frameClock());
    });
    // The first link ends in CR LF and the second in a bare LF.
    ASSERT_TRUE(
        run("wait 500\nlink quenlark://geometry\r\nlink QUENLARK://moon/extra?x=1\n"
            "wait 100\n"));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0],
              (std::pair<std::string, std::string>{"applicationOpen", "quenlark://geometry"}))
        << "the CR of a CRLF line is not part of the link";
    EXPECT_EQ(events[1].second, "QUENLARK://moon/extra?x=1") << "the link as it is written";
    // Lets the link arrive up to one frame short of the full 500 ms.
    EXPECT_GE(at[0], 500 - eng::Engine::kFrameMs) << "after the wait before it";
}

// No engine fixture is needed, because parsing alone has to refuse these lines.
TEST(ReplayLines, TheNewCommandsRefuseMalformedLines) {
    // Lines count from 1, and says is a fragment of the expected message. In "hold c c c" the
    // first two are accepted as coordinates, while the third must be a plain number. A "type"
    // followed by just a space counts as having no text.
    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"type\n", 1, "type TEXT"},
        {"wait 1\ntype \n", 2, "type TEXT"},
        {"call\n", 1, "call NAME"},
        {"call a b\n", 1, "call NAME"},
        {"tap c5 10\n", 1, "not a coordinate"},
        {"tap cc 10\n", 1, "not a coordinate"},
        {"drag 1 2 3 c+ 100\n", 1, "not a coordinate"},
        {"hold c c c\n", 1, "not a plain number"},
        {"link\n", 1, "link URL"},
        {"wait 1\nlink quenlark://a quenlark://b\n", 2, "link URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        std::istringstream in(c.script);
        std::vector<eng::ReplayStep> steps;
        auto bad = eng::parseReplay(in, steps);
        // Has to stop the test when a script was accepted, as the checks below read through bad.
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->line, c.line);
        EXPECT_NE(bad->message.find(c.says), std::string::npos) << bad->message;
    }
}

}  // namespace
