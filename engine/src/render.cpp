// Draws the display tree with SDL_RenderGeometry: every object becomes triangles in screen pixels,
// so rotation, mirroring, non-uniform scale and nested groups all come out exact.
#include <algorithm>
#include <cmath>
#include <vector>

#include "impl.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Ctx {
    SDL_Renderer* r;
    TextureCache& textures;
    Engine& engine;
    bool hiRes;
    float designScale;
    bool software;  // SDL's software renderer
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    std::vector<SDL_Vertex> spread;
};

SDL_Color toColor(const Color& c, float alpha) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha)};
}

SDL_Vertex vtx(const Affine& t, float x, float y, SDL_Color c, float u = 0, float v = 0) {
    Point p = t.apply(x, y);
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

// Closed outline of a shape, offset outwards by d (inwards when negative), in local coordinates.
std::vector<Point> outline(const Object& o, float d, float pixelsPerUnit) {
    std::vector<Point> pts;
    Bounds b = o.localBounds();
    if (o.kind() == ObjectKind::Circle) {
        float nominal = static_cast<const Circle&>(o).radius;
        float r = std::max(0.f, nominal + d);
        float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        // The point count depends on the shape alone, so that a stroke's two edges pair up.
        int n = std::clamp(static_cast<int>(nominal * pixelsPerUnit / 2), 16, 96);
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
            pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        return pts;
    }
    float x0 = b.xMin - d, y0 = b.yMin - d, x1 = b.xMax + d, y1 = b.yMax + d;
    if (o.kind() != ObjectKind::RoundedRect || static_cast<const RoundedRect&>(o).radius <= 0)
        return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    float nominal = static_cast<const RoundedRect&>(o).radius;
    float rad = std::clamp(nominal + d, 0.f, std::max(0.f, std::min(x1 - x0, y1 - y0) / 2));
    int seg = std::clamp(static_cast<int>(nominal * pixelsPerUnit / 3), 4, 24);
    auto corner = [&](float cx, float cy, float startDeg) {
        for (int i = 0; i <= seg; ++i) {
            float a =
                (startDeg + 90.f * static_cast<float>(i) / static_cast<float>(seg)) * kPi / 180.f;
            pts.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
        }
    };
    corner(x1 - rad, y0 + rad, -90);
    corner(x1 - rad, y1 - rad, 0);
    corner(x0 + rad, y1 - rad, 90);
    corner(x0 + rad, y0 + rad, 180);
    return pts;
}

void flush(Ctx& c, SDL_Texture* tex) {
    if (c.verts.empty()) return;
    std::size_t triangles = (c.indices.empty() ? c.verts.size() : c.indices.size()) / 3;
    if (c.software && triangles > 2) {
        // SDL's software renderer merges pairs of neighbouring triangles that it takes for an
        // axis-aligned rectangle, and gets fans wrong. A degenerate triangle between every two
        // real ones keeps them apart (two-triangle quads keep its fast path).
        c.spread.clear();
        for (std::size_t t = 0; t < triangles; ++t) {
            for (int k = 0; k < 3; ++k) {
                std::size_t i = 3 * t + static_cast<std::size_t>(k);
                c.spread.push_back(c.indices.empty()
                                       ? c.verts[i]
                                       : c.verts[static_cast<std::size_t>(c.indices[i])]);
            }
            SDL_Vertex d = c.spread.back();
            c.spread.insert(c.spread.end(), {d, d, d});
        }
        SDL_RenderGeometry(c.r, tex, c.spread.data(), static_cast<int>(c.spread.size()), nullptr,
                           0);
        c.verts.clear();
        c.indices.clear();
        return;
    }
    SDL_RenderGeometry(c.r, tex, c.verts.data(), static_cast<int>(c.verts.size()),
                       c.indices.empty() ? nullptr : c.indices.data(),
                       static_cast<int>(c.indices.size()));
    c.verts.clear();
    c.indices.clear();
}

void drawQuad(Ctx& c, SDL_Texture* tex, const Affine& t, const Bounds& box, SDL_Color col, float u0,
              float v0, float u1, float v1) {
    // SDL 2.26's software renderer overflows (and crashes) on a textured triangle that is not
    // axis-aligned once twice its area in pixels times the texture's larger side passes 2^29.
    // Such a quad is drawn as a grid of smaller ones that stay well below that.
    int cells = 1;
    if (c.software && tex && (std::fabs(t.b) > 1e-6f || std::fabs(t.c) > 1e-6f)) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        double area = std::fabs(t.determinant()) * box.width() * box.height();
        double load = area * std::max(tw, th) / static_cast<double>(1 << 27);
        if (load > 1) cells = static_cast<int>(std::ceil(std::sqrt(load)));
    }
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            float fx0 = static_cast<float>(i) / cells, fx1 = static_cast<float>(i + 1) / cells;
            float fy0 = static_cast<float>(j) / cells, fy1 = static_cast<float>(j + 1) / cells;
            float x0 = box.xMin + box.width() * fx0, x1 = box.xMin + box.width() * fx1;
            float y0 = box.yMin + box.height() * fy0, y1 = box.yMin + box.height() * fy1;
            float cu0 = u0 + (u1 - u0) * fx0, cu1 = u0 + (u1 - u0) * fx1;
            float cv0 = v0 + (v1 - v0) * fy0, cv1 = v0 + (v1 - v0) * fy1;
            c.verts = {vtx(t, x0, y0, col, cu0, cv0), vtx(t, x1, y0, col, cu1, cv0),
                       vtx(t, x1, y1, col, cu1, cv1), vtx(t, x0, y1, col, cu0, cv1)};
            c.indices = {0, 1, 2, 0, 2, 3};
            flush(c, tex);
        }
    }
}

