/*
 * A visit alternates quizzes with two kinds of drag round, which are built here. The base scene
 * asks buildOwnRound for a round by its name in the schedule; cycleRound then adds its goals,
 * pictures and names tile by tile, while plantRound fills in a LabelRound and hands it over whole.
 * The constructor draws the starting points, and the animal index and the plant-or-flower flag
 * carry over from round to round, so that the content keeps changing. The word in shown_ names the
 * round's pictures and clips, and is emptied when the round is cleared.
 */
#include "activities/life/life.h"

#include <vector>

#include "app.h"
#include "gx/text.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::life {

namespace {

using science::DefinitionClip;
using science::DragRules;
using science::DragTile;
using science::LabelRound;

// The names other than the quiz's must be ones that buildOwnRound knows, since it builds nothing
// for another name.
constexpr std::string_view kSchedule[] = {kCycleRound, science::kQuizRound, kPlantRound,
                                          science::kQuizRound, science::kQuizRound};

// What happens at each stage, under the animal and the stage's number; what each part of the
// plant and the flower is, under its name in lower case (the pollen tube's file is written
// without the blank and answers to both spellings).
constexpr DefinitionClip kDefinitions[] = {
    {"dog_1", "voices/life/dog_1.mp3"},
    {"dog_2", "voices/life/dog_2.mp3"},
    {"dog_3", "voices/life/dog_3.mp3"},
    {"dog_4", "voices/life/dog_4.mp3"},
    {"horse_1", "voices/life/horse_1.mp3"},
    {"horse_2", "voices/life/horse_2.mp3"},
    {"horse_3", "voices/life/horse_3.mp3"},
    {"horse_4", "voices/life/horse_4.mp3"},
    {"turtle_1", "voices/life/turtle_1.mp3"},
    {"turtle_2", "voices/life/turtle_2.mp3"},
    {"turtle_3", "voices/life/turtle_3.mp3"},
    {"turtle_4", "voices/life/turtle_4.mp3"},
    {"butterfly_1", "voices/life/butterfly_1.mp3"},
    {"butterfly_2", "voices/life/butterfly_2.mp3"},
    {"butterfly_3", "voices/life/butterfly_3.mp3"},
    {"butterfly_4", "voices/life/butterfly_4.mp3"},
    {"chicken_1", "voices/life/chicken_1.mp3"},
    {"chicken_2", "voices/life/chicken_2.mp3"},
    {"chicken_3", "voices/life/chicken_3.mp3"},
    {"chicken_4", "voices/life/chicken_4.mp3"},
    {"bud", "voices/life/def_bud.mp3"},
    {"flower", "voices/life/def_flower.mp3"},
    {"fruit", "voices/life/def_fruit.mp3"},
    {"leaf", "voices/life/def_leaf.mp3"},
    {"stem", "voices/life/def_stem.mp3"},
    {"seed", "voices/life/def_seed.mp3"},
    {"root", "voices/life/def_root.mp3"},
    {"style", "voices/life/def_style.mp3"},
    {"pistil", "voices/life/def_pistil.mp3"},
    {"anther", "voices/life/def_anther.mp3"},
    {"filament", "voices/life/def_filament.mp3"},
    {"ovary", "voices/life/def_ovary.mp3"},
    {"receptacle", "voices/life/def_receptacle.mp3"},
    {"pedicel", "voices/life/def_pedicel.mp3"},
    {"sepal", "voices/life/def_sepal.mp3"},
    {"ovule", "voices/life/def_ovule.mp3"},
    {"stamen", "voices/life/def_stamen.mp3"},
    {"petal", "voices/life/def_petal.mp3"},
    {"pollen tube", "voices/life/def_pollentube.mp3"},
    {"pollentube", "voices/life/def_pollentube.mp3"},
    {"stigma", "voices/life/def_stigma.mp3"},
};

const science::ScienceMember kMember{
    .frame = {.key = "life",
              .background = "images/bg/lights.jpg",
              .did = {DidStep::FirstRound, DidStep::Panel, DidStep::Exit, DidStep::Nothing},
              .panelDelay = 1000,
              .exitToFrontEachRound = true,
              .roundPanelDelay = 50,
              .panelAtRound = PanelAtRound::AfterBuild},
    .layout = science::QuizLayout::Stacked,
    .quizFile = "activities/life/quiz.json",
    .schedule = kSchedule,
    .quizWait = 6500,
    .definitions = kDefinitions,
};

}  // namespace

// The list holds views of the keys in kAnimals, which live as long as the program, so no text is
// copied.
Life::Life() : ScienceScene(kMember) {
    for (const Animal& a : kAnimals) animals_.push_back(a.key);
    gx::shuffle(animals_);
    // The index counts from 1. cycleRound steps it before reading, so a start of 2 makes the third
    // animal of the shuffled list the first one shown.
    animalIndex_ = eng::random().upTo(static_cast<int>(animals_.size()));
    plantOrFlower_ = eng::random().upTo(2);
}

void Life::buildOwnRound(std::string_view kind) {
    if (kind == kCycleRound)
        cycleRound();
    else if (kind == kPlantRound)
        plantRound();
}

// ---- The life cycle ----------------------------------------------------------------------------

