// Labels of fixed-size buttons: drawn smaller until they fit their room, never below 70 %,
// measured with the real font.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "gx/label_fit.h"
#include "gx/text.h"
#include "support/engine_fixture.h"

namespace {

using app::gx::fitLabel;

class LabelFitTest : public testing_support::EngineTest {
  protected:
    float width(const std::string& text, float size) {
        return eng::Text(text, app::gx::kFont, size).width();
    }
};

TEST_F(LabelFitTest, ALabelIsDrawnSmallerOnlyAsFarAsItsRoomNeeds) {
    const std::string label = "Neutrons & Electrons";
    const float full = width(label, 32);
    ASSERT_GT(full, 100) << "the font is loaded";
    struct Case {
        float room;
        bool fits;
    } cases[] = {
        {full + 10, true},     // roomy: its own size
        {full, true},          // exactly its width
        {full * 0.85f, true},  // drawn at about 85 %
        {full * 0.75f, true},  // near the least size (glyphs do not shrink quite evenly)
        {full * 0.6f, false},  // too long even at 70 %: drawn at 70 %, and the fault is told
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        auto fit = fitLabel(label, app::gx::kFont, 32, c.room);
        EXPECT_EQ(fit.fits, c.fits);
        EXPECT_FLOAT_EQ(fit.width, width(label, fit.size)) << "the width at the size given";
        EXPECT_LE(fit.size, 32);
        EXPECT_GE(fit.size, 32 * app::gx::kLeastLabelScale - 1e-4);
        if (c.fits) {
            EXPECT_LE(fit.width, c.room);
            // Not smaller than it must be: a size a little larger would not fit.
            if (fit.size < 32) {
                EXPECT_GT(width(label, fit.size + 32 * 0.02f), c.room);
            }
        } else {
            EXPECT_FLOAT_EQ(fit.size, 32 * app::gx::kLeastLabelScale);
        }
    }
    EXPECT_FLOAT_EQ(fitLabel(label, app::gx::kFont, 32, full + 10).size, 32);
}

}  // namespace