void drawShape(Ctx& c, const Shape& s, const Affine& t, float alpha) {
    float ppu = std::sqrt(std::fabs(t.determinant()));
    if (s.fill.a > 0) {
        auto pts = outline(s, 0, ppu);
        SDL_Color col = toColor(s.fill, alpha);
        Bounds b = s.localBounds();
        c.verts.push_back(vtx(t, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, col));
        for (auto& p : pts) c.verts.push_back(vtx(t, p.x, p.y, col));
        int n = static_cast<int>(pts.size());
        for (int i = 0; i < n; ++i) {
            c.indices.push_back(0);
            c.indices.push_back(1 + i);
            c.indices.push_back(1 + (i + 1) % n);
        }
        flush(c, nullptr);
    }
    if (s.strokeWidth > 0 && s.strokeColor.a > 0) {
        auto outer = outline(s, s.strokeWidth / 2, ppu);
        auto inner = outline(s, -s.strokeWidth / 2, ppu);
        if (outer.size() != inner.size()) return;
        SDL_Color col = toColor(s.strokeColor, alpha);
        int n = static_cast<int>(outer.size());
        for (int i = 0; i < n; ++i) {
            c.verts.push_back(vtx(t, outer[i].x, outer[i].y, col));
            c.verts.push_back(vtx(t, inner[i].x, inner[i].y, col));
        }
        for (int i = 0; i < n; ++i) {
            int a = 2 * i, b = 2 * i + 1, a2 = 2 * ((i + 1) % n), b2 = 2 * ((i + 1) % n) + 1;
            c.indices.insert(c.indices.end(), {a, b, a2, b, b2, a2});
        }
        flush(c, nullptr);
    }
}

void drawImage(Ctx& c, const Image& img, const Affine& t, float alpha) {
    float ppu = 1;
    auto& impl = c.engine.impl();
    SDL_Texture* tex = c.textures.image(*impl.images, img.path(), c.hiRes, &ppu);
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (img.sourceRect) {
        const Bounds& s = *img.sourceRect;
        u0 = s.xMin * ppu / static_cast<float>(tw);
        u1 = s.xMax * ppu / static_cast<float>(tw);
        v0 = s.yMin * ppu / static_cast<float>(th);
        v1 = s.yMax * ppu / static_cast<float>(th);
    }
    drawQuad(c, tex, t, img.localBounds(), toColor(img.fill, alpha), u0, v0, u1, v1);
}

