// Angles & Geometry: its questions, its pictures (the angle, the turn, the protractor and its
// spring-back), its answer buttons and what a wrong and a right answer do, its waits and
// celebrations, its options acting on play, and its visits inside the frame (leaving during the
// wait, a level-up on entry, a lesson plan across level-ups, a second visit).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/geometry/drawing.h"
#include "activities/geometry/geometry.h"
#include "activities/geometry/protractor.h"
#include "activities/geometry/questions.h"
#include "app.h"
#include "core/lesson.h"
#include "edu/edu.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "gx/text.h"
#include "support/activity_fixture.h"
#include "support/engine_fixture.h"

namespace {

namespace geo = app::activities::geometry;
using geo::AngleQuestion;
using geo::Geometry;
using testing_support::Rows;
namespace lesson = app::core::lesson;

// ---- The questions ---------------------------------------------------------------------------

class GeometryQuestions : public testing_support::EngineTest {};

TEST_F(GeometryQuestions, EachTypeAsksItsQuestionWithThreeDifferentWrongAnswers) {
    const std::vector<int> measures = geo::measures();
    ASSERT_EQ(measures.size(), 30u);
    std::map<int, std::set<std::string>> answers;  // per type, every answer asked
    std::map<std::string, std::pair<int, int>> kindRange;
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        for (int i = 0; i < 1500; ++i) {
            AngleQuestion q = geo::makeAngleQuestion(type);
            ASSERT_EQ(q.type, type);
            EXPECT_EQ(q.question, geo::kQuestionTexts[static_cast<std::size_t>(type - 1)]);
            EXPECT_EQ(q.questionVoice,
                      (std::vector<std::string>{"geometry/" + std::to_string(type)}));
            EXPECT_EQ(q.nextGameDelay, 3500);
            ASSERT_EQ(q.wrong.size(), 3u);
            // The set merges equal labels, so a size of 4 proves at once that the wrong answers
            // differ from each other and from the right one.
            std::set<std::string> labels(q.wrong.begin(), q.wrong.end());
            labels.insert(q.answer);
            ASSERT_EQ(labels.size(), 4u) << "three different wrong answers, none the answer";
            EXPECT_EQ(q.protractor, type == 3);
            EXPECT_EQ(q.angle.has_value(), type != 2);
            EXPECT_EQ(q.turn.has_value(), type == 2);
            EXPECT_EQ(q.right.empty(), type != 1);
            EXPECT_EQ(q.rightVoice.empty(), type != 1);
            answers[type].insert(q.answer);
            if (type == 3 || type == 4) {
                // The angle is an optional that type 2 leaves empty, so it is read only inside the
                // branches for the other types.
                EXPECT_EQ(q.answer, geo::degrees(*q.angle));
                for (const auto& label : labels) {
                    EXPECT_NE(label, "160\u00B0") << "160 is never asked nor offered";
                    bool listed = false;
                    // Measuring offers values from the measures and type 4 from the estimates. The
                    // estimates are copied into a vector so that both arms of the choice have the
                    // same type.
                    for (int v : type == 3 ? measures
                                           : std::vector<int>(geo::kEstimates.begin(),
                                                              geo::kEstimates.end()))
                        listed |= label == geo::degrees(v);
                    EXPECT_TRUE(listed) << label;
                }
            }
            if (type == 1) {
                // The pair starts as an impossible range, 999 to -1, so the first angle replaces
                // both ends: 45 makes it 45 to 45. For a kind already met, try_emplace leaves the
                // pair as it is.
                auto& r = kindRange.try_emplace(q.answer, 999, -1).first->second;
                r.first = std::min(r.first, *q.angle);
                r.second = std::max(r.second, *q.angle);
                for (const auto& kind : geo::kKinds)
                    if (kind.name == q.answer) {
                        EXPECT_EQ(q.right, kind.right);
                        EXPECT_EQ(q.rightVoice,
                                  (std::vector<std::string>{"geometry/" + std::string(kind.clip)}));
                    }
            }
            if (type == 2)
                for (const auto& turn : geo::kTurns)
                    if (turn.name == *q.turn) {
                        EXPECT_EQ(q.answer, turn.label);
                    }
        }
    }
    EXPECT_EQ(answers[1], (std::set<std::string>{"Acute", "Obtuse", "Right", "Straight"}));
    EXPECT_EQ(answers[2].size(), 4u);
    // With 1500 draws over 30 measures each is expected about 50 times, so a missing one points to
    // the draw and not to chance.
    EXPECT_EQ(answers[3].size(), 30u) << "every measure is asked";
    EXPECT_EQ(answers[4].size(), 7u);
    // Both ends of each kind's range are drawn.
    EXPECT_EQ(kindRange["Acute"], std::make_pair(10, 80));
    EXPECT_EQ(kindRange["Obtuse"], std::make_pair(100, 170));
    EXPECT_EQ(kindRange["Right"], std::make_pair(90, 90));
    EXPECT_EQ(kindRange["Straight"], std::make_pair(180, 180));
}

