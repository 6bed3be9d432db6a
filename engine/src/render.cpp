// Draws the display tree with SDL_RenderGeometry: every object becomes triangles in screen pixels,
// so rotation, mirroring, non-uniform scale and nested groups all come out exact.
//
// A frame is first built as a draw list, which leaves out what is off screen, clipped away or
// covered by an opaque rectangle drawn above it; the window compares it with the list on screen
// and draws nothing when it would look the same. Opaque draws go without blending. The window
// draws a picture only where it has visible pixels and where no opaque part of a picture (or
// opaque rectangle) drawn later lies over it.
#include <algorithm>
#include <array>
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

// The farthest any point of a triangle that shows within `region` moves from `from` (its
// corners on screen) to `to`. A point's move is the affine blend of its corners' moves, so it
// is at most the largest corner move, and at most the largest move at the corners of the part
// of the triangle's box within the region grown by that much (an old point lands in the region
// only from that close).
float triangleMove(const SDL_FPoint* from[3], const SDL_FPoint* to[3], const Bounds& region) {
    float cornerMove = 0;
    for (int i = 0; i < 3; ++i)
        cornerMove = std::max(cornerMove, std::hypot(to[i]->x - from[i]->x, to[i]->y - from[i]->y));
    if (cornerMove == 0) return 0;
    const SDL_FPoint &p0 = *from[0], &p1 = *from[1], &p2 = *from[2];
    const float e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = p2.x - p0.x, e2y = p2.y - p0.y;
    const float area = e1x * e2y - e1y * e2x;
    if (std::fabs(area) < 1e-3f) return cornerMove;
    const Bounds grown{region.xMin - cornerMove, region.yMin - cornerMove, region.xMax + cornerMove,
                       region.yMax + cornerMove};
    const Bounds part = Bounds::around(std::array{p0, p1, p2}).intersected(grown);
    if (part.empty()) return 0;  // shows neither before nor after
    const float d0x = to[0]->x - p0.x, d0y = to[0]->y - p0.y;
    const float d1x = to[1]->x - p1.x - d0x, d1y = to[1]->y - p1.y - d0y;
    const float d2x = to[2]->x - p2.x - d0x, d2y = to[2]->y - p2.y - d0y;
    float farthest = 0;
    for (float x : {part.xMin, part.xMax}) {
        for (float y : {part.yMin, part.yMax}) {
            // Barycentric weights of (x, y) against the triangle, then its move.
            const float qx = x - p0.x, qy = y - p0.y;
            const float u = (qx * e2y - qy * e2x) / area, v = (e1x * qy - e1y * qx) / area;
            farthest =
                std::max(farthest, std::hypot(d0x + u * d1x + v * d2x, d0y + u * d1y + v * d2y));
        }
    }
    return std::min(cornerMove, farthest);
}

