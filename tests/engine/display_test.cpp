/*
 * Exercises the display tree through the engine fixture: placement of objects inside groups, child
 * order, removal, text layout and the free-form values an object carries. Objects are made with a
 * parent group or with none, and the checks read back content coordinates, child indexes or line
 * lists rather than drawn pixels.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class Display : public EngineTest {};

TEST_F(Display, ContentTransformComposesGroupsRotationAndScale) {
    auto g = eng::newGroup();
    g->x = 100;
    g->y = 50;
    g->rotation = 90;
    g->xScale = 2;
    auto r = eng::newRect(g, 10, 0, 20, 10);
    // (10, 0) in the group, scaled by 2 along the group's x, then turned 90 degrees clockwise.
    eng::Point p = r->localToContent(0, 0);
    // The point (10, 0) becomes (20, 0) by the scale and (0, 20) by the turn, since y grows
    // downwards; adding the group's (100, 50) gives (100, 70).
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 70, 1e-3);
    eng::Point back = r->contentToLocal(p.x, p.y);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    eng::Bounds b = r->contentBounds();
    EXPECT_NEAR(b.width(), 10, 1e-3);   // the rect's height, scaled by the group's y scale of 1
    EXPECT_NEAR(b.height(), 40, 1e-3);  // its width, doubled
}

TEST_F(Display, AnchorsPlaceTheBoxAroundThePosition) {
    auto r = eng::newRect(nullptr, 100, 100, 40, 20);
    r->anchorX = 0;
    r->anchorY = 1;
    eng::Bounds b = r->contentBounds();
    // Anchor x 0 puts the left edge on the position, so the box runs from 100 to 140; anchor y 1
    // puts the bottom edge there, so it runs from 80 to 100.
    EXPECT_FLOAT_EQ(b.xMin, 100);
    EXPECT_FLOAT_EQ(b.xMax, 140);
    EXPECT_FLOAT_EQ(b.yMin, 80);
    EXPECT_FLOAT_EQ(b.yMax, 100);
}

TEST_F(Display, GroupOrderInsertMoveToFrontAndBack) {
    auto g = eng::newGroup();
    auto a = eng::newRect(g, 0, 0, 1, 1);
    auto b = eng::newRect(g, 0, 0, 1, 1);
    auto c = eng::newRect(g, 0, 0, 1, 1);
    a->toFront();
    // Index 0 is the back and the last index the front. The order is now b, c, a, and after the
    // toBack below it is c, b, a.
    EXPECT_EQ(g->child(2), a);
    c->toBack();
    EXPECT_EQ(g->child(0), c);
    auto other = eng::newGroup();
    other->insert(b);  // inserting elsewhere moves it
    EXPECT_EQ(g->numChildren(), 2u);
    EXPECT_EQ(b->parent(), other.get());
    g->insert(0, b);
    EXPECT_EQ(g->child(0), b);
    EXPECT_EQ(other->numChildren(), 0u);
    g->insert(g);  // a group never goes into itself
    EXPECT_EQ(g->numChildren(), 3u);
}

TEST_F(Display, RemovalMarksTheWholeSubtreeAndHandlesGoDead) {
    auto g = eng::newGroup();
    auto inner = eng::newGroup(g);
    auto leaf = eng::newCircle(inner, 0, 0, 5);
    eng::Handle<eng::Circle> h(leaf);
    eng::Handle<> hg(g);
    EXPECT_TRUE(h.alive());
    g->removeSelf();
    // The test still owns leaf here, so the handle has to go dead because of the removal mark on
    // the subtree, not because the memory was freed.
    EXPECT_FALSE(h.alive());
    EXPECT_FALSE(hg.alive());
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_TRUE(leaf->removed());
    EXPECT_EQ(eng::stage().indexOf(g.get()), -1);
    g->removeSelf();  // twice is harmless
    // A removed object is not taken back in.
    eng::stage().insert(leaf);
    EXPECT_EQ(eng::stage().indexOf(leaf.get()), -1);
    leaf.reset();
    inner.reset();
    g.reset();
    EXPECT_FALSE(h.alive());  // freed as well as removed
}

TEST_F(Display, TextMeasuresWithItsFontAndKeepsLineBreaks) {
    auto one = eng::newText(nullptr, "Hello", 0, 0, "PoetsenOne-Regular", 40);
    auto two = eng::newText(nullptr, "Hello\nHello", 0, 0, "PoetsenOne-Regular", 40);
    EXPECT_GT(one->width(), 40);
    // A text is as wide as its widest line, so repeating the same line adds height only.
    EXPECT_FLOAT_EQ(one->width(), two->width());
    EXPECT_NEAR(two->height(), 2 * one->height(), 1e-3);
    ASSERT_EQ(two->lines().size(), 2u);
    float before = one->width();
    one->setText("Hello, world");
    EXPECT_GT(one->width(), before);
    one->setSize(80);
    // The size of one has changed, so half the height of two stands in for its old single-line
    // height at size 40.
    EXPECT_GT(one->height(), two->height() / 2 * 1.5);
}

TEST_F(Display, WrappedTextBreaksAtBlanksWithinItsWidth) {
    eng::TextOptions o;
    o.text = "the quick brown fox jumps over the lazy dog";
    o.size = 30;
    o.width = 200;
    o.align = eng::TextAlign::Left;
    auto t = eng::newText(nullptr, o);
    EXPECT_FLOAT_EQ(t->width(), 200);
    EXPECT_GT(t->lines().size(), 1u);
    std::string joined;
    // Joining with single blanks must restore the text: a break uses up the blank it falls on, and
    // no word is split or lost.
    for (auto& l : t->lines()) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, o.text);
}

TEST_F(Display, FieldsHoldTheCallersValues) {
    auto r = eng::newRect(nullptr, 0, 0, 1, 1);
    r->fields.set("what", std::string("geometry"));
    r->fields.set("origY", 12.5);
    r->fields.set("dancing", true);
    EXPECT_EQ(r->fields.text("what"), "geometry");
    EXPECT_DOUBLE_EQ(r->fields.number("origY"), 12.5);
    EXPECT_TRUE(r->fields.flag("dancing"));
    EXPECT_FALSE(r->fields.has("missing"));
    // The second argument is returned when the name is not set.
    EXPECT_DOUBLE_EQ(r->fields.number("missing", 7), 7);
    r->fields.set("count", 3);
    EXPECT_DOUBLE_EQ(r->fields.number("count"), 3);
}

}  // namespace
