/*
 * Checks the pool that serves several templates under one name. A request without an index draws a
 * template by weight, and a request with an index picks that template directly. Each template has
 * its own list of copies, so numbering, reuse, topping up and the size cap apply per template and
 * not to the pool as a whole. Construction checks the name first and then the templates, and a
 * pool that fails either check hands out nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolMultiple.h"
#include "tests/framework/pool/PoolFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;
using Entry = PoolMultiple::MultiPoolProtoform;

using PoolMultipleTest = PoolFixture;

// Weights and shares run in parallel, one per template, and the shares add up to 1. The label
// becomes part of the test's name, so it may hold only letters, digits and underscores and must be
// unique.
struct WeightCase {
    const char* label;
    std::vector<int> weights;
    std::vector<double> shares;
};

// The fixture already derives from the gtest base class, so only the parameter interface is added.
class PoolMultipleWeightTest : public PoolFixture, public ::testing::WithParamInterface<WeightCase> {};

// Each entry gets its own template with a marker naming its index, so a copy tells which
// entry it came from.
class EntryIndex : public Engine::Component {
public:
    // The index comes through AddComponent's arguments when the template builds a copy.
    explicit EntryIndex(int index) : index(index) {}
    int index;
};

TEST_P(PoolMultipleWeightTest, PicksTemplatesInProportionToTheirWeights) {
    const WeightCase& c = GetParam();
    std::vector<Entry> entries;
    for (size_t i = 0; i < c.weights.size(); ++i) {
        const std::string name = "Entry" + std::to_string(i);
        const int index = static_cast<int>(i);
        // The index is captured by value because the callback runs when a copy is built, after
        // this loop variable is gone.
        Engine::Template::Register(name, [index](GameObject& root) { root.AddComponent<EntryIndex>(index); });
        entries.emplace_back(Engine::Template::Find(name), c.weights[i], false);
    }
    PoolMultiple pool(entries, "Mixed");
    // A fixed seed makes the draws the same on every run, so the test cannot fail by chance now
    // and then.
    Engine::Random::InitState(77u);

    // For a share of one half, 8000 draws have a standard deviation of about 0.0056, so the
    // tolerance of 0.025 is more than four times that.
    constexpr int kDraws = 8000;
    std::vector<int> picks(c.weights.size(), 0);
    for (int i = 0; i < kDraws; ++i) {
        GameObject* copy = pool.GetPooledObject();
        ASSERT_NE(copy, nullptr);
        ++picks[static_cast<size_t>(copy->GetComponent<EntryIndex>()->index)];
        // Freeing the copy before the next draw lets the pool reuse it; otherwise the lists would
        // grow with every draw.
        copy->SetActive(false);
    }
    for (size_t i = 0; i < picks.size(); ++i)
        EXPECT_NEAR(static_cast<double>(picks[i]) / kDraws, c.shares[i], 0.025) << c.label << " entry " << i;
    // Returned at once, each entry never needed more than one copy.
    for (const auto& copies : pool.MultiPooledObjects()) EXPECT_LE(copies->size(), 1u);
    EXPECT_EQ(Errors(), 0);
}

// A share is the weight over the sum of weights: 1 and 3 give 1/4 and 3/4. An entry of weight 0
// gets no draws while another has weight, wherever it stands. If all weights are 0, the first
// entry gets every draw.
INSTANTIATE_TEST_SUITE_P(Weights, PoolMultipleWeightTest,
                         ::testing::Values(WeightCase{"OneToThree", {1, 3}, {0.25, 0.75}},
                                           WeightCase{"AllZero", {0, 0}, {1.0, 0.0}},
                                           WeightCase{"LeadingZero", {0, 1}, {0.0, 1.0}},
                                           WeightCase{"ZeroInTheMiddle", {2, 0, 2}, {0.5, 0.0, 0.5}}),
                         [](const ::testing::TestParamInfo<WeightCase>& info) { return info.param.label; });

// The number counts copies of one template, so the first coin and the first gem are both called
// "Mix e0". A name alone therefore does not identify a copy within the pool.
TEST_F(PoolMultipleTest, CopiesAreNamedAndCountedPerTemplate) {
    Engine::Transform* container = NewContainer("Mixed");
    PoolMultiple pool({{coin, 1, false}, {gem, 1, true}}, "Mix", container);
    EXPECT_EQ(PoolManager::GetPoolByName("Mix"), &pool);
    EXPECT_EQ(pool.MaxSize(), 10);

    GameObject* coin0 = pool.GetPooledObject(0);
    GameObject* gem0 = pool.GetPooledObject(1);
    GameObject* coin1 = pool.GetPooledObject(0);
    EXPECT_EQ(coin0->Name(), "Mix e0");
    EXPECT_EQ(gem0->Name(), "Mix e0");
    EXPECT_EQ(coin1->Name(), "Mix e1");
    EXPECT_NE(coin0->GetComponent<Marker>(), nullptr);
    EXPECT_NE(gem0->GetComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(gem0->GetTransform().Parent(), container);

    // Unlike a request, this adds a new copy even if a free one exists; false leaves it inactive.
    GameObject* gem1 = pool.AddObjectToPool(1, false);
    ASSERT_NE(gem1, nullptr);
    EXPECT_EQ(gem1->Name(), "Mix e1");
    EXPECT_FALSE(gem1->ActiveSelf());
}

TEST_F(PoolMultipleTest, FreeCopyOfTheRequestedTemplateIsReused) {
    PoolMultiple pool({{coin, 1, false}, {gem, 1, false}}, "Mix");
    GameObject* coin0 = pool.GetPooledObject(0);
    GameObject* gem0 = pool.GetPooledObject(1);
    coin0->SetActive(false);
    gem0->SetActive(false);

    // Both copies are free and are asked for in the reverse of their creation order, so a search
    // that ignored the index would return the wrong one.
    EXPECT_EQ(pool.GetPooledObject(1), gem0);
    EXPECT_EQ(pool.GetPooledObject(0), coin0);
    EXPECT_EQ(pool.MultiPooledObjects()[0]->size(), 1u);
    EXPECT_EQ(pool.MultiPooledObjects()[1]->size(), 1u);
}

// The argument is the total per template and not the number to add: the gem list already holds one
// copy and gets two more. That first gem was handed out earlier and stays active.
TEST_F(PoolMultipleTest, CreatePoolObjectsTopsUpEveryTemplate) {
    PoolMultiple pool({{coin, 1, false}, {gem, 1, false}}, "Mix");
    pool.GetPooledObject(1);
    pool.CreatePoolObjects(3);
    for (const auto& copies : pool.MultiPooledObjects()) ASSERT_EQ(copies->size(), 3u);
    EXPECT_FALSE((*pool.MultiPooledObjects()[0])[0]->ActiveSelf());
    EXPECT_TRUE((*pool.MultiPooledObjects()[1])[0]->ActiveSelf());
    EXPECT_EQ((*pool.MultiPooledObjects()[1])[2]->Name(), "Mix e2");
}

// With a cap of 1, the second coin is refused while the gem still has room. A full list is a
// normal outcome: the request gives null without logging an error, and it succeeds again once the
// coin is free.
TEST_F(PoolMultipleTest, CapAppliesToEachTemplate) {
    PoolMultiple pool({{coin, 1, false}, {gem, 1, false}}, "Mix");
    pool.SetCapSize(true);
    pool.SetMaxSize(1);
    GameObject* coin0 = pool.GetPooledObject(0);
    ASSERT_NE(coin0, nullptr);
    EXPECT_EQ(pool.GetPooledObject(0), nullptr);
    EXPECT_NE(pool.GetPooledObject(1), nullptr);
    coin0->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(0), coin0);
    EXPECT_EQ(Errors(), 0);
}

// The two empty entries are each reported, without stopping at the first. The coin entry is valid,
// but a failed pool serves nothing: asking for it gives null and adds two more errors, which makes
// four.
TEST_F(PoolMultipleTest, EveryEntryWithoutTemplateIsReported) {
    PoolMultiple pool({{Engine::Template(), 1, false}, {coin, 1, false}, {Engine::Template(), 2, false}}, "Broken");
    EXPECT_FALSE(pool.Inited());
    EXPECT_FALSE(PoolManager::HasPool("Broken"));
    ASSERT_EQ(log.Entries().size(), 2u);
    for (const Engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.message, "[Pool] Pool initialization failed. There's no attached protoform at pool: Broken.");
    EXPECT_EQ(pool.GetPooledObject(1), nullptr);
    EXPECT_EQ(Errors(), 4);
}

TEST_F(PoolMultipleTest, NameIsCheckedFirst) {
    PoolMultiple unnamed({{coin, 1, false}}, "");
    Pool taken(coin);
    // This pool has a taken name and an entry without a template, yet only the name is reported,
    // because the check stops there.
    PoolMultiple duplicate({{Engine::Template(), 1, false}}, "Coin");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message,
              "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field "
              "is not empty before proceeding.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A pool with the name 'Coin' already exists in the PoolManager"));
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), &taken);
}

// Valid indexes run from 0 to one below the number of entries; 2 and -1 lie just outside and give
// null.
TEST_F(PoolMultipleTest, TemplateEntriesByIndex) {
    PoolMultiple pool({{coin, 4, false}, {gem, 7, true}}, "Mix");
    const Entry* second = pool.GetProtoformByIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Protoform.Name(), "Gem");
    EXPECT_EQ(second->Weight, 7);
    EXPECT_TRUE(second->isWeightLocked);
    EXPECT_EQ(pool.GetProtoformByIndex(2), nullptr);
    EXPECT_EQ(pool.GetProtoformByIndex(-1), nullptr);
}

// Each request with a bad index gives null and logs one error, whether it asks for a copy or adds
// one.
TEST_F(PoolMultipleTest, IndexOutsideTheEntriesIsLoggedAndGivesNothing) {
    PoolMultiple pool({{coin, 1, false}}, "Mix");
    EXPECT_EQ(pool.GetPooledObject(1), nullptr);
    EXPECT_EQ(pool.AddObjectToPool(-2, true), nullptr);
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Pool]: Template index 1 is out of range at pool: Mix."));

    // With no entries there is no missing template to report, so the pool initializes. Only the
    // request fails, with the third error.
    PoolMultiple empty({}, "Empty");
    EXPECT_TRUE(empty.Inited());
    EXPECT_EQ(empty.GetPooledObject(), nullptr);
    EXPECT_EQ(Errors(), 3);
}

TEST_F(PoolMultipleTest, DestroyedCopyIsReportedReturnAndClearSkipIt) {
    Engine::Transform* container = NewContainer("Mixed");
    PoolMultiple pool({{coin, 1, false}, {gem, 1, false}}, "Mix", container);
    GameObject* lost = pool.GetPooledObject(0);
    GameObject* gem0 = pool.GetPooledObject(1);
    // Taking the gem out of the container gives the later return a parent to restore.
    gem0->GetTransform().SetParent(nullptr);
    Engine::Object::DestroyImmediate(lost);

    // The pool notices the lost copy on this request, logs it and makes a new one. The new copy is
    // e1, so the number of the lost one is not used again.
    GameObject* coin1 = pool.GetPooledObject(0);
    ASSERT_NE(coin1, nullptr);
    EXPECT_EQ(coin1->Name(), "Mix e1");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Pool]: A pooled object (Mix) was destroyed externally."));

    pool.ReturnToPoolEverything(true);
    EXPECT_FALSE(gem0->ActiveSelf());
    EXPECT_EQ(gem0->GetTransform().Parent(), container);

    // Taken before Clear, while the object still exists, so that its destruction can be seen after
    // EndFrame.
    Engine::Handle<GameObject> kept = gem0;
    pool.Clear();
    EndFrame();
    EXPECT_FALSE(kept);
    for (const auto& copies : pool.MultiPooledObjects()) EXPECT_TRUE(copies->empty());
    // Clear empties the lists but keeps the pool registered, unlike DestroyPool, which frees the
    // name.
    EXPECT_TRUE(PoolManager::HasPool("Mix"));
}

}  // namespace
}  // namespace Kelvane::Testing
