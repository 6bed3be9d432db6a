/*
 * Ties activity keys to functions that build their scenes, in one constant table that both public
 * functions read. One function hands the table out as a span; the other copies its rows into the
 * engine's scene registry. No scene is built while registering: the registry gets a plain function
 * pointer, and a scene comes into being when that pointer is called.
 */
#include "activities/registry.h"

#include <string>

#include "activities/catalog.h"
#include "activities/earth/earth.h"
#include "activities/electricity/electricity.h"
#include "activities/fractions/fractions.h"
#include "activities/geometry/geometry.h"
#include "activities/graphs/graphs.h"
#include "activities/homophones/homophones.h"
#include "activities/life/life.h"
#include "activities/magnets/magnets.h"
#include "activities/moon/moon.h"
#include "activities/patterns/patterns.h"
#include "activities/punctuation/punctuation.h"
#include "activities/reading/reading.h"
#include "activities/remainders/remainders.h"
#include "activities/spelling/spelling.h"
#include "activities/synonyms/synonyms.h"
#include "activities/vowels/vowels.h"
#include "activities/weather/weather.h"
#include "activities/wordprobs/wordprobs.h"
#include "engine/engine.h"

namespace app::activities {

namespace {

// Being a function template without captures, an instance of it fits the plain pointer in
// BuiltActivity. S needs a constructor callable without arguments and must derive from eng::Scene.
template <class S>
std::shared_ptr<eng::Scene> make() {
    return std::make_shared<S>();
}

// One line per activity of the catalog.
constexpr BuiltActivity kBuilt[] = {
    {"geometry", make<geometry::Geometry>},
    {"fractions", make<fractions::Fractions>},
    {"patterns", make<patterns::Patterns>},
    {"homophones", make<homophones::Homophones>},
    {"punctuation", make<punctuation::Punctuation>},
    {"magnets", make<magnets::Magnets>},
    {"electricity", make<electricity::Electricity>},
    {"moon", make<moon::Moon>},
    {"graphs", make<graphs::Graphs>},
    {"wordprobs", make<wordprobs::WordProbs>},
    {"remainders", make<remainders::Remainders>},
    {"synonyms", make<synonyms::Synonyms>},
    {"vowels", make<vowels::Vowels>},
    {"spelling", make<spelling::Spelling>},
    {"reading", make<reading::Reading>},
    {"earth", make<earth::Earth>},
    {"life", make<life::Life>},
    {"weather", make<weather::Weather>},
};

}  // namespace

// The span views a constant with static storage, so callers may keep it for the life of the
// program.
std::span<const BuiltActivity> builtActivities() {
    return kBuilt;
}

void registerScenes() {
    auto& scenes = eng::scenes();
    for (const BuiltActivity& built : kBuilt)
        scenes.registerScene(std::string(built.key), built.make);
}

}  // namespace app::activities
