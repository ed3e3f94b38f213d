/*
 * Holds a text and its style, and turns them into rectangles for glyphs and inline icons. Changed
 * raises a version number and marks the layout dirty, and Layout rebuilds a cached result only
 * when that number or the wrap width no longer matches. PopulateMesh then walks the finished lines
 * from top to bottom.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {

void Text::Changed() {
    ++version;
    LayoutRebuilder::MarkLayoutDirty();
}

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text.assign(value);
    Changed();
}

const std::shared_ptr<Font>& Text::GetFont() const { return font ? font : Font::Default(); }

void Text::SetFont(std::shared_ptr<Font> value) {
    font = std::move(value);
    Changed();
}

void Text::SetFontSize(float value) { Set(fontSize, value); }

void Text::SetWrapping(bool value) { Set(wrapping, value); }

void Text::SetLineSpacing(float value) { Set(lineSpacing, value); }

void Text::SetRichText(bool value) { Set(richText, value); }

void Text::SetSpriteAtlas(std::shared_ptr<SpriteAtlas> value) {
    spriteAtlas = std::move(value);
    Changed();
}

void Text::OnEnable() { LayoutRebuilder::MarkLayoutDirty(); }
void Text::OnDisable() { LayoutRebuilder::MarkLayoutDirty(); }

const TextLayout& Text::Layout(Cache& cache, bool wrap, float width) const {
    // Width matters only when wrapping, so an unwrapped layout survives a resize.
    if (cache.version == version && (!wrap || cache.width == width)) return cache.layout;
    TextLayout::Settings settings;
    settings.font = GetFont().get();
    settings.atlas = spriteAtlas ? spriteAtlas.get() : SpriteAtlas::Default().get();
    settings.fontSize = fontSize;
    settings.wrap = wrap;
    settings.wrapWidth = width;
    settings.lineSpacing = lineSpacing;
    settings.richText = richText;
    cache.layout.Build(text, settings);
    cache.version = version;
    cache.width = width;
    return cache.layout;
}

// Wrapped and unwrapped results have separate caches, so asking for the preferred width doesn't
// throw away the wrapped layout.
const TextLayout& Text::GetLayout() const {
    if (!wrapping) return Layout(unwrapped, false, 0.0f);
    return Layout(wrapped, true, GetRectTransform().GetRect().width);
}

float Text::PreferredWidth() const { return Layout(unwrapped, false, 0.0f).Width(); }
// While wrapping, this depends on the present width of the rectangle, unlike the preferred width.
float Text::PreferredHeight() const { return GetLayout().Height(); }

void Text::PopulateMesh(UIMeshBuilder& mesh) {
    Font* f = GetFont().get();
    if (!f || text.empty()) return;
    const TextLayout& layout = GetLayout();
    const Rect rect = GetRectTransform().GetRect();
    const Color color = DrawColor();
    // Icons keep their own colors and take only the alpha of the text.
    const Color iconColor{1.0f, 1.0f, 1.0f, color.a};
    const Texture* atlas = f->AtlasTexture().get();
    const float scale = layout.Scale();
    // The alignment factor shares out the spare height: 0 starts at the top edge, and 0.5 with a
    // height of 100 and a layout of 40 starts 30 below it.
    const float top = rect.YMax() - (rect.height - layout.Height()) * VerticalAlignment(alignment);
    float baseline = top - layout.Ascent();
    const std::span<const TextLayout::Item> items = layout.Items();
    for (const TextLayout::Line& line : layout.Lines()) {
        // Worked out for each line from its own width, so short lines are aligned separately.
        const float left = rect.x + (rect.width - line.width) * HorizontalAlignment(alignment);
        // Lines are ranges into one item array shared by the whole layout.
        for (int k = line.first; k < line.first + line.count; ++k) {
            const TextLayout::Item& item = items[static_cast<size_t>(k)];
            if (item.sprite) {
                const Rect box{left + item.x, baseline + layout.SpriteBottom(), item.advance, layout.SpriteHeight()};
                mesh.AddRect(item.sprite->GetTexture().get(), box, item.sprite->UvRect(), iconColor);
                continue;
            }
            const Font::Glyph& glyph = f->GetGlyph(item.codepoint);
            // A glyph with no width has nothing to draw. Skipping it shifts nothing, because each
            // item carries its own x.
            if (glyph.size.x <= 0.0f) continue;
            // Glyph offsets and sizes are in the font's units and need the layout's scale, while
            // item.x is used as it is.
            const Rect box{left + item.x + glyph.offset.x * scale, baseline + glyph.offset.y * scale,
                           glyph.size.x * scale, glyph.size.y * scale};
            mesh.AddRect(atlas, box, glyph.uv, color);
        }
        // The y axis points up, so the next line lies at a smaller y.
        baseline -= layout.LineHeight();
    }
}

}  // namespace Engine
