/*
 * Keeps Bullet in step with the engine's transforms and turns its contacts into enter, stay and
 * exit events. A step copies transforms in, simulates, copies poses back, gathers contacts and
 * only then calls handlers, which may add or remove colliders. Colliders and bodies live in slot
 * arrays, and the user indices on Bullet's objects and shapes lead back to those slots. Solid
 * colliders of a dynamic body share one compound shape, while triggers and static or kinematic
 * colliders have Bullet objects of their own. Queries walk the broadphase and test each candidate
 * at the pose held in its record.
 */
#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_memory.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace geo = physics_geometry;

namespace {

// Surfaces closer than this count as touching, so a body resting on another does not flicker
// between enter and exit as the solver settles it.
constexpr float kContactOffset = 0.01f;
// "Unlimited" rays stop here; Bullet's broadphase cannot walk an infinite segment.
constexpr float kMaxQueryDistance = 1e6f;

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// Quat's constructor takes w first and Bullet's takes it last, so the order changes in both
// directions.
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform MakeBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// ---- which pairs report ---------------------------------------------------------------------
// Rows and columns say how each collider of a touching pair takes part: "static" has no body,
// "kinematic" and "dynamic" name the kind of its Rigidbody (on its object or a parent).
// Collision: OnCollisionEnter/Stay/Exit on both sides. Trigger: OnTriggerEnter/Stay/Exit.
// Bullet alone would drop kinematic-against-static pairs; this table is what we report instead.
// Two more rules stand before the table: two colliders of one body never pair, and colliders on
// layers that do not collide (Physics::IgnoreLayerCollision) never pair.
constexpr PairReport N = PairReport::None, C = PairReport::Collision, T = PairReport::Trigger;
// The table is symmetric, so the order of a pair does not change the answer. Its layout relies on
// BodyKind's values running static, kinematic, dynamic.
constexpr PairReport kPairTable[6][6] = {
    //                       static  static   kinem.  kinem.   dynamic dynamic
    //                       solid   trigger  solid   trigger  solid   trigger
    /* static solid      */ {N,      N,       C,      T,       C,      T},
    /* static trigger    */ {N,      N,       T,      T,       T,      T},
    /* kinematic solid   */ {C,      T,       C,      T,       C,      T},
    /* kinematic trigger */ {T,      T,       T,      T,       T,      T},
    /* dynamic solid     */ {C,      T,       C,      T,       C,      T},
    /* dynamic trigger   */ {T,      T,       T,      T,       T,      T},
};

// The last world asked for and its physics, so that PhysicsWorld::Of can skip the system lookup.
// The two are set together and cleared together.
PhysicsWorld* g_cachedPhysics = nullptr;
World* g_cachedWorld = nullptr;

enum class Phase : uint8_t { Enter, Stay, Exit };

}  // namespace

PairReport ReportFor(BodyKind a, bool triggerA, BodyKind b, bool triggerB) {
  // Each kind takes two rows, solid then trigger. A dynamic trigger is 2 * 2 + 1 = 5 and a static
  // solid is 0, so that pair reads row 5, column 0: Trigger.
  return kPairTable[static_cast<int>(a) * 2 + (triggerA ? 1 : 0)][static_cast<int>(b) * 2 + (triggerB ? 1 : 0)];
}

// ---- records --------------------------------------------------------------------------------

struct ColliderRec {
  Collider* collider = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> object;  // its own Bullet object; null when in a body's compound
  Vec3 offset{0};                       // shape centre in the object's frame, scaled
  Vec3 scale{1};
  // Slot in `bodies`, or -1 without a body. Remove uses it to find the compound, so it may change
  // only between Remove and Insert.
  int body = -1;
  BodyKind kind = BodyKind::Static;
  bool trigger = false;
  // True exactly while the shape is a child of its body's compound; Remove relies on it to know
  // what to undo.
  bool inCompound = false;
  bool live = false;
  int layer = 0;
  // The transform version last taken over; Sync does pose work only when the transform's version
  // differs.
  uint64_t version = 0;
  const Transform* parent = nullptr;
  Vec3 pos{0};                      // the shape's world pose as of the last sync
  Quat rot{1, 0, 0, 0};
  Vec3 relPos{0};                   // the shape's pose in its body's frame
  Quat relRot{1, 0, 0, 0};
};

struct BodyRec {
  Rigidbody* body = nullptr;
  std::unique_ptr<btRigidBody> object;  // dynamic bodies with solid colliders
  // Points at shapes owned by the collider records, so a shape must leave the compound before it
  // is freed.
  std::unique_ptr<btCompoundShape> compound;
  BodyKind kind = BodyKind::Static;
  bool live = false;
  int children = 0;
  // The transform's version after our own last write. Any other version means someone else moved
  // the object, which Sync treats as a teleport.
  uint64_t writtenVersion = 0;
  Vec3 pos{0};  // pose as of the last step
  Quat rot{1, 0, 0, 0};
  Vec3 targetPos{0};
  Quat targetRot{1, 0, 0, 0};
  bool teleported = false;
  Vec3 velocity{0}, angularVelocity{0};  // kinematic and collider-less dynamic bodies
  Vec3 stepVelocity{0};  // how fast it went into this step's contacts: before the solver acted
};

struct RawContact {
  uint64_t key;
  PairReport kind;
  Collider* a;  // lower instance id
  Collider* b;
  ContactPoint point;  // as seen from a
};

// A pair that touches. The raw pointers serve while both sides are known to exist; the refs are
// what an exit uses, since by then either collider may have been destroyed.
struct PairEntry {
  uint64_t key = 0;
  PairReport kind = PairReport::None;
  Collider* a = nullptr;
  Collider* b = nullptr;
  Ref<Collider> refA, refB;
  uint32_t first = 0, count = 0;  // into the contact buffer
  Phase phase = Phase::Stay;
  bool dead = false;       // one side left the world; its exit went out already
  bool delivered = false;  // this step's event has been sent
};

// An exit waiting to be sent. The bodies are noted when it is queued, because by delivery a
// collider may have left the world and BodyOf would find nothing.
struct PendingExit {
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  PairReport kind;
};

// Collects Bullet's wireframe lines into a list. `out` must point at one before anything is drawn;
// contact points and text are dropped.
struct LineCollector : btIDebugDraw {
  std::vector<DebugLine>* out = nullptr;
  int mode = DBG_DrawWireframe;
  void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
    out->push_back({FromBt(from), FromBt(to), Vec4(color.x(), color.y(), color.z(), 1)});
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
  void reportErrorWarning(const char* warning) override { Log::Warning("Bullet: ", warning); }
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int m) override { mode = m; }
  int getDebugMode() const override { return mode; }
};

struct PhysicsWorld::Impl : public btOverlapFilterCallback {
  explicit Impl(PhysicsWorld& owner);
  ~Impl() override;

  PhysicsWorld& self;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  Vec3 gravity{0, -9.81f, 0};
  uint32_t layerMask[kLayerCount];  // bit j of entry i: layers i and j collide

  std::vector<ColliderRec> colliders;
  std::vector<int> freeColliders;
  std::vector<BodyRec> bodies;
  std::vector<int> freeBodies;
  int liveColliders = 0;
  bool filterDirty = false;  // the layer matrix changed: Bullet's pairs are filtered again

  // Contacts: this step's raw points, the pairs they make, and the pairs entered so far.
  std::vector<RawContact> raw;
  std::vector<ContactPoint> points;
  std::vector<ContactPoint> flipped;
  std::vector<PairEntry> current, active, exits;
  std::vector<PendingExit> pendingExits;
  // Tells EndPairsOf which list holds the live pairs: `current` during a dispatch, `active` at
  // other times.
  bool dispatching = false;
  // Keeps DrainExits from nesting: exits queued by an exit handler are picked up by the loop
  // already running.
  bool draining = false;

  std::vector<DebugLine> lines;
  bool linesDirty = true;
  LineCollector drawer;

  // btOverlapFilterCallback: the broadphase asks before it makes a pair.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

  // Registration.
  int ResolveBody(const Collider* c) const;
  void AdoptSubtree(const Transform& t);
  void BuildShape(ColliderRec& r);
  void Insert(int slot);
  void Remove(int slot);
  void RebuildBody(int bodySlot);
  void ShapePoseFromTransform(const ColliderRec& r, Vec3& pos, Quat& rot) const;
  void SetObjectPose(ColliderRec& r, const Vec3& pos, const Quat& rot, bool teleport);
  void MakeObject(int slot);
  void ReAddAll();

  // The step.
  void Sync(bool stepping, float stepLength);
  void KeepTreesBalanced();
  int stepsSinceTreeCheck = 0;
  int treeRebuilds = 0;
  void WriteBack(float dt);
  void GatherContacts();
  void Dispatch();
  void Deliver(Collider* a, Rigidbody* bodyA, Collider* b, Rigidbody* bodyB, PairReport kind, Phase phase,
               std::span<const ContactPoint> contacts);
  void DeliverSide(Collider* self, Rigidbody* selfBody, Collider* other, Rigidbody* otherBody, PairReport kind,
                   Phase phase, std::span<const ContactPoint> contacts);
  void EndPairsOf(Collider* c);
  void DrainExits();
  Rigidbody* BodyOf(const Collider* c) const {
    if (c->slot_ < 0) return nullptr;
    int b = colliders[static_cast<size_t>(c->slot_)].body;
    return b >= 0 ? bodies[static_cast<size_t>(b)].body : nullptr;
  }
  Vec3 VelocityOf(const Rigidbody* b) const;
  // For handlers, which run after the solver: the body's present velocity would already include
  // the bounce or stop.
  Vec3 StepVelocityOf(const Rigidbody* b) const {
    return b && b->slot_ >= 0 ? bodies[static_cast<size_t>(b->slot_)].stepVelocity : Vec3(0);
  }

