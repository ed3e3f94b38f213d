#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
class Sprite;
class SpriteAtlas;

// Lines of one text: code points and inline sprites with their pen positions, broken at
// spaces (or inside a word longer than the line) when wrapping. Units are those of the text
// (canvas units at its font size). Rich text knows one tag, <sprite name=NAME> (the name may
// be quoted); a name missing from the atlas draws nothing.
class TextLayout {
public:
    struct Settings {
        Font* font = nullptr;
        const SpriteAtlas* atlas = nullptr;
        float fontSize = 32.0f;
        bool wrap = false;
        float wrapWidth = 0.0f;
        float lineSpacing = 1.0f;
        bool richText = true;
    };
    struct Item {
        char32_t codepoint = 0;  // 0 for a sprite or a line break
        const Sprite* sprite = nullptr;
        bool lineBreak = false;
        float kerning = 0.0f;  // against the previous glyph, dropped at a line start
        float advance = 0.0f;
        float x = 0.0f;  // pen position within its line
    };
    struct Line {
        int first = 0;
        int count = 0;
        float width = 0.0f;  // without trailing spaces
    };

    void Build(std::string_view text, const Settings& settings);

    std::span<const Item> Items() const { return items; }
    std::span<const Line> Lines() const { return lines; }
    // The widest line.
    float Width() const { return width; }
    // From the first line's ascent to the last line's descent.
    float Height() const;
    float Scale() const { return scale; }
    float Ascent() const { return ascent; }
    float LineHeight() const { return lineHeight; }
    // An inline sprite's box: height and offset of its bottom from the baseline.
    float SpriteHeight() const { return ascent; }
    float SpriteBottom() const { return -0.12f * ascent; }

private:
    void Parse(std::string_view text, const Settings& settings);
    void BreakLines(const Settings& settings);
    void FinishLine(int first, int end);

    std::vector<Item> items;
    std::vector<Line> lines;
    float width = 0.0f;
    float scale = 1.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

}  // namespace Engine
