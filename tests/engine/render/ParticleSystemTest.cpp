/*
 * Drives a ParticleSystem through the player loop with fixed frame times and checks emission,
 * motion, lifetime, stopping, seeding and the billboard mesh. Tests get an inactive system from
 * the fixture, set its modules, and then activate the object, which starts play unless playOnAwake
 * is off. From there particles come from the rate, from bursts or from direct Emit calls, and the
 * tests count or inspect them after a known amount of time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// 0.02 has no exact binary form, so tests using it step clearly past a deadline, such as 11 frames
// for a duration of 0.2 s.
constexpr float kFrame = 0.02f;
// A frame time that adds up exactly in binary, for counts at exact times.
constexpr float kExactFrame = 0.125f;

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // A system configured before it is enabled, as a template would build it.
    ParticleSystem* Make(bool playOnAwake = true) {
        // The object must be inactive before the component is added, or the system could start
        // playing with its default settings. The base setup emits nothing by itself: rate 0,
        // particles at rest, each living 1 s. Ranges are pairs of minimum and maximum, so equal
        // ends give a fixed value.
        object = GameObject::Create("Effect");
        object->SetActive(false);
        ParticleSystem* ps = object->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        ps->main.startLifetime = {1.0f, 1.0f};
        ps->main.startSpeed = {0.0f, 0.0f};
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }
    GameObject* object = nullptr;
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOnTheClock) {
    ParticleSystem* ps = Make();
    ps->main.duration = 2.0f;
    // Longer than the 2 s run, so no particle dies and the count equals the number emitted.
    ps->main.startLifetime = {10.0f, 10.0f};
    ps->emission.rateOverTime = 12.0f;
    ps->emission.bursts = {{0.0f, 7}, {0.3f, 3}};
    object->SetActive(true);
    EXPECT_EQ(ps->ParticleCount(), 7);  // the burst at 0 belongs to Play

    PlayerLoop::Advance(kExactFrame, 4);  // 0.5 s: 6 by rate, the burst at 0.3 s
    EXPECT_EQ(ps->ParticleCount(), 7 + 6 + 3);
    PlayerLoop::Advance(kExactFrame, 12);  // 2.0 s: the cycle restarts with its burst at 0
    // Sixteen frames of 0.125 s make exactly 2.0 s: 7 at the start, 24 by rate, 3 from the later
    // burst and 7 from the new cycle, 41 together.
    EXPECT_EQ(ps->ParticleCount(), 7 + 24 + 3 + 7);
    EXPECT_FLOAT_EQ(ps->Time(), 0.0f);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFallWithGravityAndDieAtTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->main.gravityModifier = 0.5f;
    ps->main.startLifetime = {0.5f, 0.5f};
    ps->main.startSpeed = {2.0f, 2.0f};
    ps->shape.type = ParticleSystem::ShapeType::Cone;
    // With no angle and no radius the cone has no random spread, so the particle starts at the
    // object's position and moves straight along its axis.
    ps->shape.angle = 0.0f;
    ps->shape.radius = 0.0f;
    object->GetTransform().SetPosition({1, 2, 3});
    object->GetTransform().SetEulerAngles({-90, 0, 0});  // the cone's +z points up
    object->SetActive(true);
    ps->Emit(1);

    PlayerLoop::Advance(kExactFrame, 2);
    ASSERT_EQ(ps->ParticleCount(), 1);
    // This refers into the system's own storage, so it is read before the next Advance can remove
    // the particle.
    const ParticleSystem::Particle& p = ps->Particles()[0];
    // After 0.25 s the speed is 2 - 0.5 * 9.81 * 0.25, about 0.774, still upwards.
    EXPECT_NEAR(p.velocity.y, 2.0f - 0.5f * 9.81f * 0.25f, 1e-4f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.position.z, 3.0f, 1e-5f);
    EXPECT_GT(p.position.y, 2.0f);
    EXPECT_FLOAT_EQ(p.age, 0.25f);

    PlayerLoop::Advance(kExactFrame, 1);
    // At 0.375 s the particle is still younger than its 0.5 s.
    EXPECT_EQ(ps->ParticleCount(), 1);
    PlayerLoop::Advance(kExactFrame, 1);  // 0.5 s: its lifetime is up
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnAndIsAliveUntilTheLastDies) {
    ParticleSystem* ps = Make();
    ps->emission.rateOverTime = 50.0f;
    object->SetActive(true);
    PlayerLoop::Advance(kFrame, 10);
    const int alive = ps->ParticleCount();
    ASSERT_GT(alive, 0);

    ps->Stop();
    EXPECT_FALSE(ps->IsEmitting());
    PlayerLoop::Advance(kFrame, 10);
    // The oldest particle is at most 0.4 s old here, so none has died, and an equal count shows
    // that none was added.
    EXPECT_EQ(ps->ParticleCount(), alive);
    EXPECT_TRUE(ps->IsAlive());
    // The clock has moved 1.2 s since Stop, more than the 1 s lifetime of the youngest particle.
    PlayerLoop::Advance(kFrame, 50);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    PlayerLoop::Advance(kFrame, 5);
    ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, AOneShotWithADisableStopActionHidesItsObjectWhenDone) {
    ParticleSystem* ps = Make();
    ps->main.looping = false;
    ps->main.duration = 0.2f;
    ps->main.stopAction = ParticleSystem::StopAction::Disable;
    ps->emission.bursts = {{0.0f, 5}};
    object->SetActive(true);
    PlayerLoop::Advance(kFrame, 11);  // past the duration: no longer emitting
    EXPECT_FALSE(ps->IsPlaying());
    // At 0.22 s emission is over but the burst still lives, and the stop action waits for it.
    // After 51 frames, 1.02 s, the particles are gone and the object is disabled.
    EXPECT_TRUE(object->ActiveSelf());
    PlayerLoop::Advance(kFrame, 40);  // the burst's particles have died
    EXPECT_FALSE(object->ActiveSelf());

    object->SetActive(true);  // back from its pool: plays again
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make(false);
    ps->main.maxParticles = 4;
    object->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
    // Emit works on a system that is not playing. Of the 10 requested, the 6 over the limit are
    // dropped.
    ps->Emit(10);
    EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, TheSameSeedRepeatsTheSameParticles) {
    ParticleSystem* ps = Make(false);
    ps->main.startSpeed = {1.0f, 5.0f};
    ps->main.startSize = {0.1f, 0.4f};
    ps->shape.type = ParticleSystem::ShapeType::Sphere;
    object->SetActive(true);
    // Clearing first leaves just the 20 new particles in the list, and seeding right before Emit
    // makes both runs draw the same numbers. The result is a copy, since the next call clears the
    // system.
    auto snapshot = [&] {
        ps->Clear();
        ps->SetRandomSeed(99);
        ps->Emit(20);
        return std::vector<ParticleSystem::Particle>(ps->Particles().begin(), ps->Particles().end());
    };
    const auto first = snapshot();
    const auto second = snapshot();
    ASSERT_EQ(first.size(), second.size());
    bool sizesVary = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].velocity, second[i].velocity);
        EXPECT_EQ(first[i].startSize, second[i].startSize);
        EXPECT_GE(first[i].startSize, 0.1f);
        EXPECT_LE(first[i].startSize, 0.4f);
        // No frame has passed, so the velocity's length is still the start speed; the slack covers
        // rounding.
        EXPECT_GE(glm::length(first[i].velocity), 1.0f - 1e-4f);
        EXPECT_LE(glm::length(first[i].velocity), 5.0f + 1e-4f);
        // Guards against sizes that repeat merely because they are constant.
        sizesVary = sizesVary || first[i].startSize != first[0].startSize;
    }
    EXPECT_TRUE(sizesVary);
}

TEST_F(ParticleSystemTest, BillboardsFaceTheCameraAndFadeOverTheirLife) {
    GameObject* eye = GameObject::Create("Eye");
    // Turned on two axes, so quads that faced a fixed world direction would fail the checks below.
    eye->GetTransform().SetEulerAngles({30, 20, 0});
    Camera* camera = eye->AddComponent<Camera>();
    ParticleSystem* ps = Make(false);
    ps->main.startSize = {2.0f, 2.0f};
    ps->overLifetime.endColor = {1, 1, 1, 0};
    ps->overLifetime.endSize = 0.5f;
    object->SetActive(true);
    ps->Emit(3);
    PlayerLoop::Advance(0.25f, 2);  // half the lifetime

    const Mesh* mesh = ps->PrepareDraw(*camera);
    ASSERT_NE(mesh, nullptr);
    // Each of the 3 particles becomes a quad with 4 vertices and 6 indices.
    ASSERT_EQ(mesh->VertexCount(), 12);
    ASSERT_EQ(mesh->IndexCount(), 18);
    const auto v = mesh->Vertices();
    // Corner 1 lies above corner 0 and corner 3 to its right. Both edges must be perpendicular to
    // the view direction.
    const Vector3 right = v[3] - v[0], up = v[1] - v[0];
    EXPECT_NEAR(glm::dot(right, eye->GetTransform().Forward()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(up, eye->GetTransform().Forward()), 0.0f, 1e-4f);
    // Half-way from size 2 to size 1, from alpha 1 to 0.
    EXPECT_NEAR(glm::length(right), 1.5f, 1e-4f);
    EXPECT_NEAR(mesh->Colors()[0].a, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Engine
