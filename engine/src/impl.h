// Backend state of the engine: SDL window and renderers, fonts, images and text textures.
// Only the engine's sources include this (and through it, SDL).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace eng {

// Fonts of the resource folder's fonts/, by name and pixel size.
class FontCache {
  public:
    explicit FontCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~FontCache();
    TTF_Font* get(const std::string& name, int pixelSize);

  private:
    std::filesystem::path find(const std::string& name) const;
    std::filesystem::path dir_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, std::filesystem::path> paths_;
};

// What is known of an image file before its pixels are needed: its size, resolution and whether
// every pixel is opaque, read from the file's header.
struct ImageInfo {
    int id = 0;  // stable for the cache's life, one per path and resolution; 0 when missing
    std::string path;
    std::filesystem::path file;
    int pixelW = 0, pixelH = 0;  // of the file
    float pixelsPerUnit = 1;     // 2 for an "@2x" file
    float unitW = 0, unitH = 0;  // natural size in design units (the 1x file's pixels)
    bool opaque = false;         // no pixel can be transparent (no alpha channel, no colour key)
};

// Image files of the resource folder: their headers, decoding, and (on the SDL backend) a worker
// thread that decodes ahead of use and makes smaller copies of pictures drawn smaller than their
// files.
class ImageCache {
  public:
    explicit ImageCache(std::filesystem::path dir);
    ~ImageCache();
    // The file to use for path at this resolution ("@2x" when hiRes and present).
    const ImageInfo& info(const std::string& path, bool hiRes);
    // Decodes a file now, as ARGB8888. Null when it cannot be read. The caller frees it.
    SDL_Surface* decode(const ImageInfo& info);

    // Decoded pixels and, for pictures with transparency, where they are visible (see
    // visibleCells) and where wholly opaque (see opaqueRects), worked out on the thread that
    // decoded them.
    struct Pixels {
        SDL_Surface* surface = nullptr;
        std::vector<Bounds> visible, opaque;
    };

    // The worker (off until started): preload decodes a file at its own size; fit makes a copy
    // of at most w by h pixels. Results are taken on the loop's thread.
    void startWorker();
    bool working() const { return worker_.joinable(); }
    void preload(const ImageInfo& info);
    void fit(const ImageInfo& info, int w, int h);
    // The preloaded pixels of id, waiting for a decode under way; none when there are none (a
    // preload not yet begun is dropped: the caller decodes at once). The caller frees them.
    Pixels takePreloaded(int id);
    // Any preloaded pixels that are ready, with their id; none when none are.
    Pixels takeReady(int& id);
    // Finished fits, oldest first.
    std::vector<std::pair<int, Pixels>> takeFitted();
    const ImageInfo* byId(int id) const;

  private:
    struct Job {
        int id = 0;
        std::filesystem::path file;
        int w = 0, h = 0;  // 0: the file's size
        bool cells = false;
    };
    void work();
    std::filesystem::path dir_;
    std::map<std::pair<std::string, bool>, ImageInfo> infos_;
    std::unordered_map<int, const ImageInfo*> byId_;
    int nextId_ = 1;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> jobs_;
    std::map<int, Pixels> ready_;  // preloads
    std::vector<std::pair<int, Pixels>> fitted_;
    int busyId_ = 0;  // the job being worked on
    bool stop_ = false;
};

// A copy of an ARGB8888 surface of at most w by h pixels, each the average of the pixels it
// covers (colours weighted by their alpha, so transparent pixels do not darken edges). The
// surface itself when it is no larger.
SDL_Surface* shrinkSurface(SDL_Surface* source, int w, int h);
// The parts of an ARGB8888 picture whose pixels are not all transparent, in cells of cell by
// cell pixels (with a margin of one pixel, which linear filtering reaches), joined along rows,
// as rectangles of texture coordinates. Empty when the transparent cells are too few to gain
// from; a single empty rectangle when every pixel is transparent.
std::vector<Bounds> visibleCells(SDL_Surface* s, int cell);
// The large opaque parts of an ARGB8888 picture, as rectangles of texture coordinates: cells of
// cell by cell pixels whose pixels and one-pixel margin all have alpha 255 (so that linear
// filtering within them reads only opaque pixels), joined along rows and then down while a run
// keeps its ends; only rectangles of at least minCells cells a side, the `most` largest.
std::vector<Bounds> opaqueRects(SDL_Surface* s, int cell, int minCells, std::size_t most);
// Width, height and opacity of a PNG or JPEG file from its header; false for other files.
bool readImageHeader(const std::filesystem::path& file, int& w, int& h, bool& opaque);

