/*
 * Fills a scene with generated meshes, materials and effects, adds a screen overlay and reports on
 * the result. Registration only stores Build under a name, and the objects appear when that scene
 * is loaded. Summary later finds the comet and the fountain again by the names Build gave them, so
 * a renamed object shows up there as zeros.
 */
#include "app/DemoScene.h"

#include <array>
#include <cstdio>
#include <cmath>
#include <memory>

#include "app/Orbiter.h"
#include "app/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/PlayerLoop.h"

namespace Demo {
namespace {

using namespace Engine;

constexpr int kColumns = 5;
constexpr int kRows = 10;

// A white disc whose alpha falls off towards the edge; `ring` hollows it out.
std::shared_ptr<Texture> MakeDisc(int size, bool ring) {
    auto texture = std::make_shared<Texture>(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half pixel samples at pixel centres, and dividing by the half size makes d equal
            // 1 at the edge. With size 32, pixel (16, 16) gives d of about 0.044 and an alpha byte
            // of 243. The corners lie beyond 1 and clamp to clear.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
            float alpha = Mathf::Clamp01(1.0f - d);
            // Opaque at d = 0.8 and clear 0.125 to either side, so the ring lies between 0.675 and
            // 0.925 and fades out before the texture's border.
            if (ring) alpha = Mathf::Clamp01(1.0f - std::fabs(d - 0.8f) * 8.0f);
            texture->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(alpha * 255.0f)});
        }
    }
    return texture;
}

// Mesh and material are shared pointers, so many objects can use one of each; a change to a shared
// material would show on all of its users.
GameObject* AddMesh(const char* name, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                    const Vector3& position) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetMaterial(material);
    return go;
}

// The scene parameter stays unnamed because the objects are made through GameObject::Create, which
// is not given a scene.
void Build(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(std::string(Camera::kMainCameraTag));
    // The camera stands above and behind the grid, pitched 30 degrees down to look along positive
    // z.
    cameraObject->GetTransform().SetPosition({0.0f, 9.0f, -13.0f});
    cameraObject->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetBackgroundColor({0.45f, 0.65f, 0.9f, 1.0f});

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->SetColor({1.0f, 0.96f, 0.88f, 1.0f});

    auto floorMaterial = std::make_shared<Material>(Color{0.55f, 0.5f, 0.45f, 1.0f});
    AddMesh("Floor", Primitives::CreateBox({9.0f, 0.2f, 19.0f}), floorMaterial, {0.0f, -1.2f, 6.5f});

    const std::array<std::shared_ptr<Mesh>, 3> meshes{
        Primitives::CreateBox(Vector3(0.8f)), Primitives::CreateSphere(0.45f), Primitives::CreateCylinder(0.35f, 0.9f)};
    const std::array<Color, 5> colors{Color{0.9f, 0.2f, 0.2f, 1}, Color{0.95f, 0.6f, 0.15f, 1},
                                      Color{0.3f, 0.75f, 0.3f, 1}, Color{0.2f, 0.6f, 0.75f, 1},
                                      Color{0.6f, 0.35f, 0.8f, 1}};
    std::array<std::shared_ptr<Material>, 5> materials;
    for (size_t i = 0; i < colors.size(); ++i) materials[i] = std::make_shared<Material>(colors[i]);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Counts row by row from 0 to 49 and picks the shape, while the row alone picks the
            // colour. Row 3, column 2 gives i = 17: shape 17 % 3 = 2, the cylinder, in colour 3,
            // at x = 0 and z = 4.8. As 5 is not a multiple of 3, the shapes shift from one row to
            // the next.
            const int i = row * kColumns + column;
            GameObject* go =
                AddMesh("Piece", meshes[static_cast<size_t>(i % 3)], materials[static_cast<size_t>(row % 5)],
                        {-3.2f + 1.6f * static_cast<float>(column), 0.0f, 1.6f * static_cast<float>(row)});
            auto* spinner = go->AddComponent<Spinner>();
            // Rates grow with the row about x and with the column about y, up to 101 and 97
            // degrees per second, so no two pieces turn alike.
            spinner->degreesPerSecond = {20.0f + 9.0f * static_cast<float>(row),
                                         45.0f + 13.0f * static_cast<float>(column), 0.0f};
            spinner->bobHeight = 0.25f;
            // The phase differs by 0.7 radians between neighbours in a row, which makes the
            // bobbing travel as a wave.
            spinner->bobPhase = static_cast<float>(i) * 0.7f;
        }
    }

    auto dot = MakeDisc(32, false);
    GameObject* fountain = GameObject::Create("Fountain");
    fountain->GetTransform().SetPosition({0.0f, -1.0f, -2.5f});
    // Turns the forward axis straight up.
    fountain->GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* particles = fountain->AddComponent<ParticleSystem>();
    particles->main.startLifetime = {1.2f, 1.6f};
    particles->main.startSpeed = {4.0f, 6.0f};
    particles->main.startSize = {0.15f, 0.3f};
    particles->main.startColorA = {1.0f, 0.9f, 0.3f, 1.0f};
    particles->main.startColorB = {1.0f, 0.5f, 0.1f, 1.0f};
    particles->main.gravityModifier = 0.8f;
    // The steady rate keeps at most about 60 * 1.6 = 96 particles alive, which leaves room under
    // the cap for two extra bursts of 40.
    particles->main.maxParticles = 200;
    particles->emission.rateOverTime = 60.0f;
    particles->shape.angle = 15.0f;
    particles->shape.radius = 0.2f;
    particles->overLifetime.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    // A new material made from the default one, so that setting the texture here leaves the
    // default as it was.
    auto particleMaterial = std::make_shared<Material>(Renderer::DefaultSpriteMaterial());
    particleMaterial->mainTexture = dot;
    particles->SetMaterial(particleMaterial);

    auto trailMaterial = std::make_shared<Material>(Color::White(), false, RenderMode::Transparent);
    trailMaterial->doubleSided = true;
    GameObject* comet = AddMesh("Comet", Primitives::CreateSphere(0.2f, 12, 8), materials[3], {0.0f, 3.0f, -3.0f});
    // The centre repeats the spawn position, but the first update moves the comet onto the circle,
    // away from that point.
    comet->AddComponent<Orbiter>()->center = {0.0f, 3.0f, -3.0f};
    auto* trail = comet->AddComponent<TrailRenderer>();
    trail->SetMaterial(trailMaterial);
    trail->time = 0.6f;
    trail->startWidth = 0.3f;
    trail->startColor = {0.6f, 0.95f, 1.0f, 0.9f};
    trail->endColor = {0.6f, 0.95f, 1.0f, 0.0f};

    GameObject* marker = GameObject::Create("Ring");
    marker->GetTransform().SetPosition({2.2f, 4.0f, -4.0f});
    auto* ring = marker->AddComponent<SpriteRenderer>();
    ring->SetSprite(Sprite::Create(MakeDisc(64, true), 48.0f));
    ring->SetColor({0.3f, 1.0f, 0.4f, 1.0f});
}