bool closeCmd(const DrawList& la, const DrawCmd& a, const DrawList& lb, const DrawCmd& b,
              const FrameTolerance& tol) {
    if (a.source != b.source || a.quad != b.quad || a.opaque != b.opaque ||
        a.clipped != b.clipped || a.imageId != b.imageId || a.textRevision != b.textRevision ||
        a.textPixels != b.textPixels || a.vertices != b.vertices || a.indices != b.indices)
        return false;
    if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w ||
                      a.clip.h != b.clip.h))
        return false;
    if (a.indices != 0 && std::memcmp(&la.indices[a.firstIndex], &lb.indices[b.firstIndex],
                                      a.indices * sizeof(int)) != 0)
        return false;
    const SDL_Vertex* va = &la.vertices[a.firstVertex];
    const SDL_Vertex* vb = &lb.vertices[b.firstVertex];
    auto near = [&](Uint8 x, Uint8 y) { return std::abs(int{x} - int{y}) <= tol.colour; };
    bool moved = false;
    for (std::uint32_t i = 0; i < a.vertices; ++i) {
        const SDL_Vertex &p = va[i], &q = vb[i];
        if (p.tex_coord.x != q.tex_coord.x || p.tex_coord.y != q.tex_coord.y ||
            !near(p.color.r, q.color.r) || !near(p.color.g, q.color.g) ||
            !near(p.color.b, q.color.b) || !near(p.color.a, q.color.a))
            return false;
        moved = moved || p.position.x != q.position.x || p.position.y != q.position.y;
    }
    if (!moved) return true;
    if (tol.pixels <= 0) return false;
    // Where either shows, and a pixel around it.
    const Bounds both = a.box.united(b.box);
    const Bounds region{both.xMin - 1, both.yMin - 1, both.xMax + 1, both.yMax + 1};
    auto check = [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2) {
        const SDL_FPoint* from[3] = {&va[i0].position, &va[i1].position, &va[i2].position};
        const SDL_FPoint* to[3] = {&vb[i0].position, &vb[i1].position, &vb[i2].position};
        return triangleMove(from, to, region) <= tol.pixels;
    };
    if (a.indices != 0) {
        const int* idx = &la.indices[a.firstIndex];
        for (std::uint32_t t = 0; t + 2 < a.indices; t += 3) {
            const auto i0 = static_cast<std::uint32_t>(idx[t]),
                       i1 = static_cast<std::uint32_t>(idx[t + 1]),
                       i2 = static_cast<std::uint32_t>(idx[t + 2]);
            if (i0 >= a.vertices || i1 >= a.vertices || i2 >= a.vertices) return false;
            if (!check(i0, i1, i2)) return false;
        }
        return true;
    }
    for (std::uint32_t t = 0; t + 2 < a.vertices; t += 3)
        if (!check(t, t + 1, t + 2)) return false;
    return true;
}

}  // namespace

void subtractRects(const Bounds& part, const std::vector<Bounds>& holes, std::vector<Bounds>& out) {
    std::vector<float> ys{part.yMin, part.yMax};
    for (const Bounds& h : holes) ys.insert(ys.end(), {h.yMin, h.yMax});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<float, float>> across, gaps, previous;
    std::size_t previousFrom = out.size();
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const float y0 = ys[i], y1 = ys[i + 1];
        across.clear();
        for (const Bounds& h : holes)
            if (h.yMin <= y0 && h.yMax >= y1) across.emplace_back(h.xMin, h.xMax);
        std::sort(across.begin(), across.end());
        gaps.clear();
        float x = part.xMin;
        for (auto [from, to] : across) {
            if (from > x) gaps.emplace_back(x, from);
            x = std::max(x, to);
        }
        if (x < part.xMax) gaps.emplace_back(x, part.xMax);
        if (gaps == previous && out.size() - previousFrom == gaps.size()) {
            for (std::size_t k = previousFrom; k < out.size(); ++k) out[k].yMax = y1;
            continue;
        }
        previousFrom = out.size();
        for (auto [from, to] : gaps) out.push_back(Bounds{from, y0, to, y1});
        previous = gaps;
    }
}

void visibleCellFlags(const std::vector<Bounds>& visible, int tw, int th, int cell,
                      std::vector<std::uint8_t>& out) {
    const int cols = (tw + cell - 1) / cell, rows = (th + cell - 1) / cell;
    out.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    // A rectangle's edges lie on cells' edges, but for the texture's own right and bottom edges
    // within the last cells.
    auto edge = [&](float t, int texels, int count, bool end) {
        const float k = t * static_cast<float>(texels) / static_cast<float>(cell);
        return std::clamp(static_cast<int>(end ? std::ceil(k - 1e-3f) : std::floor(k + 1e-3f)), 0,
                          count);
    };
    for (const Bounds& b : visible) {
        const int c0 = edge(b.xMin, tw, cols, false), c1 = edge(b.xMax, tw, cols, true);
        const int r0 = edge(b.yMin, th, rows, false), r1 = edge(b.yMax, th, rows, true);
        for (int r = r0; r < r1; ++r)
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(r) * cols + c0,
                        std::max(0, c1 - c0), std::uint8_t{1});
    }
}