// ---- The pictures ------------------------------------------------------------------------------

TEST_F(GeometryQuestions, TheTurningArmOpensUpwardFromTheFixedArmOnEitherSide) {
    struct Case {
        int degrees, side;
    } cases[] = {{10, 1}, {45, 1}, {90, 1}, {135, 1}, {180, 1},
                 {10, 2}, {45, 2}, {90, 2}, {135, 2}, {180, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " side " + std::to_string(c.side));
        // The group's origin is the vertex of the angle, at 600, 400 on the stage; the numbers
        // below are measured from there.
        auto parent = eng::newGroup(nullptr);
        parent->x = 600;
        parent->y = 400;
        auto angle = geo::drawAngle(parent, c.degrees, geo::ArmColour::Own, c.side);
        ASSERT_EQ(angle->numChildren(), 3u);
        auto fixed = std::dynamic_pointer_cast<eng::Image>(angle->child(0));
        auto turning = std::dynamic_pointer_cast<eng::Image>(angle->child(1));
        auto dot = std::dynamic_pointer_cast<eng::Image>(angle->child(2));
        ASSERT_TRUE(fixed && turning && dot);

        // The fixed arm lies along the base line: from 2 units behind the vertex to 340 beyond.
        auto fb = fixed->contentBounds();
        // Side 1 runs to the right and side 2 to the left. The end behind the vertex is therefore
        // xMin on side 1 and xMax on side 2: the arm covers 598 to 940 or 260 to 602.
        const float dir = c.side == 1 ? 1.f : -1.f;
        EXPECT_NEAR(c.side == 1 ? fb.xMin : fb.xMax, 600 - 2 * dir, 0.01);
        EXPECT_NEAR(c.side == 1 ? fb.xMax : fb.xMin, 600 + 340 * dir, 0.01);
        EXPECT_NEAR((fb.yMin + fb.yMax) / 2, 400, 0.01);

        // The turning arm's far end, 334 units from the vertex at the angle above the base line.
        eng::Point end = turning->localToContent(geo::kTurningArmW, 0);
        const double a = c.degrees * M_PI / 180;
        EXPECT_NEAR(end.x, 600 + dir * 334 * std::cos(a), 0.05);
        // y grows downward on the stage, so a point above the base line has the smaller y. At 90
        // degrees the far end is at 600, 66.
        EXPECT_NEAR(end.y, 400 - 334 * std::sin(a), 0.05) << "the opening faces up";
        eng::Point start = turning->localToContent(0, 0);
        EXPECT_NEAR(start.x, 600, 0.01);
        EXPECT_NEAR(start.y, 400, 0.01);
        if (c.degrees == 180) {
            EXPECT_NEAR(end.y, 400, 0.01) << "both arms on one line";
        }
        EXPECT_NEAR(geo::kDotSize, dot->width(), 0.01);
        // The dot is the last child and centred on the vertex, so it covers the place where the
        // arms meet.
        EXPECT_EQ(testing_support::centreOf(*dot), (eng::Point{600, 400}));
        parent->removeSelf();
    }
}

TEST_F(GeometryQuestions, ABlackAngleIsTintedAndTheOwnColoursAreLeft) {
    for (auto colour : {geo::ArmColour::Black, geo::ArmColour::Own}) {
        auto angle = geo::drawAngle(nullptr, 60, colour, 1);
        for (auto& child : angle->children()) {
            // A fill of 0 in each colour turns the image black, and 1 leaves its own colours as
            // they are.
            const float v = colour == geo::ArmColour::Black ? 0.f : 1.f;
            EXPECT_EQ(child->fill, (eng::Color{v, v, v, 1}));
        }
        angle->removeSelf();
    }
}

