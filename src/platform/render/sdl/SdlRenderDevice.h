#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/FontMetrics.h"
#include "platform/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;

namespace platform::render {

struct PlacedGlyph;

// Draws through an SDL2 renderer: a window's, or a software renderer onto a
// picture in memory that it owns. Text is drawn glyph by glyph from textures
// made once per glyph, size and face (white, tinted as they are drawn, so
// colours and gradients need no new texture).
class SdlRenderDevice final : public RenderDevice {
public:
    // Draws into a renderer that outlives the device (a window's).
    SdlRenderDevice(SDL_Renderer& renderer, std::unique_ptr<FontMetrics> fonts);
    // A picture of that size drawn by the software renderer.
    static engine::Result<std::unique_ptr<SdlRenderDevice>> CreateSoftware(int width, int height,
                                                                           std::unique_ptr<FontMetrics> fonts);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int Width() const override;
    int Height() const override;
    void BeginFrame(engine::Color clear) override;
    void FillRect(const engine::Rect& rect, engine::Color color) override;
    void DrawRect(const engine::Rect& rect, engine::Color color) override;
    void FillCircle(engine::Vector2 center, float radius, engine::Color color) override;
    void DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color) override;
    void DrawText(std::span<const TextRun> runs, const engine::Rect& box, const TextStyle& style) override;
    void DrawImage(const ArtImage& image, const ImageQuad& quad, engine::Color tint, ImageBlend blend) override;
    void SetClip(const std::optional<engine::Rect>& clip) override;
    void EndFrame() override;
    // Reads the renderer's pixels: for a window, call it before the frame
    // is shown.
    engine::Result<void> SavePng(const std::filesystem::path& path) override;

    // Whether a frame was ended since the last call (a window shows a
    // cleared frame when none was).
    bool TakeEndedFrame();

    // How many atlas pages the device holds as textures.
    std::size_t PageTextureCount() const { return pages_.size(); }

private:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null for a glyph with no picture
        int width = 0;
        int height = 0;
    };
    class GlyphCollector;
    // An atlas page as a texture, and the page's version it holds.
    struct PageTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    // The pictures drawn since the last other call, all of one page and blend.
    struct ImageBatch;

    SdlRenderDevice(SDL_Renderer& renderer, SDL_Surface* surface, std::unique_ptr<FontMetrics> fonts);
    void SetDrawColor(engine::Color color);
    const Glyph& GlyphFor(const PlacedGlyph& placed, bool outline);
    void DrawGlyph(const Glyph& glyph, float x, float y, engine::Color top, engine::Color bottom);
    // Draws the pictures batched so far; every other call draws them first,
    // so the order of calls stays the order drawn.
    void FlushImages();
    SDL_Texture* TextureOf(const ArtPage& page);
    // Frees the textures of pages their library threw away.
    void FreeDroppedPages();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned with the renderer when offscreen; null for a window's
    std::unique_ptr<FontMetrics> fonts_;
    std::map<std::pair<const void*, uint32_t>, Glyph> glyphs_;
    std::vector<PlacedGlyph> placed_;
    std::vector<SDL_FRect> spans_;
    std::map<uint64_t, PageTexture> pages_;  // by page id
    uint64_t pagesDroppedSeen_ = 0;          // the library's drop count when last freed
    std::unique_ptr<ImageBatch> batch_;
    bool frameEnded_ = false;
};

}  // namespace platform::render
