/*
 * Checks the bursts of UI elements that fly from a reward to a counter. A kind is registered under
 * the hash of its name, with a pool for its elements; a burst takes elements from that pool,
 * scatters them around the reward, flies them to the counter and gives them back inactive. The
 * tests follow the elements through handles even after the burst is gone, and count how often its
 * callback runs. Kinds and running bursts are static state, so each test calls Init and the
 * tear-down calls Clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KeyHash.h"
#include "framework/pool/PoolManager.h"
#include "game/world/FloatingCloud.h"
#include "tests/game/screens/ScreensFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::LogLevel;
using Engine::Vector2;

const int32_t COINS = KeyHash::Of("Coins");

class FloatingCloudTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // A canvas without a scaler: one unit is one pixel.
        Engine::GameObject* root = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        root->AddComponent<Engine::Canvas>();
        reward = &Rect(*root, "Reward", Vector2(0.0f, 0.0f));
        counter = &Rect(*root, "Counter", Vector2(400.0f, 800.0f));
        // Brings the layout up to date now, so that a burst started before the first frame reads
        // current world positions.
        Engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        // Has to come before the base tear-down, which destroys the objects and unloads the pools.
        // A burst still in flight runs its callback here, while the fixture members it writes to
        // are alive.
        cloud.Clear();
        ScreensTest::TearDown();
    }

    static Engine::RectTransform& Rect(Engine::GameObject& parent, const char* name, Vector2 position) {
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent.GetTransform());
        auto& rect = object->UseTransform<Engine::RectTransform>();
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // Starts a burst; the callback counts its runs.
    FloatingCloud::Animation* Spawn(int32_t hash, int32_t elements) {
        FloatingCloud::SpawnCurrency(hash, *reward, *counter, elements, "", [this] {
            ++calls;
            arrivedAtCall = Arrived();
        });
        // The newest burst is at the back of the list; null means that none is active after the
        // call. The pointer holds only as long as the burst is active, so tests copy what they
        // need from it.
        return FloatingCloud::ActiveClouds().empty() ? nullptr : FloatingCloud::ActiveClouds().back().get();
    }

    // Elements back in the pool (inactive) among those the last burst took.
    int Arrived() const {
        int count = 0;
        // Handles of destroyed elements give null and are not counted. Inside the callback the
        // count is taken over the list as the test last filled it.
        for (const auto& element : elements)
            if (element.Get() && !element->GetGameObject().ActiveSelf()) ++count;
        return count;
    }

    FloatingCloud cloud;
    Engine::RectTransform* reward = nullptr;
    Engine::RectTransform* counter = nullptr;
    std::vector<Engine::Handle<Engine::RectTransform>> elements;
    int calls = 0;
    // -1 tells a callback that has not run from one that ran with no element back yet.
    int arrivedAtCall = -1;
};

TEST_F(FloatingCloudTest, InitRegistersTheAuthoredKindsThenOnePerCurrency) {
    FloatingCloud::Data gems;
    gems.name = "Gems";
    gems.cloudRadius = 50.0f;
    Engine::Template::Register("Test Gem", [](Engine::GameObject& root) { root.AddComponent<Engine::Image>(); });
    gems.protoform = Engine::Template::Find("Test Gem");
    cloud.floatingCloudCases.push_back(gems);
    cloud.Init();

    // The test authors no such kind: it comes from the Coins currency, which ScreensTest registers
    // with addToCloud set, and it takes the default radius.
    const FloatingCloud::Data* coins = FloatingCloud::GetCase(COINS);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->name, "Coins");
    EXPECT_EQ(coins->cloudRadius, FloatingCloudSettings::DEFAULT_RADIUS);
    EXPECT_TRUE(PoolManager::HasPool("FloatingCloud_Coins"));
    ASSERT_NE(FloatingCloud::GetCase(KeyHash::Of("Gems")), nullptr);
    EXPECT_EQ(FloatingCloud::GetCase(KeyHash::Of("Gems"))->cloudRadius, 50.0f);
}

TEST_F(FloatingCloudTest, ASecondKindOfTheSameNameIsRejected) {
    FloatingCloud::Data authored;
    authored.name = "Coins";
    authored.cloudRadius = 10.0f;
    cloud.floatingCloudCases.push_back(authored);
    cloud.Init();
    // The authored kinds are registered first, so the one made for the Coins currency is the
    // duplicate: it is logged and dropped, and the radius stays at 10.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cloud Coins already registered!"));
    EXPECT_EQ(FloatingCloud::GetCase(COINS)->cloudRadius, 10.0f) << "the first registration stays";
}

TEST_F(FloatingCloudTest, ABurstScattersFliesIntoTheCounterAndCallsBackAtTheFirstArrival) {
    cloud.Init();
    FloatingCloud::Animation* burst = Spawn(COINS, 10);
    ASSERT_NE(burst, nullptr);
    elements = burst->ElementsList();
    ASSERT_EQ(elements.size(), 10u);
    // A handle turns false when its object is destroyed, so the elements and the fake target can
    // still be checked once the burst has ended.
    const Engine::Handle<Engine::GameObject> fake(burst->FakeTargetTransform());
    EXPECT_EQ(fake->Name(), "Fake Target");

    // Scattering takes 0.6 to 0.8 s and the flight waits 0.1 s after it: at 0.65 s every element
    // is somewhere in the cloud.
    Advance(0.65f);
    float farthest = 0.0f;
    for (const auto& element : elements) {
        EXPECT_EQ(element->Parent(), &fake->GetTransform());
        const float distance = glm::length(element->Position() - reward->Position());
        // The 0.01 allows for float rounding at the rim of the cloud.
        EXPECT_LE(distance, FloatingCloudSettings::DEFAULT_RADIUS + 0.01f);
        farthest = std::max(farthest, distance);
    }
    // At least one of the ten has to be well away from the centre, which elements still bunched at
    // the reward would fail.
    EXPECT_GT(farthest, 50.0f);
    EXPECT_EQ(calls, 0);

    Advance(2.2f);
    EXPECT_EQ(calls, 1);
    // The arriving element is made inactive before the callback counts, so the first arrival gives
    // 1 and not 0.
    EXPECT_EQ(arrivedAtCall, 1) << "the callback runs at the first arrival, not at the end";
    EXPECT_EQ(Arrived(), 10);
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
    EXPECT_FALSE(fake) << "the fake target goes with the burst";
    EXPECT_FLOAT_EQ(counter->LocalScale().x, 1.0f) << "every pulse settles";
}

TEST_F(FloatingCloudTest, ABurstPlaysWhileTheGameIsPaused) {
    cloud.Init();
    Engine::Time::SetTimeScale(0.0f);
    // The result is used without a null check because a registered kind and a count above zero
    // give a burst.
    elements = Spawn(COINS, 3)->ElementsList();
    Advance(2.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Arrived(), 3);
}

// The callback pays rewards, so it runs once whatever becomes of the burst.
TEST_F(FloatingCloudTest, TheCallbackAlwaysRunsOnce) {
    cloud.Init();
    struct Case {
        const char* name;
        int32_t hash;
        int32_t elements;
        bool unload;
    };
    const Case cases[] = {
        {"unregistered kind", KeyHash::Of("Gems"), 10, false},
        {"no elements", COINS, 0, false},
        {"unloaded in flight", COINS, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset before the burst starts, because in the first two cases the callback has already
        // run when Spawn returns.
        calls = 0;
        FloatingCloud::Animation* burst = Spawn(c.hash, c.elements);
        elements = burst ? burst->ElementsList() : std::vector<Engine::Handle<Engine::RectTransform>>{};
        if (c.unload) {
            // Half a second falls within the scattering, before any element can arrive, so it is
            // the unload that has to run the callback.
            Advance(0.5f);
            EXPECT_EQ(calls, 0);
            FloatingCloud::Unload();
        }
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
        // Time for a whole flight passes, so that an animation left running would show up as a
        // second call.
        Advance(2.5f);
        EXPECT_EQ(calls, 1);
        // Unload keeps the pools, in contrast to Clear, so the elements must still exist and
        // merely be inactive.
        for (const auto& element : elements) {
            ASSERT_TRUE(element) << "an element stopped in flight goes back to its pool";
            EXPECT_FALSE(element->GetGameObject().ActiveSelf());
        }
    }
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Cloud with hash " + std::to_string(KeyHash::Of("Gems")) + " isn't registered!"));
}

TEST_F(FloatingCloudTest, ClearForgetsTheKindsAndTheirPools) {
    cloud.Init();
    elements = Spawn(COINS, 4)->ElementsList();
    cloud.Clear();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FloatingCloud::GetCase(COINS), nullptr);
    EXPECT_FALSE(PoolManager::HasPool("FloatingCloud_Coins"));
    // A frame passes before the handles are read, which lets the destruction take effect.
    Step();
    for (const auto& element : elements) EXPECT_FALSE(element) << "the pool's elements are destroyed with it";
}

}  // namespace
}  // namespace Kelvane::Testing