  // Queries.
  struct Query {
    Vec3 origin{0}, dir{0};
    float maxT = 0;
    float radius = 0;  // sphere casts
    uint32_t mask = kAllLayers;
    bool triggers = false;
    bool startInside = false;
    // When set, each hit is appended here; when null, only the nearest is kept, in `best`.
    std::vector<RaycastHit>* all = nullptr;
    RaycastHit best;
    bool found = false;
    // Non-null marks a sphere cast. It belongs to the caller and must outlive the query.
    btSphereShape* sphere = nullptr;
  };
  void RunQuery(Query& q);
  void TestCollider(int slot, Query& q);
  void Record(Query& q, Collider* c, float t, const Vec3& point, const Vec3& normal);
};

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : self(owner) {
  // Comes before the first Bullet object, so that memory is not taken from one allocator and given
  // back to another.
  physics_memory::InstallBulletAllocator();
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  // The pair table doubles each time the most overlaps at once rises, which a road reaches in its
  // first minutes, mid-drive (a handful of pairs: the layers keep the roadside's static pieces
  // apart). It is grown here instead: pairs of stand-in proxies go in and out again, and the table
  // keeps its size. Done before our filter is set, which would look for the proxies' colliders.
  {
    constexpr int kStandIns = 12;  // 66 pairs
    std::vector<btBroadphaseProxy> standIns;
    standIns.reserve(kStandIns);
    for (int i = 0; i < kStandIns; ++i) {
      standIns.emplace_back(btVector3(0, 0, 0), btVector3(1, 1, 1), nullptr, -1, -1);
      standIns.back().m_uniqueId = 0x40000000 + i;
    }
    btOverlappingPairCache* cache = world->getPairCache();
    for (int a = 0; a < kStandIns; ++a)
      for (int b = a + 1; b < kStandIns; ++b) cache->addOverlappingPair(&standIns[a], &standIns[b]);
    for (int a = 0; a < kStandIns; ++a)
      for (int b = a + 1; b < kStandIns; ++b) cache->removeOverlappingPair(&standIns[a], &standIns[b], dispatcher.get());
  }
  world->getPairCache()->setOverlapFilterCallback(this);
  // Static colliders sleep in Bullet; we refresh their boxes ourselves when they move.
  world->setForceUpdateAllAabbs(false);
  world->setGravity(ToBt(gravity));
  world->setDebugDrawer(&drawer);
  // Every bit set: all layers collide until told otherwise.
  for (auto& m : layerMask) m = kAllLayers;
  colliders.reserve(1024);
  bodies.reserve(128);
  raw.reserve(256);
  points.reserve(256);
  flipped.reserve(32);
  current.reserve(128);
  active.reserve(128);
  exits.reserve(64);
  pendingExits.reserve(32);
}

// Unhooks the components that are still registered. With slot_ at -1 their later calls into the
// physics return early instead of reaching for freed records.
PhysicsWorld::Impl::~Impl() {
  for (auto& r : colliders) {
    if (!r.live) continue;
    if (r.object) world->removeCollisionObject(r.object.get());
    r.collider->world_ = nullptr;
    r.collider->slot_ = -1;
  }
  for (auto& b : bodies) {
    if (!b.live) continue;
    if (b.object) world->removeRigidBody(b.object.get());
    b.body->world_ = nullptr;
    b.body->slot_ = -1;
  }
  // Bodies and objects hold the shapes: drop them before the shapes go.
  for (auto& r : colliders) r.object.reset();
  for (auto& b : bodies) b.object.reset();
  // The world goes while the dispatcher, broadphase, solver and drawer it points to still exist.
  world.reset();
}

// Bullet asks this when two boxes first overlap and does not ask again while the pair lasts. The
// record must therefore be filled in before its object is added, and any later change of layer or
// kind has to take the object out and put it back.
bool PhysicsWorld::Impl::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto info = [this](btBroadphaseProxy* p, int& body, BodyKind& kind, bool& trigger, int& layer) {
    auto* o = static_cast<btCollisionObject*>(p->m_clientObject);
    int slot = o->getUserIndex();
    if (slot >= 0) {
      const ColliderRec& r = colliders[static_cast<size_t>(slot)];
      body = r.body;
      kind = r.kind;
      trigger = r.trigger;
      layer = r.layer;
    } else {  // a dynamic body's compound
      // A compound has user index -1 and carries its body's slot in the second index, since it
      // stands for several colliders at once.
      body = o->getUserIndex2();
      const BodyRec& b = bodies[static_cast<size_t>(body)];
      kind = BodyKind::Dynamic;
      trigger = false;
      layer = b.body->gameObject()->layer();
    }
  };
  int bodyA, bodyB, layerA, layerB;
  BodyKind kindA, kindB;
  bool trigA, trigB;
  info(p0, bodyA, kindA, trigA, layerA);
  info(p1, bodyB, kindB, trigB, layerB);
  // -1 means no body, so two colliders without one must not be taken for members of the same body.
  if (bodyA >= 0 && bodyA == bodyB) return false;
  if (!(layerMask[layerA] & (1u << layerB))) return false;
  return ReportFor(kindA, trigA, kindB, trigB) != PairReport::None;
}

// ---- registration ---------------------------------------------------------------------------