TEST_F(GeometryQuestions, TurnPicturesAreMirroredOrTiltedWithTheirShadow) {
    for (const auto& turn : geo::kTurns) {
        const std::string name(turn.name);
        SCOPED_TRACE(name);
        // These two turns may be flipped left to right but are never tilted; the other two are
        // tilted but never flipped.
        const bool mirrors = name == "right" || name == "threequart";
        std::set<float> xScales;
        int tiltedLeft = 0, tiltedRight = 0;
        // The flip and the tilt are drawn by chance. Sixty pictures make it practically certain
        // that both directions appear, as the checks after the loop require.
        for (int i = 0; i < 60; ++i) {
            auto group = geo::drawTurn(nullptr, name);
            ASSERT_EQ(group->numChildren(), 2u);
            auto shadow = std::dynamic_pointer_cast<eng::Image>(group->child(0));
            auto picture = std::dynamic_pointer_cast<eng::Image>(group->child(1));
            EXPECT_EQ(picture->path(), "images/geometry/turn_" + name + ".png");
            EXPECT_EQ(shadow->path(), picture->path());
            EXPECT_FLOAT_EQ(picture->width(), 600);
            EXPECT_FLOAT_EQ(picture->height(), 372);
            EXPECT_EQ(shadow->fill, (eng::Color{0, 0, 0, 1}));
            EXPECT_FLOAT_EQ(shadow->x - picture->x, 3);
            EXPECT_FLOAT_EQ(shadow->y - picture->y, 3);
            // Exact equality, because shadow and picture must share one draw. With a draw for
            // each, the shadow would not follow the picture's outline.
            EXPECT_EQ(shadow->xScale, picture->xScale);
            EXPECT_EQ(shadow->rotation, picture->rotation);
            xScales.insert(picture->xScale);
            if (mirrors) {
                EXPECT_EQ(picture->rotation, 0);
            }
            EXPECT_LE(std::abs(picture->rotation), 30);
            EXPECT_EQ(picture->rotation, std::round(picture->rotation));
            tiltedLeft += picture->rotation < 0;
            tiltedRight += picture->rotation > 0;
            group->removeSelf();
        }
        EXPECT_EQ(xScales, mirrors ? (std::set<float>{-1, 1}) : (std::set<float>{1}));
        // A tilted turn must lean both ways over the 60 pictures. A mirrored one has both counts
        // at 0, so the left side is false, as !mirrors is.
        EXPECT_EQ(tiltedLeft > 0 && tiltedRight > 0, !mirrors);
    }
}

// ---- The activity ----------------------------------------------------------------------------

class GeometryTest : public testing_support::ActivityTest {
  protected:
    // Only the given types switched on for the first child, as the options form stores them.
    void only(std::set<int> types) {
        // All four switches are written, so a type that is not in the set is switched off even if
        // an earlier call had it on. It can also be called during a visit.
        for (int n = 1; n <= 4; ++n)
            app::fileHandler::setValue("geometry_type" + std::to_string(n) + "1",
                                       types.count(n) > 0);
    }
    std::shared_ptr<Geometry> enter(double fade = 0) { return go<Geometry>("geometry", fade); }
    // The reference points into the current round's buttons, so ask again once a new round has
    // begun. A round must be open, since the fallback takes the first button.
    const geo::AnswerButton& right(const Geometry& g) {
        for (auto& b : g.answerButtons())
            if (b.correct) return b;
        ADD_FAILURE() << "no right button";
        return g.answerButtons().front();
    }
    // Copies, so that a test can go through the wrong buttons while the round changes.
    std::vector<geo::AnswerButton> wrong(const Geometry& g) {
        std::vector<geo::AnswerButton> out;
        for (auto& b : g.answerButtons())
            if (!b.correct) out.push_back(b);
        return out;
    }
    // Clips playing now besides the music.
    int voicesPlaying() {
        int n = 0;
        for (int c = 2; c <= eng::Audio::kChannels; ++c) n += e().audio().isActive(c);
        return n;
    }
    // The time from a right answer's release until the round after it begins (the waits are
    // whole multiples of a frame apart, so 100 ms steps tell them apart).
    double waitAfterRight(Geometry& g) {
        const int round = g.round();
        const auto& b = right(g);
        // The touch begins and ends with no time advanced between, so the count starts at 0 at the
        // moment of the release.
        auto p = testing_support::centreOf(*b.button);
        e().touch(0, eng::Phase::Began, p.x, p.y);
        e().touch(0, eng::Phase::Ended, p.x, p.y);
        double waited = 0;
        // The limit of 10000 ms ends the loop when no round follows; the caller's comparison with
        // 3500 or 7000 then fails. In steps of 50 ms the result may come out a little late, which
        // is why the caller allows 60.
        while (g.round() == round && waited < 10000) {
            advance(50);
            waited += 50;
        }
        return waited;
    }
};

