// The sprite-sheet description: any text gives a sheet whose frames and sequences can all be drawn,
// or an error saying what is wrong.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/sprite.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto sheet = eng::SpriteSheet::parse(text, "sprites/fuzz/sprites.png", &error);
    if (!sheet) {
        require(!error.empty());
        return 0;
    }
    require(sheet->scale > 0 && std::isfinite(sheet->scale));
    require(!sheet->frames.empty());
    for (const auto& f : sheet->frames)
        require(f.xMin >= 0 && f.yMin >= 0 && f.xMax > f.xMin && f.yMax > f.yMin);
    for (const auto& s : sheet->sequences) {
        require(!s.name.empty() && sheet->sequence(s.name) != nullptr);
        require(s.start >= 1 && s.count >= 1 && s.loopCount >= 0 && s.time >= 0);
        require(static_cast<std::size_t>(s.start) - 1 + static_cast<std::size_t>(s.count) <=
                sheet->frames.size());
    }
    return 0;
}