// Live image objects by picture path, so that textures of pictures nothing shows any more are
// released.
int imageUses(const std::string& path);

// Textures of one renderer: images by file, texts by object. With fitting on (the window), a
// picture drawn smaller than its file for a while is replaced by a copy of the size it is drawn
// at, and one drawn larger than its copy goes back up, made off the loop's thread; the frame
// keeps drawing the texture it has meanwhile.
class TextureCache {
  public:
    TextureCache(SDL_Renderer* r, ImageCache& images, bool fitting);
    ~TextureCache();
    struct ImageTexture {
        SDL_Texture* texture = nullptr;
        // Where the picture has visible pixels, as rectangles of texture coordinates (0 to 1),
        // when drawing only those saves much; empty: draw it whole.
        std::vector<Bounds> visible;
        // Large rectangles of texture coordinates where it is wholly opaque (see opaqueRects).
        std::vector<Bounds> opaque;
        // The side of the cells of `visible`, in texels (a turned picture is drawn by them).
        int cell = 0;
    };
    // The texture of an image file, made now when missing (null when it cannot be read);
    // needW by needH: the pixels it covers on screen in this draw, scaled to the whole file.
    const ImageTexture* image(const ImageInfo& info, float needW, float needH);
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // Makes the texture of an image file now, when it has none, without counting a use.
    void prepare(const ImageInfo& info);
    // A text's picture at a pixel size; none (with a logged message) when the picture would be
    // too large to draw.
    TextTexture text(FontCache& fonts, const Text& text, int pixelSize);
    // After each drawn frame: takes finished work, uploads preloaded pictures within a small
    // budget, asks for fitted copies, and releases textures of texts and pictures that are gone.
    void endFrame();
    // Whether a texture in use was replaced since the last call (the screen must be drawn again).
    bool takeReplaced();
    void clear();
    // Pixels held by image textures (for tests and the benchmark).
    std::size_t imagePixels() const;

  private:
    // A texture being filled band by band, a few each frame.
    struct Upload {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
        std::vector<Bounds> visible, opaque;
        int row = 0;
    };
    struct ImageEntry {
        ImageTexture tex;
        int w = 0, h = 0;            // the texture's pixels
        float needW = 0, needH = 0;  // the largest drawn size seen
        int grewAt = 0;              // frame at which needW or needH last grew
        bool waiting = false;        // a fitted copy is being made or filled
        bool used = false;           // drawn at least once (a preload may wait for its first use)
        const ImageInfo* info = nullptr;
        std::optional<Upload> upload;
    };
    struct TextEntry {
        std::weak_ptr<const Object> owner;
        std::uint64_t revision = 0;
        int pixelSize = 0;
        TextTexture tex;
    };
    // Starts filling a texture for the entry from pixels (which it frees when done); false
    // when it cannot.
    bool beginUpload(ImageEntry& e, ImageCache::Pixels pixels);
    // Fills bands of the entry's upload until done or until the time passes `until`
    // (monotonicMs; below 0: no limit); a finished upload takes the entry's place. Returns
    // whether it is done.
    bool continueUpload(ImageEntry& e, double until);
    ImageEntry& make(const ImageInfo& info, ImageCache::Pixels pixels);
    void renderLines(const Text& text, TTF_Font* font, int lineSkip, int boxW, TextTexture& out);

    SDL_Renderer* renderer_;
    ImageCache& images_;
    bool fitting_;
    int frame_ = 0;
    bool replaced_ = false;
    std::unordered_map<int, ImageEntry> images_by_id_;
    std::unordered_map<const Text*, TextEntry> texts_;
};

// One draw of a frame: triangles in screen pixels, what they sample and how they blend.
struct DrawCmd {
    enum class Source : std::uint8_t { None, Image, Text };
    Source source = Source::None;
    bool quad = false;    // a textured rectangle: four corners, drawn as (0, 1, 2) and (0, 2, 3)
    bool opaque = false;  // every pixel it draws is opaque, so it is drawn without blending
    bool rect = false;    // an axis-aligned rectangle that fills its whole box
    bool clipped = false;
    SDL_Rect clip{};
    int imageId = 0;
    std::uint64_t textRevision = 0;
    int textPixels = 0;
    std::uint32_t firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    Bounds box;                  // the pixels it may touch, within its clip and the screen
    float needW = 0, needH = 0;  // pixels the whole picture would cover at this draw
    const Text* text = nullptr;  // the text drawn, while this frame is drawn (never compared)
};

