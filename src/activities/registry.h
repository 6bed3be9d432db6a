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

// The activities' scenes (registry.cpp, one line each), one for every key of the catalog.
std::span<const BuiltActivity> builtActivities();

// Registers the scene of each activity under its key.
void registerScenes();

}  // namespace app::activities