TEST_F(GeometryTest, ThreeWrongTapsThenTheRightOneRecordThreeWrongOneCorrectAndOnePoint) {
    auto g = enter(500);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->round(), 1);
    e().audio().clearPlayed();
    auto wrongs = wrong(*g);
    ASSERT_EQ(wrongs.size(), 3u);
    for (std::size_t i = 0; i < wrongs.size(); ++i) {
        press(*wrongs[i].button);
        EXPECT_FALSE(wrongs[i].button->isVisible);
        EXPECT_FALSE(wrongs[i].text->isVisible);
        // The row below still expects i + 1 wrong answers, so a second tap on the hidden button
        // must not be counted.
        press(*wrongs[i].button);  // the place it stood takes no further tap
        EXPECT_EQ(sessions(), (Rows{"geometry|0|" + std::to_string(i + 1)}));
        EXPECT_FALSE(g->roundOver());
    }
    EXPECT_EQ(played("voices/general/"), 3) << "an encouragement each";
    EXPECT_TRUE(right(*g).button->isVisible) << "only the right button is left";
    // Wrong answers leave the starting 10 points untouched; the right one adds 1 even after three
    // mistakes.
    EXPECT_DOUBLE_EQ(points(), 10);

    press(*right(*g).button);
    EXPECT_EQ(sessions(), (Rows{"geometry|1|3"}));
    EXPECT_DOUBLE_EQ(points(), 11);
    EXPECT_TRUE(g->roundOver());
    for (auto& b : g->answerButtons()) {
        EXPECT_FALSE(b.button->isVisible);
        EXPECT_FALSE(b.text->isVisible);
    }
}

