// The rows every location generator lines its road with: edge lines, fence rows and decorations.
// Each row keeps its end and whether it is open; a new piece either joins the row at its end,
// facing the point beside the add point where it belongs, or starts the row afresh there.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "road/locations/LocationRoad.h"
#include "road/roadside/FrontTrees.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

Vec3 LocationRoad::RowTarget(float s, float dis, float jitter) const {
  return Beside(s, newRoadWidth * dis * jitter) + Vec3(0, 0.1f, 0);
}

void LocationRoad::PoseFresh(GameObject& object, const Vec3& at, float yaw) const {
  const float heading = addHelper->transform().eulerAngles().y;
  object.transform().SetPositionAndRotation(at, engine::Euler(0, heading + yaw, 0));
}

void LocationRoad::PoseJoined(GameObject& object, const Vec3& from, const Vec3& to) const {
  Vec3 along = to - from;
  along.y = 0;
  object.transform().SetPosition(from);
  if (engine::SqrMagnitude(along) > 1e-8f) object.transform().SetRotation(engine::LookRotation(along, engine::kUp));
}

bool LocationRoad::RayHits(float s, uint32_t mask) const {
  const Transform& add = addHelper->transform();
  return engine::Physics::Raycast(add.position(), s * add.right(), kSideRayLength, mask);
}

void LocationRoad::ShowListed(GameObject& object) {
  object.SetActive(true);
  ListOnFrontPlane(&object);
}

void LocationRoad::PutFrontTree(bool isRight, const Obstacle& lot) {
  GameObject* tree = FrontTrees::Instance ? FrontTrees::Instance->GetNewTree() : nullptr;
  if (!tree || !lot.obj) return;
  engine::Transform& t = tree->transform();
  t.SetLocalScale(isRight ? engine::Vec3(1, 1, 1) : engine::Vec3(-1, 1, 1));
  t.SetPositionAndRotation(lot.obj->transform().TransformPoint(lot.endPoint), lot.obj->transform().rotation());
  t.SetParent(&lot.obj->transform(), true);
  ShowListed(*tree);
}

namespace {
// Ends a line at a placed piece: open at its end point when the piece continues, else closed.
void EndLineAt(LocationRoad::Line line, const Edge& piece) {
  line.set = piece.newAtEnd;
  if (piece.newAtEnd) line.end = piece.obj->transform().TransformPoint(piece.endPoint);
}
}  // namespace

bool LocationRoad::JoinEdgeAngleLimited(const Edge& piece, Line line, float s, float factor) {
  GameObject* object = piece.obj.Get();
  if (!object) return false;
  const Vec3 target = RowTarget(s, piece.dis);
  const float gap = engine::Distance(line.end, target);
  PoseJoined(*object, line.end, target);
  if (!line.set || gap > factor * piece.length) {
    PoseFresh(*object, target);
  } else {
    const float facing = engine::Angle(addHelper->transform().forward(), object->transform().forward());
    // Too near to add anything, or the line's end lies ahead: the piece would point backwards.
    if (!(gap > piece.length) || facing >= 90.0f) return false;
  }
  EndLineAt(line, piece);
  ShowListed(*object);
  return true;
}

bool LocationRoad::JoinEdgeRestart(const Edge& piece, Line line, float s, bool jitter) {
  GameObject* object = piece.obj.Get();
  if (!object) return false;
  if (!piece.newAtEnd) {
    PoseFresh(*object, RowTarget(s, piece.dis));
    line.set = false;
    ShowListed(*object);
    return true;
  }
  const Vec3 target = RowTarget(s, piece.dis, jitter ? engine::Random::U(0.97f, 1.03f) : 1.0f);
  if (line.set && !(engine::Distance(line.end, target) > piece.length)) return false;
  PoseFresh(*object, target);
  EndLineAt(line, piece);
  ShowListed(*object);
  return true;
}

bool LocationRoad::JoinEdgePlain(const Edge& piece, Line line, float s, float factor, bool jitter, bool lift) {
  GameObject* object = piece.obj.Get();
  if (!object) return false;
  Vec3 target = RowTarget(s, piece.dis, jitter ? engine::Random::U(0.97f, 1.03f) : 1.0f);
  if (!lift) target.y -= 0.1f;
  if (!piece.newAtEnd) {
    PoseFresh(*object, target);
    line.set = false;
    ShowListed(*object);
    return true;
  }
  const float gap = engine::Distance(line.end, target);
  if (!line.set || gap > factor * piece.length) {
    PoseFresh(*object, target);
  } else if (!(gap > piece.length)) {
    return false;
  } else {
    PoseJoined(*object, line.end, target);
  }
  EndLineAt(line, piece);
  ShowListed(*object);
  return true;
}

bool LocationRoad::JoinFence(const Fence& piece, Line row, float s, float reach, bool jitter) {
  GameObject* object = piece.obj.Get();
  if (!object) return false;
  const Vec3 target = RowTarget(s, piece.dis);
  const float gap = engine::Distance(row.end, target);
  const float yaw = jitter ? engine::Random::U(-5.0f, 5.0f) : 0.0f;
  if (!row.set || gap > kFenceJoinFactor * piece.length) {
    PoseFresh(*object, target, yaw);
  } else if (gap > reach * piece.length) {
    PoseJoined(*object, row.end, target);
    const float heading = object->transform().eulerAngles().y;
    object->transform().SetRotation(engine::Euler(0, heading + yaw, 0));
  } else {
    return false;
  }
  // The left row is the right one mirrored, its end point with it.
  object->transform().SetLocalScale(s < 0 ? Vec3(-1, 1, 1) : Vec3(1, 1, 1));
  row.end = object->transform().TransformPoint(piece.endPoint);
  row.set = true;
  ShowListed(*object);
  return true;
}

