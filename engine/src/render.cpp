// Draws the display tree with SDL_RenderGeometry: every object becomes triangles in screen pixels,
// so rotation, mirroring, non-uniform scale and nested groups all come out exact.
//
// A frame is first built as a draw list, which leaves out what is off screen, clipped away or
// covered by an opaque rectangle drawn above it; the window compares it with the list on screen
// and draws nothing when they are equal. Opaque draws go without blending.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "impl.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color toColor(const Color& c, float alpha) {
    auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha)};
}

SDL_Vertex vtx(const Affine& t, float x, float y, SDL_Color c, float u = 0, float v = 0) {
    Point p = t.apply(x, y);
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

bool axisAligned(const Affine& t) {
    constexpr float e = 1e-6f;
    return (std::fabs(t.b) < e && std::fabs(t.c) < e) || (std::fabs(t.a) < e && std::fabs(t.d) < e);
}

float distance(const SDL_FPoint& a, const SDL_FPoint& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

struct Builder {
    Engine& engine;
    DrawList& out;
    bool hiRes;
    float designScale;

    DrawCmd& begin(const SDL_Rect* clip) {
        DrawCmd& c = out.cmds.emplace_back();
        c.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
        c.firstIndex = static_cast<std::uint32_t>(out.indices.size());
        if (clip) {
            c.clipped = true;
            c.clip = *clip;
        }
        return c;
    }
    void end(DrawCmd& c) {
        c.vertices = static_cast<std::uint32_t>(out.vertices.size()) - c.firstVertex;
        c.indices = static_cast<std::uint32_t>(out.indices.size()) - c.firstIndex;
        if (c.vertices == 0) out.cmds.pop_back();
    }

    void quad(DrawCmd& c, const Affine& t, const Bounds& box, SDL_Color col, float u0, float v0,
              float u1, float v1) {
        c.quad = true;
        c.rect = axisAligned(t);
        out.vertices.push_back(vtx(t, box.xMin, box.yMin, col, u0, v0));
        out.vertices.push_back(vtx(t, box.xMax, box.yMin, col, u1, v0));
        out.vertices.push_back(vtx(t, box.xMax, box.yMax, col, u1, v1));
        out.vertices.push_back(vtx(t, box.xMin, box.yMax, col, u0, v1));
        out.indices.insert(out.indices.end(), {0, 1, 2, 0, 2, 3});
        const SDL_Vertex* v = &out.vertices[c.firstVertex];
        c.needW = distance(v[0].position, v[1].position) / std::max(1e-6f, std::fabs(u1 - u0));
        c.needH = distance(v[0].position, v[3].position) / std::max(1e-6f, std::fabs(v1 - v0));
    }

    void shape(const Shape& s, const Affine& t, float alpha, const SDL_Rect* clip) {
        float ppu = std::sqrt(std::fabs(t.determinant()));
        if (s.fill.a > 0) {
            auto pts = outline(s, 0, ppu);
            SDL_Color col = toColor(s.fill, alpha);
            DrawCmd& c = begin(clip);
            c.opaque = col.a == 255;
            c.rect = s.kind() == ObjectKind::Rect && axisAligned(t);
            Bounds b = s.localBounds();
            out.vertices.push_back(vtx(t, (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2, col));
            for (auto& p : pts) out.vertices.push_back(vtx(t, p.x, p.y, col));
            int n = static_cast<int>(pts.size());
            for (int i = 0; i < n; ++i)
                out.indices.insert(out.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
            end(c);
        }
        if (s.strokeWidth > 0 && s.strokeColor.a > 0) {
            auto outer = outline(s, s.strokeWidth / 2, ppu);
            auto inner = outline(s, -s.strokeWidth / 2, ppu);
            if (outer.size() != inner.size()) return;
            SDL_Color col = toColor(s.strokeColor, alpha);
            DrawCmd& c = begin(clip);
            c.opaque = col.a == 255;
            int n = static_cast<int>(outer.size());
            for (int i = 0; i < n; ++i) {
                out.vertices.push_back(vtx(t, outer[i].x, outer[i].y, col));
                out.vertices.push_back(vtx(t, inner[i].x, inner[i].y, col));
            }
            for (int i = 0; i < n; ++i) {
                int a = 2 * i, b = 2 * i + 1, a2 = 2 * ((i + 1) % n), b2 = 2 * ((i + 1) % n) + 1;
                out.indices.insert(out.indices.end(), {a, b, a2, b, b2, a2});
            }
            end(c);
        }
    }

    void image(const Image& img, const Affine& t, float alpha, const SDL_Rect* clip) {
        const ImageInfo& info = engine.impl().images->info(img.path(), hiRes);
        if (!info.id) return;
        const float tw = static_cast<float>(info.pixelW), th = static_cast<float>(info.pixelH);
        const float ppu = info.pixelsPerUnit;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (img.sourceRect) {
            const Bounds& s = *img.sourceRect;
            u0 = s.xMin * ppu / tw;
            u1 = s.xMax * ppu / tw;
            v0 = s.yMin * ppu / th;
            v1 = s.yMax * ppu / th;
        }
        SDL_Color col = toColor(img.fill, alpha);
        DrawCmd& c = begin(clip);
        c.source = DrawCmd::Source::Image;
        c.imageId = info.id;
        c.opaque = info.opaque && col.a == 255;
        quad(c, t, img.localBounds(), col, u0, v0, u1, v1);
        end(c);
    }

    void text(const Text& text, const Affine& t, float alpha, const SDL_Rect* clip) {
        if (text.text().empty()) return;
        // Render at the screen's resolution; magnified texts at up to four times that.
        float worldScale = std::sqrt(std::fabs(t.determinant())) / std::max(designScale, 1e-6f);
        float q = 1;
        while (q < 4 && worldScale > q * 1.5f) q *= 2;
        int px = std::clamp(static_cast<int>(std::lround(text.size() * designScale * q)), 1, 1024);
        DrawCmd& c = begin(clip);
        c.source = DrawCmd::Source::Text;
        c.textRevision = text.revision();
        c.textPixels = px;
        c.text = &text;
        quad(c, t, text.localBounds(), toColor(text.fill, alpha), 0, 0, 1, 1);
        end(c);
    }

    void mesh(const Mesh& m, const Affine& t, float alpha, const SDL_Rect* clip) {
        if (m.triangles.size() < 3) return;
        SDL_Color col = toColor(m.fill, alpha);
        DrawCmd& c = begin(clip);
        c.opaque = col.a == 255;
        const std::size_t n = m.triangles.size() / 3 * 3;
        for (std::size_t i = 0; i < n; ++i)
            out.vertices.push_back(vtx(t, m.triangles[i].x, m.triangles[i].y, col));
        end(c);
    }

    void object(const Object& o, const Affine& parentT, float parentAlpha, const SDL_Rect* clip) {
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
                    use = &mine;
                }
                const Point shift = g.childShift();
                const Affine childT = t * Affine::translate(-shift.x, -shift.y);
                for (std::size_t i = 0; i < g.numChildren(); ++i) {
                    auto child = g.child(i);
                    if (child) object(*child, childT, a, use);
                }
                break;
            }
            case ObjectKind::Image:
            case ObjectKind::Sprite:
                image(static_cast<const Image&>(o), t, a, clip);
                break;
            case ObjectKind::Text:
                text(static_cast<const Text&>(o), t, a, clip);
                break;
            case ObjectKind::Rect:
            case ObjectKind::RoundedRect:
            case ObjectKind::Circle:
                shape(static_cast<const Shape&>(o), t, a, clip);
                break;
            case ObjectKind::Mesh:
                mesh(static_cast<const Mesh&>(o), t, a, clip);
                break;
        }
    }

    static bool clipFor(const Affine& t, const Bounds& clip, const SDL_Rect* current,
                        SDL_Rect* out) {
        Bounds px = t.apply(clip);
        SDL_Rect r{static_cast<int>(std::floor(px.xMin)), static_cast<int>(std::floor(px.yMin)), 0,
                   0};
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

    static std::vector<Point> outline(const Object& o, float d, float pixelsPerUnit);
};

std::vector<Point> Builder::outline(const Object& o, float d, float pixelsPerUnit) {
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

Bounds rawBounds(const DrawList& l, const DrawCmd& c) {
    Bounds b = Bounds::none();
    for (std::uint32_t i = 0; i < c.vertices; ++i) {
        const SDL_FPoint& p = l.vertices[c.firstVertex + i].position;
        b = b.empty() ? Bounds{p.x, p.y, p.x, p.y} : b.including(p);
    }
    return b;
}

Bounds clipBounds(const SDL_Rect& r) {
    return Bounds{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
                  static_cast<float>(r.y + r.h)};
}

bool inside(const Bounds& a, const Bounds& b) {
    return a.xMin >= b.xMin && a.yMin >= b.yMin && a.xMax <= b.xMax && a.yMax <= b.yMax;
}

// Leaves out, from the top down, the draws that touch no pixel of the screen or their clip, and
// those that lie wholly under an opaque rectangle drawn later. A rectangle counts as covering
// the pixels one pixel inside its edges, so rounding at its edges never uncovers what it hides.
void cull(DrawList& l) {
    const Bounds screen{0, 0, static_cast<float>(l.width), static_cast<float>(l.height)};
    std::vector<Bounds> covers;
    std::vector<DrawCmd> kept;
    kept.reserve(l.cmds.size());
    for (auto it = l.cmds.rbegin(); it != l.cmds.rend(); ++it) {
        DrawCmd& c = *it;
        const Bounds raw = rawBounds(l, c);
        Bounds box = raw.intersected(screen);
        if (c.clipped) box = box.intersected(clipBounds(c.clip));
        if (box.empty() || box.width() <= 0 || box.height() <= 0 ||
            std::any_of(covers.begin(), covers.end(),
                        [&](const Bounds& cover) { return inside(box, cover); })) {
            ++l.culled;
            continue;
        }
        c.box = box;
        if (c.opaque && c.rect) {
            Bounds cover{raw.xMin + 1, raw.yMin + 1, raw.xMax - 1, raw.yMax - 1};
            if (c.clipped) cover = cover.intersected(clipBounds(c.clip));
            if (!cover.empty()) {
                covers.push_back(cover);
                if (inside(screen, cover)) l.coversScreen = true;
            }
        }
        kept.push_back(c);
    }
    std::reverse(kept.begin(), kept.end());
    l.cmds = std::move(kept);
}

bool sameCmd(const DrawList& la, const DrawCmd& a, const DrawList& lb, const DrawCmd& b) {
    if (a.source != b.source || a.opaque != b.opaque || a.clipped != b.clipped ||
        a.imageId != b.imageId || a.textRevision != b.textRevision ||
        a.textPixels != b.textPixels || a.vertices != b.vertices || a.indices != b.indices)
        return false;
    if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w ||
                      a.clip.h != b.clip.h))
        return false;
    return std::memcmp(&la.vertices[a.firstVertex], &lb.vertices[b.firstVertex],
                       a.vertices * sizeof(SDL_Vertex)) == 0 &&
           (a.indices == 0 || std::memcmp(&la.indices[a.firstIndex], &lb.indices[b.firstIndex],
                                          a.indices * sizeof(int)) == 0);
}

struct Painter {
    SDL_Renderer* r;
    bool software;  // SDL's software renderer
    std::vector<SDL_Vertex> verts, spread;
    std::vector<int> indices;

    void flush(SDL_Texture* tex) {
        if (verts.empty()) return;
        std::size_t triangles = (indices.empty() ? verts.size() : indices.size()) / 3;
        if (software && triangles > 2) {
            // SDL's software renderer merges pairs of neighbouring triangles that it takes for an
            // axis-aligned rectangle, and gets fans wrong. A degenerate triangle between every two
            // real ones keeps them apart (two-triangle quads keep its fast path).
            spread.clear();
            for (std::size_t t = 0; t < triangles; ++t) {
                for (int k = 0; k < 3; ++k) {
                    std::size_t i = 3 * t + static_cast<std::size_t>(k);
                    spread.push_back(indices.empty() ? verts[i]
                                                     : verts[static_cast<std::size_t>(indices[i])]);
                }
                SDL_Vertex d = spread.back();
                spread.insert(spread.end(), {d, d, d});
            }
            SDL_RenderGeometry(r, tex, spread.data(), static_cast<int>(spread.size()), nullptr, 0);
        } else {
            SDL_RenderGeometry(r, tex, verts.data(), static_cast<int>(verts.size()),
                               indices.empty() ? nullptr : indices.data(),
                               static_cast<int>(indices.size()));
        }
        verts.clear();
        indices.clear();
    }

    // The parts of a textured quad that show visible pixels (texture rectangles), in one call.
    void visibleParts(SDL_Texture* tex, const SDL_Vertex* v, const std::vector<Bounds>& parts) {
        const float u0 = v[0].tex_coord.x, v0 = v[0].tex_coord.y;
        const float du = v[2].tex_coord.x - u0, dv = v[2].tex_coord.y - v0;
        if (std::fabs(du) < 1e-9f || std::fabs(dv) < 1e-9f) return;
        const float uMin = std::min(u0, u0 + du), uMax = std::max(u0, u0 + du);
        const float vMin = std::min(v0, v0 + dv), vMax = std::max(v0, v0 + dv);
        verts.clear();
        indices.clear();
        for (const Bounds& part : parts) {
            const Bounds b = part.intersected(Bounds{uMin, vMin, uMax, vMax});
            if (b.width() <= 0 || b.height() <= 0) continue;
            // Texture coordinates to the quad's own fractions (the quad may be mirrored).
            const float fx0 = (b.xMin - u0) / du, fx1 = (b.xMax - u0) / du;
            const float fy0 = (b.yMin - v0) / dv, fy1 = (b.yMax - v0) / dv;
            const int first = static_cast<int>(verts.size());
            for (auto [fx, fy] : {std::pair{fx0, fy0}, {fx1, fy0}, {fx1, fy1}, {fx0, fy1}})
                verts.push_back(at(v, fx, fy));
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        flush(tex);
    }

    // The point of a quad (corners v[0] to v[3]) at fractions fx along its top edge and fy down
    // its left edge, texture coordinates included.
    static SDL_Vertex at(const SDL_Vertex* v, float fx, float fy) {
        SDL_Vertex p = v[0];
        auto lerp = [&](float a, float b, float c) { return a + (b - a) * fx + (c - a) * fy; };
        p.position.x = lerp(v[0].position.x, v[1].position.x, v[3].position.x);
        p.position.y = lerp(v[0].position.y, v[1].position.y, v[3].position.y);
        p.tex_coord.x = lerp(v[0].tex_coord.x, v[1].tex_coord.x, v[3].tex_coord.x);
        p.tex_coord.y = lerp(v[0].tex_coord.y, v[1].tex_coord.y, v[3].tex_coord.y);
        return p;
    }

    // Whether the quad's texture runs against its screen direction along either edge.
    static bool mirrored(const SDL_Vertex* v) {
        const float du = v[1].tex_coord.x - v[0].tex_coord.x;
        const float dx = v[1].position.x - v[0].position.x, dy = v[3].position.y - v[0].position.y;
        const float dv = v[3].tex_coord.y - v[0].tex_coord.y;
        return du * dx < 0 || dv * dy < 0;
    }

    // SDL 2.26's software renderer maps a mirrored texture wrongly in its triangle paths: a quad
    // mirrored top to bottom comes out in pieces, and one mirrored and shrunk reads past the
    // texture's pixels. A mirrored quad with square corners is therefore drawn there by its copy
    // with a flip and a turn, which that renderer does by its own, sound means. False for a quad
    // whose corners are not square (sheared), which keeps the triangle path.
    bool copyMirrored(SDL_Texture* tex, const SDL_Vertex* v) {
        int tw = 0, th = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
            return false;
        const float du = v[1].tex_coord.x - v[0].tex_coord.x;
        const float dv = v[3].tex_coord.y - v[0].tex_coord.y;
        if (du == 0 || dv == 0) return false;
        // Screen directions in which u and v grow.
        float ux = v[1].position.x - v[0].position.x, uy = v[1].position.y - v[0].position.y;
        float vx = v[3].position.x - v[0].position.x, vy = v[3].position.y - v[0].position.y;
        const float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
        if (w < 1e-3f || h < 1e-3f) return false;
        if (std::fabs(ux * vx + uy * vy) > 1e-3f * w * h) return false;
        if (du < 0) ux = -ux, uy = -uy;
        if (dv < 0) vx = -vx, vy = -vy;
        // The copy turns the texture's u axis to the angle of ux, uy; a left-handed pair of
        // axes is the mirror, made by flipping v.
        const bool flip = ux * vy - uy * vx < 0;
        const double angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979323846;
        const float cx = (v[0].position.x + v[2].position.x) / 2;
        const float cy = (v[0].position.y + v[2].position.y) / 2;
        const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        const float uMin = std::min(v[0].tex_coord.x, v[1].tex_coord.x);
        const float vMin = std::min(v[0].tex_coord.y, v[3].tex_coord.y);
        SDL_Rect src{static_cast<int>(std::lround(uMin * tw)),
                     static_cast<int>(std::lround(vMin * th)),
                     static_cast<int>(std::lround(std::fabs(du) * tw)),
                     static_cast<int>(std::lround(std::fabs(dv) * th))};
        src.w = std::max(1, std::min(src.w, tw - src.x));
        src.h = std::max(1, std::min(src.h, th - src.y));
        const SDL_Color c = v[0].color;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr,
                          flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return true;
    }

    // A textured quad; SDL 2.26's software renderer overflows (and crashes) on a textured
    // triangle that is not axis-aligned once twice its area in pixels times the texture's larger
    // side passes 2^29, so such a quad is drawn there as a grid of smaller ones.
    void quad(SDL_Texture* tex, const SDL_Vertex* v, bool rect) {
        if (software && tex && mirrored(v) && copyMirrored(tex, v)) return;
        int cells = 1;
        if (software && tex && !rect) {
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            // The quad's area in pixels (twice that of each of its triangles).
            double area = std::fabs(
                (v[1].position.x - v[0].position.x) * (v[3].position.y - v[0].position.y) -
                (v[1].position.y - v[0].position.y) * (v[3].position.x - v[0].position.x));
            double load = area * std::max(tw, th) / static_cast<double>(1 << 27);
            if (load > 1) cells = static_cast<int>(std::ceil(std::sqrt(load)));
        }
        if (cells == 1) {
            verts.assign(v, v + 4);
            indices = {0, 1, 2, 0, 2, 3};
            flush(tex);
            return;
        }
        for (int i = 0; i < cells; ++i) {
            for (int j = 0; j < cells; ++j) {
                float fx0 = static_cast<float>(i) / cells, fx1 = static_cast<float>(i + 1) / cells;
                float fy0 = static_cast<float>(j) / cells, fy1 = static_cast<float>(j + 1) / cells;
                verts = {at(v, fx0, fy0), at(v, fx1, fy0), at(v, fx1, fy1), at(v, fx0, fy1)};
                indices = {0, 1, 2, 0, 2, 3};
                flush(tex);
            }
        }
    }
};

}  // namespace

void buildDrawList(Engine& engine, DrawList& out) {
    const DesignArea& d = engine.design();
    out.width = d.pixelWidth;
    out.height = d.pixelHeight;
    out.coversScreen = false;
    out.culled = 0;
    out.cmds.clear();
    out.vertices.clear();
    out.indices.clear();
    Builder b{engine, out, d.hiRes(), d.scale};
    Affine toPixels{d.scale, 0, 0, d.scale, -d.originX * d.scale, -d.originY * d.scale};
    b.object(engine.root(), toPixels, 1, nullptr);
    cull(out);
}

bool sameFrame(const DrawList& a, const DrawList& b) {
    if (a.width != b.width || a.height != b.height || a.cmds.size() != b.cmds.size()) return false;
    for (std::size_t i = 0; i < a.cmds.size(); ++i)
        if (!sameCmd(a, a.cmds[i], b, b.cmds[i])) return false;
    return true;
}

void drawList(SDL_Renderer* renderer, TextureCache& textures, Engine& engine, const DrawList& l) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Painter p{renderer, (info.flags & SDL_RENDERER_SOFTWARE) != 0, {}, {}, {}};
    SDL_RenderSetClipRect(renderer, nullptr);
    if (!l.coversScreen) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    auto& impl = engine.impl();
    const SDL_Rect* clip = nullptr;
    SDL_BlendMode shapeBlend = SDL_BLENDMODE_INVALID;
    for (const DrawCmd& c : l.cmds) {
        if (c.clipped != (clip != nullptr) ||
            (clip && (clip->x != c.clip.x || clip->y != c.clip.y || clip->w != c.clip.w ||
                      clip->h != c.clip.h))) {
            clip = c.clipped ? &c.clip : nullptr;
            SDL_RenderSetClipRect(renderer, clip);
        }
        const SDL_BlendMode blend = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* tex = nullptr;
        const std::vector<Bounds>* visible = nullptr;
        if (c.source == DrawCmd::Source::Image) {
            const ImageInfo* image = impl.images->byId(c.imageId);
            const auto* it = image ? textures.image(*image, c.needW, c.needH) : nullptr;
            if (!it) continue;
            tex = it->texture;
            if (!it->visible.empty()) visible = &it->visible;
        } else if (c.source == DrawCmd::Source::Text) {
            tex = textures.text(*impl.fonts, *c.text, c.textPixels).texture;
            if (!tex) continue;
        }
        if (tex) {
            SDL_SetTextureBlendMode(tex, blend);
        } else if (blend != shapeBlend) {
            SDL_SetRenderDrawBlendMode(renderer, blend);
            shapeBlend = blend;
        }
        const SDL_Vertex* v = &l.vertices[c.firstVertex];
        if (c.quad && visible) {
            p.visibleParts(tex, v, *visible);
            continue;
        }
        if (c.quad) {
            p.quad(tex, v, c.rect);
            continue;
        }
        p.verts.assign(v, v + c.vertices);
        if (c.indices)
            p.indices.assign(&l.indices[c.firstIndex], &l.indices[c.firstIndex] + c.indices);
        p.flush(tex);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace eng