TEST_F(GeometryTest, TheButtonsStandInARowWithoutOverlappingAndTheirLabelsFit) {
    struct Shape {
        int w, h;
    };
    for (Shape s : {Shape{1200, 800}, Shape{1024, 768}, Shape{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        startRun(s.w, s.h);
        // Read after startRun, because the edges and the middle depend on the window's shape.
        const app::Metrics& m = app::g().metrics;
        for (int type = 1; type <= 4; ++type) {
            only({type});
            auto g = enter();
            ASSERT_TRUE(g);
            std::set<float> xs;
            std::vector<eng::Bounds> boxes;
            for (auto& b : g->answerButtons()) {
                EXPECT_FLOAT_EQ(b.button->y, m.screenBottom - 115);
                // Taken from the middle of the screen, so the same four offsets can be expected in
                // all three shapes.
                xs.insert(b.button->x - m.screenMiddleX);
                auto box = b.button->contentBounds();
                EXPECT_FLOAT_EQ(box.width(), 260);
                EXPECT_FLOAT_EQ(box.height(), 104);
                EXPECT_GE(box.xMin, m.screenLeft);
                EXPECT_LE(box.xMax, m.screenRight);
                auto label = b.text->contentBounds();
                EXPECT_GT(label.xMin, box.xMin) << b.value;
                EXPECT_LT(label.xMax, box.xMax) << b.value;
                EXPECT_GE(b.text->xScale, 0.7f) << b.value << " is drawn too small";
                EXPECT_EQ(app::gx::mainText(*b.text)->size(), type == 2 ? 48 : 58);
                // Each box is compared with the ones before it, so every pair is checked once.
                // Edges that just touch are allowed.
                for (auto& other : boxes)
                    EXPECT_TRUE(box.xMin >= other.xMax || box.xMax <= other.xMin)
                        << "buttons overlap";
                boxes.push_back(box);
            }
            // The buttons stand 285 apart and are 260 wide, which leaves 25 between neighbours and
            // puts the outer edges 557.5 from the middle.
            EXPECT_EQ(xs, (std::set<float>{-427.5f, -142.5f, 142.5f, 427.5f}));
            e().scenes().gotoScene("selectLevel");
        }
    }
}

TEST_F(GeometryTest, EveryAnswerLabelFitsItsButton) {
    // Every label any question can show, at its type's size.
    std::map<std::string, int> labels;
    for (const auto& k : geo::kKinds) labels[std::string(k.name)] = 1;
    for (const auto& t : geo::kTurns) labels[std::string(t.label)] = 2;
    for (int v : geo::measures()) labels[geo::degrees(v)] = 3;
    // A label that is both a measure and an estimate keeps the later type, 4. That changes
    // nothing, as types 3 and 4 use the same size.
    for (int v : geo::kEstimates) labels[geo::degrees(v)] = 4;
    for (const auto& [label, type] : labels) {
        auto text = app::gx::makeCustomText(label, app::gx::kFont, type == 2 ? 48 : 58, 2);
        const float w = static_cast<float>(text->fields.number("textWidth"));
        // The quotient is the scale at which the label would just fit. A label 1.25 times as wide
        // as the room gives 0.8 and passes; one 1.5 times as wide gives 0.67 and fails.
        EXPECT_GE(geo::kLabelRoom / w, 0.7f) << label << " would shrink below 70 %";
        text->removeSelf();
    }
}

TEST_F(GeometryTest, TheRoundShowsTheQuestionTheAngleAndItsShadowAtTheCentre) {
    only({1});
    auto g = enter();
    const app::Metrics& m = app::g().metrics;
    std::shared_ptr<eng::Text> question;
    for (auto& t : testing_support::findAll<eng::Text>(*g->view()))
        if (t->text() == g->question().question) question = t;
    ASSERT_TRUE(question);
    EXPECT_FLOAT_EQ(question->size(), 38);
    EXPECT_NEAR(testing_support::centreOf(*question).y, m.screenTop + 38, 1);
    EXPECT_EQ(e().audio().played().back().path, "voices/geometry/1.mp3");

    ASSERT_TRUE(g->angle() && g->angleShadow());
    EXPECT_FLOAT_EQ(g->angle()->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(g->angle()->y, m.screenMiddleY);
    EXPECT_FLOAT_EQ(g->angleShadow()->x, m.screenMiddleX + 3);
    EXPECT_FLOAT_EQ(g->angleShadow()->y, m.screenMiddleY + 3);
    // Children are drawn in order, so the smaller index lies behind.
    EXPECT_LT(g->view()->indexOf(g->angleShadow().get()), g->view()->indexOf(g->angle().get()))
        << "the shadow lies beneath";
    EXPECT_EQ(g->angleShadow()->child(0)->fill, (eng::Color{0, 0, 0, 1}));
    EXPECT_FALSE(g->turn());
    EXPECT_FALSE(g->protractor());

    // The switches change during the visit and nextGame picks from them, so the same scene goes
    // from an angle to a turn. The old angle must be gone, not merely hidden.
    only({2});
    g->nextGame();
    ASSERT_TRUE(g->turn());
    EXPECT_FALSE(g->angle());
    EXPECT_FLOAT_EQ(g->turn()->x, m.screenMiddleX);
    EXPECT_FLOAT_EQ(g->turn()->y, m.screenMiddleY - 35);
}

TEST_F(GeometryTest, TheProtractorComesWithTheMeasuringQuestionAboveTheRound) {
    only({3});
    auto g = enter();
    const app::Metrics& m = app::g().metrics;
    auto p = g->protractor();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->path(), "images/geometry/protractor.png");
    EXPECT_FLOAT_EQ(p->width(), 640);
    EXPECT_FLOAT_EQ(p->height(), 336);
    EXPECT_FLOAT_EQ(p->alpha, 0.8f);
    EXPECT_FLOAT_EQ(p->y, m.screenMiddleY - 133);
    // The centre is 133 above the middle and half the height is 168, so the lower edge lies 35
    // below the middle.
    EXPECT_FLOAT_EQ(p->contentBounds().yMax, m.screenMiddleY + 35) << "its lower edge";
    // The protractor is placed a whole number of units, at most 150, to either side of the middle.
    EXPECT_LE(std::abs(p->x - m.screenMiddleX), 150);
    EXPECT_EQ(p->x, std::round(p->x));
    auto objects = g->roundObjects();
    EXPECT_EQ(objects.back(), p) << "above everything else of the round";
}

TEST_F(GeometryTest, TheProtractorDroppedWithTooLittleOnTheScreenSpringsBack) {
    struct Case {
        const char* side;
        float left;  // units left on the screen
        bool back;
    } cases[] = {{"left", 20, true},   {"left", 30, false},  {"right", 20, true},
                 {"right", 30, false}, {"top", 20, true},    {"top", 30, false},
                 {"bottom", 20, true}, {"bottom", 30, false}};
    only({3});
    auto g = enter();
    const app::Metrics& m = app::g().metrics;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.left));
        auto p = g->protractor();
        ASSERT_TRUE(p);
        // Read in each pass, as the place it must return to is the one from which this drag began.
        const eng::Point start{p->x, p->y};
        // Grabbed 40 units right of and 50 below its centre; moved so that `left` units remain.
        const eng::Point grab{start.x + 40, start.y + 50};
        eng::Point to = grab;
        const std::string side = c.side;
        // For the left side with 20 units: the protractor is 640 wide, so its centre must lie at
        // the screen's left edge + 20 - 320 to leave 20 showing. The 40 turns the centre into the
        // place of the finger. The other sides follow the same pattern, with 168 as half the
        // height.
        if (side == "left") to.x = m.screenLeft + c.left - 320 + 40;
        if (side == "right") to.x = m.screenRight - c.left + 320 + 40;
        if (side == "top") to.y = m.screenTop + c.left - 168 + 50;
        if (side == "bottom") to.y = m.screenBottom - c.left + 168 + 50;
        e().touch(0, eng::Phase::Began, grab.x, grab.y);
        EXPECT_FLOAT_EQ(p->alpha, 0.5f);
        e().touch(0, eng::Phase::Moved, (grab.x + to.x) / 2, (grab.y + to.y) / 2);
        e().touch(0, eng::Phase::Moved, to.x, to.y);
        EXPECT_NEAR(p->x, to.x - 40, 0.01) << "it follows the finger at the grab's offset";
        EXPECT_NEAR(p->y, to.y - 50, 0.01);
        e().touch(0, eng::Phase::Ended, to.x, to.y);
        EXPECT_FLOAT_EQ(p->alpha, 0.8f);
        if (c.back) {
            EXPECT_FLOAT_EQ(p->x, start.x);
            EXPECT_FLOAT_EQ(p->y, start.y);
        } else {
            EXPECT_NEAR(p->x, to.x - 40, 0.01);
            EXPECT_NEAR(p->y, to.y - 50, 0.01);
            // With 30 units left it stays where it was dropped, so the test puts it back by hand.
            p->x = start.x;  // the next case starts from the middle again
            p->y = start.y;
        }
    }
    EXPECT_EQ(sessions(), (Rows{"geometry|0|0"})) << "it records nothing";
}

