// The eighteen activity scenes, registered under their activity keys.
#pragma once

namespace app::activities {

// Registers a scene for each activity key. An activity that is not built yet is the stand-in.
void registerScenes();

}  // namespace app::activities