int PhysicsWorld::Impl::ResolveBody(const Collider* c) const {
  // Walks from the collider's own object up to the root and takes the first Rigidbody that is
  // registered, so a disabled body is passed over in favour of one higher up. It looks at every
  // component on the way; Sync therefore calls it only when the parent has changed.
  for (const Transform* t = &c->gameObject()->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
        if (rb->slot_ >= 0) return rb->slot_;
  return -1;
}

// Lets colliders on and below a newly added body look for their body again. A collider under a
// nearer body still resolves to that one and is left alone, because its answer does not change.
void PhysicsWorld::Impl::AdoptSubtree(const Transform& t) {
  for (auto& comp : t.gameObject()->components()) {
    auto* c = dynamic_cast<Collider*>(comp.get());
    if (!c || c->slot_ < 0) continue;
    int body = ResolveBody(c);
    ColliderRec& r = colliders[static_cast<size_t>(c->slot_)];
    if (body == r.body) continue;
    // Remove must run while r.body is still the old one, or it would look in the wrong compound.
    Remove(c->slot_);
    r.body = body;
    Insert(c->slot_);
  }
  for (const Transform* child : t.children()) AdoptSubtree(*child);
}

void PhysicsWorld::Impl::ShapePoseFromTransform(const ColliderRec& r, Vec3& pos, Quat& rot) const {
  const Transform& t = r.collider->gameObject()->transform();
  rot = t.rotation();
  // The offset is already scaled, so it only needs turning. An object at (10,0,0) turned 90
  // degrees about y with offset (0,0,1) puts the shape centre at (11,0,0).
  pos = t.position() + rot * r.offset;
}

// Frees the old shape and makes one for the current scale and settings. The record must be out of
// Bullet already (Remove first), or an object or compound would keep pointing at freed memory. On
// failure the record stays live without a shape and the collider reports that it is not in the
// world.
void PhysicsWorld::Impl::BuildShape(ColliderRec& r) {
  r.shape.reset();
  r.offset = Vec3(0);
  r.scale = r.collider->gameObject()->transform().lossyScale();
  if (!geo::Finite(r.scale)) {
    Log::Warning("Collider on '", r.collider->gameObject()->name(), "': the object's scale is not finite");
  } else if (btCollisionShape* s = r.collider->CreateShape(r.scale, r.offset)) {
    r.shape.reset(s);
    // The slot is the record's position in the array. Contacts and queries read it back from a
    // compound's child to find the collider.
    s->setUserIndex(static_cast<int>(&r - colliders.data()));
  }
  r.collider->hasShape_ = r.shape != nullptr;
}

void PhysicsWorld::Impl::MakeObject(int slot) {
  ColliderRec& r = colliders[static_cast<size_t>(slot)];
  // Mass zero: Bullet never moves this object itself. Its pose comes from SetObjectPose alone.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, r.shape.get(), btVector3(0, 0, 0));
  r.object = std::make_unique<btRigidBody>(info);
  btRigidBody* o = r.object.get();
  o->setUserIndex(slot);
  o->setUserIndex2(r.body);
  int flags = o->getCollisionFlags();
  // Anything with a body is kinematic to Bullet, including a trigger on a dynamic body, which
  // rides along outside the compound.
  if (r.kind != BodyKind::Static) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  // Contacts are still found and can be reported, but the solver does not push anything apart
  // because of them.
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  btTransform pose = MakeBt(r.pos, r.rot);
  o->setWorldTransform(pose);
  o->setInterpolationWorldTransform(pose);
  world->addCollisionObject(o);
  // Objects that may move must stay awake, since Bullet works out the speed of a kinematic object
  // only while it is not asleep.
  if (r.kind == BodyKind::Static) o->forceActivationState(ISLAND_SLEEPING);
  else o->forceActivationState(DISABLE_DEACTIVATION);
}

// Puts a record into Bullet. Expects r.body and the shape to be set and the record to be out (new,
// or after Remove). Kind and poses are filled in even without a shape, so the record stays
// consistent until a usable shape arrives.
void PhysicsWorld::Impl::Insert(int slot) {
  ColliderRec& r = colliders[static_cast<size_t>(slot)];
  r.inCompound = false;
  r.kind = r.body >= 0 ? bodies[static_cast<size_t>(r.body)].kind : BodyKind::Static;
  ShapePoseFromTransform(r, r.pos, r.rot);
  if (r.body >= 0) {
    const Transform& bt = bodies[static_cast<size_t>(r.body)].body->gameObject()->transform();
    // Expresses the shape's pose in the body's frame, so that later steps can place it from the
    // body's pose alone. With an unturned body at (5,0,0) and a shape at (5,1,0), relPos is
    // (0,1,0).
    Quat inv = glm::inverse(bt.rotation());
    r.relRot = inv * r.rot;
    r.relPos = inv * (r.pos - bt.position());
  }
  if (!r.shape) return;
  if (r.kind == BodyKind::Dynamic && !r.trigger) {
    if (r.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
      Log::Warning("MeshCollider on '", r.collider->gameObject()->name(),
                   "' cannot move with a dynamic body; it is left out");
      return;
    }
    BodyRec& b = bodies[static_cast<size_t>(r.body)];
    // Made with the first solid collider, so a body without any has none.
    if (!b.compound) b.compound = std::make_unique<btCompoundShape>(true);
    b.compound->addChildShape(MakeBt(r.relPos, r.relRot), r.shape.get());
    ++b.children;
    r.inCompound = true;
    // A new child changes the inertia and the box, so the body is taken out, recomputed and put
    // back.
    RebuildBody(r.body);
    return;
  }
  MakeObject(slot);
}

// Takes the record out of Bullet but keeps its slot, shape and body, so that Insert can put it
// back. Does nothing for a record that is not in, such as one without a shape.
void PhysicsWorld::Impl::Remove(int slot) {
  ColliderRec& r = colliders[static_cast<size_t>(slot)];
  if (r.object) {
    world->removeCollisionObject(r.object.get());
    r.object.reset();
  }
  if (r.inCompound) {
    BodyRec& b = bodies[static_cast<size_t>(r.body)];
    b.compound->removeChildShape(r.shape.get());
    --b.children;
    r.inCompound = false;
    RebuildBody(r.body);
  }
}

// Brings a body's Bullet object in line with its kind, mass, gravity setting and compound,
// carrying its velocity across. Only a dynamic body with at least one solid collider has an
// object; otherwise the velocity moves into the record, where WriteBack uses it to let the body
// fall by itself.
void PhysicsWorld::Impl::RebuildBody(int bodySlot) {
  BodyRec& b = bodies[static_cast<size_t>(bodySlot)];
  Vec3 v = b.velocity, w = b.angularVelocity;
  if (b.object) {
    v = FromBt(b.object->getLinearVelocity());
    w = FromBt(b.object->getAngularVelocity());
    world->removeRigidBody(b.object.get());
  }
  if (b.kind != BodyKind::Dynamic || b.children == 0) {
    b.object.reset();
    b.velocity = v;
    b.angularVelocity = w;
    return;
  }
  Rigidbody* rb = b.body;
  btVector3 inertia(0, 0, 0);
  b.compound->calculateLocalInertia(rb->mass_, inertia);
  // A shape whose inertia is not a finite number would spread that through the solver; the mass on
  // every axis stands in for it.
  if (!std::isfinite(inertia.x()) || !std::isfinite(inertia.y()) || !std::isfinite(inertia.z()))
    inertia.setValue(rb->mass_, rb->mass_, rb->mass_);
  if (!b.object) {
    // The compound's origin is the body's own origin, and Bullet takes that point as the centre of
    // mass, wherever the shapes sit around it.
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, b.compound.get(), inertia);
    info.m_angularDamping = 0.05f;
    b.object = std::make_unique<btRigidBody>(info);
    b.object->setUserIndex(-1);
    b.object->setUserIndex2(bodySlot);
    btTransform pose = MakeBt(b.pos, b.rot);
    b.object->setWorldTransform(pose);
    b.object->setInterpolationWorldTransform(pose);
  } else {
    b.object->setMassProps(rb->mass_, inertia);
    b.object->updateInertiaTensor();
  }
  // Set before adding, because addRigidBody hands the world's gravity to any body without this
  // flag.
  b.object->setFlags(rb->useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  world->addRigidBody(b.object.get());
  // After the mass is known and the body is in the world: setGravity turns the acceleration into a
  // force using the mass, and adding could overwrite an earlier value.
  b.object->setGravity(rb->useGravity_ ? ToBt(gravity) : btVector3(0, 0, 0));
  b.object->setLinearVelocity(ToBt(v));
  b.object->setAngularVelocity(ToBt(w));
  b.object->activate(true);
}

// Records a pose and moves the collider's own Bullet object there. Bullet derives a kinematic
// object's velocity from the gap between its interpolation pose and its world pose. A teleport
// sets both, so nothing is flung away by the jump; an ordinary move leaves the gap, and the object
// pushes what it meets.
void PhysicsWorld::Impl::SetObjectPose(ColliderRec& r, const Vec3& pos, const Quat& rot, bool teleport) {
  r.pos = pos;
  r.rot = rot;
  if (!r.object) return;
  btTransform pose = MakeBt(pos, rot);
  r.object->setWorldTransform(pose);
  if (teleport) r.object->setInterpolationWorldTransform(pose);
  // The world does not refresh every box by itself here, so a moved object would keep its old box
  // and be missed by pairs and rays.
  world->updateSingleAabb(r.object.get());
}

void PhysicsWorld::Impl::ReAddAll() {
  // Bullet filters a pair once, when it is made; taking objects out and back in makes it ask again.
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderRec& r = colliders[i];
    // Colliders inside a compound have no object of their own; they are refiltered with their body
    // in the second loop.
    if (!r.live || !r.object) continue;
    world->removeCollisionObject(r.object.get());
    world->addCollisionObject(r.object.get());
    r.object->forceActivationState(r.kind == BodyKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  }
  for (size_t i = 0; i < bodies.size(); ++i)
    if (bodies[i].live && bodies[i].object) RebuildBody(static_cast<int>(i));
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::Impl::KeepTreesBalanced() {
  // Bullet moves colliders that stay put into a second tree one at a time, as they settle. Loaded
  // in a burst along a road, that tree grows into a long chain and every ray walks all of it;
  // its incremental tidying does not keep up. Now and then check the depth, and rebuild when bad.
  if (++stepsSinceTreeCheck < 25) return;
  stepsSinceTreeCheck = 0;
  for (const btDbvt& tree : broadphase->m_sets) {
    // A tree this small is cheap to walk however it is shaped.
    if (tree.m_leaves < 16) continue;
    // The depth of a balanced tree, rounded up. 100 leaves give 7, since 2^7 = 128, and the
    // rebuild comes when the depth goes beyond 21.
    int ideal = 1;
    while ((1 << ideal) < tree.m_leaves) ++ideal;
    if (btDbvt::maxdepth(tree.m_root) > 3 * ideal) {
      // Rebuilds both of the broadphase's trees at once, so there is no need to look at the
      // second.
      broadphase->optimize();
      ++treeRebuilds;
      return;
    }
  }
}

// Takes the transforms over into the records and Bullet. Bodies come first because colliders are
// placed from their body's target pose. With `stepping` false only the present poses are taken:
// requested moves stay waiting for the next real step.
void PhysicsWorld::Impl::Sync(bool stepping, float stepLength) {
  if (filterDirty) {
    filterDirty = false;
    ReAddAll();
  }
  if (stepping) KeepTreesBalanced();
  // Bodies: where they are now (a changed transform is a teleport) and where they go this step.
  for (auto& b : bodies) {
    if (!b.live) continue;
    Rigidbody* rb = b.body;
    const Transform& t = rb->gameObject()->transform();
    b.teleported = t.version() != b.writtenVersion;
    if (b.teleported) {
      b.pos = t.position();
      b.rot = t.rotation();
      b.writtenVersion = t.version();
    }
    // Without a request the target is the present pose, so a kinematic body stands still.
    b.targetPos = b.pos;
    b.targetRot = b.rot;
    if (stepping) {
      if (rb->hasMovePosition_) b.targetPos = rb->movePosition_;
      if (rb->hasMoveRotation_) b.targetRot = rb->moveRotation_;
      // A request lasts for one step.
      rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    }
    if (b.kind == BodyKind::Dynamic) {
      // A dynamic body given a pose by hand jumps there.
      bool moved = b.targetPos != b.pos || b.targetRot != b.rot;
      if (moved) b.teleported = true;
      b.pos = b.targetPos;
      b.rot = b.targetRot;
      // Read before the solver runs, plus the gravity this step will add. A body falling at -2
      // with gravity -9.81 and a step of 0.02 goes into its contacts at -2.1962.
      b.stepVelocity = b.object ? FromBt(b.object->getLinearVelocity()) : b.velocity;
      if (rb->useGravity_) b.stepVelocity += gravity * stepLength;
      if (b.object && b.teleported) {
        btTransform pose = MakeBt(b.pos, b.rot);
        b.object->setWorldTransform(pose);
        b.object->setInterpolationWorldTransform(pose);
        // A sleeping body would otherwise hang in the air at its new place.
        b.object->activate(true);
        world->updateSingleAabb(b.object.get());
      }
    }
  }
  // Colliders: the body they belong to, their layer, their pose.
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderRec& r = colliders[i];
    if (!r.live) continue;
    GameObject* o = r.collider->gameObject();
    const Transform& t = o->transform();
    int slot = static_cast<int>(i);
    // The search for a body runs only when the direct parent has changed. Bodies that come and go
    // are covered by AddBody and RemoveBody, which reassign the colliders themselves.
    if (t.parent() != r.parent) {
      r.parent = t.parent();
      int body = ResolveBody(r.collider);
      if (body != r.body) {
        Remove(slot);
        r.body = body;
        r.version = t.version();
        Insert(slot);
      }
    }
    // Taking the object out and putting it back makes Bullet ask the pair filter again, now with
    // the new layer.
    if (o->layer() != r.layer) {
      r.layer = o->layer();
      if (r.object) {
        world->removeCollisionObject(r.object.get());
        world->addCollisionObject(r.object.get());
        r.object->forceActivationState(r.kind == BodyKind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
      }
    }
    bool changed = t.version() != r.version;
    if (changed) {
      r.version = t.version();
      Vec3 scale = t.lossyScale();
      // This may replace the shape and the Bullet object, but it adds no slot, so `r` stays valid.
      // BuildShape stores the new scale.
      if (scale != r.scale) self.ColliderChanged(r.collider);  // a new size needs a new shape

    }
    if (r.body < 0) {
      if (changed) {
        Vec3 p;
        Quat q;
        ShapePoseFromTransform(r, p, q);
        // Always a teleport: a collider without a body counts as still, even when its transform is
        // moved.
        SetObjectPose(r, p, q, true);
      }
      continue;
    }
    BodyRec& b = bodies[static_cast<size_t>(r.body)];
    if (changed) {
      // Where the shape sits on its body, from the transforms (both still at the old pose).
      const Transform& bt = b.body->gameObject()->transform();
      Vec3 p;
      Quat q;
      ShapePoseFromTransform(r, p, q);
      Quat inv = glm::inverse(bt.rotation());
      Vec3 relPos = inv * (p - bt.position());
      Quat relRot = inv * q;
      // Ignores differences of rounding size, so the compound's tree is not touched without need.
      // The absolute value matters because a quaternion and its negative are the same rotation.
      if (r.inCompound && (glm::length(relPos - r.relPos) > 1e-5f || std::fabs(glm::dot(relRot, r.relRot)) < 1 - 1e-6f)) {
        // The child is found by pointer, since removing a child from a compound reorders the
        // others and a stored index would go stale.
        for (int k = 0; k < b.compound->getNumChildShapes(); ++k)
          if (b.compound->getChildShape(k) == r.shape.get()) b.compound->updateChildTransform(k, MakeBt(relPos, relRot));
      }
      r.relPos = relPos;
      r.relRot = relRot;
    }
    // Uses the target, not the present pose: a kinematic collider must already stand where the
    // step ends for Bullet to see its motion.
    Vec3 p = b.targetPos + b.targetRot * r.relPos;
    Quat q = b.targetRot * r.relRot;
    // The compound moves with its body, so only the record needs the pose.
    if (r.inCompound) {
      r.pos = p;
      r.rot = q;
    } else if (p != r.pos || q != r.rot || b.teleported) {
      // Outside a step the move counts as a jump; otherwise the next step would read the gap as
      // speed.
      SetObjectPose(r, p, q, b.teleported || !stepping);
    }
  }
  linesDirty = true;
}

// Carries the result of the step back into records and transforms. Dynamic bodies take Bullet's
// pose, or integrate their own when they have no object; kinematic bodies arrive at their target
// and get their velocity from the distance covered.
void PhysicsWorld::Impl::WriteBack(float dt) {
  for (auto& b : bodies) {
    if (!b.live) continue;
    Rigidbody* rb = b.body;
    Vec3 oldPos = b.pos;
    Quat oldRot = b.rot;
    if (b.kind == BodyKind::Dynamic) {
      if (b.object) {
        const btTransform& tr = b.object->getWorldTransform();
        b.pos = FromBt(tr.getOrigin());
        b.rot = glm::normalize(FromBt(tr.getRotation()));
      } else {
        // No collider to give Bullet: fall freely by our own sums.
        if (rb->useGravity_) b.velocity += gravity * dt;
        // The velocity is updated first and the position then uses the new value, which stays
        // steadier than the other way round.
        b.pos += b.velocity * dt;
        Quat spin(0, b.angularVelocity.x, b.angularVelocity.y, b.angularVelocity.z);
        // Adds the change of the quaternion over dt, half the spin times the rotation. The sum is
        // no longer of unit length, hence the normalize.
        b.rot = glm::normalize(b.rot + spin * b.rot * (0.5f * dt));
      }
    } else {
      b.pos = b.targetPos;
      b.rot = b.targetRot;
      if (b.teleported) {
        // A jump is not motion: the distance over one step would give an absurd speed.
        b.velocity = b.angularVelocity = Vec3(0);
      } else {
        // Moving 0.1 in a step of 0.02 gives a speed of 5. PhysicsStep lets only dt above zero
        // through, so the division holds.
        b.velocity = (b.pos - oldPos) / dt;
        Quat d = b.rot * glm::inverse(oldRot);
        // Picks the short way round, so a small turn is not read as nearly a full one the other
        // way.
        if (d.w < 0) d = -d;
        float s = std::sqrt(std::max(0.0f, 1 - d.w * d.w));
        // w is the cosine of half the angle and s its sine. For a 90 degree turn both are 0.7071,
        // atan2 gives 45 degrees, and doubling restores 90.
        float angle = 2 * std::atan2(s, d.w);
        // With almost no turn there is no axis to divide out, so the spin is zero.
        b.angularVelocity = s > 1e-6f ? Vec3(d.x, d.y, d.z) / s * (angle / dt) : Vec3(0);
      }
      b.stepVelocity = b.velocity;
    }
    // A body at rest leaves its transform alone. After a write the new version is noted at once,
    // or the next Sync would take our own move for a teleport.
    if (b.pos != oldPos || b.rot != oldRot) {
      Transform& t = rb->gameObject()->transform();
      t.SetPositionAndRotation(b.pos, b.rot);
      b.writtenVersion = t.version();
    }
  }
  // Shapes of dynamic bodies moved with them: inside the compound, and triggers riding along.
  for (auto& r : colliders) {
    // Kinematic bodies' colliders are skipped: Sync has already put them at the target.
    if (!r.live || r.body < 0 || r.kind != BodyKind::Dynamic) continue;
    const BodyRec& b = bodies[static_cast<size_t>(r.body)];
    Vec3 p = b.pos + b.rot * r.relPos;
    Quat q = b.rot * r.relRot;
    if (r.inCompound) {
      r.pos = p;
      r.rot = q;
    } else if (p != r.pos || q != r.rot) {
      SetObjectPose(r, p, q, false);
    }
  }
}

// While a Bullet object exists it holds the true velocity, and the record's copy may be old. A
// null or unregistered body counts as still.
Vec3 PhysicsWorld::Impl::VelocityOf(const Rigidbody* rb) const {
  if (!rb || rb->slot_ < 0) return Vec3(0);
  const BodyRec& b = bodies[static_cast<size_t>(rb->slot_)];
  if (b.object) return FromBt(b.object->getLinearVelocity());
  return b.velocity;
}

// Turns Bullet's contact points into a sorted list of pairs in `current`, each pointing at its run
// of points. Every point is checked again against bodies, layers and the pair table, because
// Bullet filtered whole objects while a compound stands for several colliders.
void PhysicsWorld::Impl::GatherContacts() {
  raw.clear();
  auto colliderOf = [this](const btCollisionObject* o, int index) -> ColliderRec* {
    int slot = o->getUserIndex();
    if (slot < 0) {
      // For a compound, the contact's index is the number of the child that was hit, and the
      // child's user index is the collider's slot.
      const BodyRec& b = bodies[static_cast<size_t>(o->getUserIndex2())];
      if (!b.compound || index < 0 || index >= b.compound->getNumChildShapes()) return nullptr;
      slot = b.compound->getChildShape(index)->getUserIndex();
    }
    if (slot < 0 || slot >= static_cast<int>(colliders.size())) return nullptr;
    ColliderRec* r = &colliders[static_cast<size_t>(slot)];
    return r->live ? r : nullptr;
  };
  int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    int n = m->getNumContacts();
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRec* ra = colliderOf(m->getBody0(), pt.m_index0);
      ColliderRec* rb = colliderOf(m->getBody1(), pt.m_index1);
      if (!ra || !rb || ra == rb) continue;
      if (ra->body >= 0 && ra->body == rb->body) continue;
      if (!(layerMask[ra->layer] & (1u << rb->layer))) continue;
      PairReport kind = ReportFor(ra->kind, ra->trigger, rb->kind, rb->trigger);
      if (kind == PairReport::None) continue;
      // Triggers need a real touch or overlap, while solids may be up to 0.01 apart. A gap of
      // 0.004 reports a collision but no trigger.
      float limit = kind == PairReport::Trigger ? 0.0f : kContactOffset;
      if (pt.getDistance() > limit) continue;
      // Bullet's normal points from body 1 to body 0.
      Vec3 n0 = FromBt(pt.m_normalWorldOnB);
      Vec3 p = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      Collider* ca = ra->collider;
      Collider* cb = rb->collider;
      // The lower id goes first, whichever way round Bullet holds the pair, so the key is the same
      // every step and Dispatch can match it. The normal points towards the first collider and has
      // to flip with the swap.
      if (cb->InstanceId() < ca->InstanceId()) {
        std::swap(ca, cb);
        n0 = -n0;
      }
      // Ids 7 and 12 give 7 in the upper half and 12 in the lower; sorting by key therefore sorts
      // by the first id, then the second.
      uint64_t key = (static_cast<uint64_t>(ca->InstanceId()) << 32) | cb->InstanceId();
      raw.push_back({key, kind, ca, cb, ContactPoint{p, n0, pt.getDistance(), ca, cb}});
    }
  }
  std::sort(raw.begin(), raw.end(), [](const RawContact& x, const RawContact& y) {
    if (x.key != y.key) return x.key < y.key;
    if (x.kind != y.kind) return x.kind < y.kind;
    return x.point.separation < y.point.separation;  // deepest first: the contact that matters most
  });
  points.clear();
  current.clear();
  for (size_t i = 0; i < raw.size(); ++i) {
    const RawContact& c = raw[i];
    // The sort has put all points of a pair next to each other, even from several manifolds, so a
    // change of key or kind starts a new pair.
    if (current.empty() || current.back().key != c.key || current.back().kind != c.kind) {
      PairEntry e;
      e.key = c.key;
      e.kind = c.kind;
      e.a = c.a;
      e.b = c.b;
      e.refA = c.a;
      e.refB = c.b;
      // An index, not a pointer, because `points` may still grow and move.
      e.first = static_cast<uint32_t>(points.size());
      current.push_back(e);
    }
    points.push_back(c.point);
    ++current.back().count;
  }
}