TEST_F(GeometryTest,
       AnAngleTypeAnswerIsExplainedAloudWithoutCelebrationAndWaitsThreeAndAHalfSeconds) {
    only({1});
    auto g = enter();
    const app::Metrics& m = app::g().metrics;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const AngleQuestion q = g->question();
        int questionChannel = 0;
        for (auto& p : e().audio().played())
            if (p.path == "voices/geometry/1.mp3") questionChannel = p.channel;
        // The question must still be sounding at the tap, or the later check that it was stopped
        // would prove nothing.
        ASSERT_TRUE(e().audio().isActive(questionChannel)) << "the question is still being read";
        e().audio().clearPlayed();
        // A right answer adds a point, and enough points would open a reward in place of the next
        // round and upset the timing.
        app::fileHandler::setValue("exp_1", 0);  // no level-up between the rounds
        const std::size_t before = g->view()->numChildren();

        press(*right(*g).button);  // released now
        auto shown = g->reveal();
        ASSERT_TRUE(shown);
        EXPECT_EQ(app::gx::mainText(*shown)->text(), q.right);
        EXPECT_FLOAT_EQ(app::gx::mainText(*shown)->size(), 72);
        // The explanation stands 80 above the buttons' line, whereas the other types show their
        // answer on that line.
        EXPECT_NEAR(shown->y, m.screenBottom - 115 - 80, 0.01);
        EXPECT_NEAR(shown->xScale, 0.75f, 1e-4);
        EXPECT_EQ(voicesPlaying(), 1);
        advance(20);
        EXPECT_EQ(played("voices/geometry/correct_"), 0) << "the explanation waits 50 ms";
        advance(60);
        // Had the question gone on beside the explanation, two channels would be active here.
        EXPECT_EQ(voicesPlaying(), 1) << "the question stopped before the explanation began";
        bool explained = false;
        for (auto& p : e().audio().played())
            explained |= p.path == "voices/" + q.rightVoice.front() + ".mp3";
        EXPECT_TRUE(explained);
        EXPECT_EQ(played("voices/general/"), 0) << "no praise clip";
        EXPECT_EQ(played("sounds/cheer.mp3"), 0) << "no celebration";
        EXPECT_EQ(g->view()->numChildren(), before + 1) << "only the explanation was added";
        advance(3000);  // 3080 ms after the release
        EXPECT_NEAR(shown->xScale, 1, 1e-3) << "grown to full size";
        EXPECT_LE(shown->contentBounds().width(), m.screenWidth - 80) << "it stays on the screen";
        // 3460 ms after the release the old round still stands; 80 ms later, at 3540, the next one
        // has begun. The loop counts from 0 and the rounds from 1, hence round + 1 and round + 2.
        advance(380);
        EXPECT_EQ(g->round(), round + 1);
        advance(80);
        EXPECT_EQ(g->round(), round + 2) << "the next round 3500 ms after the answer";
    }
}