void drawText(Ctx& c, const Text& text, const Affine& t, float alpha) {
    if (text.text().empty()) return;
    // Render at the screen's resolution; magnified texts at up to four times that.
    float worldScale = std::sqrt(std::fabs(t.determinant())) / std::max(c.designScale, 1e-6f);
    float q = 1;
    while (q < 4 && worldScale > q * 1.5f) q *= 2;
    int px = std::clamp(static_cast<int>(std::lround(text.size() * c.designScale * q)), 1, 1024);
    auto tt = c.textures.text(*c.engine.impl().fonts, text, px);
    if (!tt.texture) return;
    drawQuad(c, tt.texture, t, text.localBounds(), toColor(text.fill, alpha), 0, 0, 1, 1);
}

void drawMesh(Ctx& c, const Mesh& m, const Affine& t, float alpha) {
    if (m.triangles.size() < 3) return;
    SDL_Color col = toColor(m.fill, alpha);
    for (auto& p : m.triangles) c.verts.push_back(vtx(t, p.x, p.y, col));
    c.verts.resize(c.verts.size() / 3 * 3);
    flush(c, nullptr);
}

bool clipFor(const Affine& t, const Bounds& clip, const SDL_Rect* current, SDL_Rect* out) {
    Bounds px = t.apply(clip);
    SDL_Rect r{static_cast<int>(std::floor(px.xMin)), static_cast<int>(std::floor(px.yMin)), 0, 0};
    r.w = static_cast<int>(std::ceil(px.xMax)) - r.x;
    r.h = static_cast<int>(std::ceil(px.yMax)) - r.y;
    if (current) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&r, current, &both)) return false;
        r = both;
    }
    if (r.w <= 0 || r.h <= 0) return false;
    *out = r;
    return true;
}

void drawObject(Ctx& c, const Object& o, const Affine& parentT, float parentAlpha,
                const SDL_Rect* clip) {
    if (!o.isVisible || o.removed()) return;
    float a = parentAlpha * o.alpha;
    if (a <= 0.001f) return;
    Affine t = parentT * o.localTransform();
    switch (o.kind()) {
        case ObjectKind::Group: {
            const auto& g = static_cast<const Group&>(o);
            SDL_Rect mine;
            const SDL_Rect* use = clip;
            if (g.clip) {
                if (!clipFor(t, *g.clip, clip, &mine)) return;
                SDL_RenderSetClipRect(c.r, &mine);
                use = &mine;
            }
            // Children may be added or removed by nothing during drawing; copy the list anyway
            // so that a child freed elsewhere cannot invalidate the iteration.
            const Point shift = g.childShift();
            const Affine childT = t * Affine::translate(-shift.x, -shift.y);
            for (std::size_t i = 0; i < g.numChildren(); ++i) {
                auto child = g.child(i);
                if (child) drawObject(c, *child, childT, a, use);
            }
            if (g.clip) SDL_RenderSetClipRect(c.r, clip);
            break;
        }
        case ObjectKind::Image:
        case ObjectKind::Sprite:
            drawImage(c, static_cast<const Image&>(o), t, a);
            break;
        case ObjectKind::Text:
            drawText(c, static_cast<const Text&>(o), t, a);
            break;
        case ObjectKind::Rect:
        case ObjectKind::RoundedRect:
        case ObjectKind::Circle:
            drawShape(c, static_cast<const Shape&>(o), t, a);
            break;
        case ObjectKind::Mesh:
            drawMesh(c, static_cast<const Mesh&>(o), t, a);
            break;
    }
}

}  // namespace

void renderTree(SDL_Renderer* renderer, TextureCache& textures, Engine& engine) {
    const DesignArea& d = engine.design();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Ctx c{renderer, textures, engine, d.hiRes(), d.scale, (info.flags & SDL_RENDERER_SOFTWARE) != 0,
          {},       {},       {}};
    Affine toPixels{d.scale, 0, 0, d.scale, -d.originX * d.scale, -d.originY * d.scale};
    drawObject(c, engine.root(), toPixels, 1, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    textures.sweep();
}

}  // namespace eng
