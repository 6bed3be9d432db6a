/*
 * Turns image files and text into SDL textures. ImageCache finds a path's file and reads its size,
 * then decodes it on the calling thread or through a job queue served by one worker thread,
 * handing over surfaces under a mutex. TextureCache copies those surfaces to textures in bands,
 * draws on them through image(), and in endFrame() takes in finished jobs, asks for copies nearer
 * the drawn size and drops entries no longer in use. Renderer calls stay in TextureCache, which
 * the worker does not touch. Text pictures are cached by Text object, revision and pixel size.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>

#include "impl.h"

namespace eng {

namespace {

// Cells of this many pixels are left out of a window's draw when all their pixels are
// transparent.
constexpr int kVisibleCell = 32;
// Textures are filled in bands of this many rows.
constexpr int kUploadRows = 64;

std::string withSuffix(const std::string& path, const std::string& suffix) {
    auto dot = path.find_last_of('.');
    auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

// The error_code overload makes a missing or unreachable path count as false instead of throwing.
bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// The bytes are widened to unsigned before the shift, as a byte of 128 or more shifted by 24 would
// not fit a signed int. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// PNG: the IHDR chunk gives the size and colour type; a palette or grey or RGB image is opaque
// unless a tRNS chunk comes before the pixel data.
bool readPng(std::ifstream& in, int& w, int& h, bool& opaque) {
    // 8 bytes of signature, then the whole IHDR chunk: length 4, type 4, data 13 and CRC 4. The
    // next read therefore starts exactly at the second chunk.
    unsigned char head[33];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    // A stored size of 2^31 or more turns negative here and is refused by the final test.
    w = static_cast<int>(bigEndian32(head + 16));
    h = static_cast<int>(bigEndian32(head + 20));
    const int colourType = head[25];
    opaque = colourType == 0 || colourType == 2 || colourType == 3;
    // Chunks up to the first IDAT: a tRNS makes some pixels transparent.
    while (opaque) {
        // An image with an alpha channel skips this loop. For the others, a file that ends before
        // IDAT or tRNS is reported as unreadable.
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return false;
        const std::uint32_t length = bigEndian32(chunk);
        if (std::memcmp(chunk + 4, "tRNS", 4) == 0) opaque = false;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) break;
        // The length is widened before the 4 is added, so a length close to 2^32 does not wrap to
        // a short skip.
        in.seekg(static_cast<std::streamoff>(length) + 4, std::ios::cur);  // data and CRC
    }
    return w > 0 && h > 0;
}

// JPEG: the first start-of-frame marker gives the size; JPEG has no transparency.
bool readJpeg(std::ifstream& in, int& w, int& h, bool& opaque) {
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    while (in) {
        // The stream stands at the start of a segment on each pass, so any byte but 0xFF means the
        // file is not a JPEG or is damaged. The end of the file also ends here.
        int c = in.get();
        if (c != 0xFF) return false;
        int marker = in.get();
        while (marker == 0xFF) marker = in.get();
        // These markers stand alone with no length field; reading one would take bytes of the next
        // marker.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return false;
        const int length = (len[0] << 8) | len[1];
        // 0xC4, 0xC8 and 0xCC lie in the same range but do not start a frame, so they are skipped
        // like other segments.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // One byte of sample precision, then height before width, two bytes each: 0x02 0x80 is
            // 640.
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
            h = (sof[1] << 8) | sof[2];
            w = (sof[3] << 8) | sof[4];
            opaque = true;
            return w > 0 && h > 0;
        }
        // The length counts its own two bytes, which have been read. A value below 2 would move
        // the stream backwards and could loop for ever.
        if (length < 2) return false;
        in.seekg(length - 2, std::ios::cur);
    }
    return false;
}

// Gives a surface the caller must free, or null. On success the format is ARGB8888, which the
// pixel loops below rely on when they read 32-bit words with alpha in the top byte.
SDL_Surface* loadArgb(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// How much of source pixel j (the interval [j, j + 1)) lies in [from, to).
struct Span {
    // weights[k] belongs to source pixel first + k.
    int first = 0;
    std::vector<float> weights;
};
// Splits sourceSize pixels evenly into size intervals. For 5 into 2 the step is 2.5: the first
// span starts at 0 with weights 1, 1, 0.5 and the second at 2 with weights 0.5, 1, 1. The size
// must be above 0.
std::vector<Span> spans(int sourceSize, int size) {
    std::vector<Span> out(static_cast<std::size_t>(size));
    const double step = static_cast<double>(sourceSize) / size;
    for (int i = 0; i < size; ++i) {
        // The cap at sourceSize keeps rounding in the last interval from reaching a pixel past the
        // edge.
        const double from = i * step, to = std::min<double>(sourceSize, (i + 1) * step);
        Span& s = out[static_cast<std::size_t>(i)];
        s.first = static_cast<int>(std::floor(from));
        for (int j = s.first; j < to; ++j)
            s.weights.push_back(
                static_cast<float>(std::min<double>(j + 1, to) - std::max<double>(j, from)));
    }
    return out;
}

}  // namespace

// Tries PNG, then JPEG, without decoding pixels. True means that w and h are above 0; on false the
// outputs may have been partly written.
bool readImageHeader(const std::filesystem::path& file, int& w, int& h, bool& opaque) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    if (readPng(in, w, h, opaque)) return true;
    // A file shorter than the PNG head leaves the stream in a failed state, in which the seek back
    // to the start would do nothing.
    in.clear();
    in.seekg(0);
    return readJpeg(in, w, h, opaque);
}

// Averages the source pixels under each target pixel. The source must be ARGB8888 and is not
// freed. The result is the source itself when there is nothing to shrink, a new surface otherwise,
// or null when none can be made, so a caller must compare pointers before freeing.
SDL_Surface* shrinkSurface(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0 || (w >= source->w && h >= source->h)) return source;
    // One side may still ask for more than the source has; it keeps the source size, so nothing is
    // enlarged.
    w = std::min(w, source->w);
    h = std::min(h, source->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const auto columns = spans(source->w, w), rows = spans(source->h, h);
    // Premultiplied sums: alpha * colour for each colour, then alpha.
    std::vector<float> row(static_cast<std::size_t>(w) * 4), sum(row.size());
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), 0.f);
        float weightY = 0;
        const Span& sy = rows[static_cast<std::size_t>(y)];
        // Each source row is first reduced across into row, then added to sum by the share of it
        // that lies in this target row.
        for (std::size_t k = 0; k < sy.weights.size(); ++k) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(source->pixels) +
                static_cast<std::ptrdiff_t>(sy.first + static_cast<int>(k)) * source->pitch);
            for (int x = 0; x < w; ++x) {
                const Span& sx = columns[static_cast<std::size_t>(x)];
                float r = 0, g = 0, b = 0, a = 0;
                for (std::size_t m = 0; m < sx.weights.size(); ++m) {
                    const std::uint32_t p = src[sx.first + static_cast<int>(m)];
                    // Colours are weighted by alpha as well as by area, so the hidden colour of a
                    // transparent pixel does not bleed into the edge of a shape.
                    const float wa = sx.weights[m] * static_cast<float>(p >> 24);
                    r += wa * static_cast<float>((p >> 16) & 0xFF);
                    g += wa * static_cast<float>((p >> 8) & 0xFF);
                    b += wa * static_cast<float>(p & 0xFF);
                    a += wa;
                }
                float* o = &row[static_cast<std::size_t>(x) * 4];
                o[0] = r, o[1] = g, o[2] = b, o[3] = a;
            }
            const float wy = sy.weights[k];
            weightY += wy;
            for (std::size_t i = 0; i < row.size(); ++i) sum[i] += wy * row[i];
        }
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            const Span& sx = columns[static_cast<std::size_t>(x)];
            float weightX = 0;
            for (float v : sx.weights) weightX += v;
            const float* s = &sum[static_cast<std::size_t>(x) * 4];
            // Alpha is averaged over the area, but colour is divided by the summed alpha. An
            // opaque red pixel and a transparent one merged into one give alpha 255 / 2, rounded
            // to 128, with red still 255.
            const float area = weightX * weightY;
            auto channel = [](float v) {
                return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.f, 255.f));
            };
            std::uint32_t a = channel(s[3] / area), r = 0, g = 0, b = 0;
            // A wholly transparent pixel has no alpha to divide by and stays 0.
            if (s[3] > 0)
                r = channel(s[0] / s[3]), g = channel(s[1] / s[3]), b = channel(s[2] / s[3]);
            dst[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return out;
}

// Gives the parts of the picture worth drawing, as rectangles in fractions of its size. An empty
// list means that nothing is left out: the surface is unsuitable, or too few cells would be saved.
// The cell size must be above 0.
std::vector<Bounds> visibleCells(SDL_Surface* s, int cell) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0) return {};
    // Rounded up, so a partial last cell counts: 70 pixels in cells of 32 make 3 columns.
    const int cols = (s->w + cell - 1) / cell, rows = (s->h + cell - 1) / cell;
    // A cell is seen when any pixel of it or of its one-pixel margin has alpha above 0: each
    // pixel row is looked at for the cells whose margin it lies in that are not yet seen.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    auto mark = [&](int r, int c) -> std::uint8_t& {
        return seen[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                    static_cast<std::size_t>(c)];
    };
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        // The cell rows whose margin holds this pixel row. With cells of 32, row 31 belongs to
        // cell rows 0 and 1, as does row 32, while row 33 belongs to 1 alone.
        const int r0 = std::max(0, (y - 1) / cell), r1 = std::min(rows - 1, (y + 1) / cell);
        for (int c = 0; c < cols; ++c) {
            bool pending = false;
            for (int r = r0; r <= r1; ++r) pending = pending || !mark(r, c);
            if (!pending) continue;
            // The range includes the margin and excludes x1: column 1 of 32-pixel cells looks at
            // pixels 31 to 64.
            const int x0 = std::max(0, c * cell - 1), x1 = std::min(s->w, (c + 1) * cell + 1);
            for (int x = x0; x < x1; ++x) {
                if ((row[x] >> 24) == 0) continue;
                // This pixel is in the margin of the rows r0..r1 and of its own cell column.
                for (int r = r0; r <= r1; ++r) mark(r, c) = 1;
                // One visible pixel settles the cell for these rows.
                break;
            }
        }
    }
    std::size_t count = 0;
    for (auto v : seen) count += v;
    // A fully transparent picture gets one rectangle of no size, since an empty list would mean
    // the whole picture.
    if (count == 0) return {Bounds{0, 0, 0, 0}};
    // With more than 85% of the cells seen, splitting the draw saves little: 9 of 10 gives the
    // empty list, 8 of 10 goes on.
    if (static_cast<double>(count) > 0.85 * static_cast<double>(seen.size())) return {};
    std::vector<Bounds> out;
    const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols;) {
            if (!seen[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                      static_cast<std::size_t>(c)]) {
                ++c;
                continue;
            }
            // Neighbouring seen cells in a row are joined into one rectangle, which keeps the list
            // short.
            int end = c;
            while (end < cols && seen[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                                      static_cast<std::size_t>(end)])
                ++end;
            // The right and bottom edges are cut to the picture, as the last cell may reach past
            // it: at 70 pixels wide the third cell ends at 70, not 96.
            out.push_back(Bounds{static_cast<float>(c * cell) / w, static_cast<float>(r * cell) / h,
                                 std::min(w, static_cast<float>(end * cell)) / w,
                                 std::min(h, static_cast<float>((r + 1) * cell)) / h});
            c = end;
        }
    }
    return out;
}

ImageCache::ImageCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

ImageCache::~ImageCache() {
    if (worker_.joinable()) {
        {
            // stop_ is set under the lock so that the worker cannot miss it between testing its
            // condition and going to sleep. Queued jobs are dropped; one under way runs to its end
            // before the join returns.
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        worker_.join();
    }
    // Surfaces nobody took still belong to the cache. The worker has ended by now, so no lock is
    // needed.
    for (auto& [id, p] : ready_) SDL_FreeSurface(p.surface);
    for (auto& [id, p] : fitted_)
        if (p.surface) SDL_FreeSurface(p.surface);
}

// Looks a picture up once for each path and hiRes choice and remembers the answer, a missing file
// included, so that is logged once per key. The "@2x" file is preferred for hiRes, and either file
// stands in when the other is absent.
const ImageInfo& ImageCache::info(const std::string& path, bool hiRes) {
    auto key = std::make_pair(path, hiRes);
    auto it = infos_.find(key);
    if (it != infos_.end()) return it->second;
    ImageInfo e;
    e.path = path;
    auto base = dir_ / path;
    auto hi = dir_ / withSuffix(path, "@2x");
    if (hiRes && isFile(hi)) {
        e.file = hi;
        e.pixelsPerUnit = 2;
    } else if (isFile(base)) {
        e.file = base;
    } else if (isFile(hi)) {
        e.file = hi;
        e.pixelsPerUnit = 2;
    }
    if (!e.file.empty()) {
        if (!readImageHeader(e.file, e.pixelW, e.pixelH, e.opaque)) {
            // Another format: its pixels tell.
            if (SDL_Surface* s = IMG_Load(e.file.c_str())) {
                e.pixelW = s->w;
                e.pixelH = s->h;
                // A colour key or a palette may hide transparent pixels, so either one counts as
                // not opaque.
                e.opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_HasColorKey(s) &&
                           !s->format->palette;
                SDL_FreeSurface(s);
            } else if (hasEngine()) {
                engine().log("image: cannot read " + e.file.string() + ": " + IMG_GetError());
            }
        }
        if (e.pixelW > 0 && e.pixelH > 0) {
            // An id is given only with a positive size; the other methods treat id 0 as no
            // picture.
            e.id = nextId_++;
            // A "@2x" file 200 pixels wide is 100 units wide, so layout does not depend on which
            // file was found.
            e.unitW = static_cast<float>(e.pixelW) / e.pixelsPerUnit;
            e.unitH = static_cast<float>(e.pixelH) / e.pixelsPerUnit;
        }
    } else if (hasEngine()) {
        engine().log("image: missing " + path);
    }
    // byId_ and the texture entries keep pointers to this stored value, so it must not move or be
    // erased while they are in use.
    const ImageInfo& stored = infos_.emplace(key, std::move(e)).first->second;
    if (stored.id) byId_[stored.id] = &stored;
    return stored;
}

// Decodes at full size on the calling thread; the caller owns the surface.
SDL_Surface* ImageCache::decode(const ImageInfo& info) {
    if (!info.id) return nullptr;
    SDL_Surface* s = loadArgb(info.file);
    if (!s && hasEngine())
        engine().log("image: cannot read " + info.file.string() + ": " + IMG_GetError());
    return s;
}

// A second call does nothing while a worker exists.
void ImageCache::startWorker() {
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

// Queues a full-size decode. The job holds its own copy of the id and file name, so the worker
// does not read infos_, which has no lock. Cells are looked for only in pictures that may be
// transparent.
void ImageCache::preload(const ImageInfo& info) {
    if (!info.id || !working()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{info.id, info.file, 0, 0, !info.opaque});
    }
    wake_.notify_one();
}

// Queues a decode shrunk to w by h pixels. A width above 0 is what tells this job from a preload,
// and sends its result to fitted_ instead of ready_.
void ImageCache::fit(const ImageInfo& info, int w, int h) {
    if (!info.id || !working()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{info.id, info.file, w, h, !info.opaque});
    }
    wake_.notify_one();
}

// Gives the preloaded pixels, or none, in which case the caller decodes for itself. A preload
// still in the queue is cancelled, since waiting for its turn could take longer.
ImageCache::Pixels ImageCache::takePreloaded(int id) {
    if (!working()) return {};
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        // A fit job for the same picture has a width and stays queued.
        if (it->id == id && it->w == 0) {
            jobs_.erase(it);
            return {};
        }
    }
    // A preload under way is waited for: it is done sooner than a decode begun now.
    finished_.wait(lock, [&] { return busyId_ != id; });
    // A failed preload leaves nothing here, so the wait can also end with empty pixels.
    auto it = ready_.find(id);
    if (it == ready_.end()) return {};
    Pixels p = std::move(it->second);
    ready_.erase(it);
    return p;
}

// Hands over one finished preload, with its surface. id is written only when there is one.
ImageCache::Pixels ImageCache::takeReady(int& id) {
    if (!working()) return {};
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_.empty()) return {};
    auto it = ready_.begin();
    id = it->first;
    Pixels p = std::move(it->second);
    ready_.erase(it);
    return p;
}

// Empties the list in one step. An entry may have a null surface when its decode or shrink failed;
// the caller must still see it to end its wait.
std::vector<std::pair<int, ImageCache::Pixels>> ImageCache::takeFitted() {
    if (!working()) return {};
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(fitted_, {});
}

const ImageInfo* ImageCache::byId(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// The worker's loop. The lock is held except while a picture is decoded, so other threads can
// queue and take meanwhile.
void ImageCache::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = jobs_.front();
        jobs_.pop_front();
        // Set under the same lock as the removal from the queue, so takePreloaded() finds a job
        // either queued or busy, with no gap between.
        busyId_ = job.id;
        lock.unlock();
        Pixels p;
        p.surface = loadArgb(job.file);
        if (p.surface && job.w > 0) {
            SDL_Surface* small = shrinkSurface(p.surface, job.w, job.h);
            // shrinkSurface() may return the same surface, which must then not be freed.
            if (small != p.surface) SDL_FreeSurface(p.surface);
            p.surface = small;
        }
        // Done after the shrink, so the cells match the pixels that are handed over.
        if (p.surface && job.cells) p.visible = visibleCells(p.surface, kVisibleCell);
        lock.lock();
        busyId_ = 0;
        // A failed fit is passed on too, with a null surface; a failed preload is dropped.
        if (job.w > 0) {
            fitted_.emplace_back(job.id, std::move(p));
        } else if (p.surface) {
            auto [it, fresh] = ready_.emplace(job.id, std::move(p));
            if (!fresh) SDL_FreeSurface(p.surface);  // preloaded twice
        }
        // Sent after the result is stored and busyId_ is cleared, so a woken takePreloaded() sees
        // both.
        finished_.notify_all();
    }
}

// ---------------------------------------------------------------------------------------------

namespace {
// A picture is fitted once its drawn size has not grown for this many frames, and when its
// texture is larger than the drawn size by more than kFitSlack.
constexpr int kSettleFrames = 60;
constexpr float kFitSlack = 1.1f;
// Preloaded pictures become textures within this budget of each frame (at least one a frame).
constexpr double kUploadBudgetMs = 6;
// Textures of pictures with no live image object are released every this many frames.
constexpr int kSweepFrames = 30;
}  // namespace

TextureCache::TextureCache(SDL_Renderer* r, ImageCache& images, bool fitting)
    : renderer_(r), images_(images), fitting_(fitting) {}

TextureCache::~TextureCache() {
    clear();
}

// Must run while the renderer still exists. Pointers that image() gave out are no longer valid
// afterwards.
void TextureCache::clear() {
    for (auto& [k, t] : images_by_id_) {
        if (t.tex.texture) SDL_DestroyTexture(t.tex.texture);
        if (t.upload) {
            SDL_DestroyTexture(t.upload->texture);
            SDL_FreeSurface(t.upload->surface);
        }
    }
    images_by_id_.clear();
    for (auto& [k, t] : texts_)
        if (t.tex.texture) SDL_DestroyTexture(t.tex.texture);
    texts_.clear();
}

// Takes ownership of the surface in every case: it is kept in the upload or freed on failure. The
// entry's present texture stays in use until the new one is full.
bool TextureCache::beginUpload(ImageEntry& e, ImageCache::Pixels p) {
    if (!p.surface) return false;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, p.surface->w, p.surface->h);
    if (!t) {
        SDL_FreeSurface(p.surface);
        return false;
    }
    SDL_SetTextureBlendMode(t, e.info->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // An unfinished earlier upload is given up in favour of the newer pixels.
    if (e.upload) {
        SDL_DestroyTexture(e.upload->texture);
        SDL_FreeSurface(e.upload->surface);
    }
    // Only the window leaves cells out: SDL's software renderer may show the seams.
    if (!fitting_) p.visible.clear();
    e.upload = Upload{t, p.surface, std::move(p.visible), 0};
    return true;
}

// Copies bands until the surface is done (true) or the clock passes until (false). A negative
// until means no limit. At least one band is copied per call, so an upload advances even with the
// budget spent.
bool TextureCache::continueUpload(ImageEntry& e, double until) {
    if (!e.upload) return true;
    Upload& u = *e.upload;
    const int h = u.surface->h;
    while (u.row < h) {
        // The last band may be shorter: 150 rows go as 64, 64 and 22.
        SDL_Rect band{0, u.row, u.surface->w, std::min(kUploadRows, h - u.row)};
        SDL_UpdateTexture(u.texture, &band,
                          static_cast<const Uint8*>(u.surface->pixels) +
                              static_cast<std::ptrdiff_t>(u.row) * u.surface->pitch,
                          u.surface->pitch);
        u.row += band.h;
        if (u.row < h && until >= 0 && monotonicMs() > until) return false;
    }
    // The textures change places only after the last row, so a half-filled one is not drawn. A
    // first texture does not count as a replacement.
    const bool replacing = e.tex.texture != nullptr;
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    e.tex.texture = u.texture;
    e.tex.visible = std::move(u.visible);
    e.w = u.surface->w;
    e.h = u.surface->h;
    SDL_FreeSurface(u.surface);
    e.upload.reset();
    e.waiting = false;
    if (replacing) replaced_ = true;
    return true;
}

// Makes an entry even when the pixels are missing. That empty entry keeps prepare() from decoding
// an unreadable file again at every draw.
TextureCache::ImageEntry& TextureCache::make(const ImageInfo& info, ImageCache::Pixels pixels) {
    ImageEntry& e = images_by_id_[info.id];
    e.info = &info;
    beginUpload(e, std::move(pixels));
    e.grewAt = frame_;
    return e;
}

void TextureCache::prepare(const ImageInfo& info) {
    if (!info.id) return;
    auto it = images_by_id_.find(info.id);
    if (it == images_by_id_.end()) {
        // The worker's pixels come with their visible cells; those decoded here need them worked
        // out below.
        ImageCache::Pixels p = fitting_ ? images_.takePreloaded(info.id) : ImageCache::Pixels{};
        if (!p.surface) {
            p.surface = images_.decode(info);
            if (fitting_ && p.surface && !info.opaque)
                p.visible = visibleCells(p.surface, kVisibleCell);
        }
        it = images_by_id_.find(make(info, std::move(p)).info->id);
    }
    // Needed now: a texture still being filled is finished at once.
    if (!it->second.tex.texture && it->second.upload) continueUpload(it->second, -1);
}

// Gives the texture to draw, or null when there is none, and records the size needed in pixels.
// The pointer leads into the entry and lasts until endFrame() or clear() removes it.
const TextureCache::ImageTexture* TextureCache::image(const ImageInfo& info, float needW,
                                                      float needH) {
    if (!info.id) return nullptr;
    prepare(info);
    ImageEntry& e = images_by_id_.find(info.id)->second;
    // Marks the picture as drawn; the sweep in endFrame() leaves alone those that were preloaded
    // but not yet drawn.
    e.used = true;
    // More pixels than the file has would add nothing, so the need stops there.
    needW = std::min(needW, static_cast<float>(info.pixelW));
    needH = std::min(needH, static_cast<float>(info.pixelH));
    // The recorded need only grows, and the small tolerance keeps rounding from restarting the
    // settling time.
    if (needW > e.needW * 1.001f || needH > e.needH * 1.001f) {
        e.needW = std::max(e.needW, needW);
        e.needH = std::max(e.needH, needH);
        e.grewAt = frame_;
        // Drawn larger than a fitted copy: a larger one is made (the file's size at most).
        if (fitting_ && !e.waiting && e.tex.texture &&
            (e.needW > static_cast<float>(e.w) * 1.02f ||
             e.needH > static_cast<float>(e.h) * 1.02f) &&
            (e.w < info.pixelW || e.h < info.pixelH)) {
            // Allows one fit at a time for an entry. The 5% extra leaves room for growth: a
            // texture 100 wide needed at 103 is asked for at 109.
            e.waiting = true;
            images_.fit(info, static_cast<int>(std::ceil(e.needW * 1.05f)),
                        static_cast<int>(std::ceil(e.needH * 1.05f)));
        }
    }
    return e.tex.texture ? &e.tex : nullptr;
}

// Call once a frame, after drawing. Fitted copies are taken first, then uploads under way go on,
// and new preloads start only with the time left.
void TextureCache::endFrame() {
    ++frame_;
    if (fitting_) {
        for (auto& [id, pixels] : images_.takeFitted()) {
            auto it = images_by_id_.find(id);
            // beginUpload() has freed the surface itself when it fails, so it is freed here only
            // if the entry is gone.
            if (it == images_by_id_.end() || !beginUpload(it->second, std::move(pixels))) {
                if (it != images_by_id_.end())
                    it->second.waiting = false;
                else if (pixels.surface)
                    SDL_FreeSurface(pixels.surface);
            }
        }
        // Textures are filled ahead of their first draw, within a small budget each frame.
        const double until = monotonicMs() + kUploadBudgetMs;
        bool more = true;
        // The loop stops at the first upload that runs out of time; more then stays false and no
        // preload is started.
        for (auto& [id, e] : images_by_id_) {
            if (e.upload && !(more = continueUpload(e, until))) break;
        }
        int id = 0;
        while (more && monotonicMs() < until) {
            ImageCache::Pixels p = images_.takeReady(id);
            if (!p.surface) break;
            const ImageInfo* info = images_.byId(id);
            // The picture already has an entry, so these pixels are not needed.
            if (!info || images_by_id_.count(id)) {
                SDL_FreeSurface(p.surface);
                continue;
            }
            more = continueUpload(make(*info, std::move(p)), until);
        }
        // Pictures drawn smaller than their textures for kSettleFrames get a fitted copy.
        for (auto& [key, e] : images_by_id_) {
            if (!e.used || e.waiting || !e.tex.texture || frame_ - e.grewAt < kSettleFrames ||
                e.needW < 1 || e.needH < 1)
                continue;
            // A texture needed at 100 pixels is refitted from 112 on, as 100 * 1.1 + 1 is 111. The
            // slack avoids a new decode for a small gain.
            if (static_cast<float>(e.w) > e.needW * kFitSlack + 1 ||
                static_cast<float>(e.h) > e.needH * kFitSlack + 1) {
                e.waiting = true;
                images_.fit(*e.info, static_cast<int>(std::ceil(e.needW)),
                            static_cast<int>(std::ceil(e.needH)));
            }
        }
    } else {
        // Without fitting there is no budget: unfinished uploads are completed at once.
        for (auto& [id, e] : images_by_id_) continueUpload(e, -1);
    }
    if (frame_ % kSweepFrames == 0) {
        for (auto it = images_by_id_.begin(); it != images_by_id_.end();) {
            // An entry waiting for a fitted copy is kept until the result has come in.
            if (it->second.used && !it->second.waiting && imageUses(it->second.info->path) == 0) {
                if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
                if (it->second.upload) {
                    SDL_DestroyTexture(it->second.upload->texture);
                    SDL_FreeSurface(it->second.upload->surface);
                }
                it = images_by_id_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        // The Text object is gone, so its picture can no longer be asked for.
        if (it->second.owner.expired()) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Tells whether a texture was swapped for another since the last call, and resets the answer.
bool TextureCache::takeReplaced() {
    return std::exchange(replaced_, false);
}

// Counts finished image textures; uploads under way and text are left out.
std::size_t TextureCache::imagePixels() const {
    std::size_t n = 0;
    for (auto& [id, e] : images_by_id_)
        if (e.tex.texture) n += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h);
    return n;
}

namespace {

// The largest text picture drawn: at most 16384 pixels a side and 32 million pixels in all
// (128 MiB). The layouts of the program stay far below; a larger one is refused.
constexpr double kMaxTextSide = 16384;
// A picture of 16384 by 2048 just fits, and one more row is refused.
constexpr double kMaxTextPixels = 32 * 1024 * 1024;

// Takes doubles so that the product of two large sides cannot overflow.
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
        // An empty line keeps a null place in the list, so the lines after it stay at their own
        // height.
        SDL_Surface* s =
            l.empty() ? nullptr
                      : TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) maxW = std::max(maxW, s->w);
        rendered.push_back(s);
    }
    // A rendered line may be wider than measured, so the box grows to hold it and the limit is
    // tested again.
    boxW = std::max(boxW, maxW);
    int boxH = lineSkip * static_cast<int>(lines.size());
    if (boxW > 0 && boxH > 0 && fitsTextLimit(boxW, boxH)) {
        SDL_Surface* all =
            SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (all) {
            // Transparent white, not black, so that the soft edges of the white letters do not
            // turn grey when blended.
            SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                int x = 0;
                // In a box of 200, a line of 80 starts at 60 when centred and at 120 when set
                // right.
                if (text.align() == TextAlign::Center) x = (boxW - s->w) / 2;
                if (text.align() == TextAlign::Right) x = boxW - s->w;
                SDL_Rect dst{x, static_cast<int>(i) * lineSkip, s->w, s->h};
                // Blending matters where a line is taller than lineSkip: a plain copy would wipe
                // out the foot of the line above.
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

// Gives the picture of a text at one pixel size, rendered again when its revision or size changes.
// An older picture is destroyed then, so a texture returned earlier must not be kept across calls.
TextureCache::TextTexture TextureCache::text(FontCache& fonts, const Text& text, int pixelSize) {
    auto it = texts_.find(&text);
    if (it != texts_.end()) {
        // Texts are found by address, which a new object may reuse after an old one is freed; the
        // weak owner tells them apart.
        auto owner = it->second.owner.lock();
        if (owner.get() == &text && it->second.revision == text.revision() &&
            it->second.pixelSize == pixelSize)
            return it->second.tex;
        if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
        texts_.erase(it);
    }
    TextEntry entry;
    // The text must be owned by a shared_ptr. Otherwise the owner counts as expired, and the
    // picture is rendered at every call.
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
        // Scales the wrap width to pixels: size 20 drawn at 40 gives 2, so a wrap width of 150
        // becomes 300. The lower bound of 1 avoids a division by zero.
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
            // The refusal is stored as an entry with no texture, so it is logged once and not at
            // each draw.
            return texts_.emplace(&text, entry).first->second.tex;
        }
        renderLines(text, font, lineSkip, static_cast<int>(boxW), entry.tex);
        if (entry.tex.texture) {
            SDL_SetTextureBlendMode(entry.tex.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.tex.texture, SDL_ScaleModeLinear);
        }
    }
    // Stored even without a texture, so an empty text or a missing font is not tried again until
    // the revision or size changes.
    return texts_.emplace(&text, entry).first->second.tex;
}

}  // namespace eng