void gridStrips(const std::vector<std::uint8_t>& drawn, int rows, int cols, int first,
                std::vector<int>& out) {
    // The runs of drawn cells of each row, as the columns of their two ends.
    std::vector<std::vector<std::pair<int, int>>> runs(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const std::uint8_t* row = drawn.data() + static_cast<std::ptrdiff_t>(r) * cols;
        for (int c = 0; c < cols;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            const int from = c;
            while (c < cols && row[c]) ++c;
            runs[static_cast<std::size_t>(r)].emplace_back(from, c);
        }
    }
    // The columns of a run's corners along one of its lines: its ends, and the ends of the runs of
    // the row on the line's other side that fall within it.
    std::vector<int> top, bottom;
    auto line = [&](int row, int from, int to, std::vector<int>& out) {
        out.assign({from});
        if (row >= 0 && row < rows)
            for (auto [a, b] : runs[static_cast<std::size_t>(row)])
                for (int end : {a, b})
                    if (end > from && end < to) out.push_back(end);
        out.push_back(to);
        std::sort(out.begin(), out.end());
    };
    auto at = [&](int r, int c) { return first + r * (cols + 1) + c; };
    for (int r = 0; r < rows; ++r) {
        for (auto [from, to] : runs[static_cast<std::size_t>(r)]) {
            line(r - 1, from, to, top);
            line(r + 1, from, to, bottom);
            // Zipped: each triangle takes the next corner of whichever line comes first.
            std::size_t i = 0, j = 0;
            while (i + 1 < top.size() || j + 1 < bottom.size()) {
                if (j + 1 == bottom.size() || (i + 1 < top.size() && top[i + 1] <= bottom[j + 1])) {
                    out.insert(out.end(), {at(r, top[i]), at(r + 1, bottom[j]), at(r, top[i + 1])});
                    ++i;
                } else {
                    out.insert(out.end(),
                               {at(r, top[i]), at(r + 1, bottom[j]), at(r + 1, bottom[j + 1])});
                    ++j;
                }
            }
        }
    }
}

Bounds inscribedRect(const SDL_Vertex* v, const Bounds& cover) {
    const SDL_FPoint p0 = v[0].position;
    const float e1x = v[1].position.x - p0.x, e1y = v[1].position.y - p0.y;
    const float e2x = v[3].position.x - p0.x, e2y = v[3].position.y - p0.y;
    const float area = e1x * e2y - e1y * e2x;
    if (std::fabs(area) < 1e-6f) return Bounds::none();
    const float qx = (cover.xMin + cover.xMax) / 2 - p0.x,
                qy = (cover.yMin + cover.yMax) / 2 - p0.y;
    const float fx = (qx * e2y - qy * e2x) / area, fy = (e1x * qy - e1y * qx) / area;
    // Half extents hx, hy with |e1.x| hx + |e2.x| hy and |e1.y| hx + |e2.y| hy the cover's
    // half width and height: the corners of the image touch the cover's sides.
    const float a = std::fabs(e1x), b = std::fabs(e2x), c = std::fabs(e1y), d = std::fabs(e2y);
    const float det = a * d - b * c;
    if (det <= 1e-6f) return Bounds::none();
    const float hw = cover.width() / 2, hh = cover.height() / 2;
    const float hx = (hw * d - b * hh) / det, hy = (a * hh - c * hw) / det;
    if (hx <= 0 || hy <= 0) return Bounds::none();
    return Bounds{fx - hx, fy - hy, fx + hx, fy + hy};
}

namespace {

struct Painter {
    Painter(SDL_Renderer* renderer, bool softwareRenderer)
        : r(renderer), software(softwareRenderer) {}
    SDL_Renderer* r;
    bool software;  // SDL's software renderer
    std::vector<SDL_Vertex> verts, spread;
    std::vector<int> indices;
    std::vector<Bounds> holes, kept, pieces;
    std::vector<float> us, vs;
    std::vector<std::uint8_t> seen, drawn;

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