// A frame as a list of draws, bottom to top, without the draws that are off screen, clipped
// away or hidden under opaque rectangles drawn later. Two frames with equal lists (and
// unchanged textures) put the same pixels on the screen.
struct DrawList {
    int width = 0, height = 0;
    bool coversScreen = false;  // an opaque draw covers every pixel: nothing to clear
    int culled = 0;             // draws left out
    std::vector<DrawCmd> cmds;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Loads the OpenGL driver through EGL on a thread of its own, from construction on, so that the
// window's own EGL set-up (SDL's, on the loop's thread) finds the driver's libraries loaded and
// its one-time set-up done; with Mesa's software driver, which brings LLVM, that is most of the
// time before the window maps. Nothing is loaded where EGL is missing. The destructor lets the
// driver go (the window's display holds it by then) and waits for the thread.
class DriverPreload {
  public:
    DriverPreload();
    ~DriverPreload();
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

  private:
    void run();
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

struct Engine::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> windowTextures;
    // Off-screen software rendering for screenshots.
    SDL_Surface* shotSurface = nullptr;
    SDL_Renderer* shotRenderer = nullptr;
    std::unique_ptr<TextureCache> shotTextures;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<ImageCache> images;
    bool ttfReady = false;
    bool textInput = false;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
    bool mouseDown = false;
    std::FILE* frameLog = nullptr;
    // The window draws a frame only when its list differs visibly from the one on screen (see
    // Engine::takeFrameChange), when a texture was replaced, or when the window needs it
    // (shown, exposed, resized).
    DrawList frame, onScreen, offscreen;
    bool redraw = true;
};

// CLOCK_MONOTONIC in milliseconds (the clock the performance harness reads too).
double monotonicMs();

void buildDrawList(Engine& engine, DrawList& out);
// How far a frame may be from the one on screen and still not be drawn: every point of every
// draw within `pixels` of where it is shown, every colour channel within `colour` 255ths.
struct FrameTolerance {
    float pixels = 0;
    int colour = 0;
};
// Whether next, drawn, would come within the tolerance of shown: the same draws of the same
// pictures, texts and clips, with the same texture coordinates.
bool closeFrame(const DrawList& shown, const DrawList& next, const FrameTolerance& tolerance);
// Draws a list with a renderer whose output is the screen's pixels. On the window (not SDL's
// software renderer) a picture is drawn only where its pixels are visible and not under an
// opaque part of one drawn later (each a pixel inside its edges); leaveOut false draws every
// picture whole, which puts the same pixels on the screen.
void drawList(SDL_Renderer* renderer, TextureCache& textures, Engine& engine, const DrawList& list,
              bool leaveOut = true);
// part minus the union of holes (rectangles within it), appended to out as rectangles that do
// not overlap: bands between the holes' top and bottom edges, each cut where holes cross it, and
// bands with the same cuts joined.
void subtractRects(const Bounds& part, const std::vector<Bounds>& holes, std::vector<Bounds>& out);
// For a texture of tw by th texels whose visible parts are `visible` (rectangles of texture
// coordinates made of whole cells of cell by cell texels, as visibleCells gives them), a flag for
// each of its cells, row by row: whether the cell lies within one of the rectangles.
void visibleCellFlags(const std::vector<Bounds>& visible, int tw, int th, int cell,
                      std::vector<std::uint8_t>& out);
// The triangles that fill the drawn cells of a grid of rows by cols cells (flags row by row) with
// no corner of one inside the edge of another: each run of drawn cells along a row is one strip
// between its row's two lines, with a corner on its top line wherever a run of the row above
// begins or ends within it, and likewise on its bottom line, so that neighbouring strips share
// every edge whole. Corners are numbered row by row over the rows + 1 by cols + 1 of them from
// first; each triangle's three are appended to out.
void gridStrips(const std::vector<std::uint8_t>& drawn, int rows, int cols, int first,
                std::vector<int>& out);
// The largest rectangle of a quad's own coordinates (fractions fx along its top edge from v[0]
// to v[1], fy down its left edge from v[0] to v[3]) centred where cover's centre falls whose
// image on screen lies within cover; none (empty) when the quad is turned too far for one.
Bounds inscribedRect(const SDL_Vertex* v, const Bounds& cover);

// Lines and size of a text in design units; used by Text and by the renderer.
struct TextLayout {
    std::vector<std::string> lines;
    float width = 0, height = 0, lineHeight = 0;
};
TextLayout layoutText(const std::string& text, const std::string& font, float size, float wrap);

}  // namespace eng
