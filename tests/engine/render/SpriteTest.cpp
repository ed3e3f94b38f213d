/*
 * Checks sprite drawing by reading back prepared data rather than pixels. The first test follows
 * one SpriteRenderer from having no sprite, through a plain quad, to a resized and mirrored one,
 * calling PrepareDraw again after the changes because that call yields the mesh. The batch tests
 * record quads after Begin and then read the vertices and the grouped draw commands; they create
 * no game objects, so they run without the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class SpriteTest : public Testing::EngineTest {};

TEST_F(SpriteTest, RendererQuadFollowsPivotSizeAndFlips) {
    auto texture = std::make_shared<Texture>(200, 100);
    // The right half of the texture, pivot at its bottom-left corner, 50 pixels per unit.
    auto sprite = std::make_shared<Sprite>(texture, Rect{100, 0, 100, 100}, Vector2(0.0f), 50.0f);
    // 100 pixels at 50 per unit give 2 units; in uv space the rectangle starts at 100 / 200 = 0.5
    // and is 0.5 wide.
    EXPECT_EQ(sprite->WorldSize(), Vector2(2.0f));
    EXPECT_EQ(sprite->UvRect(), (Rect{0.5f, 0.0f, 0.5f, 1.0f}));

    Camera* camera = GameObject::Create("Eye")->AddComponent<Camera>();
    auto* renderer = GameObject::Create("Ring")->AddComponent<SpriteRenderer>();
    // Without a sprite there is nothing to draw, which callers see as a null mesh.
    EXPECT_EQ(renderer->PrepareDraw(*camera), nullptr);
    renderer->SetSprite(sprite);
    EXPECT_EQ(renderer->DrawTexture(), texture.get());
    EXPECT_EQ(renderer->DrawMaterial().renderMode, RenderMode::Transparent);

    const Mesh* mesh = renderer->PrepareDraw(*camera);
    ASSERT_NE(mesh, nullptr);
    // Vertex 0 is the bottom-left corner and vertex 2 the one opposite. With the pivot at the
    // bottom left, vertex 0 sits on the object's origin.
    EXPECT_EQ(mesh->Vertices()[0], Vector3(0, 0, 0));
    EXPECT_EQ(mesh->Vertices()[2], Vector3(2, 2, 0));
    EXPECT_EQ(mesh->UV()[0], Vector2(0.5f, 0.0f));

    renderer->SetSize({4.0f, 1.0f});
    renderer->SetFlipX(true);
    mesh = renderer->PrepareDraw(*camera);
    // The flip swaps the u coordinates and leaves the corners in place: u now runs from 1.0 at
    // vertex 0 to 0.5 at vertex 2.
    EXPECT_EQ(mesh->Vertices()[2], Vector3(4, 1, 0));
    EXPECT_EQ(mesh->UV()[0], Vector2(1.0f, 0.0f));
    EXPECT_EQ(mesh->UV()[2], Vector2(0.5f, 1.0f));

    renderer->SetColor({1, 0.5f, 0, 0.5f});
    EXPECT_EQ(renderer->DrawColor(), (Color{1, 0.5f, 0, 0.5f}));
}

TEST(SpriteBatchTest, QuadsShareADrawWhileTextureAndScissorStayTheSame) {
    Texture a(4, 4), b(4, 4);
    SpriteBatch batch;
    batch.Begin(100, 200);
    const Rect uv{0, 0, 1, 1};
    batch.DrawRect(&a, {0, 0, 10, 10}, uv, Color::White());
    batch.DrawRect(&a, {10, 0, 10, 10}, uv, Color::White());
    batch.DrawRect(&b, {20, 0, 10, 10}, uv, Color::White());
    batch.SetScissor({0, 0, 50, 50});
    batch.DrawRect(&b, {30, 0, 10, 10}, uv, Color::White());
    batch.DrawRect(&b, {40, 0, 10, 10}, uv, Color::White());
    batch.SetScissor({0, 0, 60, 50});
    batch.DrawRect(&b, {50, 0, 10, 10}, uv, Color::White());
    batch.ClearScissor();
    batch.DrawRect(&b, {60, 0, 10, 10}, uv, Color::White());

    ASSERT_EQ(batch.QuadCount(), 7);
    const auto commands = batch.Commands();
    ASSERT_EQ(commands.size(), 5u);
    // Quads 0-1 share texture a, 2 switches to b, 3-4 fall under the first scissor, 5 under the
    // wider one and 6 follows the clear.
    const int firsts[] = {0, 2, 3, 5, 6}, counts[] = {2, 1, 2, 1, 1};
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].firstQuad, firsts[i]) << i;
        EXPECT_EQ(commands[i].quadCount, counts[i]) << i;
    }
    EXPECT_TRUE(commands[2].scissored);
    EXPECT_EQ(commands[3].scissor.width, 60.0f);
    EXPECT_FALSE(commands[4].scissored);

    batch.Begin(100, 200);
    EXPECT_EQ(batch.QuadCount(), 0);
    EXPECT_TRUE(batch.Commands().empty());
}

TEST(SpriteBatchTest, QuadCornersCarryTheirUvsAndColour) {
    SpriteBatch batch;
    batch.Begin(10, 10);
    batch.DrawQuad(nullptr, {Vector2(1, 1), Vector2(0, 5), Vector2(4, 6), Vector2(5, 2)},
                   Rect{0.25f, 0.5f, 0.5f, 0.25f}, Color{1, 0.5f, 0, 1});
    const auto v = batch.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1].position, Vector2(0, 5));
    EXPECT_EQ(v[0].uv, Vector2(0.25f, 0.5f));
    // The far corner is origin plus size: 0.25 + 0.5 and 0.5 + 0.25, both 0.75.
    EXPECT_EQ(v[2].uv, Vector2(0.75f, 0.75f));
    // Half intensity is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(v[3].color, (Color32{255, 128, 0, 255}));
}

}  // namespace
}  // namespace Engine