    // A textured quad, only where its picture has visible pixels (texture rectangles of whole
    // cells of `cell` texels; all of it when there is no list) and not under a cover drawn above
    // (screen rectangles), in one call. The parts share their edges exactly, so that no pixel
    // along a seam is drawn twice or missed: an axis-aligned quad is cut along the covers' edges
    // into rectangles, whose edges lie on whole rows and columns of pixels' coordinates; a
    // turned one is drawn on one grid of corners, by the strips of its drawn cells (gridStrips).
    void parts(SDL_Texture* tex, const SDL_Vertex* v, bool rect, const std::vector<Bounds>* visible,
               const std::vector<Bounds>& covers, int cell) {
        const float u0 = v[0].tex_coord.x, v0 = v[0].tex_coord.y;
        const float du = v[2].tex_coord.x - u0, dv = v[2].tex_coord.y - v0;
        if (std::fabs(du) < 1e-9f || std::fabs(dv) < 1e-9f) return;
        // A turned picture without cells (a text) is drawn whole.
        if ((!visible && covers.empty()) || (!rect && cell <= 0)) {
            quad(tex, v, rect);
            return;
        }
        const Bounds whole{std::min(u0, u0 + du), std::min(v0, v0 + dv), std::max(u0, u0 + du),
                           std::max(v0, v0 + dv)};
        verts.clear();
        indices.clear();
        if (rect)
            cutAround(v, whole, visible, covers);
        else
            grid(tex, v, whole, visible, covers, cell);
        if (indices.empty()) verts.clear();  // nothing of it shows
        flush(tex);
    }

