/*
 * Finds and opens font files, breaks text into lines and measures them for text objects. A change
 * of string, font or size only gives the text a new revision; the next question about its width,
 * height or lines then runs the layout and keeps the result. That layout asks the engine's font
 * cache for a font and wraps by measured width. Without a font it runs on estimated widths, so a
 * text has a size even when there is no engine.
 */
#include <cmath>

#include "impl.h"

namespace eng {

FontCache::~FontCache() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// The order of the extensions decides when several files share a name: .ttf wins over .otf, and
// .otf over .woff. An empty path means that none was found.
std::filesystem::path FontCache::find(const std::string& name) const {
    for (const char* ext : {".ttf", ".otf", ".woff"}) {
        auto p = dir_ / (name + ext);
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

TTF_Font* FontCache::get(const std::string& name, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(name, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    auto pit = paths_.find(name);
    // The path is remembered by name alone, so another size of the same font skips the disk
    // search, and so does a name that was not found.
    if (pit == paths_.end()) pit = paths_.emplace(name, find(name)).first;
    TTF_Font* font = nullptr;
    if (!pit->second.empty() && TTF_WasInit()) font = TTF_OpenFont(pit->second.c_str(), pixelSize);
    // A null is stored as well, so a failed name and size pair is not tried again. The cache
    // closes its fonts in the destructor; callers must not close them.
    fonts_[key] = font;
    return font;
}

namespace {

// Splits on line breaks, then wraps each line at blanks to fit wrap (when wrap > 0).
std::vector<std::string> breakLines(const std::string& text, float wrap,
                                    const std::function<float(const std::string&)>& measure) {
    // An empty text gives one empty line, and a text ending in a line break gives an empty last
    // line, so the result has at least one entry.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrap <= 0 || measure(para) <= wrap) {
            out.push_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word =
                    para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // An empty line takes its word unmeasured, so a word wider than the box gets a
                // line of its own and sticks out. With room for five characters, "aa bb cc"
                // becomes "aa bb" and "cc".
                if (!line.empty() && measure(candidate) > wrap) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

// Counts code points by skipping continuation bytes, which have the bit form 10xxxxxx: a two-byte
// letter counts once.
std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TextLayout layoutText(const std::string& text, const std::string& fontName, float size,
                      float wrap) {
    TextLayout out;
    TTF_Font* font = nullptr;
    int px = std::max(1, static_cast<int>(std::lround(size)));
    if (hasEngine() && engine().impl().fonts) font = engine().impl().fonts->get(fontName, px);
    // Fonts open at whole pixel sizes, and k scales the measures back to the size asked for: 20.4
    // opens at 20, k is 1.02, and a measured width of 100 becomes 102.
    float k = size / static_cast<float>(px);
    std::function<float(const std::string&)> measure;
    if (font) {
        measure = [font, k](const std::string& s) {
            int w = 0, h = 0;
            if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.f;
            return static_cast<float>(w) * k;
        };
        out.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * k;
    } else {
        // No font file: an estimate keeps layouts sensible.
        measure = [size](const std::string& s) {
            return 0.55f * size * static_cast<float>(utf8Length(s));
        };
        out.lineHeight = 1.25f * size;
    }
    out.lines = breakLines(text, wrap, measure);
    for (auto& l : out.lines) out.width = std::max(out.width, measure(l));
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

namespace {
// Revisions are unique across all texts, so that a revision names one content of one text.
std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

Text::Text(std::string text, std::string font, float size, float wrapWidth, TextAlign align)
    : Object(ObjectKind::Text),
      text_(std::move(text)),
      font_(std::move(font)),
      size_(size),
      wrap_(wrapWidth),
      align_(align),
      revision_(nextRevision()) {}

void Text::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    revision_ = nextRevision();
}

void Text::setFont(const std::string& f) {
    if (f == font_) return;
    font_ = f;
    revision_ = nextRevision();
}

void Text::setSize(float s) {
    if (s == size_) return;
    size_ = s;
    revision_ = nextRevision();
}

void Text::layout() const {
    if (laidOut_ == revision_) return;
    TextLayout l = layoutText(text_, font_, size_, wrap_);
    lines_ = std::move(l.lines);
    w_ = wrap_ > 0 ? wrap_ : l.width;  // a wrapped text fills its box; lines align inside it
    h_ = l.height;
    laidOut_ = revision_;
}

float Text::width() const {
    layout();
    return w_;
}

float Text::height() const {
    layout();
    return h_;
}

const std::vector<std::string>& Text::lines() const {
    layout();
    return lines_;
}

}  // namespace eng
