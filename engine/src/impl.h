// Backend state of the engine: SDL window and renderers, fonts, images and text textures.
// Only the engine's sources include this (and through it, SDL).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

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

// Decoded images, shared by every renderer; textures are made per renderer.
class ImageCache {
  public:
    struct Entry {
        SDL_Surface* surface = nullptr;  // null when missing
        float unitW = 0, unitH = 0;      // natural size in design units (the 1x file's pixels)
        float pixelsPerUnit = 1;         // 2 for an "@2x" file
    };
    explicit ImageCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~ImageCache();
    // The file to use for path at this resolution ("@2x" when hiRes and present).
    const Entry& get(const std::string& path, bool hiRes);
    void clear();

  private:
    std::filesystem::path dir_;
    std::map<std::pair<std::string, bool>, Entry> entries_;
};

// Textures of one renderer: images by path and resolution, texts by object.
class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* r) : renderer_(r) {}
    ~TextureCache();
    SDL_Texture* image(ImageCache& images, const std::string& path, bool hiRes, float* ppu);
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    // A text's picture at a pixel size; none (with a logged message) when the picture would be
    // too large to draw.
    TextTexture text(FontCache& fonts, const Text& text, int pixelSize);
    // Drops textures of texts that no longer exist.
    void sweep();
    void clear();

  private:
    struct TextEntry {
        std::weak_ptr<const Object> owner;
        std::uint64_t revision = 0;
        int pixelSize = 0;
        TextTexture tex;
    };
    void renderLines(const Text& text, TTF_Font* font, int lineSkip, int boxW, TextTexture& out);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, bool>, std::pair<SDL_Texture*, float>> images_;
    std::unordered_map<const Text*, TextEntry> texts_;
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
};

// Draws the whole display tree with a renderer whose output is the screen's pixels.
void renderTree(SDL_Renderer* renderer, TextureCache& textures, Engine& engine);

// Lines and size of a text in design units; used by Text and by the renderer.
struct TextLayout {
    std::vector<std::string> lines;
    float width = 0, height = 0, lineHeight = 0;
};
TextLayout layoutText(const std::string& text, const std::string& font, float size, float wrap);

}  // namespace eng