// Compares the pairs of the last step with those of this one and sends the events, exits first.
// Handlers may switch off or destroy colliders at any point, so pairs are marked dead and never
// erased while the loops run.
void PhysicsWorld::Impl::Dispatch() {
  // Drop pairs that ended between steps (their exits went out then).
  active.erase(std::remove_if(active.begin(), active.end(), [](const PairEntry& e) { return e.dead; }), active.end());
  // Both lists are sorted: one walk says what entered, stayed and left.
  exits.clear();
  size_t i = 0, j = 0;
  auto less = [](const PairEntry& x, const PairEntry& y) { return x.key != y.key ? x.key < y.key : x.kind < y.kind; };
  while (i < active.size() || j < current.size()) {
    // With A and B active and B and C current, A goes to the exits, C enters and B stays.
    if (j >= current.size() || (i < active.size() && less(active[i], current[j]))) {
      exits.push_back(active[i++]);
    } else if (i >= active.size() || less(current[j], active[i])) {
      current[j++].phase = Phase::Enter;
    } else {
      current[j++].phase = Phase::Stay;
      ++i;
    }
  }
  dispatching = true;
  for (auto& e : exits) {
    Collider* a = e.refA.Get();
    Collider* b = e.refB.Get();
    // A side that has been destroyed leaves nobody to name in the event, so the exit is dropped.
    if (a && b) Deliver(a, BodyOf(a), b, BodyOf(b), e.kind, Phase::Exit, {});
    // Exits caused by a handler go out before the next event, not at the end of the step.
    DrainExits();
  }
  for (size_t k = 0; k < current.size(); ++k) {
    PairEntry& e = current[k];
    // An earlier handler in this dispatch took one side out of the world.
    if (e.dead) continue;
    // Set before the call: if the enter handler itself removes one side, EndPairsOf must know that
    // an enter was sent and owes an exit.
    e.delivered = true;
    Deliver(e.a, BodyOf(e.a), e.b, BodyOf(e.b), e.kind, e.phase,
            std::span<const ContactPoint>(points.data() + e.first, e.count));
    DrainExits();
  }
  dispatching = false;
  // What touches now is what the next step compares against. Swapping keeps the memory of both
  // lists; pairs that died during the dispatch are dropped straight after.
  active.swap(current);
  active.erase(std::remove_if(active.begin(), active.end(), [](const PairEntry& e) { return e.dead; }), active.end());
  current.clear();
}

