/*
 * Turns drawing calls into SDL renderer calls. Pictures are not drawn at once: DrawImage queues
 * quads while page and blend stay the same, and FlushImages sends them as one piece of geometry.
 * Because queued pictures come late, a method that draws anything else, changes the clip, ends the
 * frame or reads pixels has to flush first. Glyph and page textures are made on first use and kept
 * in maps: glyphs until the device goes, pages until EndFrame notices that their library dropped
 * them.
 */
#include "platform/render/sdl/SdlRenderDevice.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/render/ArtLibrary.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/PngWriter.h"
#include "platform/render/sdl/TtfFonts.h"

namespace platform::render {
namespace {

// Clamped before the cast, as a value above 1 would not fit in a byte. Rounds to the nearest step:
// 0.5 becomes 127.5 and so 128.
Uint8 ColorChannel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color color) { return {ColorChannel(color.r), ColorChannel(color.g), ColorChannel(color.b), ColorChannel(color.a)}; }

SDL_FRect ToSdl(const engine::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The software renderer draws an upright rectangle or picture from its
// corner and its size, each cut down to whole pixels apart, which can leave
// a column or row undrawn between two that share an edge at a fraction of a
// pixel. So their edges are put on whole pixels first, each rounded to the
// nearest: shared edges then meet with no gap and no overlap.

// The pixels a filled rectangle covers. One thinner than a pixel keeps one,
// as the renderer draws it.
SDL_Rect PixelArea(const engine::Rect& rect) {
    // Rounds the edges, never the width: x 10.4 with width 5.2 covers 10 up to 16, and a neighbour
    // that starts at 15.6 begins at 16 too.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    const int right = std::max(left + 1, static_cast<int>(std::lround(rect.XMax())));
    const int bottom = std::max(top + 1, static_cast<int>(std::lround(rect.YMax())));
    return {left, top, right - left, bottom - top};
}

// An upright picture's corners (in order around it) on whole pixels; a
// turned one is left as it is.
void SnapUpright(engine::Vector2 (&corners)[4]) {
    const engine::Vector2 (&c)[4] = corners;
    // The first half takes quads whose edge from corner 0 to 1 is horizontal, the second those
    // where it is vertical, so mirrored and quarter-turned pictures count as upright. The
    // comparison is exact: the slightest turn leaves the corners unrounded, which keeps a slowly
    // turning picture from jumping.
    const bool upright = (c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x) ||
                         (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
    if (!upright) return;
    for (engine::Vector2& corner : corners) {
        corner.x = std::round(corner.x);
        corner.y = std::round(corner.y);
    }
}

}  // namespace

// A null page means nothing is queued. Each picture adds four vertices and six indices, and the
// vectors keep their room from one batch to the next.
struct SdlRenderDevice::ImageBatch {
    const ArtPage* page = nullptr;
    ImageBlend blend = ImageBlend::Normal;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Keeps the glyphs of one text so outlines are all drawn under the letters.
class SdlRenderDevice::GlyphCollector final : public GlyphSink {
public:
    // Borrows the device's glyph list and empties it, so the list holds one text at a time and its
    // memory is reused.
    explicit GlyphCollector(std::vector<PlacedGlyph>& glyphs) : glyphs_(glyphs) { glyphs_.clear(); }
    void Place(const PlacedGlyph& glyph) override { glyphs_.push_back(glyph); }

private:
    std::vector<PlacedGlyph>& glyphs_;
};

// The null surface marks the renderer as borrowed, which is how the destructor knows to leave it
// alone.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer& renderer, std::unique_ptr<FontMetrics> fonts)
    : SdlRenderDevice(renderer, nullptr, std::move(fonts)) {}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer& renderer, SDL_Surface* surface, std::unique_ptr<FontMetrics> fonts)
    : renderer_(&renderer), surface_(surface), fonts_(std::move(fonts)), batch_(std::make_unique<ImageBatch>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

engine::Result<std::unique_ptr<SdlRenderDevice>> SdlRenderDevice::CreateSoftware(int width, int height,
                                                                                  std::unique_ptr<FontMetrics> fonts) {
    if (width < 1 || height < 1) {
        return engine::Failure{fmt::format("Cannot draw a picture of {0}x{1} pixels", width, height)};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return engine::Failure{fmt::format("Cannot make a {0}x{1} picture: {2}", width, height, SDL_GetError())};
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // The message is built before the surface is freed, while SDL_GetError still tells of the
        // renderer's failure.
        engine::Failure failure{fmt::format("Cannot draw into a {0}x{1} picture: {2}", width, height, SDL_GetError())};
        SDL_FreeSurface(surface);
        return failure;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(*renderer, surface, std::move(fonts)));
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer, so they must go while it still exists. With a window's
    // renderer, which lives on, they would otherwise stay allocated.
    for (const auto& [key, glyph] : glyphs_) {
        if (glyph.texture != nullptr) SDL_DestroyTexture(glyph.texture);
    }
    for (const auto& [id, page] : pages_) {
        if (page.texture != nullptr) SDL_DestroyTexture(page.texture);
    }
    if (surface_ != nullptr) {
        // The software renderer draws into the surface, so it is destroyed before the surface is
        // freed.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int SdlRenderDevice::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int SdlRenderDevice::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

void SdlRenderDevice::SetDrawColor(engine::Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlRenderDevice::BeginFrame(engine::Color clear) {
    // Pictures queued before this call are drawn now, so the clear covers them; left in the queue
    // they would show up in the new frame.
    FlushImages();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColor(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    // Fills, lines and circles rely on blending being on and do not set it themselves, so it has
    // to be restored here.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::FillRect(const engine::Rect& rect, engine::Color color) {
    FlushImages();
    SetDrawColor(color);
    const SDL_Rect area = PixelArea(rect);
    SDL_RenderFillRect(renderer_, &area);
}

void SdlRenderDevice::DrawRect(const engine::Rect& rect, engine::Color color) {
    FlushImages();
    SetDrawColor(color);
    const SDL_FRect area = ToSdl(rect);
    SDL_RenderDrawRectF(renderer_, &area);
}

void SdlRenderDevice::FillCircle(engine::Vector2 center, float radius, engine::Color color) {
    FlushImages();
    // Also turns away a NaN radius, which would make the row bounds below meaningless.
    if (!(radius > 0.0f)) return;
    // One span a pixel row, sampled at the row's middle.
    spans_.clear();
    // Rounded outwards to take in each row the circle may touch; rows whose middle lies outside
    // are skipped below, which also keeps the square root's argument from going negative. With
    // centre y 10 and radius 2, rows 8 to 12 are tried: row 8 has dy -1.5 and a half width of
    // about 1.32, and row 12 has dy 2.5 and is left out.
    const int first = static_cast<int>(std::floor(center.y - radius));
    const int last = static_cast<int>(std::ceil(center.y + radius));
    for (int row = first; row <= last; ++row) {
        const float dy = static_cast<float>(row) + 0.5f - center.y;
        if (std::abs(dy) > radius) continue;
        const float half = std::sqrt(radius * radius - dy * dy);
        spans_.push_back({center.x - half, static_cast<float>(row), 2.0f * half, 1.0f});
    }
    SetDrawColor(color);
    SDL_RenderFillRectsF(renderer_, spans_.data(), static_cast<int>(spans_.size()));
}

void SdlRenderDevice::DrawLine(engine::Vector2 from, engine::Vector2 to, engine::Color color) {
    FlushImages();
    SetDrawColor(color);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

// Looks the glyph up by font pointer and codepoint, so the outline font's picture is kept apart
// from the plain one. A glyph that could not be rendered is stored too, with a null texture, so it
// is not tried again at each use. The returned reference stays valid as more glyphs are added,
// since a map does not move its elements.
const SdlRenderDevice::Glyph& SdlRenderDevice::GlyphFor(const PlacedGlyph& placed, bool outline) {
    TTF_Font* font = outline ? placed.outlineFont : placed.font;
    const auto key = std::make_pair(static_cast<const void*>(font), placed.codepoint);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    Glyph glyph;
    if (SDL_Surface* picture = TTF_RenderGlyph32_Blended(font, placed.codepoint, SDL_Color{255, 255, 255, 255})) {
        glyph.texture = SDL_CreateTextureFromSurface(renderer_, picture);
        glyph.width = picture->w;
        glyph.height = picture->h;
        SDL_FreeSurface(picture);
        if (glyph.texture != nullptr) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    }
    return glyphs_.emplace(key, glyph).first->second;
}

void SdlRenderDevice::DrawGlyph(const Glyph& glyph, float x, float y, engine::Color top, engine::Color bottom) {
    if (glyph.texture == nullptr) return;
    const auto w = static_cast<float>(glyph.width);
    const auto h = static_cast<float>(glyph.height);
    const SDL_Color upper = ToSdl(top);
    const SDL_Color lower = ToSdl(bottom);
    // The two upper corners carry one colour and the two lower ones the other; SDL blends between
    // them over the white texture, which makes the gradient.
    const SDL_Vertex corners[4] = {
        {{x, y}, upper, {0.0f, 0.0f}},
        {{x + w, y}, upper, {1.0f, 0.0f}},
        {{x + w, y + h}, lower, {1.0f, 1.0f}},
        {{x, y + h}, lower, {0.0f, 1.0f}},
    };
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, glyph.texture, corners, 4, kQuad, 6);
}

void SdlRenderDevice::DrawText(std::span<const TextRun> runs, const engine::Rect& box, const TextStyle& style) {
    // Glyphs go straight to the renderer, so pictures queued earlier must be drawn first or they
    // would cover the text.
    FlushImages();
    GlyphCollector collector(placed_);
    fonts_->Fonts().LayOut(runs, style, &box, &collector);
    // A negative width counts as no outline.
    const auto outline = static_cast<float>(std::max(style.outlineWidth, 0));
    if (outline > 0.0f) {
        for (const PlacedGlyph& placed : placed_) {
            // Moved left and up by the outline's width so the letter, drawn later at its own
            // place, sits inside it: for a glyph at x 40 with width 2 the outline starts at 38,
            // plus the style's offset.
            DrawGlyph(GlyphFor(placed, true), static_cast<float>(placed.x) - outline + style.outlineOffset.x,
                      static_cast<float>(placed.y) - outline + style.outlineOffset.y, style.outlineColor,
                      style.outlineColor);
        }
    }
    for (const PlacedGlyph& placed : placed_) {
        const engine::Color top = placed.run->color;
        // Without a gradient both ends get the run's colour, which draws the letter flat.
        DrawGlyph(GlyphFor(placed, false), static_cast<float>(placed.x), static_cast<float>(placed.y), top,
                  style.gradientBottom.value_or(top));
        if (placed.run->strike) {
            // Struck text is crossed out glyph by glyph, each line as long as that glyph's advance
            // and halfway down its line height.
            const float middle = static_cast<float>(placed.y) + static_cast<float>(placed.lineHeight) * 0.5f;
            DrawLine({static_cast<float>(placed.x), middle}, {static_cast<float>(placed.x + placed.advance), middle},
                     top);
        }
    }
}

// Gives the page's texture, making it on first use and uploading the whole page again whenever its
// version differs from the one last uploaded. If the texture cannot be made, the entry stays null
// and the next flush with this page tries again.
SDL_Texture* SdlRenderDevice::TextureOf(const ArtPage& page) {
    PageTexture& held = pages_[page.id];
    if (held.texture == nullptr) {
        held.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width,
                                         page.height);
        if (held.texture == nullptr) return nullptr;
        SDL_SetTextureScaleMode(held.texture, SDL_ScaleModeLinear);
        held.version = 0;
    }
    if (held.version != page.version) {
        // The last argument is the bytes in a row, four to a pixel: a page 256 pixels wide has
        // rows of 1024 bytes.
        SDL_UpdateTexture(held.texture, nullptr, page.rgba.data(), page.width * 4);
        held.version = page.version;
    }
    return held.texture;
}

void SdlRenderDevice::DrawImage(const ArtImage& image, const ImageQuad& quad, engine::Color tint, ImageBlend blend) {
    if (image.page == nullptr) return;
    ImageBatch& batch = *batch_;
    // One draw call can use just one texture and one blend mode, so a change of either ends the
    // batch. The new page is set after the flush because the flush resets it to null. The batch
    // keeps a bare pointer, so the page must live until the next flush.
    if (batch.page != image.page || batch.blend != blend) {
        FlushImages();
        batch.page = image.page;
        batch.blend = blend;
    }
    const auto width = static_cast<float>(image.page->width);
    const auto height = static_cast<float>(image.page->height);
    // Texture coordinates are fractions of the page: a source from x 64 to 96 on a page 256 wide
    // runs from 0.25 to 0.375.
    const float u0 = image.source.x / width;
    const float v0 = image.source.y / height;
    const float u1 = image.source.XMax() / width;
    const float v1 = image.source.YMax() / height;
    const SDL_Color color = ToSdl(tint);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    ImageQuad placed = quad;
    SnapUpright(placed.corners);
    // Indices count from the start of the batch, so the quad's corner numbers are shifted by the
    // vertices already there: the second picture uses 4, 5, 6, 4, 6, 7.
    const int first = static_cast<int>(batch.vertices.size());
    for (int i = 0; i < 4; ++i) batch.vertices.push_back({{placed.corners[i].x, placed.corners[i].y}, color, uv[i]});
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
}

void SdlRenderDevice::FlushImages() {
    ImageBatch& batch = *batch_;
    if (batch.page != nullptr && !batch.indices.empty()) {
        if (SDL_Texture* texture = TextureOf(*batch.page)) {
            // The blend mode belongs to the texture, and the same page may be drawn with either
            // blend, so it is set for each batch.
            SDL_SetTextureBlendMode(texture, batch.blend == ImageBlend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()));
        }
    }
    // Reset even when no texture could be had, so those pictures are dropped rather than drawn
    // later out of order.
    batch.page = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
}

void SdlRenderDevice::SetClip(const std::optional<engine::Rect>& clip) {
    // Queued pictures were asked for under the old clip, so they are drawn before it changes.
    FlushImages();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards so that partly covered pixels stay visible: a clip from 10.4 to 20.2 lets
    // through 10 up to 21. The right and bottom edges never fall before the left and top, so a
    // negative size becomes an empty area.
    const int left = static_cast<int>(std::floor(clip->x));
    const int top = static_cast<int>(std::floor(clip->y));
    const int right = std::max(left, static_cast<int>(std::ceil(clip->XMax())));
    const int bottom = std::max(top, static_cast<int>(std::ceil(clip->YMax())));
    const SDL_Rect area{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_, &area);
}

void SdlRenderDevice::EndFrame() {
    FlushImages();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
    // Comes after both flushes, when this frame's drawing no longer needs the textures.
    FreeDroppedPages();
    frameEnded_ = true;
}

void SdlRenderDevice::FreeDroppedPages() {
    const uint64_t dropped = ArtLibrary::PagesDropped();
    // The count of dropped pages changes only when some were thrown away, so a frame without drops
    // skips the walk over the held pages.
    if (dropped == pagesDroppedSeen_) return;
    pagesDroppedSeen_ = dropped;
    std::erase_if(pages_, [](const auto& held) {
        if (ArtLibrary::PageLives(held.first)) return false;
        // Erasing the entry does not free the SDL texture, so it is destroyed here first.
        if (held.second.texture != nullptr) SDL_DestroyTexture(held.second.texture);
        return true;
    });
}

// Reads and clears the flag in one step, so each answer covers just the time since the previous
// call.
bool SdlRenderDevice::TakeEndedFrame() { return std::exchange(frameEnded_, false); }

engine::Result<void> SdlRenderDevice::SavePng(const std::filesystem::path& path) {
    // Without this, pictures still queued would be missing from the saved file.
    FlushImages();
    const int width = Width();
    const int height = Height();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (picture == nullptr) {
        return engine::Failure{fmt::format("The picture could not be saved to '{0}': {1}", path.string(), SDL_GetError())};
    }
    engine::Result<void> saved;
    // A failed read and a failed write both end up at the single free below, so the surface is
    // released on each path. The surface's own pitch is passed on because its rows may be longer
    // than the width alone gives.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0) {
        saved = engine::Failure{
            fmt::format("The picture could not be saved to '{0}': {1}", path.string(), SDL_GetError())};
    } else if (const std::string problem = WritePngFile(path, width, height, static_cast<const uint32_t*>(picture->pixels),
                                                       picture->pitch);
               !problem.empty()) {
        saved = engine::Failure{fmt::format("The picture could not be saved to '{0}': {1}", path.string(), problem)};
    }
    SDL_FreeSurface(picture);
    return saved;
}

engine::Result<std::unique_ptr<RenderDevice>> CreateOffscreenRenderDevice(int width, int height,
                                                                          const std::filesystem::path& fontFolder) {
    // Opened before the device, so a font folder that fails ends the call before any surface or
    // renderer is made.
    auto fonts = FontMetrics::Open(fontFolder);
    if (!fonts.Ok()) return engine::Failure{fonts.ErrorMessage()};
    auto device = SdlRenderDevice::CreateSoftware(width, height, std::move(fonts).Value());
    if (!device.Ok()) return engine::Failure{device.ErrorMessage()};
    return std::unique_ptr<RenderDevice>(std::move(device).Value());
}

}  // namespace platform::render
