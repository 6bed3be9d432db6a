#include "activities/registry.h"

#include <memory>
#include <string>

#include "activities/standin.h"
#include "engine/engine.h"

namespace app::activities {

namespace {

eng::Scenes::Factory standIn(const char* key) {
    return [key] { return std::make_shared<StandIn>(key); };
}

}  // namespace

void registerScenes() {
    auto& scenes = eng::scenes();
    // Mathematics.
    scenes.registerScene("fractions", standIn("fractions"));
    scenes.registerScene("patterns", standIn("patterns"));
    scenes.registerScene("remainders", standIn("remainders"));
    scenes.registerScene("geometry", standIn("geometry"));
    scenes.registerScene("graphs", standIn("graphs"));
    scenes.registerScene("wordprobs", standIn("wordprobs"));
    // Language.
    scenes.registerScene("homophones", standIn("homophones"));
    scenes.registerScene("punctuation", standIn("punctuation"));
    scenes.registerScene("reading", standIn("reading"));
    scenes.registerScene("spelling", standIn("spelling"));
    scenes.registerScene("synonyms", standIn("synonyms"));
    scenes.registerScene("vowels", standIn("vowels"));
    // Science.
    scenes.registerScene("earth", standIn("earth"));
    scenes.registerScene("electricity", standIn("electricity"));
    scenes.registerScene("life", standIn("life"));
    scenes.registerScene("magnets", standIn("magnets"));
    scenes.registerScene("moon", standIn("moon"));
    scenes.registerScene("weather", standIn("weather"));
}

}  // namespace app::activities