TEST_F(GeometryTest, OtherTypesShowTheAnswerAndCelebrateOneRoundInThree) {
    only({2, 3, 4});
    auto g = enter();
    const app::Metrics& m = app::g().metrics;
    std::map<double, int> waits;
    // With one celebration in three, the chance that 18 rounds all wait 3500 ms is below one in a
    // thousand, so both kinds of wait can be demanded after the loop.
    for (int round = 0; round < 18; ++round) {
        SCOPED_TRACE(round);
        const AngleQuestion q = g->question();
        ASSERT_NE(q.type, 1);
        e().audio().clearPlayed();
        app::fileHandler::setValue("exp_1", 0);  // no level-up between the rounds
        const double waited = waitAfterRight(*g);
        // The cheer tells whether this round celebrated, and the measured wait must then agree
        // with it.
        const bool cheered = played("sounds/cheer.mp3") > 0;
        EXPECT_EQ(played("voices/general/"), 1) << "a short praise";
        EXPECT_NEAR(waited, cheered ? 7000 : 3500, 60) << "7000 ms exactly when it celebrates";
        waits[cheered ? 7000 : 3500] += 1;
    }
    EXPECT_GT(waits[3500], 0);
    EXPECT_GT(waits[7000], 0);

    // The answer grows at the buttons' height.
    press(*right(*g).button);
    auto shown = g->reveal();
    ASSERT_TRUE(shown);
    EXPECT_EQ(app::gx::mainText(*shown)->text(), right(*g).value);
    EXPECT_NEAR(shown->y, m.screenBottom - 115, 0.01);
    EXPECT_NEAR(shown->xScale, 0.75f, 1e-4);
    // The answer grows from 0.75 to full size over about three seconds, inside the shorter wait of
    // 3500 ms.
    advance(3020);
    EXPECT_NEAR(shown->xScale, 1, 1e-3);
}

