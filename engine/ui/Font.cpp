/*
 * Opens a font through SDL_ttf and packs its glyphs into one atlas texture as they are first asked
 * for. GetGlyph looks in the cache and calls Rasterize on a miss, which renders the glyph, trims
 * it to its covered pixels, copies them to the pen position and advances the pen along rows that
 * fill the atlas from the bottom up. Failed glyphs are cached too, so they are not tried again.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Transparent space around each glyph so bilinear sampling never reaches a neighbour.
constexpr int kPadding = 2;

bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("[UI]: SDL_ttf could not start: ") + TTF_GetError());
    return false;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), kRasterSize);
    if (!font) {
        Log::Error("[UI]: font " + path + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> result(new Font(font));
    for (char32_t c = 32; c < 127; ++c) result->GetGlyph(c);
    return result;
}

const std::shared_ptr<Font>& Font::Default() {
    // Loaded once on first use; a failed load is kept as a null pointer and not retried.
    static const auto* font = new std::shared_ptr<Font>(Load(std::string(kDefaultPath)));
    return *font;
}

Font::Font(_TTF_Font* ttf)
    : font(ttf), atlas(std::make_shared<Texture>(kAtlasSize, kAtlasSize, Color32{255, 255, 255, 0})) {
    atlas->SetName("Font atlas");
    ascent = static_cast<float>(TTF_FontAscent(font));
    descent = static_cast<float>(TTF_FontDescent(font));
    lineHeight = static_cast<float>(TTF_FontLineSkip(font));
}

Font::~Font() {
    // SDL_ttf must still be running when a font is closed, so after its shutdown the call is
    // skipped.
    if (TTF_WasInit() > 0) TTF_CloseFont(font);
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
    auto it = glyphs.find(codepoint);
    if (it != glyphs.end()) return it->second;
    // The question mark is exempt from the check; otherwise a font without one would recurse
    // forever.
    if (!TTF_GlyphIsProvided32(font, codepoint) && codepoint != U'?') return GetGlyph(U'?');
    return glyphs.emplace(codepoint, Rasterize(codepoint)).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right));
}

Font::Glyph Font::Rasterize(char32_t codepoint) {
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // RGBA32 fixes the byte order whatever the machine's endianness, so alphaAt can read alpha
    // from byte 3.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;

    // The surface holds the pen at x = max(0, -minX) and the baseline `ascent` rows from the
    // top; keep only the covered pixels.
    auto alphaAt = [surface](int x, int y) {
        return static_cast<const uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // No covered pixel, as with a space: the glyph keeps its advance but takes no atlas room.
    if (x1 < 0) {
        SDL_FreeSurface(surface);
        return glyph;
    }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // Starts a new row above the tallest glyph of the current one.
    if (penX + w + kPadding > kAtlasSize) {
        penX = 0;
        penY += rowHeight;
        rowHeight = 0;
    }
    if (penY + h + kPadding > kAtlasSize) {
        if (!atlasFull) Log::Error("[UI]: the font atlas is full; further glyphs are not drawn");
        atlasFull = true;
        SDL_FreeSurface(surface);
        return glyph;
    }
    // With padding 2, a first glyph 10 wide fills columns 2 to 11 and moves the pen to 12, so the
    // next starts at 14 and two columns stay clear.
    const int ax = penX + kPadding, ay = penY + kPadding;
    std::span<Color32> pixels = atlas->EditPixels();
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            // Texture rows run bottom-up, surface rows top-down.
            const int ty = ay + (h - 1 - row);
            pixels[static_cast<size_t>(ty * kAtlasSize + ax + x)] = {255, 255, 255, alphaAt(x0 + x, y0 + row)};
        }
    SDL_FreeSurface(surface);
    penX += w + kPadding;
    rowHeight = std::max(rowHeight, h + kPadding);

    const float size = static_cast<float>(kAtlasSize);
    glyph.uv = {static_cast<float>(ax) / size, static_cast<float>(ay) / size, static_cast<float>(w) / size,
                static_cast<float>(h) / size};
    glyph.size = Vector2(static_cast<float>(w), static_cast<float>(h));
    const int penInSurface = std::max(0, -minX);
    // Vertical offset is the glyph's bottom edge relative to the baseline: with ascent 30, a last
    // covered row of 29 gives 0, and 35 gives -6, below the baseline.
    glyph.offset = Vector2(static_cast<float>(x0 - penInSurface), ascent - static_cast<float>(y1 + 1));
    return glyph;
}

}  // namespace Engine
