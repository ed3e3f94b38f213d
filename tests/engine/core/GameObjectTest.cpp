/*
 * Pins down the life cycle of game objects and components: when callbacks run, how activation
 * spreads, how lookup by type works and when destroyed objects vanish. Most of it is observed
 * through recording components that append to one shared journal, which tests compare with an
 * exact sequence and clear between phases. Time moves only when a test calls PlayerLoop::Step, so
 * each step stands for one frame. Templates, handles and application focus are covered on top of
 * that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/runtime/PlayerLoop.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Shared by all recorders so that the order between different components is visible too; the
// fixture empties it before each test.
std::vector<std::string> journal;

// Writes every callback it receives into the journal as "<tag>.<callback>".
class Recorder : public Component {
public:
    // On an active object Awake and OnEnable run inside AddComponent, before a caller can set the
    // tag, so these two are then journaled under the default "r".
    std::string tag = "r";
    // Has to be set before Awake runs, which means adding the component to an inactive object
    // first.
    bool disableInAwake = false;

protected:
    void Awake() override {
        journal.push_back(tag + ".Awake");
        if (disableInAwake) SetEnabled(false);
    }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override { journal.push_back(tag + ".Update"); }
    void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// Overrides nothing: it must never appear in a pass.
class Silent : public Component {};

// A lower order runs earlier, so -10 goes ahead of recorders that keep the default order.
class Early : public Recorder {
public:
    int ExecutionOrder() const override { return -10; }
};

// Not a component itself; it lets the tests search for components by an interface.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};
class Crate : public Component, public IDamageable {
public:
    int Health() const override { return 7; }
};

// Final types are looked up by their exact type; one with a second base checks that the
// pointer comes back adjusted to the full object.
class Sealed final : public Component {};
// The interface is the second base, so its subobject sits at a different address from the start of
// the component.
class SealedCrate final : public Recorder, public IDamageable {
public:
    int Health() const override { return 9; }
};

class GameObjectTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

TEST_F(GameObjectTest, CallbacksRunInFrameOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Both callbacks run at once, without waiting for a frame, because the object is already
    // active.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();

    PlayerLoop::Step(0.02f);  // exactly one physics step
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    journal.clear();

    Object::Destroy(go);
    EXPECT_TRUE(journal.empty()) << "destruction is deferred to the end of the frame";
    // A step of zero time runs no physics, hence no FixedUpdate. The object still gets its Update
    // and LateUpdate, and only after them is it disabled and destroyed.
    PlayerLoop::Step(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(GameObjectTest, PassesFollowExecutionOrderThenCreationOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>()->tag = "first";
    go->AddComponent<Recorder>()->tag = "second";
    go->AddComponent<Early>()->tag = "early";
    // The first step uses up the Start callbacks, so that the next one journals the plain update
    // passes only.
    PlayerLoop::Step(0.0f);
    journal.clear();
    PlayerLoop::Step(0.0f);
    // Early was added last and still leads both passes; the other two, of equal order, keep the
    // order in which they were added. Each pass finishes for all components before the next
    // begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Update", "first.Update", "second.Update", "early.LateUpdate",
                                                 "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    protected:
        void Update() override {
            // The guard limits this to one recorder. Its tag is assigned after AddComponent
            // returns, so the first entries read "r" and the later ones "late".
            if (!spawned) GetGameObject().AddComponent<Recorder>()->tag = "late";
            spawned = true;
        }
        bool spawned = false;
    };
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Spawner>();
    PlayerLoop::Step(0.0f);
    // The new component is awake and enabled, but gets neither Start nor LateUpdate in the frame
    // that created it.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    PlayerLoop::Step(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(GameObjectTest, ActivationCascadesAndInactiveObjectsAreNotAwoken) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    child->SetActive(false);
    child->AddComponent<Recorder>()->tag = "c";
    EXPECT_TRUE(journal.empty());

    parent->SetActive(false);
    // The child is now active in itself but hidden by its parent, which is not enough to wake it.
    child->SetActive(true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(journal.empty()) << "awoken only when first active in the hierarchy";

    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    // Activating the parent reaches the child, whose Awake was held back until this moment.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(GameObjectTest, DisabledInAwakeGetsNoEnableAndNoUpdates) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    journal.clear();
    GameObject* other = GameObject::Create("b");
    // Switched off before the recorder is added, so that its tag and flag are in place when Awake
    // finally runs.
    other->SetActive(false);
    auto* d = other->AddComponent<Recorder>();
    d->tag = "d";
    d->disableInAwake = true;
    other->SetActive(true);
    PlayerLoop::Step(0.0f);
    // Disabling itself in Awake suppresses OnEnable, Start and the updates, leaving a single entry
    // for "d".
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake", "r.Start", "r.Update", "r.LateUpdate"}));
    journal.clear();
    d->SetEnabled(true);
    PlayerLoop::Step(0.0f);
    // OnEnable comes straight from SetEnabled, while the Start that was still due waits for the
    // next step. "r" has already started and just updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.OnEnable", "d.Start", "r.Update", "d.Update", "r.LateUpdate",
                                                 "d.LateUpdate"}));
    (void)r;
}

TEST_F(GameObjectTest, GetComponentFindsBaseClassesAndInterfaces) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Silent>();
    auto* crate = go->AddComponent<Crate>();
    EXPECT_EQ(go->GetComponent<Crate>(), crate);
    EXPECT_EQ(go->GetComponent<Component>(), &go->GetTransform()) << "the transform is the first component";
    ASSERT_NE(go->GetComponent<IDamageable>(), nullptr);
    EXPECT_EQ(go->GetComponent<IDamageable>()->Health(), 7);
    // No component of that type gives null and not an error.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);

    GameObject* child = GameObject::Create("child", &go->GetTransform());
    auto* inChild = child->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponentInChildren<Recorder>(), inChild);
    // The search goes upwards from the child and finds the crate on its parent.
    EXPECT_EQ(child->GetComponentInParent<Crate>(), crate);
    child->SetActive(false);
    // Inactive children are skipped by default; passing true brings them back into the search.
    EXPECT_EQ(go->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<Recorder>(true), inChild);
}

TEST_F(GameObjectTest, GetComponentFindsFinalTypesExactly) {
    GameObject* go = GameObject::Create("a");
    auto* recorder = go->AddComponent<Recorder>();
    auto* sealedCrate = go->AddComponent<SealedCrate>();
    // Other components are already present, so a lookup that is too generous would return one of
    // them instead of null.
    EXPECT_EQ(go->GetComponent<Sealed>(), nullptr);
    auto* first = go->AddComponent<Sealed>();
    auto* second = go->AddComponent<Sealed>();
    EXPECT_EQ(go->GetComponent<Sealed>(), first);
    // Asking for the const type must find the same component as the plain type.
    EXPECT_EQ(go->GetComponent<const Sealed>(), first);
    std::vector<Sealed*> all;
    go->GetComponents(all);
    // Several components of one type come back in the order they were added, and the single lookup
    // above returns the first.
    EXPECT_EQ(all, (std::vector<Sealed*>{first, second}));

    EXPECT_EQ(go->GetComponent<SealedCrate>(), sealedCrate);
    EXPECT_EQ(go->GetComponent<SealedCrate>()->Health(), 9);
    EXPECT_EQ(go->GetComponent<Recorder>(), recorder) << "the first one that derives from it";
    // The cast moves the pointer to the interface part of the object; a lookup that returned the
    // bare component address would not match it.
    EXPECT_EQ(go->GetComponent<IDamageable>(), static_cast<IDamageable*>(sealedCrate));
}

TEST_F(GameObjectTest, HandlesReadNullOnceTheTargetIsDestroyed) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto* rec = child->AddComponent<Recorder>();
    Handle<GameObject> hp(parent), hc(child);
    Handle<Recorder> hr(rec);
    // A handle to a derived type converts to one of its base and must expire together with it.
    Handle<Component> asBase = hr;

    Object::Destroy(parent);
    EXPECT_TRUE(hp && hc && hr) << "alive until the end of the frame";
    PlayerLoop::Step(0.0f);
    // Destroying the parent takes its child and the child's components along, so handles to each
    // of them read as null.
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(asBase);

    // A new object reusing the slot must not revive the old handles.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(hp);
    EXPECT_EQ(Handle<GameObject>(fresh).Get(), fresh);
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>();
    journal.clear();
    Object::Destroy(rec);
    PlayerLoop::Step(0.0f);
    // Destroyed before its first frame, the component still gets Start and one round of updates,
    // and is removed when that frame ends.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->ComponentCount(), 1);
    LogCapture log;
    // An object cannot lose its transform: the request is refused with one logged error and the
    // component count stays at 1.
    Object::DestroyImmediate(&go->GetTransform());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(go->ComponentCount(), 1);
}

TEST_F(GameObjectTest, TemplatesBuildWholeTreesBeforeAwake) {
    struct Needy : Component {
        // The needy component is added before the crate, so it sees its sibling only if Awake
        // waits until the build function has finished.
        bool sawSibling = false;
        void Awake() override { sawSibling = GetComponent<Crate>() != nullptr; }
    };
    int builds = 0;
    // The build function fills in a root it is given. It runs anew for every instance, and the
    // counter captured by reference shows that.
    Template::Register("Box", [&builds](GameObject& root) {
        ++builds;
        root.AddComponent<Needy>();
        root.AddComponent<Crate>();
        GameObject* lid = GameObject::Create("Lid", &root.GetTransform());
        lid->AddComponent<Silent>();
    });
    Template box = Template::Find("Box");
    ASSERT_TRUE(box.IsValid());
    GameObject* a = box.Instantiate();
    // The overload by name also takes a parent, under which the new root is placed.
    GameObject* b = Instantiate("Box", &a->GetTransform());
    EXPECT_EQ(builds, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "Box");
    EXPECT_TRUE(a->GetComponent<Needy>()->sawSibling);
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
    EXPECT_NE(a->GetTransform().Find("Lid"), nullptr);

    LogCapture log;
    // An unknown name gives an invalid template or a null object, plus an error that mentions the
    // name, but no crash.
    EXPECT_FALSE(Template::Find("Nope").IsValid());
    EXPECT_EQ(Instantiate("Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
}

TEST_F(GameObjectTest, TriggerEnterReachesEnabledComponentsOnly) {
    struct Sensor : Component {
        int hits = 0;
        void OnTriggerEnter2D(Collider2D&) override { ++hits; }
    };
    GameObject* go = GameObject::Create("a");
    auto* on = go->AddComponent<Sensor>();
    auto* off = go->AddComponent<Sensor>();
    // Two sensors sit on the same object and differ only in being enabled, so the hit counts show
    // that delivery is decided per component.
    off->SetEnabled(false);
    go->SendTriggerEnter2D(*reinterpret_cast<Collider2D*>(go));
    EXPECT_EQ(on->hits, 1);
    EXPECT_EQ(off->hits, 0);
}

TEST_F(GameObjectTest, FocusLossReachesEveryActiveComponent) {
    struct Focus : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f); }
    };
    auto* f = GameObject::Create("a")->AddComponent<Focus>();
    GameObject* hidden = GameObject::Create("b");
    auto* g = hidden->AddComponent<Focus>();
    // The component stays enabled, but its object is inactive, and that alone must keep the
    // message away.
    hidden->SetActive(false);
    PlayerLoop::SendApplicationFocus(false);
    PlayerLoop::SendApplicationFocus(true);
    // Both changes arrive, in the order they were sent, with the flag passed through unchanged.
    EXPECT_EQ(f->seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(g->seen.empty());
}

}  // namespace
}  // namespace Engine
