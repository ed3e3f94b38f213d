/*
 * Checks text from measurement to mesh: font metrics, kerning, wrapping, alignment, inline sprites
 * and UTF-8 decoding. Measure runs TextLayout alone, while MakeText and Mesh go through a Text
 * component and collect the quads it emits. Both use size 40 unless a test says otherwise, so
 * widths from one can be compared with the other. Expected values are mostly relations between
 * measurements, not fixed pixel counts, so few of them depend on the font's exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIMeshBuilder.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

class TextTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A borrowed pointer; the fixture does not own the font.
        font = Font::Default().get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use font
        // without a check of their own.
        ASSERT_NE(font, nullptr) << "DejaVu Sans is missing (scripts/install-deps.sh installs fonts-dejavu-core)";
        canvas = &MakeCanvas("Canvas");
    }

    // Builds a layout without any scene object. The width matters only when wrap is true, and
    // sprite tags are looked up in the given atlas.
    TextLayout Measure(const std::string& text, float size, bool wrap = false, float width = 0.0f,
                       const SpriteAtlas* atlas = nullptr, bool rich = true) {
        TextLayout layout;
        TextLayout::Settings s;
        s.font = font;
        s.atlas = atlas;
        s.fontSize = size;
        s.wrap = wrap;
        s.wrapWidth = width;
        s.richText = rich;
        layout.Build(text, s);
        return layout;
    }
    float Width(const std::string& text, float size = 40.0f) { return Measure(text, size).Width(); }

    static std::string LineText(const TextLayout& layout, int line) {
        std::string out;
        const TextLayout::Line& l = layout.Lines()[static_cast<size_t>(line)];
        // A line is a range of first and count into the layout's shared item list. The cast keeps
        // one byte per code point, so this helper suits ASCII text only.
        for (int k = l.first; k < l.first + l.count; ++k) out += static_cast<char>(layout.Items()[k].codepoint);
        return out;
    }

    Text& MakeText(const std::string& value, TextAnchor alignment, const Vector2& size) {
        RectTransform& rect = MakeRect("Text", canvas->GetRectTransform(), Vector2(0.0f), size);
        auto* text = rect.GetGameObject().AddComponent<Text>();
        text->SetFontSize(40.0f);
        text->SetAlignment(alignment);
        text->SetText(value);
        return *text;
    }

    static std::vector<UIMeshBuilder::Quad> Mesh(Text& text) {
        std::vector<UIMeshBuilder::Quad> quads;
        // The identity matrix keeps the corners in the text's local space, where MakeText's centre
        // pivot puts the origin in the middle of the rectangle.
        UIMeshBuilder builder(quads, Matrix4x4(1.0f), 1.0f);
        text.PopulateMesh(builder);
        return quads;
    }

    Font* font = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, MetricsScaleLinearlyWithTheFontSize) {
    const TextLayout big = Measure("Coins 1234", 64.0f), small = Measure("Coins 1234", 16.0f);
    EXPECT_GT(big.Width(), 0.0f);
    EXPECT_FLOAT_EQ(small.Width() * 4.0f, big.Width());
    EXPECT_FLOAT_EQ(small.Height() * 4.0f, big.Height());
    // At size 64 the font's own metrics match without scaling. One line is ascent minus descent
    // high, and each further line adds one LineHeight.
    EXPECT_FLOAT_EQ(big.Height(), font->Ascent() - font->Descent());
    const TextLayout two = Measure("a\nb", 64.0f);
    ASSERT_EQ(two.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(two.Height(), font->Ascent() - font->Descent() + font->LineHeight());
}

TEST_F(TextTest, KerningAndTrailingSpaces) {
    // The pair is kerned closer together than the two letters measured apart.
    EXPECT_LT(Width("AV"), Width("A") + Width("V"));
    // Spaces at the end of a line do not count towards its width, but a space between letters
    // does.
    EXPECT_FLOAT_EQ(Width("abc  "), Width("abc"));
    EXPECT_GT(Width("a b"), Width("ab"));
    EXPECT_EQ(Measure("", 40.0f).Lines().size(), 0u);
    EXPECT_FLOAT_EQ(Measure("", 40.0f).Height(), 0.0f);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndInsideLongWords) {
    const float twoWords = Width("aaa bbb");
    // The limit fits two words but not a third. The extra 1 keeps rounding from breaking a line
    // that just fits.
    const TextLayout words = Measure("aaa bbb ccc ddd", 40.0f, true, twoWords + 1.0f);
    ASSERT_EQ(words.Lines().size(), 2u);
    EXPECT_EQ(LineText(words, 0), "aaa bbb");
    EXPECT_EQ(LineText(words, 1), "ccc ddd");
    // The space at the break belongs to neither line, so the width is that of the two words alone.
    EXPECT_FLOAT_EQ(words.Lines()[0].width, twoWords);

    // With no space to break at, the word is split between letters. Sixteen letters at about five
    // a line need more than two lines.
    const float limit = Width("abcde") + 0.5f;
    const TextLayout longWord = Measure("abcdefghijklmnop", 40.0f, true, limit);
    EXPECT_GT(longWord.Lines().size(), 2u);
    std::string joined;
    for (size_t i = 0; i < longWord.Lines().size(); ++i) {
        EXPECT_LE(longWord.Lines()[i].width, limit);
        joined += LineText(longWord, static_cast<int>(i));
    }
    // Joining the lines must give back the input, which shows that no letter is dropped or
    // repeated at a break.
    EXPECT_EQ(joined, "abcdefghijklmnop");

    const TextLayout unwrapped = Measure("aaa bbb ccc ddd", 40.0f, false, twoWords);
    EXPECT_EQ(unwrapped.Lines().size(), 1u);
    // A newline starts a new line even when the width has ample room.
    EXPECT_EQ(Measure("GET\n250", 40.0f, true, 1000.0f).Lines().size(), 2u);
}

TEST_F(TextTest, PreferredSizesFollowTheTextAndTheWidth) {
    Text& text = MakeText("aaa bbb ccc ddd", TextAnchor::UpperLeft, Vector2(Width("aaa bbb") + 1.0f, 50.0f));
    const float oneLine = Measure("x", 40.0f).Height();
    // The preferred width is that of the unwrapped text, with wrapping on or off; only the
    // preferred height reacts to the narrow rectangle.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), Width("aaa bbb ccc ddd"));
    EXPECT_FLOAT_EQ(text.PreferredHeight(), oneLine);
    text.SetWrapping(true);
    EXPECT_EQ(text.GetLayout().Lines().size(), 2u);
    EXPECT_GT(text.PreferredHeight(), oneLine * 1.5f);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), Width("aaa bbb ccc ddd"));
}

TEST_F(TextTest, AlignmentShiftsTheGlyphsWithinTheRectangle) {
    const Vector2 size(600.0f, 300.0f);
    Text& left = MakeText("Hello", TextAnchor::UpperLeft, size);
    const std::vector<UIMeshBuilder::Quad> base = Mesh(left);
    ASSERT_EQ(base.size(), 5u);
    const float lineWidth = left.GetLayout().Lines()[0].width;
    const float height = left.GetLayout().Height();
    struct Case {
        TextAnchor anchor;
        // How far each glyph moves from its upper-left position, with y pointing up, so downward
        // shifts are negative.
        Vector2 shift;
    };
    const Case cases[] = {
        {TextAnchor::UpperRight, Vector2(size.x - lineWidth, 0.0f)},
        {TextAnchor::MiddleCenter, Vector2((size.x - lineWidth) * 0.5f, -(size.y - height) * 0.5f)},
        {TextAnchor::LowerLeft, Vector2(0.0f, -(size.y - height))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        Text& other = MakeText("Hello", c.anchor, size);
        const std::vector<UIMeshBuilder::Quad> moved = Mesh(other);
        ASSERT_EQ(moved.size(), base.size());
        for (size_t i = 0; i < base.size(); ++i)
            for (size_t k = 0; k < 4; ++k) {
                EXPECT_NEAR(moved[i].corners[k].x - base[i].corners[k].x, c.shift.x, 1e-3f);
                EXPECT_NEAR(moved[i].corners[k].y - base[i].corners[k].y, c.shift.y, 1e-3f);
            }
    }
    // Upper-left: the first line's ascent touches the top edge, the pen starts at the left.
    float top = -1e9f;
    // Corner 1 is an upper corner, so this finds the highest point of the word.
    for (const auto& q : base) top = std::max(top, q.corners[1].y);
    EXPECT_LE(top, size.y * 0.5f + 0.01f);
    // Glyphs need not fill the whole ascent, so the top only has to lie within half an ascent of
    // the edge at y 150.
    EXPECT_GT(top, size.y * 0.5f - left.GetLayout().Ascent() * 0.5f);
    EXPECT_EQ(base[0].texture, font->AtlasTexture().get());
}

TEST_F(TextTest, SpriteTagsPlaceAtlasIconsInline) {
    auto atlas = std::make_shared<SpriteAtlas>();
    auto icons = std::make_shared<Texture>(64, 32, Color32{255, 200, 0, 255});
    // The icon is 32 x 16 within a 64 x 32 texture, which gives the aspect of 2 and the uv width
    // of 0.5 expected below.
    atlas->Add("Coins", std::make_shared<Sprite>(icons, Rect{0.0f, 0.0f, 32.0f, 16.0f}));
    // Measure is handed the atlas directly, but the Text component further down is given none and
    // finds the icon through this default.
    SpriteAtlas::SetDefault(atlas);

    const TextLayout plain = Measure("150", 40.0f);
    for (const char* form : {"<sprite name=Coins>150", "<sprite name=\"Coins\">150"}) {
        SCOPED_TRACE(form);
        const TextLayout layout = Measure(form, 40.0f, false, 0.0f, atlas.get());
        // The whole tag becomes a single item, followed by the three digits.
        ASSERT_EQ(layout.Items().size(), 4u);
        EXPECT_NE(layout.Items()[0].sprite, nullptr);
        EXPECT_FLOAT_EQ(layout.Items()[0].advance, layout.SpriteHeight() * 2.0f);
        EXPECT_NEAR(layout.Width(), layout.Items()[0].advance + plain.Width(), 1e-3f);
    }

    Text& text = MakeText("<sprite name=Coins>150", TextAnchor::UpperLeft, Vector2(400.0f, 100.0f));
    text.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    const std::vector<UIMeshBuilder::Quad> quads = Mesh(text);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].texture, icons.get());
    // An icon keeps its own colours and takes only the alpha of the text, while the glyphs take
    // the full colour.
    EXPECT_EQ(quads[0].color, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(quads[0].uv.width, 0.5f);
    for (size_t i = 1; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i].texture, font->AtlasTexture().get());
        EXPECT_EQ(quads[i].color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
        // Each digit starts at or after the right edge of the icon.
        EXPECT_GE(quads[i].corners[0].x, quads[0].corners[2].x - 0.01f);
    }

    // Must exist before the layout is built, so that it catches the warning about the unknown
    // name.
    LogCapture log;
    const TextLayout missing = Measure("<sprite name=Gems>150", 40.0f, false, 0.0f, atlas.get());
    // An unknown sprite takes up no width, which leaves just the digits.
    EXPECT_FLOAT_EQ(missing.Width(), plain.Width());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Gems"));
    const TextLayout literal = Measure("<sprite name=Coins>150", 40.0f, false, 0.0f, atlas.get(), false);
    // With rich text off the tag is plain characters, 19 for the tag and 3 for the digits.
    EXPECT_EQ(literal.Items().size(), std::string("<sprite name=Coins>150").size());
}

TEST_F(TextTest, Utf8DecodesToCodePoints) {
    // Nine bytes make five code points of 2, 1, 2, 1 and 3 bytes. For the first, C3 A9 gives 3 *
    // 64 + 0x29 = 0xE9.
    const TextLayout layout = Measure("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 40.0f);
    ASSERT_EQ(layout.Items().size(), 5u);
    EXPECT_EQ(layout.Items()[0].codepoint, U'\u00E9');
    EXPECT_EQ(layout.Items()[4].codepoint, U'\u20AC');
    EXPECT_GT(layout.Items()[4].advance, 0.0f);
}

}  // namespace
}  // namespace Engine
