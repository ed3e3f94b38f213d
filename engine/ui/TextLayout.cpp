/*
 * Turns a string into positioned items and the lines that hold them. Build takes the font metrics
 * first, then Parse decodes the text into items with their advances and kerning, and BreakLines
 * walks those items and hands each finished range to FinishLine, which sets pen positions and
 * widths. Lines refer to items by index, so the item list must stay unchanged once lines exist.
 * Calling Build again replaces the previous result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"

namespace Engine {
namespace {

// Decodes one UTF-8 sequence at `i`, moving past it; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = byte(i++);
    if (b < 0x80) return b;
    // The lead byte gives the number of continuation bytes and how many of its own low bits count.
    // For E2 82 AC, extra is 2 and the mask 0x0F, so c goes 0x2, 0x82, 0x20AC.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t c = b & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so the next call starts on it and a valid character
        // after a cut-off sequence survives.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

// Reads "<sprite name=NAME>" (NAME optionally quoted) at `i`; on success moves past it.
bool ParseSpriteTag(std::string_view s, size_t& i, std::string_view& name) {
    // Every failure returns before `i` changes, so the caller then decodes the '<' as ordinary
    // text.
    constexpr std::string_view kOpen = "<sprite";
    if (s.compare(i, kOpen.size(), kOpen) != 0) return false;
    const size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view inner = s.substr(i + kOpen.size(), close - i - kOpen.size());
    const size_t eq = inner.find("name=");
    if (eq == std::string_view::npos) return false;
    inner = inner.substr(eq + 5);
    if (!inner.empty() && (inner.front() == '"' || inner.front() == '\'')) {
        const char quote = inner.front();
        inner.remove_prefix(1);
        const size_t end = inner.find(quote);
        if (end == std::string_view::npos) return false;
        inner = inner.substr(0, end);
    } else {
        const size_t end = inner.find(' ');
        if (end != std::string_view::npos) inner = inner.substr(0, end);
    }
    name = inner;
    i = close + 1;
    return true;
}

bool IsSpace(const TextLayout::Item& item) { return item.codepoint == U' ' || item.codepoint == U'\t'; }

}  // namespace

float TextLayout::Height() const {
    if (lines.empty()) return 0.0f;
    // Line spacing applies only between lines: ascent 30, descent -8 and line height 40 give 38
    // for one line and 118 for three.
    return (ascent - descent) + static_cast<float>(lines.size() - 1) * lineHeight;
}

void TextLayout::Build(std::string_view text, const Settings& settings) {
    items.clear();
    lines.clear();
    width = 0.0f;
    if (!settings.font) return;
    // The metrics must be set before Parse, which scales advances by `scale` and sizes sprites
    // from `ascent`.
    scale = settings.fontSize / static_cast<float>(Font::kRasterSize);
    ascent = settings.font->Ascent() * scale;
    descent = settings.font->Descent() * scale;
    lineHeight = settings.font->LineHeight() * scale * settings.lineSpacing;
    Parse(text, settings);
    BreakLines(settings);
}

void TextLayout::Parse(std::string_view text, const Settings& settings) {
    Font& font = *settings.font;
    char32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        std::string_view spriteName;
        if (settings.richText && text[i] == '<' && ParseSpriteTag(text, i, spriteName)) {
            const Sprite* sprite = settings.atlas ? settings.atlas->Find(spriteName) : nullptr;
            if (!sprite) {
                Log::Warning("[UI]: no sprite named " + std::string(spriteName) + " for an inline icon");
                continue;
            }
            const Vector2 size = sprite->GetRect().Size();
            Item item;
            item.sprite = sprite;
            // Keeps the sprite's aspect ratio at the inline height; a sprite of zero height takes
            // no room instead of dividing by zero.
            item.advance = size.y > 0.0f ? SpriteHeight() * size.x / size.y : 0.0f;
            items.push_back(item);
            previous = 0;
            continue;
        }
        const char32_t c = DecodeUtf8(text, i);
        if (c == U'\r') continue;
        Item item;
        if (c == U'\n') {
            item.lineBreak = true;
            items.push_back(item);
            previous = 0;
            continue;
        }
        item.codepoint = c;
        item.advance = font.GetGlyph(c).advance * scale;
        item.kerning = previous ? font.Kerning(previous, c) * scale : 0.0f;
        items.push_back(item);
        previous = c;
    }
}

void TextLayout::BreakLines(const Settings& settings) {
    constexpr float kTolerance = 0.001f;
    const int n = static_cast<int>(items.size());
    int lineStart = 0, lastSpace = -1;
    float x = 0.0f;
    for (int i = 0; i < n; ++i) {
        Item& item = items[static_cast<size_t>(i)];
        if (item.lineBreak) {
            FinishLine(lineStart, i);
            lineStart = i + 1;
            lastSpace = -1;
            x = 0.0f;
            continue;
        }
        const float step = (i > lineStart ? item.kerning : 0.0f) + item.advance;
        // A space never starts a wrap, and the first item of a line stays even if it is too wide,
        // so each line makes progress. With advances of 10 and a width of 35, "ab cd" reaches 40
        // at 'c' and breaks at the space, which belongs to neither line.
        if (settings.wrap && i > lineStart && !IsSpace(item) && x + step > settings.wrapWidth + kTolerance) {
            if (lastSpace >= lineStart) {
                FinishLine(lineStart, lastSpace);
                lineStart = lastSpace + 1;
            } else {
                FinishLine(lineStart, i);
                lineStart = i;
            }
            lastSpace = -1;
            x = 0.0f;
            // Measures again what moved down from the old line, since its first item now loses its
            // kerning.
            for (int k = lineStart; k < i; ++k) {
                const Item& previous = items[static_cast<size_t>(k)];
                x += (k > lineStart ? previous.kerning : 0.0f) + previous.advance;
                if (IsSpace(previous)) lastSpace = k;
            }
        }
        if (IsSpace(item)) lastSpace = i;
        x += (i > lineStart ? item.kerning : 0.0f) + item.advance;
    }
    // A trailing line break leaves an empty last line that still counts towards the height; empty
    // text has no lines at all.
    if (n > 0) FinishLine(lineStart, n);
}

void TextLayout::FinishLine(int first, int end) {
    Line line{first, end - first, 0.0f};
    float x = 0.0f;
    for (int k = first; k < end; ++k) {
        Item& item = items[static_cast<size_t>(k)];
        if (k > first) x += item.kerning;
        item.x = x;
        x += item.advance;
        // Trailing spaces get positions but don't widen the line, so they don't shift aligned
        // text.
        if (!IsSpace(item)) line.width = x;
    }
    lines.push_back(line);
    width = std::max(width, line.width);
}

}  // namespace Engine