TEST_F(GeometryTest, ATypeSwitchedOffMidVisitIsNotDrawnAtTheNextPick) {
    auto g = enter();
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        seen.insert(g->question().type);
        g->nextGame();
    }
    EXPECT_GT(seen.size(), 1u);

    only({4});  // saved in the options form during the visit
    for (int i = 0; i < 12; ++i) {
        // The question on the screen was drawn under the old switches, so the round moves on
        // before the type is checked.
        g->nextGame();
        EXPECT_EQ(g->question().type, 4);
    }
    only({2, 4});  // switched back on: drawn again at once
    seen.clear();
    // With two types allowed, 20 draws miss one of them about twice in a million runs.
    for (int i = 0; i < 20; ++i) {
        g->nextGame();
        seen.insert(g->question().type);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

TEST_F(GeometryTest, ThePanelIsBuiltAfterHalfASecondAndHiddenByTheRightAnswer) {
    auto g = enter();
    advance(460);
    EXPECT_FALSE(app::edu::isBuilt());
    advance(80);
    ASSERT_TRUE(app::edu::isBuilt());
    auto panel = app::edu::group();
    EXPECT_EQ(panel->parent(), g->view().get());
    press(*right(*g).button);
    EXPECT_FALSE(panel->isVisible);
    // Long enough for the longer wait of 7000 ms, since the round may or may not celebrate; round
    // 2 is reached either way.
    advance(7100);
    ASSERT_EQ(g->round(), 2);
    EXPECT_TRUE(panel->isVisible) << "shown again with the new round";
}

TEST_F(GeometryTest, LeavingDuringTheWaitStartsNoRoundAndOpensNoReward) {
    // The right answer brings the points to 13, enough for a level, so a next round would open the
    // reward.
    app::fileHandler::setValue("exp_1", 12);
    auto g = enter(500);
    press(*right(*g).button);
    ASSERT_DOUBLE_EQ(points(), 13);
    // The exit button's two taps; the fade to the menu takes 500 ms.
    advance(3000);
    auto exit = g->exitButton();
    press(*exit);
    advance(200);
    // The fade begins 3200 ms after the answer and lasts until 3700, so a wait of 3500 ms ends
    // inside it. The 5000 ms further on also cover a wait of 7000 ms.
    press(*exit);
    ASSERT_EQ(e().scenes().currentName(), "selectLevel");
    advance(300);  // the wait ends inside the fade
    EXPECT_EQ(g->round(), 1);
    EXPECT_FALSE(rewardScreen()) << "no reward over the menu";
    EXPECT_DOUBLE_EQ(points(), 13) << "kept for the next round anywhere";
    advance(5000);
    EXPECT_FALSE(e().scenes().isLoaded("geometry"));
    EXPECT_FALSE(rewardScreen());
    EXPECT_EQ(sessions(), (Rows{"geometry|1|0"}));
}

TEST_F(GeometryTest, PointsAboveALevelOnEntryBringTheRewardBeforeTheFirstRound) {
    app::fileHandler::setValue("exp_1", 12.5);
    startPlan({{"geometry", 2, 0}});
    advance(250);
    auto g = std::dynamic_pointer_cast<Geometry>(e().scenes().current());
    ASSERT_TRUE(g);
    EXPECT_TRUE(rewardScreen());
    // The call from show did stops at the level-up gate, before it counts or builds anything. The
    // call made when the reward closes then starts round 1 and counts it.
    EXPECT_EQ(g->round(), 0);
    EXPECT_TRUE(g->answerButtons().empty());
    EXPECT_EQ(lesson::plan()[0].started, 0);
    takeASticker();
    EXPECT_EQ(g->round(), 1);
    EXPECT_EQ(g->answerButtons().size(), 4u);
    EXPECT_EQ(lesson::plan()[0].started, 1) << "the call when the reward closed counts";
}

TEST_F(GeometryTest, AThreeRoundPlanEntryPlaysThreeRoundsAcrossLevelUps) {
    startPlan({{"geometry", 3, 0}, {"moon", 1, 0}});
    advance(250);
    auto g = std::dynamic_pointer_cast<Geometry>(e().scenes().current());
    ASSERT_TRUE(g);
    int rewards = 0;
    // The limit of 6 ends the loop if the plan never moves on to moon.
    while (e().scenes().currentName() == "geometry" && rewards < 6) {
        // Set to 12 in each pass, so that the point for the solve always makes 13 and completes a
        // level.
        app::fileHandler::setValue("exp_1", 12);  // this solve completes a level
        const int round = g->round();
        press(*right(*g).button);
        // The level-up reward (a sticker to drop, or a background that goes by itself) comes
        // instead of the next round; the next round, or the next activity, follows it.
        for (int i = 0; i < 200 && g->round() == round && g->playing(); ++i) {
            if (rewardScreen()) takeASticker();
            advance(100);
        }
        // Taking a reward sets the points back to 0, so a pass counts one when its level-up was
        // really taken.
        rewards += points() == 0;
    }
    EXPECT_EQ(e().scenes().currentName(), "moon");
    EXPECT_EQ(g->round(), 3);
    EXPECT_EQ(rewards, 3) << "a level-up after every round, the last one's before moving on";
    // The index counts from 1, so 2 is moon's entry. Moon already has its session row, though no
    // answer was given there.
    EXPECT_EQ(*lesson::idx(), 2);
    EXPECT_EQ(sessions(), (Rows{"geometry|3|0", "moon|0|0"}));
}

TEST_F(GeometryTest, ASecondVisitStartsFresh) {
    auto first = enter();
    press(*wrong(*first)[0].button);
    first->nextGame();
    ASSERT_EQ(first->round(), 2);
    e().scenes().gotoScene("selectLevel");
    auto second = enter();
    ASSERT_TRUE(second);
    // The first scene is still held by its pointer, so its address cannot be used again and
    // different pointers mean different scenes.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->round(), 1);
    for (auto& b : second->answerButtons()) EXPECT_TRUE(b.button->isVisible);
    // Each visit has its own row: the wrong tap stays with the first and the second starts from
    // zero.
    EXPECT_EQ(sessions(), (Rows{"geometry|0|1", "geometry|0|0"}));
}

}  // namespace
