/*
 * Checks how UI graphics become SpriteBatch draw commands: which quads merge, in what order they
 * are drawn, and which are left out. Tests build a small scene, call Draw, and inspect the
 * commands, their textures and the vertices. Sprites cut from one shared atlas can merge into a
 * single command, while text uses the font's own texture. The last test, built only when
 * allocation counting is enabled, runs whole frames and expects no allocations once the scene has
 * warmed up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/SpriteBatch.h"
#include "engine/runtime/AllocationStats.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

class UIBatchingTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        atlas = std::make_shared<Texture>(64, 64, Color32{255, 255, 255, 255});
        // Cuts the 64 x 64 texture into four 32 x 32 quarters; i = 3 gives the one at (32, 32).
        for (int i = 0; i < 4; ++i)
            sprites.push_back(std::make_shared<Sprite>(
                atlas, Rect{static_cast<float>(i % 2) * 32.0f, static_cast<float>(i / 2) * 32.0f, 32.0f, 32.0f}));
    }
    // The sprite index must be 0 to 3 and is not checked.
    Image& AtlasImage(Transform& parent, const Vector2& position, const Vector2& size, int sprite) {
        Image& image = MakeImage("Image", parent, position, size);
        image.SetSprite(sprites[static_cast<size_t>(sprite)]);
        return image;
    }
    Text& Label(Transform& parent, const std::string& value, const Vector2& position, const Vector2& size) {
        RectTransform& rect = MakeRect("Label", parent, position, size);
        auto* text = rect.GetGameObject().AddComponent<Text>();
        text->SetText(value);
        text->SetFontSize(36.0f);
        text->SetAlignment(TextAnchor::MiddleCenter);
        return *text;
    }
    // Twenty cards in a grid; each card is a background, four icons and a label over them:
    // 100 images sharing one atlas and 20 texts, interleaved in hierarchy order.
    std::vector<Text*> BuildCardPage() {
        RectTransform& gridRect =
            MakeRect("Grid", canvas->GetRectTransform(), Vector2(0.0f), Vector2(1000.0f, 1800.0f));
        auto* grid = gridRect.GetGameObject().AddComponent<GridLayoutGroup>();
        // Four columns take 4 * 230 + 3 * 20 = 980 of the 1000 width, and five rows take 5 * 330 +
        // 4 * 20 = 1730 of the 1800 height, so every card is on screen.
        grid->SetCellSize(Vector2(230.0f, 330.0f));
        grid->SetSpacing(Vector2(20.0f, 20.0f));
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(4);
        std::vector<Text*> labels;
        for (int i = 0; i < 20; ++i) {
            // The size is a placeholder, since the grid gives each card its cell.
            RectTransform& card = MakeRect("Card", gridRect, Vector2(0.0f), Vector2(10.0f));
            Image& background = AtlasImage(card, Vector2(0.0f), Vector2(230.0f, 330.0f), 0);
            // Icons sit at x -75, -25, 25 and 75 and are 40 wide, so they leave gaps of 10. They
            // are also well above the label, so no image covers any text and all the images can be
            // drawn first.
            for (int k = 0; k < 4; ++k)
                AtlasImage(background.GetTransform(), Vector2(-75.0f + 50.0f * static_cast<float>(k), 100.0f),
                           Vector2(40.0f), 1 + k % 3);
            labels.push_back(&Label(background.GetTransform(), "Card " + std::to_string(i), Vector2(0.0f, -100.0f),
                                    Vector2(200.0f, 60.0f)));
        }
        return labels;
    }
    // Collects a fresh set of commands for a 1080 x 1920 screen. Tests that use another screen
    // size begin the batch themselves.
    SpriteBatch& Draw() {
        batch.Begin(1080, 1920);
        UIRenderer::Draw(batch);
        return batch;
    }
    // Lists one texture per command in drawing order, so a test can compare the whole sequence at
    // once.
    std::vector<const Texture*> CommandTextures() const {
        std::vector<const Texture*> out;
        for (const SpriteBatch::Command& c : batch.Commands()) out.push_back(c.texture);
        return out;
    }

    Canvas* canvas = nullptr;
    std::shared_ptr<Texture> atlas;
    std::vector<std::shared_ptr<Sprite>> sprites;
    SpriteBatch batch;
};

TEST_F(UIBatchingTest, AHundredAtlasImagesAndTwentyTextsTakeTwoDrawCalls) {
    ASSERT_NE(Font::Default(), nullptr);
    BuildCardPage();
    Draw();
    const Texture* font = Font::Default()->AtlasTexture().get();
    int glyphs = 0;
    for (const SpriteBatch::Command& c : batch.Commands())
        if (c.texture == font) glyphs += c.quadCount;
    // Ten labels have five visible characters and ten have six, 110 in all even if the spaces
    // produce no quads.
    EXPECT_GT(glyphs, 20 * 5);
    RecordProperty("draw_calls", static_cast<int>(batch.Commands().size()));
    EXPECT_LE(batch.Commands().size(), 10u);
    EXPECT_EQ(CommandTextures(), (std::vector<const Texture*>{atlas.get(), font}));
    // Twenty cards with a background and four icons each: 20 * 5 = 100.
    EXPECT_EQ(batch.Commands()[0].quadCount, 100);
}

TEST_F(UIBatchingTest, RegroupingNeverChangesWhatCoversWhat) {
    ASSERT_NE(Font::Default(), nullptr);
    const Texture* font = Font::Default()->AtlasTexture().get();
    AtlasImage(canvas->GetRectTransform(), Vector2(0.0f), Vector2(400.0f), 0);           // A
    Label(canvas->GetRectTransform(), "Over A", Vector2(0.0f), Vector2(300.0f, 80.0f));  // T over A
    AtlasImage(canvas->GetRectTransform(), Vector2(50.0f, 0.0f), Vector2(100.0f), 1);    // B over T
    AtlasImage(canvas->GetRectTransform(), Vector2(0.0f, 700.0f), Vector2(100.0f), 2);   // C apart
    Draw();
    // B shares A's texture but must stay above the text, so it cannot move forward into A's
    // command and needs a third one.
    EXPECT_EQ(CommandTextures(), (std::vector<const Texture*>{atlas.get(), font, atlas.get()}));
    // C overlaps nothing, so it joins A's draw call.
    EXPECT_EQ(batch.Commands()[0].quadCount, 2);
    EXPECT_EQ(batch.Commands()[2].quadCount, 1);
}

TEST_F(UIBatchingTest, CanvasLayersDrawBySortingOrder) {
    // Created after the fixture's canvas but filled first, so the drawing order has to come from
    // the sorting order and not from when the images were made.
    Canvas& above = MakeCanvas("Above", 3);
    MakeImage("Red", above.GetRectTransform(), Vector2(0.0f), Vector2(100.0f), Color::Red());
    MakeImage("Green", canvas->GetRectTransform(), Vector2(0.0f), Vector2(100.0f), Color::Green());
    Draw();
    ASSERT_EQ(batch.QuadCount(), 2);
    EXPECT_EQ(batch.Vertices()[0].color, (Color32{0, 255, 0, 255}));
    // A quad has four vertices, so index 4 is the first vertex of the second quad.
    EXPECT_EQ(batch.Vertices()[4].color, (Color32{255, 0, 0, 255}));
    // A negative order puts the same canvas below the other one, and red is now drawn first.
    above.SetSortingOrder(-3);
    Draw();
    EXPECT_EQ(batch.Vertices()[0].color, (Color32{255, 0, 0, 255}));
}

TEST_F(UIBatchingTest, InvisibleAndOffscreenGraphicsAreSkippedAndGroupsFade) {
    MakeImage("Clear", canvas->GetRectTransform(), Vector2(0.0f), Vector2(100.0f), Color::Clear());
    MakeImage("Far", canvas->GetRectTransform(), Vector2(5000.0f, 0.0f), Vector2(100.0f));
    Image& faded = MakeImage("Faded", canvas->GetRectTransform(), Vector2(0.0f, 300.0f), Vector2(100.0f),
                             {1.0f, 1.0f, 1.0f, 0.5f});
    auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Draw();
    ASSERT_EQ(batch.QuadCount(), 1);
    // The image's alpha and the group's multiply: 0.5 * 0.5 * 255 = 63.75, stored as 64.
    EXPECT_EQ(batch.Vertices()[0].color.a, 64);
    group->SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(batch.QuadCount(), 0);
    // With the group opaque again and the faded image inactive, the clear and far images must
    // still be skipped on their own account.
    group->SetAlpha(1.0f);
    faded.GetGameObject().SetActive(false);
    Draw();
    EXPECT_EQ(batch.QuadCount(), 0);
}

TEST_F(UIBatchingTest, SeparateMasksSplitDrawCalls) {
    for (int side = -1; side <= 1; side += 2) {
        RectTransform& view = MakeRect("View", canvas->GetRectTransform(),
                                       Vector2(250.0f * static_cast<float>(side), 0.0f), Vector2(200.0f));
        view.GetGameObject().AddComponent<RectMask2D>();
        // The image is wider than its 200 mask, so it has to be clipped. Both images use the same
        // texture, and only the differing scissor keeps them in separate commands.
        AtlasImage(view, Vector2(0.0f), Vector2(300.0f), 0);
    }
    Draw();
    ASSERT_EQ(batch.Commands().size(), 2u);
    // The left view is centred at x 540 - 250 = 290, so it starts at 190; the right one starts at
    // 690.
    EXPECT_EQ(batch.Commands()[0].scissor, (Rect{190.0f, 860.0f, 200.0f, 200.0f}));
    EXPECT_EQ(batch.Commands()[1].scissor, (Rect{690.0f, 860.0f, 200.0f, 200.0f}));
}

TEST_F(UIBatchingTest, AShadowDrawsAnOffsetCopyBeneathTheGraphic) {
    SetScreen(540, 960);  // canvas units are half pixels
    Image& image =
        MakeImage("Face", canvas->GetRectTransform(), Vector2(0.0f), Vector2(100.0f), {1.0f, 1.0f, 1.0f, 0.5f});
    auto* shadow = image.GetGameObject().AddComponent<Shadow>();
    shadow->SetEffectColor({0.0f, 0.0f, 0.0f, 0.8f});
    shadow->SetEffectDistance(Vector2(10.0f, -20.0f));
    batch.Begin(540, 960);
    UIRenderer::Draw(batch);
    ASSERT_EQ(batch.QuadCount(), 2);
    const std::span<const SpriteBatch::Vertex> v = batch.Vertices();
    // The shadow is the first quad, beneath the face. Its distance of (10, -20) canvas units is
    // halved to (5, -10) pixels.
    EXPECT_EQ(v[0].position - v[4].position, Vector2(5.0f, -10.0f));
    // The shadow's alpha is scaled by that of the graphic: 0.8 * 0.5 * 255 = 102. The face itself
    // rounds from 127.5 to 128.
    EXPECT_EQ(v[0].color, (Color32{0, 0, 0, 102}));
    EXPECT_EQ(v[4].color, (Color32{255, 255, 255, 128}));
    shadow->SetEnabled(false);
    batch.Begin(540, 960);
    UIRenderer::Draw(batch);
    EXPECT_EQ(batch.QuadCount(), 1);
}

#ifdef ROVER_COUNT_ALLOCATIONS
TEST_F(UIBatchingTest, SteadyStateFramesAllocateNothing) {
    ASSERT_NE(Font::Default(), nullptr);
    std::vector<Text*> labels = BuildCardPage();
    Image& moving = AtlasImage(canvas->GetRectTransform(), Vector2(0.0f), Vector2(120.0f), 2);
    moving.SetType(Image::Type::Filled);
    moving.SetFillMethod(Image::FillMethod::Radial360);
    // Each changing value depends on i modulo 30, 2 or 3, so the whole pattern repeats every 30
    // frames.
    auto frame = [&](int i) {
        // What looping animations and a hovering pointer do each frame; one loop is 30 frames.
        const float t = static_cast<float>(i % 30);
        moving.GetRectTransform().SetAnchoredPosition(Vector2(t, -t));
        moving.SetFillAmount(0.5f + 0.004f * t);
        moving.SetColor({1.0f, 1.0f, 1.0f, 0.5f + 0.003f * t});
        labels[0]->SetColor({0.0f, 0.0f, t / 100.0f, 1.0f});
        labels[1]->SetText(i % 2 ? "Card A" : "Card B");
        labels[2]->SetFontSize(36.0f + static_cast<float>(i % 3));
        Input::InjectPointerMove(Vector2(100.0f + 10.0f * t, 900.0f));
        Frame();
        Draw();
    };
    // One full loop visits each text, font size and colour once, so buffers and caches can grow to
    // their final size before counting starts.
    for (int i = 0; i < 30; ++i) frame(i);
    // A counter that never moves would also give a difference of 0, so the check below means
    // nothing unless counting is on.
    ASSERT_TRUE(AllocationStats::IsCounting());  // the counting allocator is linked in
    const uint64_t before = AllocationStats::Count();
    // Two more loops over values already seen; a single allocation in any of these frames fails
    // the test.
    for (int i = 30; i < 90; ++i) frame(i);
    EXPECT_EQ(AllocationStats::Count() - before, 0u);
}
#endif

}  // namespace
}  // namespace Engine