void LocationRoad::PlaceDecoration(GameObject* object, float s, float factor) {
  if (!object) return;
  PoseFresh(*object, Beside(s, newRoadWidth * factor));
  ShowListed(*object);
}

bool LocationRoad::DecoGateOpen(bool isRight) const {
  const int placing = isRight ? placingBigR : placingBigL;
  const bool noEdge = isRight ? noEdgeRight : noEdgeLeft;
  const int next = isRight ? nextDecoR : nextDecoL;
  return placing <= 0 && !noEdge && next < 0;
}

void LocationRoad::DecoCursorCheck(int& left, int& right, int length) {
  // Both sides reading the same entry would mirror each other; the right one jumps ahead, and a
  // jump past the end starts it over rather than wrapping round.
  if (left == right) right = left + 7;
  if (left >= length || left < 0) left = 0;
  if (right >= length || right < 0) right = 0;
}

std::string LocationRoad::MissingRowClasses(const ObstacleManager& pool) const {
  std::string missing;
  auto lack = [&](const char* kind, int k) {
    missing += missing.empty() ? "" : ", ";
    missing += kind;
    missing += ' ';
    missing += std::to_string(k);
  };
  uint32_t lotClasses = 0;
  for (const LotCycle& cycle : tables().lotCycles)
    for (int k : cycle) lotClasses |= 1u << static_cast<uint32_t>(std::clamp(k, 0, 31));
  for (int k : tables().moreLotClasses) lotClasses |= 1u << static_cast<uint32_t>(std::clamp(k, 0, 31));
  for (int k = 0; k < 32; ++k) {
    if (!(lotClasses & (1u << static_cast<uint32_t>(k)))) continue;
    if (!pool.HasBorderClass(false, k)) lack("left lot class", k);
    if (!pool.HasBorderClass(true, k)) lack("right lot class", k);
  }
  auto has = [](const auto& sets, int k, auto member) {
    return k < static_cast<int>(sets.size()) && !(sets[static_cast<size_t>(k)].*member).empty();
  };
  for (int k = 0; k < ObstacleManager::kEdgeClasses; ++k) {
    if (!has(pool.edgeObjects, k, &MDEdge::edgeArray)) lack("edge class", k);
    if (!has(pool.specEdgeObjects, k, &MDEdge::edgeArray)) lack("special edge class", k);
  }
  if (LaysFences())
    for (int k = 0; k < ObstacleManager::kFenceClasses; ++k)
      if (!has(pool.fenceObjects, k, &MDFence::fenceArray)) lack("fence class", k);
  for (int k = 0; k < ObstacleManager::kMaxDecorationClasses; ++k)
    if (!has(pool.decorationObjects, k, &MDObject::objectArray)) lack("decoration class", k);
  return missing;
}

ObstacleManager* LocationRoad::RowPool() {
  ObstacleManager* pool = ObstacleManager::Instance;
  if (!pool) return nullptr;
  if (pool != checkedPool_) {
    // Checked once per pool, when the scene's road first builds its roadside.
    checkedPool_ = pool;
    const std::string missing = MissingRowClasses(*pool);
    poolRefused_ = !missing.empty();
    if (poolRefused_)
      engine::Log::Error("road: the roadside pool '", pool->gameObject()->name(), "' lacks ", missing,
                         "; this road's roadside rows are left bare");
  }
  return poolRefused_ ? nullptr : pool;
}

void LocationRoad::PutStopInRow(GameObject* stop, bool isRight, const RowStop& row, bool backwards) {
  if (!stop) {
    engine::Log::Warning("road: no stop object linked for the ", isRight ? "right" : "left", " side");
    return;
  }
  const Vec3 target = Beside(Side(isRight), row.width * newRoadWidth);
  if (RowSet(isRight)) {
    const Vec3 end = RowEnd(isRight);
    if (engine::Distance(end, target) > row.facing) {
      PoseJoined(*stop, end, target);
      const float facing = engine::Angle(addHelper->transform().forward(), stop->transform().forward());
      // The row's end lies level with the stop's place or beyond: facing it would turn the stop away.
      if (backwards && facing >= 90.0f) PoseFresh(*stop, end);
    } else {
      PoseFresh(*stop, end);
    }
  } else {
    PoseFresh(*stop, target);
  }
  RowEnd(isRight) = stop->transform().TransformPoint(Vec3(0, 0, row.frontage));
  RowSet(isRight) = true;
  ShowListed(*stop);
}

void LocationRoad::ClearQueue(bool isRight) {
  (isRight ? bigTypeRight : bigTypeLeft) = EBigPowerup::None;
  (isRight ? waitingBigRight : waitingBigLeft) = false;
}

void LocationRoad::PutPoliceInRow(bool isRight) {
  if (!AddPointAlive()) return;
  PutStopInRow((isRight ? policePatrolR : policePatrolL).Get(), isRight, {1.4f, 15, 14.3f}, false);
  EdgeLine(isRight).set = false;
  NoEdge(isRight) = true;
  BorderStraight(isRight) = true;
  (isRight ? placingBigR : placingBigL) = 7;
  ClearQueue(isRight);
  nextPoliceRight = engine::Random::Value() > 0.5f;
}

void LocationRoad::FenceAfterLot(bool isRight, const Obstacle& lot) {
  // A lot lined with special edges instead of a fence lets a fence go on beyond it; only one that
  // stands (a refused lot's object lies wherever it was last put).
  GameObject* object = lot.obj.Get();
  if (!object || !object->activeSelf() || lot.hasFence || !lot.edgeSpecial) return;
  Line row = FenceRow(isRight);
  row.end = object->transform().TransformPoint(lot.endPoint);
  row.set = true;
}
