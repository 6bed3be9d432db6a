// Shadowed and outlined text: the copies behind the main text, recolouring, changing the text.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "app.h"
#include "engine/engine.h"
#include "gx/text.h"
#include "support/app_fixture.h"

namespace {

using app::gx::makeCustomText;

// Builds custom texts and inspects the group they come back as: black copies first, the main text
// as the last child. The helper here fetches a child as a text and gives null when the child is of
// another type. Creation, changing the words and recolouring are tested in turn, and the last two
// act on the group that creation returned. Creation and later recolouring use different palettes,
// so one colour name can mean two colours.
std::shared_ptr<eng::Text> textAt(const eng::Group& g, std::size_t i) {
    return std::dynamic_pointer_cast<eng::Text>(g.child(i));
}

class GxTextTest : public testing_support::AppTest {};

TEST_F(GxTextTest, TheBorderDecidesTheCopiesBehindTheMainText) {
    struct Case {
        std::optional<float> border;
        std::set<std::pair<float, float>> offsets;  // of the black copies
    };
    // A border of 2 or 5 gives one copy moved right and down by that amount, a shadow. A negative
    // border gives eight copies around the text, an outline. None, 0 and 1 give no copy at all.
    const Case cases[] = {
        {std::nullopt, {}},
        {0, {}},
        {1, {}},
        {2, {{2, 2}}},
        {5, {{5, 5}}},
        {-3, {{-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {3, 0}, {-3, 3}, {0, 3}, {3, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.border ? std::to_string(*c.border) : "none");
        auto ct =
            makeCustomText("Hello", "PoetsenOne-Regular", 40, c.border, std::string("yellow"));
        ASSERT_EQ(ct->numChildren(), c.offsets.size() + 1);
        // A set would hide two copies at the same offset, but the child count was asserted above,
        // so equality with the expected set means one copy per offset.
        std::set<std::pair<float, float>> got;
        // Stops before the last child, the main text. Writing i + 1 < n also avoids subtracting
        // from an unsigned count.
        for (std::size_t i = 0; i + 1 < ct->numChildren(); ++i) {
            auto copy = textAt(*ct, i);
            ASSERT_TRUE(copy);
            EXPECT_TRUE(copy->fields.flag("border"));
            EXPECT_EQ(copy->fill, (eng::Color{0, 0, 0, 1}));
            EXPECT_EQ(copy->text(), "Hello");
            EXPECT_FLOAT_EQ(copy->size(), 40);
            got.insert({copy->x, copy->y});
        }
        EXPECT_EQ(got, c.offsets);
        auto main = textAt(*ct, ct->numChildren() - 1);
        ASSERT_TRUE(main);
        EXPECT_EQ(main, app::gx::mainText(*ct));
        // The main text carries the "border" field too, set to false, so the flag's value tells it
        // from the copies and the field's presence does not.
        EXPECT_TRUE(main->fields.has("border"));
        EXPECT_FALSE(main->fields.flag("border"));
        EXPECT_FLOAT_EQ(main->x, 0);
        EXPECT_FLOAT_EQ(main->y, 0);
        EXPECT_EQ(main->font(), "PoetsenOne-Regular");
        EXPECT_EQ(main->fill, eng::Color::rgb255(255, 216, 24));
        EXPECT_GT(main->width(), 0);
        // The group keeps the main text's width at creation in its "textWidth" field.
        EXPECT_DOUBLE_EQ(ct->fields.number("textWidth"), main->width());
    }
}

TEST_F(GxTextTest, ColoursOfNewTexts) {
    // The palette for new texts. "pink" is not in it and comes out white, the same as no name at
    // all, although fillCustomText does know a pink.
    const std::pair<std::optional<std::string>, eng::Color> cases[] = {
        {"blue", eng::Color::rgb255(97, 192, 235)},
        {"orange", eng::Color::rgb255(255, 127.5f, 0)},
        {"red", eng::Color::rgb255(226, 73, 73)},
        {"green", eng::Color::rgb255(114, 190, 125)},
        {"purple", eng::Color::rgb255(244, 80, 242)},
        {"pink", eng::Color{1, 1, 1, 1}},
        {std::nullopt, eng::Color{1, 1, 1, 1}},
    };
    for (const auto& [name, colour] : cases) {
        SCOPED_TRACE(name.value_or("none"));
        auto ct = makeCustomText("A", "PoetsenOne-Regular", 30, 2, name);
        EXPECT_EQ(app::gx::mainText(*ct)->fill, colour);
    }
}

TEST_F(GxTextTest, AGroupGoesWhereItIsAsked) {
    auto holder = eng::newGroup(nullptr);
    auto inside = makeCustomText("A", "PoetsenOne-Regular", 30, 2, std::nullopt, holder);
    EXPECT_EQ(inside->parent(), holder.get());
    // Without a parent argument the group is placed on the stage.
    auto onStage = makeCustomText("B", "PoetsenOne-Regular", 30);
    EXPECT_EQ(onStage->parent(), &e().stage());
}

TEST_F(GxTextTest, SetCustomTextChangesEveryCopyAndKeepsOffsetsAndWidth) {
    // A border of -2 makes the eight outline copies; child 0 is the one at (-2, -2), checked again
    // after the change.
    auto ct = makeCustomText("Hi", "PoetsenOne-Regular", 50, -2, std::string("green"));
    double width = ct->fields.number("textWidth");
    app::gx::setCustomText(*ct, "A much longer text");
    for (std::size_t i = 0; i < ct->numChildren(); ++i)
        EXPECT_EQ(textAt(*ct, i)->text(), "A much longer text");
    EXPECT_FLOAT_EQ(textAt(*ct, 0)->x, -2);
    EXPECT_FLOAT_EQ(textAt(*ct, 0)->y, -2);
    // Changing the words leaves "textWidth" untouched. Code that needs the present width has to
    // read it from the main text.
    EXPECT_DOUBLE_EQ(ct->fields.number("textWidth"), width) << "the width of when it was made";
    EXPECT_GT(app::gx::mainText(*ct)->width(), width);
}

TEST_F(GxTextTest, FillCustomTextRecoloursOnlyTheMainText) {
    auto ct = makeCustomText("Hi", "PoetsenOne-Regular", 50, -2, std::string("blue"));
    app::gx::fillCustomText(ct.get(), "pink");
    EXPECT_EQ(app::gx::mainText(*ct)->fill, eng::Color::rgb255(255, 160, 255));
    // The outline must stay black, or recolouring would blur the letters into their border.
    for (std::size_t i = 0; i + 1 < ct->numChildren(); ++i)
        EXPECT_EQ(textAt(*ct, i)->fill, (eng::Color{0, 0, 0, 1}));

    // These colours differ from those at creation: "red" is 255, 0, 0 here but 226, 73, 73 for a
    // new text.
    const std::pair<const char*, eng::Color> cases[] = {
        {"red", eng::Color::rgb255(255, 0, 0)},
        {"blue", eng::Color::rgb255(25, 50, 255)},
        {"gray", eng::Color::rgb255(127.5f, 127.5f, 127.5f)},
        {"brown", eng::Color::rgb255(145, 80, 20)},
        {"black", eng::Color::rgb255(0, 0, 0)},
        {"green", eng::Color::rgb255(0, 255, 0)},
        {"purple", eng::Color::rgb255(160, 32, 160)},
        {"yellow", eng::Color::rgb255(255, 255, 0)},
        {"orange", eng::Color::rgb255(255, 127.5f, 0)},
        {"white", eng::Color{1, 1, 1, 1}},
        {"pink", eng::Color::rgb255(255, 160, 255)},
        {"dark_blue", eng::Color{1, 1, 1, 1}},
        {"teal", eng::Color{1, 1, 1, 1}},
    };
    // The same text is recoloured again and again. "dark_blue" follows "pink", so the expected
    // white shows that an unknown name resets the colour and does not keep the previous one.
    for (const auto& [name, colour] : cases) {
        app::gx::fillCustomText(ct.get(), name);
        EXPECT_EQ(app::gx::mainText(*ct)->fill, colour) << name;
    }

    // Anything that is not a group is left alone.
    auto rect = eng::newRect(nullptr, 0, 0, 10, 10);
    // A grey that no colour name here would produce, so that any recolouring would show.
    rect->setFillColor(0.5f, 0.5f, 0.5f);
    app::gx::fillCustomText(rect.get(), "red");
    EXPECT_EQ(rect->fill, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    // Null is accepted as well; the check is that the call returns.
    app::gx::fillCustomText(nullptr, "red");
}

}  // namespace
