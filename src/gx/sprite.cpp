/*
 * Turns a sprite name into a ready sprite with one sequence, "do", keeping each loaded sheet so
 * that sprites of the same name share it.
 */
#include "gx/sprite.h"

#include <map>

#include "app.h"
#include "sprites/sprites.h"

namespace app::gx {

namespace {

// Sheets read so far in this run, by sprite name.
struct SpriteSheets {
    std::map<std::string, std::shared_ptr<const eng::SpriteSheet>, std::less<>> sheets;
};

std::shared_ptr<const eng::SpriteSheet> sheetOf(const std::string& name) {
    auto& cache = state<SpriteSheets>().sheets;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto sheet = eng::SpriteSheet::load("sprites/" + name);
    // A failed load is not cached, so the next request for that name tries again.
    if (sheet) cache.emplace(name, sheet);
    return sheet;
}

}  // namespace

std::shared_ptr<eng::Sprite> makeSprite(const std::string& name) {
    const sprites::SpriteRow* row = sprites::findSprite(name);
    if (!row) return nullptr;
    auto sheet = sheetOf(name);
    // The sequence runs from frame 1 over row->count frames, so a sheet with fewer is refused and
    // the caller gets null.
    if (!sheet || sheet->frames.size() < static_cast<std::size_t>(row->count)) return nullptr;
    eng::SpriteSequence doing;
    doing.name = "do";
    doing.start = 1;
    doing.count = row->count;
    doing.time = row->time;
    doing.loopCount = 0;
    auto sprite = eng::newSprite(nullptr, sheet, {doing});
    if (!sprite) return nullptr;
    sprite->setScale(row->scale);
    sprite->fields.set("stickerScale", static_cast<double>(row->stickerScale));
    sprite->setSequence("do");
    return sprite;
}

}  // namespace app::gx
