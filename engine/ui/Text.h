#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Font;
class SpriteAtlas;

// A text label: UTF-8 text in a font (DejaVu Sans unless set) at a size in canvas units,
// placed in its rectangle by the alignment. Without wrapping each line is as long as its
// text; with wrapping lines break at the rectangle's width. Text may overflow the rectangle
// vertically. "\n" breaks a line; with rich text, <sprite name=NAME> puts the sprite of that
// name from the text's sprite atlas (else SpriteAtlas::Default()) inline, as tall as the
// font's ascent; icons are not tinted by the text colour, only faded by its alpha.
// Layout: the preferred width is the unwrapped text's width, the preferred height the
// height at the current width.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    // Default(): the shared DejaVu Sans.
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    bool Wrapping() const { return wrapping; }
    void SetWrapping(bool value);
    // A multiplier of the font's line height.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    bool RichText() const { return richText; }
    void SetRichText(bool value);
    const std::shared_ptr<SpriteAtlas>& GetSpriteAtlas() const { return spriteAtlas; }
    void SetSpriteAtlas(std::shared_ptr<SpriteAtlas> value);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    // The lines as drawn at the current rectangle width.
    const TextLayout& GetLayout() const;

    void PopulateMesh(UIMeshBuilder& mesh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cache {
        TextLayout layout;
        uint64_t version = 0;
        float width = -1.0f;
    };
    const TextLayout& Layout(Cache& cache, bool wrap, float width) const;
    void Changed();
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        Changed();
    }

    std::string text;
    std::shared_ptr<Font> font;
    std::shared_ptr<SpriteAtlas> spriteAtlas;
    float fontSize = 32.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrapping = false;
    float lineSpacing = 1.0f;
    bool richText = true;
    uint64_t version = 1;
    mutable Cache unwrapped;
    mutable Cache wrapped;
};

}  // namespace Engine
