#include <algorithm>
#include <cmath>
#include <cstdint>

#include "impl.h"

namespace eng {

namespace {

std::string withSuffix(const std::string& path, const std::string& suffix) {
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

ImageCache::~ImageCache() {
    clear();
}

void ImageCache::clear() {
    for (auto& [k, e] : entries_)
        if (e.surface) SDL_FreeSurface(e.surface);
    entries_.clear();
}

const ImageCache::Entry& ImageCache::get(const std::string& path, bool hiRes) {
    auto key = std::make_pair(path, hiRes);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    Entry e;
    auto base = dir_ / path;
    auto hi = dir_ / withSuffix(path, "@2x");
    std::filesystem::path file;
    if (hiRes && isFile(hi)) {
        file = hi;
        e.pixelsPerUnit = 2;
    } else if (isFile(base)) {
        file = base;
    } else if (isFile(hi)) {
        file = hi;
        e.pixelsPerUnit = 2;
    }
    if (!file.empty()) {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (s) {
            e.surface = s;
            e.unitW = static_cast<float>(s->w) / e.pixelsPerUnit;
            e.unitH = static_cast<float>(s->h) / e.pixelsPerUnit;
        } else if (hasEngine()) {
            engine().log("image: cannot read " + file.string() + ": " + IMG_GetError());
        }
    } else if (hasEngine()) {
        engine().log("image: missing " + path);
    }
    return entries_.emplace(key, e).first->second;
}

TextureCache::~TextureCache() {
    clear();
}

void TextureCache::clear() {
    for (auto& [k, t] : images_)
        if (t.first) SDL_DestroyTexture(t.first);
    images_.clear();
    for (auto& [k, t] : texts_)
        if (t.tex.texture) SDL_DestroyTexture(t.tex.texture);
    texts_.clear();
}

SDL_Texture* TextureCache::image(ImageCache& images, const std::string& path, bool hiRes,
                                 float* ppu) {
    auto key = std::make_pair(path, hiRes);
    auto it = images_.find(key);
    if (it == images_.end()) {
        const auto& e = images.get(path, hiRes);
        SDL_Texture* t = e.surface ? SDL_CreateTextureFromSurface(renderer_, e.surface) : nullptr;
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        it = images_.emplace(key, std::make_pair(t, e.pixelsPerUnit)).first;
    }
    if (ppu) *ppu = it->second.second;
    return it->second.first;
}

namespace {

// The largest text picture drawn: at most 16384 pixels a side and 32 million pixels in all
// (128 MiB). The layouts of the program stay far below; a larger one is refused.
constexpr double kMaxTextSide = 16384;
constexpr double kMaxTextPixels = 32 * 1024 * 1024;

bool fitsTextLimit(double w, double h) {
    return w <= kMaxTextSide && h <= kMaxTextSide && w * h <= kMaxTextPixels;
}

}  // namespace

// Renders each line and puts them one under the other in a box at least boxW wide.
void TextureCache::renderLines(const Text& text, TTF_Font* font, int lineSkip, int boxW,
                               TextTexture& out) {
    const auto& lines = text.lines();
    std::vector<SDL_Surface*> rendered;
    int maxW = 0;
    for (auto& l : lines) {
        SDL_Surface* s =
            l.empty() ? nullptr
                      : TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) maxW = std::max(maxW, s->w);
        rendered.push_back(s);
    }
    boxW = std::max(boxW, maxW);
    int boxH = lineSkip * static_cast<int>(lines.size());
    if (boxW > 0 && boxH > 0 && fitsTextLimit(boxW, boxH)) {
        SDL_Surface* all =
            SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (all) {
            SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                int x = 0;
                if (text.align() == TextAlign::Center) x = (boxW - s->w) / 2;
                if (text.align() == TextAlign::Right) x = boxW - s->w;
                SDL_Rect dst{x, static_cast<int>(i) * lineSkip, s->w, s->h};
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(s, nullptr, all, &dst);
            }
            out.texture = SDL_CreateTextureFromSurface(renderer_, all);
            out.w = boxW;
            out.h = boxH;
            SDL_FreeSurface(all);
        }
    }
    for (auto* s : rendered)
        if (s) SDL_FreeSurface(s);
}

TextureCache::TextTexture TextureCache::text(FontCache& fonts, const Text& text, int pixelSize) {
    auto it = texts_.find(&text);
    if (it != texts_.end()) {
        auto owner = it->second.owner.lock();
        if (owner.get() == &text && it->second.revision == text.revision() &&
            it->second.pixelSize == pixelSize)
            return it->second.tex;
        if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
        texts_.erase(it);
    }
    TextEntry entry;
    entry.owner = text.weak_from_this();
    entry.revision = text.revision();
    entry.pixelSize = pixelSize;
    TTF_Font* font = fonts.get(text.font(), pixelSize);
    const auto& lines = text.lines();
    if (font && !text.text().empty()) {
        int lineSkip = TTF_FontLineSkip(font);
        // Measured before anything is rendered, in 64 bits: a picture too large to draw is
        // refused whole.
        std::int64_t measuredW = 0;
        for (auto& l : lines) {
            int w = 0, h = 0;
            if (!l.empty() && TTF_SizeUTF8(font, l.c_str(), &w, &h) == 0)
                measuredW = std::max<std::int64_t>(measuredW, w);
        }
        float k = static_cast<float>(pixelSize) / std::max(1.f, text.size());
        double wrapW = text.wrapWidth() > 0 ? std::ceil(text.wrapWidth() * k) : 0;
        double boxW = std::max(wrapW, static_cast<double>(measuredW));
        double boxH = static_cast<double>(lineSkip) * static_cast<double>(lines.size());
        if (!fitsTextLimit(boxW, boxH)) {
            std::string start = text.text().substr(0, 24);
            std::replace(start.begin(), start.end(), '\n', ' ');
            if (hasEngine())
                engine().log("text: \"" + start + "\" (" + std::to_string(lines.size()) +
                             " lines) is too large to draw at " + std::to_string(pixelSize) +
                             " px (" + std::to_string(static_cast<long long>(boxW)) + " by " +
                             std::to_string(static_cast<long long>(boxH)) +
                             " pixels); it is not drawn");
            return texts_.emplace(&text, entry).first->second.tex;
        }
        renderLines(text, font, lineSkip, static_cast<int>(boxW), entry.tex);
        if (entry.tex.texture) {
            SDL_SetTextureBlendMode(entry.tex.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.tex.texture, SDL_ScaleModeLinear);
        }
    }
    return texts_.emplace(&text, entry).first->second.tex;
}

void TextureCache::sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
