// The activities' options form: its rows and their labels, cycling, the refusal of an all-off
// form, what Save stores under which keys, Cancel, and the form's cover over the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app.h"
#include "core/profile.h"
#include "edu/edu.h"
#include "edu/option_forms.h"
#include "edu/options.h"
#include "engine/engine.h"
#include "fileHandler.h"
#include "support/edu_fixture.h"

namespace {

namespace edu = app::edu;
using Labels = std::vector<std::string>;

// Opens the form by the taps a user would make, works its buttons, and compares the labels on the
// screen with the text files in the documents folder. edu::current() gives the panel last built
// and edu::settingButtons() the form's row buttons, in the order of edu::formFor(), so one index
// serves for both. Labels change with each tap while files may change only on opening and on Save,
// which is why most tests look at both.
class EduOptionsTest : public testing_support::EduFixture {
  protected:
    // Builds the activity's panel, pulls the board down and taps the options button.
    void open(const std::string& key) {
        // Both callbacks do nothing here; a test that must see the board close builds the panel
        // itself.
        edu::build(
            *view, key, [] {}, [] {});
        // Time is moved on before each tap so that the panel, and then the lowered board, are in
        // place to receive it.
        advance(520);
        tapOn(*edu::current()->tab.get());
        advance(320);
        tapOn(*edu::current()->options.get());
    }
    // Asks the handle and not the group, so the question may also be put after the form is gone.
    bool formOpen() { return edu::current()->form.alive(); }
    Labels labels() {
        Labels out;
        for (auto& b : edu::settingButtons()) out.push_back(b->label());
        return out;
    }
    void tapRow(std::size_t i, int times = 1) {
        // The buttons are fetched anew for each tap, and at() throws on a row the form does not
        // have.
        for (int k = 0; k < times; ++k) tapOn(*edu::settingButtons().at(i));
    }
    // The form's "Save" or "Cancel".
    void press(const std::string& label) {
        std::shared_ptr<eng::ImageButton> found;
        find(*edu::current()->form.get(), label, found);
        // Stops this helper before the null pointer is used, but not the test that called it.
        ASSERT_TRUE(found) << label;
        tapOn(*found);
    }
    // Walks the whole tree without stopping at a match, so with two buttons of the same label the
    // last one found wins.
    void find(const eng::Group& g, const std::string& label,
              std::shared_ptr<eng::ImageButton>& out) {
        for (auto& c : g.children()) {
            auto b = std::dynamic_pointer_cast<eng::ImageButton>(c);
            if (b && b->label() == label) out = b;
            if (auto sub = std::dynamic_pointer_cast<eng::Group>(c)) find(*sub, label, out);
        }
    }
    // The text of "<key>.txt" in the documents folder, or none.
    std::optional<std::string> file(const std::string& key) {
        std::ifstream in(docs_ / (key + ".txt"));
        // A missing file gives no value, while an empty file gives an empty text; tests rely on
        // the difference to tell "never stored" apart.
        if (!in) return std::nullopt;
        std::string s((std::istreambuf_iterator<char>(in)), {});
        return s;
    }
    std::map<std::string, std::string> files(const std::vector<std::string>& keys) {
        std::map<std::string, std::string> out;
        for (auto& k : keys) out[k] = file(k).value_or("<none>");
        return out;
    }
    static void texts(const eng::Group& g, std::vector<std::string>& out) {
        for (auto& c : g.children()) {
            if (auto t = std::dynamic_pointer_cast<eng::Text>(c)) out.push_back(t->text());
            if (auto sub = std::dynamic_pointer_cast<eng::Group>(c)) texts(*sub, out);
        }
    }
    // True only for a text object whose whole text is equal; part of a longer text does not count.
    bool stageShows(const std::string& text) {
        std::vector<std::string> all;
        texts(e().stage(), all);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(EduOptionsTest, EachRowShowsItsStoredValueReadWithItsOwnDefault) {
    open("spelling");
    ASSERT_TRUE(formOpen());
    EXPECT_EQ(labels(), (Labels{"On", "On", "On", "On", "On", "Lower"}));
    // A child without options gets each row's own default stored, never "true" for every row.
    EXPECT_EQ(file("spelling_type11"), "true");
    // This row's default is stored with its capital, while the difficulty below is stored as
    // "normal" and gets its capital only on the label.
    EXPECT_EQ(file("spelling_casetype1"), "Lower");

    // The next activity's panel is built on the same view, so the open form is closed first.
    edu::closeOptions();
    open("fractions");
    EXPECT_EQ(labels(), (Labels{"On", "On", "On", "On", "Normal"}));
    EXPECT_EQ(file("fractions_difficulty1"), "normal");

    // Stored values show as they are stored, their first letter upper-cased.
    edu::closeOptions();
    // The key is the activity, the row's own key and the child's number: "fractions", "type2" and
    // 1 give "fractions_type21". The stored false appears as "Off".
    app::fileHandler::setValue("fractions_type21", false);
    app::fileHandler::setValue("fractions_difficulty1", "hard");
    open("fractions");
    EXPECT_EQ(labels(), (Labels{"On", "Off", "On", "On", "Hard"}));

    // The titles above the buttons.
    std::vector<std::string> all;
    texts(*edu::current()->form.get(), all);
    for (auto t : {"Equivalent", "Addition", "Subtraction", "Multiplication", "Difficulty"})
        EXPECT_NE(std::find(all.begin(), all.end(), t), all.end()) << t;
}

TEST_F(EduOptionsTest, TapsCycleEachKindOfRowAndStoreNothing) {
    struct Case {
        const char* key;
        std::size_t row;
        const char* stored;  // the value stored before the form opens, or null
        Labels shown;        // the label at first and after each tap
    };
    // A stored value outside a row's cycle is shown as it is, and the first tap goes to the start
    // of the cycle: "medium" to Easy, "Mixed" to Upper, "yes" to On. From a known value the tap
    // goes to the next one, and after the last back to the first: Normal, Hard, Easy, Normal.
    const Case cases[] = {
        {"synonyms", 0, nullptr, {"On", "Off", "On"}},
        {"synonyms", 1, nullptr, {"Normal", "Hard", "Easy", "Normal"}},
        {"vowels", 0, "medium", {"Medium", "Easy", "Normal"}},
        {"spelling", 5, nullptr, {"Lower", "Upper", "Lower"}},
        {"spelling", 5, "upper", {"Upper", "Lower", "Upper"}},  // letter case ignored
        {"spelling", 5, "Mixed", {"Mixed", "Upper", "Lower"}},
        {"geometry", 2, "yes", {"Yes", "On", "Off"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " row " + std::to_string(c.row));
        screen(1200, 800);
        const auto& row = edu::formFor(c.key)[c.row];
        const std::string key = edu::optionKey(c.key, row, 1);
        // Must come before open(), because the labels are read from storage when the form is made.
        if (c.stored) app::fileHandler::setValue(key, c.stored);
        open(c.key);
        // Read after opening, since opening alone already stores the default of a row that had no
        // value.
        const std::string before = file(key).value_or("<none>");
        Labels seen{labels().at(c.row)};
        for (std::size_t i = 1; i < c.shown.size(); ++i) {
            tapRow(c.row);
            seen.push_back(labels().at(c.row));
        }
        EXPECT_EQ(seen, c.shown);
        EXPECT_EQ(file(key).value_or("<none>"), before) << "cycling stores nothing";
    }
}

TEST_F(EduOptionsTest, AFormWithTwoOrMoreTypeSwitchesRefusesToSaveThemAllOff) {
    open("fractions");
    const std::vector<std::string> keys{"fractions_type11", "fractions_type21", "fractions_type31",
                                        "fractions_type41", "fractions_difficulty1"};
    const auto before = files(keys);
    // The first four rows are the type switches, all On at first, so one tap each turns them all
    // Off.
    for (std::size_t i = 0; i < 4; ++i) tapRow(i);
    tapRow(4);  // Hard
    press("Save");
    EXPECT_TRUE(formOpen()) << "the form stays";
    EXPECT_TRUE(stageShows(edu::kAllOffRefusal));
    EXPECT_EQ(std::string(edu::kAllOffRefusal), "At least one game must be set to On");
    // The changed difficulty is held back as well: a refusal stores no row, not only the switches.
    EXPECT_EQ(files(keys), before) << "nothing is stored";

    tapRow(3);  // Multiplication on again
    press("Save");
    EXPECT_FALSE(formOpen());
    // The Hard chosen before the refusal is stored now, so the refused Save left the rows as the
    // user had set them.
    EXPECT_EQ(files(keys), (std::map<std::string, std::string>{{"fractions_type11", "false"},
                                                               {"fractions_type21", "false"},
                                                               {"fractions_type31", "false"},
                                                               {"fractions_type41", "true"},
                                                               {"fractions_difficulty1", "hard"}}));
    // The saved values read back as the activities read them.
    EXPECT_EQ(edu::readOption("fractions", "type1"), app::Value(false));
    EXPECT_EQ(edu::readOption("fractions", "difficulty").text(), "hard");
}

TEST_F(EduOptionsTest, FormsWithOneTypeSwitchOrNoneAlwaysSave) {
    struct Case {
        const char* key;
        std::vector<std::size_t> taps;  // rows tapped once each
        std::map<std::string, std::string> stored;
    };
    // With a single type switch even the all-off state is stored. The last row taps nothing, and
    // Save then leaves the default in place.
    const Case cases[] = {
        {"synonyms", {0}, {{"synonyms_type11", "false"}, {"synonyms_difficulty1", "normal"}}},
        {"vowels", {0}, {{"vowels_difficulty1", "hard"}}},
        {"remainders", {}, {{"remainders_difficulty1", "normal"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        screen(1200, 800);
        open(c.key);
        for (auto r : c.taps) tapRow(r);
        press("Save");
        EXPECT_FALSE(formOpen());
        std::vector<std::string> keys;
        for (auto& [k, v] : c.stored) keys.push_back(k);
        // The keys come from the expected map, so only the files named there are compared.
        EXPECT_EQ(files(keys), c.stored);
    }
}

// Slot 3's keys end in 3 with no separator; slot 1's stay as they were.
TEST_F(EduOptionsTest, SaveStoresEveryRowUnderTheCurrentChildsKeys) {
    // Set before the form opens, because opening already stores defaults under the current child's
    // number.
    app::core::profile::currentId() = 3;
    open("graphs");
    tapRow(1);  // Pictograph off
    press("Save");
    // For child 3 "graphs_type1" becomes "graphs_type13". The last key belongs to child 1 and must
    // have no file, which shows that opening the form stored nothing there either.
    EXPECT_EQ(files({"graphs_type13", "graphs_type23", "graphs_type33", "graphs_type11"}),
              (std::map<std::string, std::string>{{"graphs_type13", "true"},
                                                  {"graphs_type23", "false"},
                                                  {"graphs_type33", "true"},
                                                  {"graphs_type11", "<none>"}}));

    screen(1200, 800);
    // Set once more because screen() starts the app over.
    app::core::profile::currentId() = 3;
    open("spelling");
    tapRow(0);  // Length 4 off
    tapRow(4);  // Length 8 off
    tapRow(5);  // Upper
    press("Save");
    // Row 0 gives type1 and row 4 gives type5, so the two taps appear as "spelling_type13" and
    // "spelling_type53"; the last key again checks that child 1 has nothing.
    EXPECT_EQ(files({"spelling_type13", "spelling_type23", "spelling_type33", "spelling_type43",
                     "spelling_type53", "spelling_casetype3", "spelling_casetype1"}),
              (std::map<std::string, std::string>{{"spelling_type13", "false"},
                                                  {"spelling_type23", "true"},
                                                  {"spelling_type33", "true"},
                                                  {"spelling_type43", "true"},
                                                  {"spelling_type53", "false"},
                                                  {"spelling_casetype3", "Upper"},
                                                  {"spelling_casetype1", "<none>"}}));

    // The next opening shows what was saved.
    open("spelling");
    EXPECT_EQ(labels(), (Labels{"Off", "On", "On", "On", "Off", "Upper"}));
}

TEST_F(EduOptionsTest, CancelStoresNothingAndTheLabelsAreReadAgain) {
    open("patterns");
    tapRow(0);
    tapRow(4);
    EXPECT_EQ(labels(), (Labels{"Off", "On", "On", "On", "Hard"}));
    press("Cancel");
    EXPECT_FALSE(formOpen());
    // This "true" is the default stored when the form opened, not something Cancel wrote.
    EXPECT_EQ(file("patterns_type11"), "true");
    EXPECT_EQ(file("patterns_difficulty1"), "normal");
    // The board is still down after Cancel, so the button alone brings the form back, with labels
    // taken from storage and not from the discarded taps.
    tapOn(*edu::current()->options.get());
    EXPECT_EQ(labels(), (Labels{"On", "On", "On", "On", "Normal"}));

    // Only Time on: saved.
    for (std::size_t i = 0; i < 3; ++i) tapRow(i);
    // One switch left on is enough to pass the check that refuses an all-off form.
    press("Save");
    EXPECT_EQ(files({"patterns_type11", "patterns_type21", "patterns_type31", "patterns_type41"}),
              (std::map<std::string, std::string>{{"patterns_type11", "false"},
                                                  {"patterns_type21", "false"},
                                                  {"patterns_type31", "false"},
                                                  {"patterns_type41", "true"}}));
}

// The form lies over the open board: its chalkboard covers the hide label and the options
// button, so the board cannot be closed under it; its buttons stand where the layout puts them.
TEST_F(EduOptionsTest, TheFormCoversTheBoardAndOnlyItsButtonsLeaveIt) {
    struct Shape {
        int w, h;
        float lift;
    };
    // 2400x1080 is about 2.22:1 and so extra-wide, which brings in the lift; 1200x800 has none.
    for (const Shape s : {Shape{1200, 800, 0}, Shape{2400, 1080, edu::kExtraWideLift}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        screen(s.w, s.h);
        int closes = 0;
        // The second callback counts the closings, so a tap that gets through the form to the hide
        // label shows up in the number.
        edu::build(
            *view, "geometry", [] {}, [&] { ++closes; });
        advance(520);
        auto p = edu::current();
        tapOn(*p->tab.get());
        advance(320);
        tapOn(*p->options.get());
        ASSERT_TRUE(formOpen());
        // Taps the place where the label stands; the form lies above it and must take the touch.
        tapOn(*p->hideLabel.get());
        advance(320);
        EXPECT_EQ(closes, 0) << "the hide label is under the form";
        tapOn(*p->options.get());
        // Still the four rows of one form: the tap neither opened a second form nor removed the
        // first.
        EXPECT_EQ(edu::settingButtons().size(), 4u) << "and so is the options button";

        const auto& m = app::g().metrics;
        // The chalkboard must stay the form's first child, at the back, for this measurement to
        // hold. It has to reach all four screen edges, or a touch at the rim would get to the
        // board beneath.
        auto b = edu::current()->form.get()->child(0)->contentBounds();
        EXPECT_LE(b.xMin, m.screenLeft + 0.01f);
        EXPECT_GE(b.xMax, m.screenRight - 0.01f);
        EXPECT_LE(b.yMin, m.screenTop + 0.01f);
        EXPECT_GE(b.yMax, m.screenBottom - 0.01f);

        // Row cx, cy stands at centre x + 274 cx, centre y + 110 cy - 130 (lifted on extra-wide
        // screens); on the screen, the board's top edge is the screen's top edge.
        const float top = m.screenTop + p->centreY - (p->board.get()->y - p->boardH / 2);
        auto buttons = edu::settingButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const auto& row = edu::formFor("geometry")[i];
            auto bb = buttons[i]->contentBounds();
            EXPECT_NEAR((bb.xMin + bb.xMax) / 2, p->centreX + 274 * row.cx, 0.01f);
            // A row with cy 1 stands at top + 110 - 130 = top - 20 and one with cy 2 at top + 90,
            // each higher by the lift on the extra-wide screen.
            EXPECT_NEAR((bb.yMin + bb.yMax) / 2, top + 110 * row.cy - 130 - s.lift, 0.01f);
            // The lift must not push a button past the upper edge of the screen.
            EXPECT_GE(bb.yMin, m.screenTop);
        }
        press("Cancel");
        EXPECT_FALSE(formOpen());
        tapOn(*p->hideLabel.get());
        // The same tap that did nothing under the form now closes the board, exactly once.
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(EduOptionsTest, OpeningTheFormStopsTheVoice) {
    edu::build(
        *view, "vowels", [] {}, [] {});
    advance(520);
    tapOn(*edu::current()->tab.get());
    advance(320);
    // The voice must already be speaking when the form opens, or there would be nothing to stop.
    auto voice = speak();
    tapOn(*edu::current()->options.get());
    EXPECT_TRUE(formOpen());
    EXPECT_TRUE(voice->ended);
    // Ended without being completed tells a voice that was cut off from one that played to its
    // end.
    EXPECT_FALSE(voice->completed) << "stopped";
    // The channel is cleared too, so nothing later takes the stopped voice for one still speaking.
    EXPECT_FALSE(app::g().voiceChannel);
}

}  // namespace