// Leaves out the object itself, so the caller adds one for each root.
int CountDescendants(const GameObject& object) {
    int n = 0;
    for (const auto& child : object.Children()) n += 1 + CountDescendants(*child);
    return n;
}

}  // namespace

void RegisterDemoScene() { SceneManager::RegisterScene("Demo", Build); }

void AddDemoOverlay() {
    ForwardRenderer::AddOverlayPass([](SpriteBatch& batch) {
        // The screen size is read on each draw, so the overlay follows a resize. At a height of
        // 1000 the bar covers y from 920 to 1000 and the squares, 50 on a side, cover 935 to 985,
        // with their left edges 65 apart.
        const float w = static_cast<float>(batch.ScreenWidth()), h = static_cast<float>(batch.ScreenHeight());
        const Rect whole{0.0f, 0.0f, 1.0f, 1.0f};
        batch.DrawRect(nullptr, {0.0f, h - 0.08f * h, w, 0.08f * h}, whole, {0.05f, 0.08f, 0.15f, 0.6f});
        const float s = 0.05f * h;
        for (int i = 0; i < 3; ++i)
            batch.DrawRect(nullptr, {0.02f * w + static_cast<float>(i) * 1.3f * s, h - 0.065f * h, s, s}, whole,
                           {i == 0 ? 1.0f : 0.3f, i == 1 ? 1.0f : 0.3f, i == 2 ? 1.0f : 0.3f, 0.9f});
    });
}

// Walks the whole hierarchy on each call. A missing comet is reported at the origin and a missing
// fountain as zero particles. The text is cut off if it outgrows the buffer, which a very long
// scene name could cause.
std::string Summary() {
    const Scene& scene = SceneManager::ActiveScene();
    int objects = 0;
    for (int i = 0; i < scene.RootCount(); ++i) objects += 1 + CountDescendants(*scene.GetRoot(i));
    const GameObject* comet = scene.Find("Comet");
    const GameObject* fountain = scene.Find("Fountain");
    const ParticleSystem* particles = fountain ? fountain->GetComponent<ParticleSystem>() : nullptr;
    const Vector3 at = comet ? comet->GetTransform().Position() : Vector3(0.0f);
    char text[512];
    std::snprintf(text, sizeof text,
                  "demo: %llu frames, %.2f s simulated, %lld physics steps\n"
                  "demo: scene '%s' holds %d objects; the comet orbits at (%.2f, %.2f, %.2f); "
                  "the fountain has %d live particles\n",
                  static_cast<unsigned long long>(Time::FrameCount()), Time::GetTime(), PlayerLoop::PhysicsStepCount(),
                  scene.Name().c_str(), objects, at.x, at.y, at.z, particles ? particles->ParticleCount() : 0);
    return text;
}

}  // namespace Demo
