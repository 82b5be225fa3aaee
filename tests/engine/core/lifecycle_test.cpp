/*
 * Drives objects and components through activation, frames, cloning and destruction, and checks
 * which handlers run and in what order. Probe components write each call as "name.Handler" into
 * the fixture's log through a global pointer, and Take hands over the entries since the last call
 * and empties the log. Tests therefore call Take once after the setup to drop its entries and
 * again after the step under test. The remaining tests check handles and lookups directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "support/headless.h"

using namespace engine;

namespace {
// Components have no link to the fixture, so they reach its log through this pointer. It is set
// only between SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;

void Record(const std::string& who, const char* what) {
  // The null check matters for handlers that run after TearDown: they record nothing instead of
  // writing to a log that is about to go.
  if (g_log) g_log->push_back(who + "." + what);
}

// Records the handler calls it overrides. The optional callbacks run after the entry is written,
// so whatever they cause shows up later in the log than the call that caused it.
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "") : id(std::move(tag)) {}
  std::string id;
  std::function<void(Probe&)> onEnable, onDisable, onUpdate;
  void Awake() override { Record(Id(), "Awake"); }
  void OnEnable() override {
    Record(Id(), "OnEnable");
    if (onEnable) onEnable(*this);
  }
  void Start() override { Record(Id(), "Start"); }
  void Update() override {
    Record(Id(), "Update");
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdate() override { Record(Id(), "FixedUpdate"); }
  void AfterPhysics() override { Record(Id(), "AfterPhysics"); }
  void LateUpdate() override { Record(Id(), "LateUpdate"); }
  void OnDisable() override {
    Record(Id(), "OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override { Record(Id(), "OnDestroy"); }
  // An empty tag means the object's name, read anew on each call. A tag keeps the same label
  // whatever the object is called.
  std::string Id() const { return id.empty() ? gameObject()->name() : id; }
};

// Overrides Update alone, so it serves both to count frames and to show a handler mask with a
// single bit.
class UpdateOnly : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class LifecycleTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
};
}  // namespace

TEST_F(LifecycleTest, OneObjectRunsHandlersInFrameOrder) {
  auto* o = GameObject::Create("a");
  o->AddComponent<Probe>();
  // Awake and OnEnable run inside AddComponent on an active object, before any frame. Start waits
  // for the next frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // A frame of 0.02 s holds exactly one physics step.
  Step(1, 0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.AfterPhysics", "a.Update",
                                              "a.LateUpdate"}));
  o->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
  Step(1, 0.02f);
  EXPECT_TRUE(Take().empty());
  GameObject::Destroy(o);
  EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
  Step();
  // The object was already off, so being destroyed brings OnDestroy without a second OnDisable.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDestroy"}));
}

TEST_F(LifecycleTest, HandlerMaskSkipsComponentsThatDoNotOverride) {
  // The mask is worked out from the overrides of the type, so the world can pass over components
  // that have no use for a handler. A class with only Update has exactly that bit.
  EXPECT_EQ(Component::HandlersOf<UpdateOnly>(), kHandlerUpdate);
  EXPECT_EQ(Component::HandlersOf<Probe>() & (kHandlerUpdate | kHandlerFixedUpdate | kHandlerLateUpdate),
            kHandlerUpdate | kHandlerFixedUpdate | kHandlerLateUpdate);
  EXPECT_EQ(Component::HandlersOf<Probe>() & kHandlerCollisionEnter, 0u);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  auto* o = GameObject::Create("a");
  o->SetActive(false);
  o->AddComponent<Probe>();
  // A component added to an inactive object stays quiet; even Awake waits for the first
  // activation.
  EXPECT_TRUE(Take().empty());
  o->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable"})) << "Awake runs once";
}

TEST_F(LifecycleTest, AComponentSwitchedOffBeforeItStartedStartsOnceItIsBackOn) {
  // As a pooled object is woken and put away at once, then taken out frames later.
  auto* o = GameObject::Create("a");
  o->AddComponent<Probe>();
  o->SetActive(false);
  // Three frames pass while the object is off. The pending Start must neither run in them nor be
  // lost, so it shows up in the first frame after the object is back on.
  Step(3);
  Take();
  o->SetActive(true);
  Step(1, 0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.AfterPhysics",
                                              "a.Update", "a.LateUpdate"}));
  o->SetActive(false);
  o->SetActive(true);
  Step(1, 0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.FixedUpdate", "a.AfterPhysics",
                                              "a.Update", "a.LateUpdate"}))
      << "Start runs once";
}

TEST_F(LifecycleTest, CascadesReachTheWholeTreeAndRespectOwnFlags) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", &root->transform());
  auto* leaf = GameObject::Create("leaf", &mid->transform());
  auto* off = GameObject::Create("off", &root->transform());
  off->SetActive(false);
  // The object that is already off gets a probe too, so a cascade that wrongly reached it would
  // leave an entry in the log.
  for (auto* g : {root, mid, leaf, off}) g->AddComponent<Probe>();
  Take();

  root->SetActive(false);
  // Parents come before their children. A child keeps its own flag through the cascade: only its
  // state in the hierarchy changes, and that is how the way back on knows which children to wake.
  EXPECT_EQ(Take(), (std::vector<std::string>{"root.OnDisable", "mid.OnDisable", "leaf.OnDisable"}));
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(leaf->activeSelf());

  root->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"root.OnEnable", "mid.OnEnable", "leaf.OnEnable"}));
  EXPECT_FALSE(off->activeInHierarchy()) << "a child switched off stays off";

  // Moving an active child under an inactive parent switches it off.
  root->SetActive(false);
  Take();
  auto* other = GameObject::Create("other");
  other->AddComponent<Probe>();
  Take();
  other->transform().SetParent(&root->transform());
  EXPECT_EQ(Take(), (std::vector<std::string>{"other.OnDisable"}));
}

TEST_F(LifecycleTest, HandlersMayReparentOrDestroyDuringACascade) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", &root->transform());
  auto* b = GameObject::Create("b", &root->transform());
  auto* pa = a->AddComponent<Probe>();
  b->AddComponent<Probe>();
  auto* outside = GameObject::Create("outside");
  // While switching off, a moves b out of the tree: b must then stay active.
  pa->onDisable = [&](Probe&) { b->transform().SetParent(&outside->transform()); };
  Take();
  root->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable"}));
  EXPECT_TRUE(b->activeInHierarchy());

  // A handler that destroys a sibling mid-cascade: nothing dangles.
  auto* root2 = GameObject::Create("root2");
  auto* c = GameObject::Create("c", &root2->transform());
  auto* d = GameObject::Create("d", &root2->transform());
  // DestroyImmediate does not wait for the end of the frame, so d goes through OnDisable and
  // OnDestroy inside c's handler. The cascade then must not touch d again, and d.OnDisable appears
  // once.
  c->AddComponent<Probe>()->onDisable = [&](Probe&) { world().DestroyImmediate(d); };
  d->AddComponent<Probe>();
  Take();
  root2->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "d.OnDisable", "d.OnDestroy"}));
  // A further frame runs over the place d left behind, to show that the clean-up at its end copes
  // with an object already gone.
  Step();
}

TEST_F(LifecycleTest, DestroyedObjectsLeaveEmptyHandles) {
  auto* o = GameObject::Create("a");
  auto* child = GameObject::Create("child", &o->transform());
  auto* p = child->AddComponent<Probe>();
  Ref<GameObject> ro = o;
  Ref<GameObject> rc = child;
  Ref<Probe> rp = p;
  GameObject::Destroy(o);
  // Between Destroy and the end of the frame the two views differ: handles still reach the object,
  // but Find already passes over it. After the step the handles to the child and its component are
  // empty too, as they go with their parent.
  EXPECT_TRUE(ro) << "still there until the end of the frame";
  EXPECT_EQ(GameObject::Find("a"), nullptr) << "but no longer found";
  Step();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rp);
  // A new object that reuses the slot is not the old one.
  auto* n = GameObject::Create("n");
  EXPECT_FALSE(ro);
  EXPECT_NE(ro.Get(), n);
}

TEST_F(LifecycleTest, ComponentsAddedAndRemovedAtRunTime) {
  auto* o = GameObject::Create("a");
  auto* u = o->AddComponent<UpdateOnly>();
  Step(3);
  // One Update per frame: three frames, then none in the two while disabled, then one more makes
  // 4.
  EXPECT_EQ(u->updates, 3);
  u->SetEnabled(false);
  Step(2);
  EXPECT_EQ(u->updates, 3);
  u->SetEnabled(true);
  Step();
  EXPECT_EQ(u->updates, 4);
  Ref<UpdateOnly> ru = u;
  // Destroys the component alone. It too lasts until the end of the frame, and the object stays
  // and can still be asked for its components.
  GameObject::Destroy(u);
  Step();
  EXPECT_FALSE(ru);
  EXPECT_EQ(o->GetComponent<UpdateOnly>(), nullptr);
}

TEST_F(LifecycleTest, FindByNameTagAndType) {
  auto* a = GameObject::Create("Button Play");
  a->SetTag("Player");
  a->AddComponent<UpdateOnly>();
  auto* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Button Play"), a);
  EXPECT_EQ(GameObject::Find("Button"), nullptr) << "names match exactly";
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "only active objects";
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  EXPECT_NE(world().FindObjectOfType<UpdateOnly>(), nullptr);
}

// Looking every frame for an object that is not there yet: found as soon as it is created,
// switched on (itself or its parent) or renamed to that name, whatever was looked for in between.
TEST_F(LifecycleTest, FindByNameSeesAnObjectTheMomentItComes) {
  const char* kName = "VFX Later";
  // Two misses in a row, so that a search that remembers a failed name is caught if it goes on
  // answering from memory once the object exists.
  EXPECT_EQ(GameObject::Find(kName), nullptr);
  EXPECT_EQ(GameObject::Find(kName), nullptr);
  GameObject* made = GameObject::Create(kName);
  EXPECT_EQ(GameObject::Find(kName), made) << "created";
  GameObject::Destroy(made);
  Step();
  EXPECT_EQ(GameObject::Find(kName), nullptr) << "destroyed";

  GameObject* hidden = GameObject::Create("Hidden Later");
  hidden->SetActive(false);
  // Renaming an inactive object to the wanted name is not enough; it is found only once it is
  // switched on.
  hidden->SetName(kName);
  EXPECT_EQ(GameObject::Find(kName), nullptr) << "switched off";
  EXPECT_EQ(GameObject::Find("something else"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find(kName), hidden) << "switched on";

  GameObject* renamed = GameObject::Create("Plain");
  EXPECT_EQ(GameObject::Find("Renamed Later"), nullptr);
  renamed->SetName("Renamed Later");
  EXPECT_EQ(GameObject::Find("Renamed Later"), renamed) << "renamed";

  // Under a parent switched off, then the parent switched on.
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Child Later", &parent->transform());
  EXPECT_EQ(GameObject::Find("Child Later"), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(GameObject::Find("Child Later"), child) << "its parent switched on";
}

namespace {
// Holds one reference into its own tree and one out of it, to show what cloning does with each.
class Linked : public Component {
 public:
  Ref<GameObject> partner;
  Ref<GameObject> outside;
  int value = 0;
  // Called on the copy with the map from originals to copies. A reference to something inside the
  // cloned tree is changed to its copy; one to anything else is left as it was. Both go through
  // Remap, so the component need not know which is which.
  void OnCloned(const CloneMap& map) override {
    map.Remap(partner);
    map.Remap(outside);
  }
};
}  // namespace

TEST_F(LifecycleTest, InstantiateCopiesTreeValuesAndRemapsInnerReferences) {
  auto* world_obj = GameObject::Create("world thing");
  auto* t = GameObject::Create("car");
  auto* wheel = GameObject::Create("wheel", &t->transform());
  wheel->transform().SetLocalPosition({1, 0, 2});
  auto* l = t->AddComponent<Linked>();
  l->partner = wheel;
  l->outside = world_obj;
  l->value = 7;
  wheel->AddComponent<Probe>("wheel");
  Take();

  GameObject* copy = world().Instantiate(t, Vec3(10, 0, 0), IdentityQuat());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "car(Clone)");
  auto* lc = copy->GetComponent<Linked>();
  ASSERT_NE(lc, nullptr);
  EXPECT_EQ(lc->value, 7);
  // Only the root's name gains "(Clone)", so children can still be found by their old names.
  Transform* wc = copy->transform().Find("wheel");
  ASSERT_NE(wc, nullptr);
  EXPECT_EQ(lc->partner.Get(), wc->gameObject()) << "inner reference follows the copy";
  EXPECT_EQ(lc->outside.Get(), world_obj) << "outer reference stays";
  // The copy's root is placed at x 10 without rotation and the wheel's local x is 1, giving 11.
  EXPECT_NEAR(wc->position().x, 11.0f, 1e-5);
  // The copied probe wakes during Instantiate itself, and its tag came along with the other
  // values.
  EXPECT_EQ(Take(), (std::vector<std::string>{"wheel.Awake", "wheel.OnEnable"}));
}

TEST_F(LifecycleTest, LookupsSkipObjectsDestroyedEarlierInTheFrame) {
  // A scene unload destroys at once and leaves empty slots until the end of the frame; a scene
  // builder that looks things up in between must not trip over them.
  auto* gone = GameObject::Create("gone");
  gone->AddComponent<UpdateOnly>();
  auto* kept = GameObject::Create("kept");
  auto* u = kept->AddComponent<UpdateOnly>();
  // No Step follows, so the lookups below run while the slot is still empty. The type searches
  // must return just the kept component, not count or follow the one that is gone.
  world().DestroyImmediate(gone);
  EXPECT_EQ(world().FindObjectOfType<UpdateOnly>(true), u);
  EXPECT_EQ(world().FindObjectsOfType<UpdateOnly>(true).size(), 1u);
  EXPECT_EQ(GameObject::Find("gone"), nullptr);
}
