// The eighteen activity scenes, registered under their activity keys.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/scene.h"

namespace app::activities {

// A built activity: its key and the maker of the scene that plays it.
struct BuiltActivity {
    std::string_view key;
    std::shared_ptr<eng::Scene> (*make)();
};

// The activities that are built (registry.cpp, one line each); every other key of the catalog
// plays the stand-in.
std::span<const BuiltActivity> builtActivities();

// Registers a scene for each key of the catalog: its built scene, or else the stand-in.
void registerScenes();

}  // namespace app::activities