void PhysicsWorld::Impl::Deliver(Collider* a, Rigidbody* bodyA, Collider* b, Rigidbody* bodyB, PairReport kind,
                                 Phase phase, std::span<const ContactPoint> contacts) {
  // Held as refs because the handlers of the first side can destroy any of the four, which would
  // leave the plain pointers dangling.
  Ref<Collider> refA = a, refB = b;
  Ref<Rigidbody> refBodyA = bodyA, refBodyB = bodyB;
  DeliverSide(a, bodyA, b, bodyB, kind, phase, contacts);
  // The first side's handlers may have destroyed either object outright.
  a = refA.Get();
  b = refB.Get();
  if (!a || !b) return;
  bodyA = refBodyA.Get();
  bodyB = refBodyB.Get();
  if (kind == PairReport::Collision && !contacts.empty()) {
    // The second side gets the same points seen from its own view, with normals pointing towards
    // it and the two colliders swapped.
    flipped.assign(contacts.begin(), contacts.end());
    for (auto& c : flipped) {
      c.normal = -c.normal;
      std::swap(c.thisCollider, c.otherCollider);
    }
    DeliverSide(b, bodyB, a, bodyA, kind, phase, std::span<const ContactPoint>(flipped.data(), flipped.size()));
  } else {
    DeliverSide(b, bodyB, a, bodyA, kind, phase, {});
  }
}

// Sends one event to one side: to the components on the collider's object and then to those on its
// body's object, if that is a different one.
void PhysicsWorld::Impl::DeliverSide(Collider* selfC, Rigidbody* selfBody, Collider* other, Rigidbody* otherBody,
                                     PairReport kind, Phase phase, std::span<const ContactPoint> contacts) {
  uint32_t bit;
  if (kind == PairReport::Collision)
    bit = phase == Phase::Enter ? kHandlerCollisionEnter
                                : phase == Phase::Stay ? kHandlerCollisionStay : kHandlerCollisionExit;
  else
    bit = phase == Phase::Enter ? kHandlerTriggerEnter : phase == Phase::Stay ? kHandlerTriggerStay : kHandlerTriggerExit;
  GameObject* receivers[2] = {selfC->gameObject(), selfBody ? selfBody->gameObject() : nullptr};
  // A collider on the same object as its body must not hear the event twice.
  if (receivers[1] == receivers[0]) receivers[1] = nullptr;
  // Cheap test first: most objects have no contact handlers at all.
  bool any = false;
  // handlers() is a set of bits for the events a component wants, so this costs no virtual handler
  // call.
  for (GameObject* o : receivers)
    if (o)
      for (auto& comp : o->components()) any = any || (comp->handlers() & bit);
  if (!any) return;

  Collision col;
  Ref<Collider> otherRef = other;
  if (kind == PairReport::Collision) {
    col.collider = other;
    col.rigidbody = otherBody;
    col.gameObject = otherBody ? otherBody->gameObject() : other->gameObject();
    col.transform = &col.gameObject->transform();
    col.thisCollider = selfC;
    col.contacts = contacts;
    col.relativeVelocity = StepVelocityOf(selfBody) - StepVelocityOf(otherBody);
    col.otherMass = otherBody ? otherBody->mass() : 0.0f;
  }
  for (GameObject* o : receivers) {
    if (!o) continue;
    // Any handler may destroy its own object or the other collider, so both are checked again
    // before each call.
    Ref<GameObject> guard = o;
    size_t n = o->components().size();  // components added by a handler hear from the next event on
    for (size_t k = 0; k < n; ++k) {
      if (!guard || !otherRef) return;
      // Fetched anew each time round, since a handler may have added or removed components and
      // moved the list's storage.
      const auto& list = o->components();
      if (k >= list.size()) break;
      Component* comp = list[k].get();
      if (!(comp->handlers() & bit)) continue;
      switch (bit) {
        case kHandlerCollisionEnter: comp->OnCollisionEnter(col); break;
        case kHandlerCollisionStay: comp->OnCollisionStay(col); break;
        case kHandlerCollisionExit: comp->OnCollisionExit(col); break;
        case kHandlerTriggerEnter: comp->OnTriggerEnter(*other); break;
        case kHandlerTriggerStay: comp->OnTriggerStay(*other); break;
        default: comp->OnTriggerExit(*other); break;
      }
    }
  }
}

