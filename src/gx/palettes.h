// The toolkit's colour tables: the colours of new shadowed texts, the recolouring of shadowed
// texts, and the one palette of particles and splats.
#pragma once

#include <map>
#include <string>

#include "engine/geometry.h"

namespace app::gx {

using Palette = std::map<std::string, eng::Color>;

// The six colours of makeCustomText ("blue", "yellow", "orange", "red", "green", "purple").
const Palette& textPalette();
// The eleven colours of fillCustomText, with the values of the same names in particlePalette().
const Palette& fillPalette();
// The 28 colours that createParticles and createSplatter accept by name.
const Palette& particlePalette();

// The colour of a name in a palette, or none.
const eng::Color* findColour(const Palette& palette, const std::string& name);

}  // namespace app::gx