void Life::cycleRound() {
    const Metrics& m = g().metrics;
    // After the last animal the index goes back to 1, so 4 becomes 5 and 5 becomes 1. All five
    // animals are shown before one comes again. The vector counts from 0, hence the 1 taken off
    // below.
    animalIndex_ = animalIndex_ >= static_cast<int>(animals_.size()) ? 1 : animalIndex_ + 1;
    shown_ = std::string(animals_[static_cast<std::size_t>(animalIndex_ - 1)]);
    // The shuffled list holds keys only, so the stage names are looked up in kAnimals by key.
    const Animal* animal = &kAnimals[0];
    for (const Animal& a : kAnimals)
        if (a.key == shown_) animal = &a;

    gx::sayWords({"life/label_" + shown_});
    // The ring's centre is also the origin of the four goals, so picture and goals must be moved
    // together through cx and cy.
    const float cx = m.screenMiddleX, cy = m.screenMiddleY - kCycleAbove;
    roundObject(gx::newImageAt(view(), "images/life/cycle.png", kCycleSize, kCycleSize, cx, cy));
    // One for each tile added in the loop below; the two counts must agree for the round to finish
    // with the last picture.
    drag().setNeededCount(4);

    DragRules rules;
    rules.clickOnGrab = true;
    rules.grabScale = 1;
    rules.grabMs = kStageGrabMs;
    rules.grabEasing = eng::Easing::OutBack;
    // Neighbouring points of the ring lie about 285 units apart (201.5 times the root of 2), more
    // than twice this radius of 90, so a drop can be near one point only.
    rules.radius = kStageRadius;
    rules.success = DragRules::Success::Pop;
    rules.definitions = true;
    rules.slide = kSlide;
    rules.finishDelay = kCycleWait;
    drag().setRules(std::move(rules));

    // Top, right, bottom and left of the ring: clockwise from the top.
    constexpr std::array<std::pair<float, float>, 4> kPoints{
        {{0, -kRing}, {kRing, 0}, {0, kRing}, {-kRing, 0}}};
    // Only the tray places are shuffled. The goals keep their clockwise order, so the picture's
    // place in the tray gives no hint of its stage.
    std::vector<float> places(science::kFourPlaces.begin(), science::kFourPlaces.end());
    gx::shuffle(places);
    for (std::size_t i = 0; i < 4; ++i) {
        // The stage number, 1 to 4, ties everything together: the goal's "what", the tile's
        // "what", the picture file and both clips.
        const std::string n = std::to_string(i + 1);
        const float px = cx + kPoints[i].first, py = cy + kPoints[i].second;
        // The goal is a tiny, nearly transparent square that only marks the spot. With the centre
        // 75 above the screen's middle, stage 1 lies 276.5 above the middle and stage 3 lies 126.5
        // below it.
        auto goal = roundObject(eng::newRect(view(), px, py, kStagePoint, kStagePoint));
        goal->alpha = kStagePointAlpha;
        goal->fields.set("what", n);
        const float x = m.screenMiddleX + kStageStep * places[i];
        const float y = m.screenBottom - kStageTrayAbove;
        auto picture = roundObject(gx::newImageAt(
            view(), "images/life/" + shown_ + "_" + n + ".png", kStageSize, kStageSize, x, y));
        auto name = roundObject(gx::makeCustomText(std::string(animal->stages[i]), gx::kFont,
                                                   kStageNameSize, -kStageNameOutline, std::nullopt,
                                                   view()));
        name->x = px;
        name->y = py;

        DragTile tile;
        tile.what = n;
        tile.object = picture;
        tile.goal = goal;
        tile.word = name;
        tile.wordFollows = false;  // the names show where the pictures belong
        tile.trayScale = kStageTrayScale;
        tile.nameClip = "voices/life/" + n + ".mp3";
        // This must match a key in kDefinitions, such as "turtle_3", so a new animal needs four
        // entries there.
        tile.definition = shown_ + "_" + n;
        eng::engine().log("life: the " + shown_ + "'s stage " + n + " at (" +
                          std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") goes to (" +
                          std::to_string(int(px)) + ", " + std::to_string(int(py)) + ")");
        // The tile is moved away here; picture and name are pointers of their own and can still be
        // used below.
        drag().addTile(std::move(tile));
        science::DragLabel::popIn(picture, kStageTrayScale);
        science::DragLabel::popIn(name, 1);
    }
}

// ---- The plant or the flower -------------------------------------------------------------------

void Life::plantRound() {
    const Metrics& m = g().metrics;
    // The flag is read first and then flipped for the next round: 1 shows the flower and leaves 2,
    // and 2 shows the plant and leaves 1.
    const bool flower = plantOrFlower_ == 1;
    plantOrFlower_ = flower ? 2 : 1;
    shown_ = flower ? "flower" : "plant";

    LabelRound r;
    r.instruction = "life/label_" + shown_;
    r.picture = "images/life/" + shown_ + ".png";
    r.w = flower ? kFlowerW : kPlantW;
    r.h = flower ? kFlowerH : kPlantH;
    r.cx = m.screenMiddleX;
    r.cy = m.screenMiddleY - (flower ? kFlowerAbove : kPlantAbove);
    // The offsets count from the picture's centre, which is itself raised: the plant's "Bud" lies
    // 75 + 284 = 359 units above the screen's middle. A change of picture size needs new offsets
    // in the part tables.
    if (flower)
        for (const Part& p : kFlowerParts) r.parts.push_back({std::string(p.name), p.dx, p.dy});
    else
        for (const Part& p : kPlantParts) r.parts.push_back({std::string(p.name), p.dx, p.dy});
    // Five places centred on 0, one for each part that waits in the tray.
    r.trayPlaces = {-2, -1, 0, 1, 2};
    r.trayY = m.screenBottom - kPartTrayAbove;
    r.labelSize = kPartLabelSize;
    r.nameClipFolder = "voices/life/";
    r.rules.clickOnGrab = true;
    r.rules.success = DragRules::Success::Pop;
    r.rules.definitions = true;
    r.rules.slide = kSlide;
    r.rules.finishDelay = kPlantWait;
    // The call comes last because it takes the whole description, rules included.
    drag().labelRound(r);
}

}  // namespace app::activities::life