void PhysicsWorld::Impl::EndPairsOf(Collider* c) {
  // The pairs this collider is in end now, while both sides still exist; their exits are sent
  // at once (or, inside a dispatch, right after the event being sent).
  std::vector<PairEntry>& list = dispatching ? current : active;
  for (auto& e : list) {
    if (e.dead || (e.a != c && e.b != c)) continue;
    e.dead = true;
    // During a dispatch a pair still waiting for its enter was never announced, so it ends without
    // an exit. Outside a dispatch every pair in `active` has had its enter.
    bool entered = !dispatching || e.phase == Phase::Stay || e.delivered;
    if (!entered) continue;
    pendingExits.push_back({e.refA, e.refB, BodyOf(e.a), BodyOf(e.b), e.kind});
  }
  // Inside a dispatch the exits wait, so that no handler is called in the middle of another
  // event's delivery.
  if (!dispatching) DrainExits();
}

void PhysicsWorld::Impl::DrainExits() {
  if (draining) return;
  draining = true;
  for (size_t i = 0; i < pendingExits.size(); ++i) {
    // A copy, because a handler may queue more exits and make the vector move. The index loop then
    // reaches those as well.
    PendingExit x = pendingExits[i];
    Collider* a = x.a.Get();
    Collider* b = x.b.Get();
    if (a && b) Deliver(a, x.bodyA.Get(), b, x.bodyB.Get(), x.kind, Phase::Exit, {});
  }
  pendingExits.clear();
  draining = false;
}

// ---- queries --------------------------------------------------------------------------------

namespace {
// Hands each object whose box the segment crosses to `visit`. The base class only declares the
// inverse direction, signs and length that the tree walk reads, so the constructor must fill them
// in.
struct BroadphaseWalker : btBroadphaseRayCallback {
  PhysicsWorld::Impl* impl = nullptr;
  void* query = nullptr;
  void (*visit)(PhysicsWorld::Impl*, void*, btCollisionObject*) = nullptr;
  BroadphaseWalker(const btVector3& from, const btVector3& to) {
    btVector3 d = to - from;
    d.normalize();
    // A zero component gets a huge inverse rather than a division by zero.
    for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
    m_signs[0] = m_rayDirectionInverse[0] < 0;
    m_signs[1] = m_rayDirectionInverse[1] < 0;
    m_signs[2] = m_rayDirectionInverse[2] < 0;
    // The direction is unit by now, so this is the length of the segment.
    m_lambda_max = d.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    visit(impl, query, static_cast<btCollisionObject*>(proxy->m_clientObject));
    // True means carry on: nearer hits may still come, as the walk does not go by distance.
    return true;
  }
};

struct MeshRayCallback : btTriangleRaycastCallback {
  MeshRayCallback(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, 0) {}
  // Fractions along the ray run from 0 to 1, so 2 means nothing was hit.
  btScalar best = 2;
  btVector3 normal{0, 0, 0};
  btScalar reportHit(const btVector3& n, btScalar fraction, int, int) override {
    if (fraction < best) {
      best = fraction;
      normal = n;
    }
    // Shortens the ray to this hit, so Bullet skips triangles that lie further away.
    return fraction;
  }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  bool hit = false;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    // Lowers the limit, so that only nearer contacts are reported afterwards and the last one
    // stored is the closest.
    m_closestHitFraction = r.m_hitFraction;
    normal = r.m_hitNormalLocal;
    point = r.m_hitPointLocal;
    hit = true;
    return r.m_hitFraction;
  }
};
}  // namespace

void PhysicsWorld::Impl::Record(Query& q, Collider* c, float t, const Vec3& point, const Vec3& normal) {
  RaycastHit h;
  h.point = point;
  h.normal = normal;
  h.distance = t;
  h.collider = c;
  if (q.all) {
    q.all->push_back(h);
  } else if (!q.found || t < q.best.distance) {
    q.best = h;
  }
  q.found = true;
}

// Tests one collider exactly and records a hit if there is one. Rays against boxes, spheres and
// capsules use our own formulas; meshes and swept spheres go through Bullet.
void PhysicsWorld::Impl::TestCollider(int slot, Query& q) {
  ColliderRec& r = colliders[static_cast<size_t>(slot)];
  if (!r.live || !r.shape) return;
  Collider* c = r.collider;
  if (c->isTrigger() && !q.triggers) return;
  int layer = c->gameObject()->layer();
  if (layer < 0 || layer >= kLayerCount || !(q.mask & (1u << layer))) return;
  // Brings the ray into the shape's frame. The pose has no scale (that is in the shape already),
  // so distances along the ray are the same in both frames.
  Quat inv = glm::inverse(r.rot);
  Vec3 lo = inv * (q.origin - r.pos);
  Vec3 ld = inv * q.dir;
  btCollisionShape* s = r.shape.get();
  int type = s->getShapeType();
  auto insideHit = [&] {
    // A start inside has no surface point, so the hit is the origin itself, at distance 0, facing
    // back along the ray.
    if (q.startInside) Record(q, c, 0, q.origin, -q.dir);
  };

  if (q.sphere) {
    // Sphere cast: a start overlapping the shape is "inside"; otherwise Bullet sweeps.
    bool overlap = false;
    if (type == BOX_SHAPE_PROXYTYPE) {
      // Half extents with the margin are the full size of the box; without it the test would run
      // against a slightly smaller one.
      overlap = geo::PointBoxDistance(lo, FromBt(static_cast<btBoxShape*>(s)->getHalfExtentsWithMargin())) <= q.radius;
    } else if (type == SPHERE_SHAPE_PROXYTYPE) {
      overlap = glm::length(lo) <= q.radius + static_cast<btSphereShape*>(s)->getRadius();
    } else if (type == CAPSULE_SHAPE_PROXYTYPE) {
      auto* cap = static_cast<btCapsuleShape*>(s);
      overlap = geo::PointSegmentDistance(lo, cap->getHalfHeight(), cap->getUpAxis()) <= q.radius + cap->getRadius();
    }
    if (overlap) {
      insideHit();
      return;
    }
    btTransform from(btQuaternion::getIdentity(), ToBt(q.origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(q.origin + q.dir * q.maxT));
    SweepCallback cb;
    // Bullet wants an object to go with the shape. A shape inside a compound has none of its own
    // and borrows its body's; the pose still comes from the record.
    btCollisionObject* holder = r.object ? static_cast<btCollisionObject*>(r.object.get())
                                         : bodies[static_cast<size_t>(r.body)].object.get();
    btCollisionWorld::objectQuerySingle(q.sphere, from, to, holder, s, MakeBt(r.pos, r.rot), cb, 0);
    if (!cb.hit) return;
    // The sweep reports a fraction of its length: 0.25 of 40 is a distance of 10.
    float t = cb.m_closestHitFraction * q.maxT;
    // A mesh has no volume to test for overlap beforehand, so a sweep that touches at once counts
    // as starting inside.
    if (type == TRIANGLE_MESH_SHAPE_PROXYTYPE && t < 1e-4f) {
      insideHit();
      return;
    }
    Vec3 n = FromBt(cb.normal);
    float len = glm::length(n);
    // Falls back to facing the sweep when Bullet gives no usable normal; the next line turns one
    // that points along the sweep.
    n = len > 1e-6f ? n / len : -q.dir;
    if (glm::dot(n, q.dir) > 0) n = -n;
    Record(q, c, t, FromBt(cb.point), n);
    return;
  }

  geo::RayResult hit;
  bool inside = false;
  bool found = false;
  if (type == BOX_SHAPE_PROXYTYPE) {
    found = geo::RayBox(lo, ld, FromBt(static_cast<btBoxShape*>(s)->getHalfExtentsWithMargin()), q.maxT, hit, inside);
  } else if (type == SPHERE_SHAPE_PROXYTYPE) {
    found = geo::RaySphere(lo, ld, static_cast<btSphereShape*>(s)->getRadius(), q.maxT, hit, inside);
  } else if (type == CAPSULE_SHAPE_PROXYTYPE) {
    auto* cap = static_cast<btCapsuleShape*>(s);
    found = geo::RayCapsule(lo, ld, cap->getRadius(), cap->getHalfHeight(), cap->getUpAxis(), q.maxT, hit, inside);
  } else if (type == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
    // The ray stays in the mesh's local frame, where its triangles are stored.
    btVector3 from = ToBt(lo), to = ToBt(lo + ld * q.maxT);
    MeshRayCallback cb(from, to);
    static_cast<btBvhTriangleMeshShape*>(s)->performRaycast(&cb, from, to);
    if (cb.best <= 1) {
      found = true;
      hit.t = cb.best * q.maxT;
      hit.normal = glm::normalize(FromBt(cb.normal));
    }
  }
  if (inside) {
    insideHit();
    return;
  }
  if (!found) return;
  Record(q, c, hit.t, q.origin + q.dir * hit.t, r.rot * hit.normal);
}

// Finds the objects whose boxes the ray or sweep crosses and tests their colliders. The query
// passes through as a void pointer, because the walker's callback is a plain function pointer and
// cannot capture anything.
void PhysicsWorld::Impl::RunQuery(Query& q) {
  btVector3 from = ToBt(q.origin), to = ToBt(q.origin + q.dir * q.maxT);
  BroadphaseWalker walker(from, to);
  walker.impl = this;
  walker.query = &q;
  walker.visit = [](PhysicsWorld::Impl* impl, void* qp, btCollisionObject* o) {
    Query& query = *static_cast<Query*>(qp);
    int slot = o->getUserIndex();
    if (slot >= 0) {
      impl->TestCollider(slot, query);
      return;
    }
    const BodyRec& b = impl->bodies[static_cast<size_t>(o->getUserIndex2())];
    // A hit on a compound's box says nothing about which collider was met, so each child is tested
    // on its own.
    for (int k = 0; b.compound && k < b.compound->getNumChildShapes(); ++k)
      impl->TestCollider(b.compound->getChildShape(k)->getUserIndex(), query);
  };
  btVector3 aabbMin(0, 0, 0), aabbMax(0, 0, 0);
  if (q.sphere) {
    // For a sphere cast the boxes are widened by the radius; a thin ray through the centre would
    // miss what the sphere only grazes.
    aabbMin = btVector3(-q.radius, -q.radius, -q.radius);
    aabbMax = -aabbMin;
  }
  broadphase->rayTest(from, to, walker, aabbMin, aabbMax);
}

// ---- PhysicsWorld ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
  // Without this, a later world at the same address would be handed a dead pointer.
  if (g_cachedPhysics == this) {
    g_cachedPhysics = nullptr;
    g_cachedWorld = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (g_cachedWorld == &world && g_cachedPhysics) return *g_cachedPhysics;
  PhysicsWorld* p = world.GetSystem<PhysicsWorld>();
  // The physics of a world is made the first time someone asks for it.
  if (!p) p = world.AddSystem(std::make_unique<PhysicsWorld>());
  g_cachedWorld = &world;
  g_cachedPhysics = p;
  return *p;
}

PhysicsWorld& PhysicsWorld::Get() { return Of(World::Get()); }

void PhysicsWorld::PhysicsStep(float dt) {
  // Written this way round to turn away NaN as well as zero and negative steps; WriteBack divides
  // by dt.
  if (!(dt > 0)) return;
  ++steps_;
  impl_->Sync(true, dt);
  // Zero substeps makes Bullet take exactly one step of length dt, with no stepping or
  // interpolation of its own.
  impl_->world->stepSimulation(dt, 0);
  impl_->WriteBack(dt);
  impl_->GatherContacts();
  // Last, when records and transforms agree again, because handlers read them and may change the
  // world.
  impl_->Dispatch();
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(false, 0); }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& g) {
  if (!geo::Finite(g)) {
    Log::Warning("Physics: gravity must be finite; kept (", impl_->gravity.x, ", ", impl_->gravity.y, ", ",
                 impl_->gravity.z, ")");
    return;
  }
  // Our own copy is needed too: bodies without a Bullet object fall by it, and RebuildBody gives
  // it to bodies it puts back.
  impl_->gravity = g;
  impl_->world->setGravity(ToBt(g));
}

