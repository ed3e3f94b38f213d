/*
 * Checks the templates placed along the track: coin, finish, confetti, pick-up effect, tape and
 * torch. The static ones are built and measured against their origin or trigger area, while the
 * animated ones are advanced frame by frame through the player loop until they have spun, burst or
 * switched themselves off. The pick-up effect comes out of a pool owned by the fixture, and tests
 * that need it must create that pool first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/GroundTemplates.h"
#include "content/templates/TrackTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/pool/Pool.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/FinishBehavior.h"
#include "game/vehicle/PhysicsLayer.h"
#include "tests/content/templates/TemplatesFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::ParticleSystem;

// Fixed time step for all simulated frames, so results do not depend on the speed of the machine.
constexpr float FRAME = 1.0f / 60.0f;

// Walks up the parent chain from the object. The root counts as being under itself, so a caller
// that wants a real descendant must rule out equality separately.
bool IsUnder(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->ParentObject())
        if (o == &root) return true;
    return false;
}

// Sums live particles over the whole tree. Inactive children are included, so an effect made of
// several systems is counted in full.
int Particles(const GameObject& root) {
    std::vector<ParticleSystem*> systems;
    root.GetComponentsInChildren(systems, true);
    int count = 0;
    for (const ParticleSystem* system : systems) count += system->ParticleCount();
    return count;
}

class TrackTemplatesTest : public TemplatesTest {
protected:
    // The coins look their pick-up effect up in the scene's pools.
    void AddPickUpPool() {
        pickUps = std::make_unique<Pool>(Engine::Template::Find(TrackTemplates::COIN_PICK_UP_PARTICLE),
                                         std::string(TrackTemplates::COIN_PICK_UP_PARTICLE));
    }

    // Empty until AddPickUpPool runs; owned by the fixture and released with it.
    std::unique_ptr<Pool> pickUps;
};

TEST_F(TrackTemplatesTest, CoinIsATriggerWhoseVisualsSpinAboveTheStrip) {
    // Made before the coin, so the effect can be found whenever the coin looks it up and no error
    // spoils the log check at the end.
    AddPickUpPool();
    GameObject* coin = Build(TrackTemplates::COIN);
    ASSERT_NE(coin, nullptr);
    const auto* area = coin->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->IsTrigger());
    // The coin's origin lies on the strip; picture and trigger stand above it.
    EXPECT_GT(area->Offset().y - 0.5f * area->Size().y, 0.0f);

    const auto* behavior = coin->GetComponent<CoinBehavior>();
    ASSERT_NE(behavior, nullptr);
    GameObject* visuals = behavior->coinVisuals.Get();
    ASSERT_NE(visuals, nullptr);
    // The visuals must be a separate child: turning or hiding them then leaves the root and its
    // trigger alone.
    EXPECT_NE(visuals, coin);
    EXPECT_TRUE(IsUnder(*visuals, *coin));
    EXPECT_NE(visuals->GetComponentInChildren<Engine::MeshRenderer>(), nullptr);

    const float before = visuals->GetTransform().LocalEulerAngles().y;
    // Ten frames are a sixth of a second, enough for the spin to change the angle.
    Engine::PlayerLoop::Advance(FRAME, 10);
    EXPECT_NE(visuals->GetTransform().LocalEulerAngles().y, before);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(TrackTemplatesTest, FinishIsATriggerOnTheFinishLayerWithItsPointPastTheTape) {
    GameObject* finish = Build(TrackTemplates::FINISH);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->Layer(), static_cast<int>(PhysicsLayer::Finish));
    const auto* area = finish->GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->IsTrigger());
    const auto* behavior = finish->GetComponent<FinishBehavior>();
    ASSERT_NE(behavior, nullptr);
    const GameObject* point = behavior->finishPoint.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(IsUnder(*point, *finish));
    // Local coordinates, so the checks hold wherever a level places the finish.
    const Engine::Vector3 rest = point->GetTransform().LocalPosition();
    EXPECT_GT(rest.x, 0.0f);
    EXPECT_GT(rest.y, 0.0f);
    // The point's height has to stay below the upper edge of the trigger box, which is its centre
    // plus half its height.
    EXPECT_LT(rest.y, area->Offset().y + 0.5f * area->Size().y);
}

TEST_F(TrackTemplatesTest, ConfettiWaitsInactiveBurstsWhenPlayedAndSwitchesItselfOff) {
    GameObject* confetti = Build(TrackTemplates::CONFETTI);
    ASSERT_NE(confetti, nullptr);
    // The template itself arrives switched off, even though the fixture builds it like any other.
    EXPECT_FALSE(confetti->ActiveSelf());
    auto* effect = confetti->GetComponent<ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    // The second round proves that the effect can be activated and played again after it has
    // switched itself off.
    for (int round = 0; round < 2; ++round) {
        confetti->SetActive(true);
        effect->Play();
        Engine::PlayerLoop::Advance(FRAME, 1);
        // One frame after Play more than 60 particles are alive, so they come as a burst and not
        // as a slow stream.
        EXPECT_GT(Particles(*confetti), 60) << "round " << round;
        Engine::PlayerLoop::AdvanceSeconds(3.0f, FRAME);
        EXPECT_FALSE(confetti->ActiveSelf()) << "round " << round;
    }
}

TEST_F(TrackTemplatesTest, CoinPickUpEffectGoesBackToItsPoolWhenItsSparksAreOut) {
    AddPickUpPool();
    GameObject* sparkle = pickUps->GetPooledObject();
    ASSERT_NE(sparkle, nullptr);
    // One step lets the effect emit; it is not played by hand here, unlike the confetti.
    Engine::PlayerLoop::Advance(FRAME, 1);
    EXPECT_GT(Particles(*sparkle), 0);
    EXPECT_TRUE(sparkle->ActiveSelf());
    Engine::PlayerLoop::AdvanceSeconds(1.0f, FRAME);
    EXPECT_FALSE(sparkle->ActiveSelf());
    // Getting the same object back shows that it was returned to the pool and reused, where a
    // leaked one would force the pool to supply another.
    EXPECT_EQ(pickUps->GetPooledObject(), sparkle);
}

TEST_F(TrackTemplatesTest, TapeWrapsTheStripEndAtItsOrigin) {
    GameObject* tape = Build(TrackTemplates::TAPE);
    ASSERT_NE(tape, nullptr);
    const Bounds bounds = MeshBounds(*tape);
    EXPECT_GT(bounds.max.y, 0.0f);
    // The strip's top lies at y = 0 and its underside at -HEIGHT, so the tape has to show above
    // the one and below the other.
    EXPECT_LT(bounds.min.y, -GroundTemplates::HEIGHT);
    // The strip is centred on z, so each side lies half a width out and the tape must pass both.
    EXPECT_LT(bounds.min.z, -0.5f * GroundTemplates::WIDTH);
    EXPECT_GT(bounds.max.z, 0.5f * GroundTemplates::WIDTH);
}

TEST_F(TrackTemplatesTest, TorchLiesOnItsOrigin) {
    GameObject* torch = Build(TrackTemplates::TORCH);
    ASSERT_NE(torch, nullptr);
    // Only the lowest vertex matters: it has to touch y = 0 within 0.02.
    EXPECT_NEAR(MeshBounds(*torch).min.y, 0.0f, 0.02f);
}

}  // namespace
}  // namespace Kelvane::Testing
