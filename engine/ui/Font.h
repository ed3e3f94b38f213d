#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

struct _TTF_Font;

namespace Engine {

// A TrueType font (through SDL2_ttf) rasterised at one fixed pixel size into a glyph atlas
// texture; texts of any size scale its glyphs and metrics linearly, so measuring needs no GL
// and gives the same numbers everywhere. Glyphs are added to the atlas on first use (the
// printable ASCII range at load). All metrics are pixels at kRasterSize.
class Font {
public:
    static constexpr int kRasterSize = 64;
    static constexpr int kAtlasSize = 1024;
    static constexpr std::string_view kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    struct Glyph {
        Rect uv;               // in the atlas; empty for blank glyphs
        Vector2 size{0.0f};    // bitmap size
        Vector2 offset{0.0f};  // bitmap's lower-left corner from the pen on the baseline
        float advance = 0.0f;
    };

    // Nullptr (logged) when the file cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, loaded once; nullptr when it is not installed.
    static const std::shared_ptr<Font>& Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph of a code point; a font without it gives its '?' glyph.
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const { return ascent; }
    // Below the baseline: negative.
    float Descent() const { return descent; }
    // Baseline to baseline.
    float LineHeight() const { return lineHeight; }
    const std::shared_ptr<Texture>& AtlasTexture() const { return atlas; }

private:
    explicit Font(_TTF_Font* font);
    Glyph Rasterize(char32_t codepoint);

    _TTF_Font* font;
    std::shared_ptr<Texture> atlas;
    std::unordered_map<char32_t, Glyph> glyphs;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
    bool atlasFull = false;
};

}  // namespace Engine