namespace {
bool ValidLayer(int layer) {
  if (layer >= 0 && layer < kLayerCount) return true;
  Log::Warning("Physics: layer ", layer, " is outside 0-31");
  return false;
}
}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  // Both halves are kept equal, so a check may ask in either order. Ignoring 3 and 5 clears bit 5
  // of entry 3 and bit 3 of entry 5.
  uint32_t& ma = impl_->layerMask[a];
  uint32_t& mb = impl_->layerMask[b];
  uint32_t before = ma;
  if (ignore) {
    ma &= ~(1u << b);
    mb &= ~(1u << a);
  } else {
    ma |= 1u << b;
    mb |= 1u << a;
  }
  // Pairs that Bullet already holds are filtered again at the next sync, and only if something
  // really changed.
  if (ma != before) impl_->filterDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !(impl_->layerMask[a] & (1u << b));
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  // Unlike GetIgnoreLayerCollision, a layer out of range gives false without a log line.
  if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
  return impl_->layerMask[a] & (1u << b);
}

namespace {
// Checks a query's input; false (after a log line) when it can hit nothing.
bool PrepareRay(const char* what, const Vec3& origin, const Vec3& direction, float& maxDistance, Vec3& dir) {
  if (!geo::Finite(origin) || !geo::Finite(direction)) {
    Log::Warning("Physics.", what, ": origin and direction must be finite");
    return false;
  }
  float len = glm::length(direction);
  if (!(len > 1e-12f)) {
    Log::Warning("Physics.", what, ": zero direction");
    return false;
  }
  if (std::isnan(maxDistance)) {
    Log::Warning("Physics.", what, ": distance is not a number");
    return false;
  }
  // Not an input error, so it finds nothing without a log line.
  if (maxDistance <= 0) return false;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  // The direction is brought to unit length, so every t after this is a distance: (0,0,10) becomes
  // (0,0,1) and maxDistance keeps its meaning.
  dir = direction / len;
  return true;
}
}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  Impl::Query q;
  if (!PrepareRay("Raycast", origin, direction, maxDistance, q.dir)) return false;
  q.origin = origin;
  q.maxT = maxDistance;
  q.mask = layerMask;
  q.triggers = triggers == QueryTriggerInteraction::Collide;
  q.startInside = queriesHitStartInside_;
  impl_->RunQuery(q);
  // On a miss the caller's hit keeps whatever it held before.
  if (q.found && hit) *hit = q.best;
  return q.found;
}

int PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                             std::vector<RaycastHit>& hits, uint32_t layerMask, QueryTriggerInteraction triggers) {
  hits.clear();
  Impl::Query q;
  if (!PrepareRay("RaycastAll", origin, direction, maxDistance, q.dir)) return 0;
  q.origin = origin;
  q.maxT = maxDistance;
  q.mask = layerMask;
  q.triggers = triggers == QueryTriggerInteraction::Collide;
  q.startInside = queriesHitStartInside_;
  q.all = &hits;
  impl_->RunQuery(q);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    // The order in which the broadphase finds things can vary; the id settles ties the same way
    // each time.
    return a.collider->InstanceId() < b.collider->InstanceId();
  });
  return static_cast<int>(hits.size());
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              RaycastHit* hit, uint32_t layerMask, QueryTriggerInteraction triggers) {
  Impl::Query q;
  if (!PrepareRay("SphereCast", origin, direction, maxDistance, q.dir)) return false;
  if (!(radius > 0) || !std::isfinite(radius)) {
    Log::Warning("Physics.SphereCast: radius must be above zero");
    return false;
  }
  // Lives on the stack, which is enough because the query is over before this returns.
  btSphereShape sphere(radius);
  q.origin = origin;
  q.maxT = maxDistance;
  q.radius = radius;
  q.sphere = &sphere;
  q.mask = layerMask;
  q.triggers = triggers == QueryTriggerInteraction::Collide;
  q.startInside = queriesHitStartInside_;
  impl_->RunQuery(q);
  if (q.found && hit) *hit = q.best;
  return q.found;
}

void PhysicsWorld::SetDebugDraw(bool on) {
  debugDraw_ = on;
  impl_->linesDirty = true;
  if (!on) impl_->lines.clear();
}

// Redraws only when something changed since the last call. Shapes are drawn from the records, not
// from Bullet's objects, so each collider inside a compound shows up in its own colour.
const std::vector<DebugLine>& PhysicsWorld::DebugLines() {
  Impl& m = *impl_;
  if (!debugDraw_ || !m.linesDirty) return m.lines;
  m.linesDirty = false;
  m.lines.clear();
  m.drawer.out = &m.lines;
  for (auto& r : m.colliders) {
    if (!r.live || !r.shape) continue;
    // Static green, kinematic blue, dynamic orange; triggers yellow.
    btVector3 color = r.trigger ? btVector3(1, 0.9f, 0.2f)
                      : r.kind == BodyKind::Static  ? btVector3(0.3f, 0.9f, 0.3f)
                      : r.kind == BodyKind::Kinematic ? btVector3(0.3f, 0.5f, 1)
                                                      : btVector3(1, 0.55f, 0.1f);
    m.world->debugDrawObject(MakeBt(r.pos, r.rot), r.shape.get(), color);
  }
  return m.lines;
}

int PhysicsWorld::colliderCount() const { return impl_->liveColliders; }
int PhysicsWorld::touchingPairCount() const {
  int n = 0;
  for (auto& e : impl_->active) n += e.dead ? 0 : 1;
  return n;
}

// ---- plumbing -------------------------------------------------------------------------------

namespace {
// A record slot: a freed one if there is one, else a new one at the end.
template <class Records>
int TakeSlot(Records& records, std::vector<int>& freeSlots) {
  if (!freeSlots.empty()) {
    int slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
  }
  // Growing may move the whole array, so callers take the slot first and a reference to the record
  // afterwards.
  records.emplace_back();
  return static_cast<int>(records.size()) - 1;
}
}  // namespace