    void cutAround(const SDL_Vertex* v, const Bounds& whole, const std::vector<Bounds>* visible,
                   const std::vector<Bounds>& covers) {
        const float u0 = v[0].tex_coord.x, v0 = v[0].tex_coord.y;
        const float du = v[2].tex_coord.x - u0, dv = v[2].tex_coord.y - v0;
        holes.clear();
        for (const Bounds& cover : covers) {
            const Bounds f = inscribedRect(v, cover);
            if (f.empty()) continue;
            const float ua = u0 + f.xMin * du, ub = u0 + f.xMax * du;
            const float va = v0 + f.yMin * dv, vb = v0 + f.yMax * dv;
            const Bounds h =
                Bounds{std::min(ua, ub), std::min(va, vb), std::max(ua, ub), std::max(va, vb)}
                    .intersected(whole);
            if (h.width() > 0 && h.height() > 0) holes.push_back(h);
        }
        pieces.clear();
        for (const Bounds& part : visible ? *visible : std::vector<Bounds>{whole}) {
            const Bounds b = part.intersected(whole);
            if (b.width() <= 0 || b.height() <= 0) continue;
            kept.clear();
            for (const Bounds& h : holes) {
                const Bounds k = h.intersected(b);
                if (k.width() > 0 && k.height() > 0) kept.push_back(k);
            }
            subtractRects(b, kept, pieces);
        }
        for (const Bounds& b : pieces) {
            // Texture coordinates to the quad's own fractions (the quad may be mirrored).
            const float fx0 = (b.xMin - u0) / du, fx1 = (b.xMax - u0) / du;
            const float fy0 = (b.yMin - v0) / dv, fy1 = (b.yMax - v0) / dv;
            const int first = static_cast<int>(verts.size());
            for (auto [fx, fy] : {std::pair{fx0, fy0}, {fx1, fy0}, {fx1, fy1}, {fx0, fy1}})
                verts.push_back(at(v, fx, fy));
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }

    void grid(SDL_Texture* tex, const SDL_Vertex* v, const Bounds& whole,
              const std::vector<Bounds>* visible, const std::vector<Bounds>& covers, int cell) {
        const float u0 = v[0].tex_coord.x, v0 = v[0].tex_coord.y;
        const float du = v[2].tex_coord.x - u0, dv = v[2].tex_coord.y - v0;
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (tw <= 0 || th <= 0) return;
        // Grid lines: the cells' edges within the quad's texture rectangle, and its own edges.
        auto lines = [&](float from, float to, int texels, std::vector<float>& out) {
            out.clear();
            out.push_back(from);
            const float step = static_cast<float>(cell) / static_cast<float>(texels);
            for (int k = static_cast<int>(std::floor(from / step)) + 1;
                 static_cast<float>(k) * step < to; ++k)
                out.push_back(static_cast<float>(k) * step);
            out.push_back(to);
        };
        lines(whole.xMin, whole.xMax, tw, us);
        lines(whole.yMin, whole.yMax, th, vs);
        const std::size_t cols = us.size() - 1;
        // Which of the texture's cells are visible, one flag each; each grid cell lies within one
        // of them.
        const int cellCols = (tw + cell - 1) / cell, cellRows = (th + cell - 1) / cell;
        if (visible) visibleCellFlags(*visible, tw, th, cell, seen);
        auto cellOf = [&](float t, int texels, int count) {
            const int k =
                static_cast<int>(t * static_cast<float>(texels) / static_cast<float>(cell));
            return static_cast<std::size_t>(std::clamp(k, 0, count - 1));
        };
        // Every corner of the grid, row by row, each made once and shared by the cells around it;
        // then which cells are drawn: visible ones that no cover above wholly hides.
        const std::size_t rows = vs.size() - 1, stride = cols + 1;
        const int first = static_cast<int>(verts.size());
        for (float tv : vs)
            for (float tu : us) verts.push_back(at(v, (tu - u0) / du, (tv - v0) / dv));
        auto corner = [&](std::size_t r, std::size_t c) -> const SDL_FPoint& {
            return verts[static_cast<std::size_t>(first) + r * stride + c].position;
        };
        drawn.assign(rows * cols, 0);
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t cellRow = cellOf((vs[r] + vs[r + 1]) / 2, th, cellRows);
            for (std::size_t c = 0; c < cols; ++c) {
                if (visible && !seen[cellRow * static_cast<std::size_t>(cellCols) +
                                     cellOf((us[c] + us[c + 1]) / 2, tw, cellCols)])
                    continue;
                const SDL_FPoint &p0 = corner(r, c), &p1 = corner(r, c + 1),
                                 &p2 = corner(r + 1, c + 1), &p3 = corner(r + 1, c);
                if (std::any_of(covers.begin(), covers.end(), [&](const Bounds& k) {
                        return k.contains(p0.x, p0.y) && k.contains(p1.x, p1.y) &&
                               k.contains(p2.x, p2.y) && k.contains(p3.x, p3.y);
                    }))
                    continue;
                drawn[r * cols + c] = 1;
            }
        }
        gridStrips(drawn, static_cast<int>(rows), static_cast<int>(cols), first, indices);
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

bool closeFrame(const DrawList& shown, const DrawList& next, const FrameTolerance& tolerance) {
    if (shown.width != next.width || shown.height != next.height ||
        shown.cmds.size() != next.cmds.size())
        return false;
    for (std::size_t i = 0; i < shown.cmds.size(); ++i)
        if (!closeCmd(shown, shown.cmds[i], next, next.cmds[i], tolerance)) return false;
    return true;
}

namespace {

// Whether every corner of a draw is fully opaque in its colour.
bool opaqueColour(const DrawList& l, const DrawCmd& c) {
    for (std::uint32_t i = 0; i < c.vertices; ++i)
        if (l.vertices[c.firstVertex + i].color.a != 255) return false;
    return true;
}

// The screen rectangles an axis-aligned draw hides wholly (a pixel inside their edges, so that
// rounding there never uncovers what lies beneath): all of it for an opaque one, the opaque
// parts of its picture for one with transparent pixels.
void addCovers(const DrawList& l, const DrawCmd& c, const TextureCache::ImageTexture* image,
               std::vector<Bounds>& covers) {
    if (!c.rect || !opaqueColour(l, c)) return;
    const Bounds clip = c.clipped ? clipBounds(c.clip) : c.box;
    auto add = [&](const Bounds& b) {
        const Bounds cover =
            Bounds{b.xMin + 1, b.yMin + 1, b.xMax - 1, b.yMax - 1}.intersected(clip);
        if (cover.width() > 0 && cover.height() > 0) covers.push_back(cover);
    };
    if (c.opaque) {
        add(rawBounds(l, c));
        return;
    }
    if (!image || image->opaque.empty() || !c.quad) return;
    const SDL_Vertex* v = &l.vertices[c.firstVertex];
    const float u0 = v[0].tex_coord.x, v0 = v[0].tex_coord.y;
    const float du = v[2].tex_coord.x - u0, dv = v[2].tex_coord.y - v0;
    if (std::fabs(du) < 1e-9f || std::fabs(dv) < 1e-9f) return;
    const Bounds whole{std::min(u0, u0 + du), std::min(v0, v0 + dv), std::max(u0, u0 + du),
                       std::max(v0, v0 + dv)};
    for (const Bounds& o : image->opaque) {
        const Bounds b = o.intersected(whole);
        if (b.width() <= 0 || b.height() <= 0) continue;
        const SDL_FPoint p = Painter::at(v, (b.xMin - u0) / du, (b.yMin - v0) / dv).position;
        const SDL_FPoint q = Painter::at(v, (b.xMax - u0) / du, (b.yMax - v0) / dv).position;
        add(Bounds{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)});
    }
}

}  // namespace

void drawList(SDL_Renderer* renderer, TextureCache& textures, Engine& engine, const DrawList& l,
              bool leaveOut) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Painter p{renderer, (info.flags & SDL_RENDERER_SOFTWARE) != 0};
    auto& impl = engine.impl();
    // What each draw samples (none: it is not drawn), then from the top down the covers of the
    // draws above each: parts of a picture that lie under an opaque part of one drawn later are
    // left out. Not on SDL's software renderer, even as the window's: it samples the triangles
    // of a picture's parts otherwise than its copies of whole ones, and mirrored ones wrongly.
    leaveOut = leaveOut && !p.software;
    struct Source {
        SDL_Texture* texture = nullptr;
        const TextureCache::ImageTexture* image = nullptr;
        bool drawn = true;
    };
    std::vector<Source> sources(l.cmds.size());
    for (std::size_t i = 0; i < l.cmds.size(); ++i) {
        const DrawCmd& c = l.cmds[i];
        Source& src = sources[i];
        if (c.source == DrawCmd::Source::Image) {
            const ImageInfo* image = impl.images->byId(c.imageId);
            src.image = image ? textures.image(*image, c.needW, c.needH) : nullptr;
            src.drawn = src.image != nullptr;
            if (src.image) src.texture = src.image->texture;
        } else if (c.source == DrawCmd::Source::Text) {
            src.texture = textures.text(*impl.fonts, *c.text, c.textPixels).texture;
            src.drawn = src.texture != nullptr;
        }
    }
    std::vector<Bounds> covers;
    std::vector<std::size_t> coveredBy(l.cmds.size(), 0);
    if (leaveOut) {
        for (std::size_t i = l.cmds.size(); i-- > 0;) {
            coveredBy[i] = covers.size();
            if (sources[i].drawn) addCovers(l, l.cmds[i], sources[i].image, covers);
        }
    }