// Registers a collider; a second call does nothing. The body is resolved and the shape built
// before Insert, which needs both to choose between the compound and an object of its own.
void PhysicsWorld::AddCollider(Collider* c) {
  Impl& m = *impl_;
  if (c->slot_ >= 0) return;
  int slot = TakeSlot(m.colliders, m.freeColliders);
  ColliderRec& r = m.colliders[static_cast<size_t>(slot)];
  // A reused slot still holds the values of its last owner.
  r = ColliderRec{};
  r.collider = c;
  r.live = true;
  c->slot_ = slot;
  c->world_ = this;
  GameObject* o = c->gameObject();
  r.layer = o->layer();
  r.trigger = c->isTrigger_;
  r.parent = o->transform().parent();
  r.version = o->transform().version();
  r.body = m.ResolveBody(c);
  m.BuildShape(r);
  m.Insert(slot);
  ++m.liveColliders;
  m.linesDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  Impl& m = *impl_;
  if (c->slot_ < 0) return;
  // Comes first, while the slot and body can still be looked up. It may run handlers, which can
  // call back into this very method; hence the second check of slot_.
  m.EndPairsOf(c);
  if (c->slot_ < 0) return;  // an exit handler took it out already
  int slot = c->slot_;
  m.Remove(slot);
  ColliderRec& r = m.colliders[static_cast<size_t>(slot)];
  // Only after Remove, when no Bullet object refers to the shape any longer.
  r.shape.reset();
  r.live = false;
  r.collider = nullptr;
  m.freeColliders.push_back(slot);
  c->slot_ = -1;
  c->hasShape_ = false;
  --m.liveColliders;
  m.linesDirty = true;
}

// As RemoveCollider, but without exit events, for a collider that is being destroyed and can no
// longer take part in calls. Its pairs are only marked dead, so neither list sends anything for
// them later.
void PhysicsWorld::RemoveColliderQuietly(Collider* c) {
  Impl& m = *impl_;
  if (c->slot_ < 0) return;
  for (auto* list : {&m.active, &m.current})
    for (auto& e : *list)
      if (e.a == c || e.b == c) e.dead = true;
  int slot = c->slot_;
  m.Remove(slot);
  ColliderRec& r = m.colliders[static_cast<size_t>(slot)];
  r.shape.reset();
  r.live = false;
  r.collider = nullptr;
  m.freeColliders.push_back(slot);
  c->slot_ = -1;
  c->world_ = nullptr;
  --m.liveColliders;
}

void PhysicsWorld::ColliderChanged(Collider* c) {
  Impl& m = *impl_;
  if (c->slot_ < 0) return;
  int slot = c->slot_;
  ColliderRec& r = m.colliders[static_cast<size_t>(slot)];
  Vec3 scale = c->gameObject()->transform().lossyScale();
  bool triggerChanged = r.trigger != c->isTrigger_;
  // The cheap checks stand first because RefreshShape rewrites data as it goes. A changed scale or
  // trigger setting, or a missing shape, always means a full rebuild.
  if (!triggerChanged && r.shape && scale == r.scale && c->RefreshShape(r.shape.get(), scale)) {
    // Same shape, new data: Bullet's tree was refitted in place; only the boxes need redoing.
    if (r.object) m.world->updateSingleAabb(r.object.get());
    if (r.inCompound) {
      // A child with new bounds changes the box of the compound, and with it that of the body.
      BodyRec& b = m.bodies[static_cast<size_t>(r.body)];
      b.compound->recalculateLocalAabb();
      if (b.object) m.world->updateSingleAabb(b.object.get());
    }
    m.linesDirty = true;
    return;
  }
  // Out of Bullet first, then the new shape, then back in. Insert reads the trigger setting again,
  // so a collider that became a trigger leaves the compound and gets its own object.
  m.Remove(slot);
  r.trigger = c->isTrigger_;
  m.BuildShape(r);
  m.Insert(slot);
  m.linesDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  Impl& m = *impl_;
  if (rb->slot_ >= 0) return;
  int slot = TakeSlot(m.bodies, m.freeBodies);
  BodyRec& b = m.bodies[static_cast<size_t>(slot)];
  b = BodyRec{};
  b.body = rb;
  b.live = true;
  b.kind = rb->isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
  const Transform& t = rb->gameObject()->transform();
  b.pos = b.targetPos = t.position();
  b.rot = b.targetRot = t.rotation();
  // Noted now, so the first sync does not take the starting pose for a teleport.
  b.writtenVersion = t.version();
  // Picks up the velocity kept on the component, which RemoveBody stores there, so switching a
  // body off and on keeps its speed.
  b.velocity = rb->velocity_;
  b.angularVelocity = rb->angularVelocity_;
  rb->slot_ = slot;
  rb->world_ = this;
  // Drops move requests made before the body was in the world.
  rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
  // The colliders on and below it join it now, so the next step already sees a body.
  m.AdoptSubtree(rb->gameObject()->transform());
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
  Impl& m = *impl_;
  if (rb->slot_ < 0) return;
  int slot = rb->slot_;
  BodyRec& b = m.bodies[static_cast<size_t>(slot)];
  // Read before slot_ is cleared, since VelocityOf gives zero for a body without a slot.
  rb->velocity_ = m.VelocityOf(rb);
  rb->angularVelocity_ = b.object ? FromBt(b.object->getAngularVelocity()) : b.angularVelocity;
  b.live = false;  // ResolveBody skips it from here on
  rb->slot_ = -1;
  for (size_t i = 0; i < m.colliders.size(); ++i) {
    ColliderRec& r = m.colliders[i];
    if (!r.live || r.body != slot) continue;
    // Each collider leaves under the old body and then looks for another one higher up; with none
    // it becomes static.
    m.Remove(static_cast<int>(i));
    r.body = m.ResolveBody(r.collider);
    m.Insert(static_cast<int>(i));
  }
  BodyRec& b2 = m.bodies[static_cast<size_t>(slot)];
  if (b2.object) m.world->removeRigidBody(b2.object.get());
  b2.object.reset();
  b2.compound.reset();
  b2.body = nullptr;
  rb->world_ = nullptr;
  // Freed last: until the colliders have moved off, their records still name this slot.
  m.freeBodies.push_back(slot);
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
  Impl& m = *impl_;
  if (rb->slot_ < 0) return;
  int slot = rb->slot_;
  BodyKind kind = rb->isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
  // A change of kind moves solid colliders between the compound and objects of their own. All of
  // them come out under the old kind, the kind changes, and they go back in under the new one.
  if (kind != m.bodies[static_cast<size_t>(slot)].kind) {
    std::vector<int> members;
    for (size_t i = 0; i < m.colliders.size(); ++i)
      if (m.colliders[i].live && m.colliders[i].body == slot) {
        members.push_back(static_cast<int>(i));
        m.Remove(static_cast<int>(i));
      }
    BodyRec& b = m.bodies[static_cast<size_t>(slot)];
    b.kind = kind;
    // From here on the velocity comes from how far the body moves each step.
    if (kind == BodyKind::Kinematic) b.velocity = b.angularVelocity = Vec3(0);
    for (int i : members) m.Insert(i);
    m.RebuildBody(slot);
    return;
  }
  // Same kind, so it may be the mass or the gravity setting; rebuilding applies both.
  if (m.bodies[static_cast<size_t>(slot)].object) m.RebuildBody(slot);
}

void PhysicsWorld::BodyVelocityChanged(Rigidbody* rb) {
  Impl& m = *impl_;
  if (rb->slot_ < 0) return;
  BodyRec& b = m.bodies[static_cast<size_t>(rb->slot_)];
  // A kinematic body's velocity is derived from its motion and would be overwritten at the next
  // step.
  if (b.kind != BodyKind::Dynamic) return;
  b.velocity = rb->velocity_;
  b.angularVelocity = rb->angularVelocity_;
  if (b.object) {
    b.object->setLinearVelocity(ToBt(rb->velocity_));
    b.object->setAngularVelocity(ToBt(rb->angularVelocity_));
    // A sleeping body would ignore its new velocity.
    b.object->activate(true);
  }
}

void PhysicsWorld::BodyTeleported(Rigidbody*) {
  // The transform has moved already; the next sync sees a new version and jumps the body there.
}

Vec3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const { return impl_->VelocityOf(rb); }

Vec3 PhysicsWorld::BodyAngularVelocity(const Rigidbody* rb) const {
  if (rb->slot_ < 0) return rb->angularVelocity_;
  const BodyRec& b = impl_->bodies[static_cast<size_t>(rb->slot_)];
  return b.object ? FromBt(b.object->getAngularVelocity()) : b.angularVelocity;
}

// A transform changed since the last step is a teleport the next sync will take: report it already.
Vec3 PhysicsWorld::BodyPosition(const Rigidbody* rb) const {
  const Transform& t = rb->gameObject()->transform();
  if (rb->slot_ < 0) return t.position();
  const BodyRec& b = impl_->bodies[static_cast<size_t>(rb->slot_)];
  // b.pos is the pose as of the last sync or step; a different version means the transform is
  // newer.
  return t.version() != b.writtenVersion ? t.position() : b.pos;
}

Quat PhysicsWorld::BodyRotation(const Rigidbody* rb) const {
  const Transform& t = rb->gameObject()->transform();
  if (rb->slot_ < 0) return t.rotation();
  const BodyRec& b = impl_->bodies[static_cast<size_t>(rb->slot_)];
  return t.version() != b.writtenVersion ? t.rotation() : b.rot;
}

Bounds PhysicsWorld::ColliderBounds(const Collider* c) const {
  if (c->slot_ < 0) return {};
  const ColliderRec& r = impl_->colliders[static_cast<size_t>(c->slot_)];
  // Without a shape there is nothing to measure, so the result is the default box.
  if (!r.shape) return {};
  btVector3 lo, hi;
  r.shape->getAabb(MakeBt(r.pos, r.rot), lo, hi);
  return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const { return impl_->BodyOf(c); }

}  // namespace engine