    SDL_RenderSetClipRect(renderer, nullptr);
    if (!l.coversScreen) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    const SDL_Rect* clip = nullptr;
    SDL_BlendMode shapeBlend = SDL_BLENDMODE_INVALID;
    std::vector<Bounds> above;
    for (std::size_t i = 0; i < l.cmds.size(); ++i) {
        const DrawCmd& c = l.cmds[i];
        const Source& src = sources[i];
        if (!src.drawn) continue;
        if (c.clipped != (clip != nullptr) ||
            (clip && (clip->x != c.clip.x || clip->y != c.clip.y || clip->w != c.clip.w ||
                      clip->h != c.clip.h))) {
            clip = c.clipped ? &c.clip : nullptr;
            SDL_RenderSetClipRect(renderer, clip);
        }
        const SDL_BlendMode blend = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* tex = src.texture;
        if (tex) {
            SDL_SetTextureBlendMode(tex, blend);
        } else if (blend != shapeBlend) {
            SDL_SetRenderDrawBlendMode(renderer, blend);
            shapeBlend = blend;
        }
        const SDL_Vertex* v = &l.vertices[c.firstVertex];
        if (c.quad) {
            above.clear();
            for (std::size_t k = 0; k < coveredBy[i]; ++k) {
                const Bounds b = covers[k].intersected(c.box);
                if (b.width() > 0 && b.height() > 0) above.push_back(covers[k]);
            }
            const bool cells = leaveOut && src.image && !src.image->visible.empty();
            p.parts(tex, v, c.rect, cells ? &src.image->visible : nullptr, above,
                    src.image ? src.image->cell : 0);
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
