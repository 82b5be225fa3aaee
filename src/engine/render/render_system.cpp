#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/effect_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/post_process.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
RenderSystem* g_current = nullptr;
// Every renderer placement ever read gets its own number (see Renderer::Motion::placement).
uint64_t g_placements = 0;
// Every draw order sorted gets its own stamp (see Renderer::Motion::rankStamp).
uint64_t g_sortStamps = 0;

// Meshes up to this size are merged with their material's other small meshes each frame; bigger
// ones are drawn from their own buffers (instanced when there are several copies).
constexpr int kMergeVertices = 600;
bool Mergeable(const Mesh& m) { return !m.dynamic() && m.vertexCount() <= kMergeVertices; }
// The car, the traffic and animated props never stand still long enough to be merged, so they do
// not make the merged mesh be rebuilt every frame; a piece a pool has just placed joins it once.
// A merged cell's room from the start, so that merging seldom grows its arrays while driving.
constexpr size_t kMergedVertices = 4096;
// The side of a merging cell: a few road planes, so that placing or putting away one plane's pieces
// rebuilds one or two cells, and a view down the road is a handful of draws per material.
constexpr float kCellSize = 40;
// Clamped, so that a piece placed absurdly far (or at no place at all) still gets a cell.
int CellIndex(float v) {
  const float cell = std::floor(v / kCellSize);
  if (!(cell > -1e9f)) return -1000000000;
  return cell < 1e9f ? static_cast<int>(cell) : 1000000000;
}

struct Plane {
  Vec3 n;
  float d;
};

// The six planes of the view volume in world space (inside: n.p + d >= 0), from the GL clip matrix.
void FrustumPlanes(const Mat4& m, Plane out[6]) {
  auto row = [&m](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    float len = glm::length(Vec3(p[i]));
    if (len < 1e-12f) len = 1;
    out[i] = {Vec3(p[i]) / len, p[i].w / len};
  }
}

bool BoxOutside(const Plane planes[6], const Bounds& b) {
  for (int i = 0; i < 6; ++i) {
    const Plane& p = planes[i];
    float r = std::abs(p.n.x) * b.extents.x + std::abs(p.n.y) * b.extents.y + std::abs(p.n.z) * b.extents.z;
    if (glm::dot(p.n, b.center) + p.d < -r) return true;
  }
  return false;
}

// Sorts a list that was sorted last frame and has most of its entries again. rankOf gives an
// entry's place in last frame's result (-1: new); those entries go back in that order, where an
// insertion sort mends what moved in a few steps (or a full sort, when that would take many, as
// after the view turned round); the new entries are sorted on their own and merged in. `less` must
// be a total order, so that the result is the one any sort would give.
template <class T, class RankOf, class Less>
void MendSort(std::vector<T>& list, std::vector<T>& kept, std::vector<T>& fresh, std::vector<int>& byRank,
              uint32_t rankedBefore, RankOf rankOf, Less less) {
  kept.clear();
  fresh.clear();
  byRank.assign(rankedBefore, -1);
  for (uint32_t i = 0; i < list.size(); ++i) {
    const int64_t r = rankOf(list[i]);
    if (r >= 0 && r < static_cast<int64_t>(rankedBefore) && byRank[static_cast<size_t>(r)] < 0) byRank[static_cast<size_t>(r)] = static_cast<int>(i);
    else fresh.push_back(list[i]);
  }
  for (int i : byRank)
    if (i >= 0) kept.push_back(list[static_cast<size_t>(i)]);
  size_t moves = 0;
  const size_t budget = 4 * kept.size() + 64;
  for (size_t i = 1; i < kept.size() && moves <= budget; ++i) {
    T x = kept[i];
    size_t j = i;
    for (; j > 0 && less(x, kept[j - 1]); --j) kept[j] = kept[j - 1];
    kept[j] = x;
    moves += i - j;
  }
  if (moves > budget) std::sort(kept.begin(), kept.end(), less);
  std::sort(fresh.begin(), fresh.end(), less);
  std::merge(kept.begin(), kept.end(), fresh.begin(), fresh.end(), list.begin(), less);
}

// How many renderers ahead the walk asks for a renderer's own lines; what they point at (mesh,
// object, transform) is asked for half as far ahead, once the renderer's lines have come in.
constexpr size_t kWalkAhead = 8;
void PrefetchLines(const void* p, size_t bytes) {
  const char* c = static_cast<const char*>(p);
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
}
}  // namespace

void RenderSystem::PrefetchRenderer(const Renderer* r) {
  // From the object's start (its virtual table, its component fields) to the end of its motion
  // record: the walk reads all of it but the matrix, which the camera's table of models then reads
  // for every visible renderer.
  const char* end = reinterpret_cast<const char*>(&r->motion_) + sizeof(Renderer::Motion);
  PrefetchLines(r, static_cast<size_t>(end - reinterpret_cast<const char*>(r)));
}

void RenderSystem::PrefetchPlacement(const Renderer* r) {
  // Last frame's mesh (almost always this frame's): its index list and version. The object's layer
  // lies just before its transform, whose version is its last field.
  if (const Mesh* m = r->motion_.mesh) PrefetchLines(&m->triangles(), 128);
  if (const GameObject* go = r->gameObject()) {
    const Transform& t = go->transform();
    __builtin_prefetch(reinterpret_cast<const char*>(&t) - 32);
    __builtin_prefetch(reinterpret_cast<const char*>(&t) + sizeof(Transform) - 8);
  }
}

namespace {
const PostProcessProfile& NoEffects() {
  static const PostProcessProfile p = [] {
    PostProcessProfile q;
    q.chromaticAberration.active = q.grain.active = q.colorCurves.active = q.vignette.active = false;
    return q;
  }();
  return p;
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {
  previous_ = g_current;
  g_current = this;
  InstallMaterialColorHooks();
  items_.reserve(1024);
  placedHere_.reserve(64);
  frameModels_.reserve(1024);
  frameRefs_.reserve(1024);
  frameCommands_.reserve(256);
  candidateOrder_.reserve(1024);
  keptIndices_.reserve(1024);
  freshIndices_.reserve(1024);
  sortedItems_.reserve(1024);
  order_.reserve(1024);
  kept_.reserve(1024);
  fresh_.reserve(1024);
  byRank_.reserve(1024);
  mergedIndices_.reserve(kMergedVertices * 2);
  partOrder_.reserve(256);
  itemCells_.reserve(1024);
  frameDraws_.reserve(1024);
  pending_.reserve(256);
  pendingItems_.reserve(1024);
  cellStarts_.reserve(64);
  cellItems_.reserve(1024);
}

RenderSystem::~RenderSystem() {
  sceneTarget_.reset();  // while the device still stands
  if (g_current == this) g_current = previous_;
}

RenderSystem* RenderSystem::Current() { return g_current; }

const std::vector<DrawRecord>& RenderSystem::frameDraws() const {
  if (!frameDrawsMade_) {
    frameDraws_.clear();
    for (const FrameRef& ref : frameRefs_) {
      DrawRecord& record = frameDraws_.emplace_back(DrawRecord{frameCommands_[ref.command], ref.camera, ref.renderer, ref.queue});
      record.command.model = frameModels_[ref.model];  // the renderer's own model, from its camera's table
    }
    frameDrawsMade_ = true;
  }
  return frameDraws_;
}

void RenderSystem::RequestCapture(std::string path, int superSize) {
  if (superSize < 1 || superSize > 8) {
    Log::Warning("capture size factor ", superSize, " outside 1..8; using 1");
    superSize = 1;
  }
  captures_.push_back({std::move(path), superSize});
}

void RenderSystem::DrawCamera(Camera& cam, RenderTexture* target, int tw, int th) {
  const Rect& r = cam.rect;
  int vx = static_cast<int>(std::lround(r.x * tw)), vy = static_cast<int>(std::lround(r.y * th));
  int vw = std::max(1, static_cast<int>(std::lround(r.width * tw)));
  int vh = std::max(1, static_cast<int>(std::lround(r.height * th)));
  device_->SetRenderTarget(target);
  device_->SetViewport(vx, vy, vw, vh);
  if (cam.clearFlags == ClearFlags::SolidColor) device_->Clear(true, true, cam.backgroundColor);
  else if (cam.clearFlags == ClearFlags::Depth) device_->Clear(false, true, cam.backgroundColor);

  const Transform& ct = cam.gameObject()->transform();
  FrameUniforms u;
  u.view = cam.worldToCameraMatrix();
  u.projection = cam.projectionMatrix();
  u.cameraPosition = ct.position();
  u.fog = RenderSettings::fog;
  u.fogColor = RenderSettings::fogColor;
  u.fogStart = RenderSettings::fogStartDistance;
  u.fogEnd = RenderSettings::fogEndDistance;
  u.ambient = RenderSettings::ambientLight;
  if (Light* sun = Light::Sun()) {
    u.lightDirection = Normalized(sun->direction());
    u.lightColor = sun->color * sun->intensity;
  } else {
    u.lightColor = Color(0);
  }
  if (World* w = World::Current()) u.time = static_cast<float>(w->clock().unscaledTime);
  device_->SetFrameUniforms(u);

  Plane planes[6];
  FrustumPlanes(u.projection * u.view, planes);
  const Vec3 camPos = u.cameraPosition, camFwd = ct.forward();
  const auto& layerCull = cam.layerCullDistances();
  const uint64_t frame = framesRendered_ + 1;  // 0 is "never seen"
  items_.clear();
  CameraCandidates& cands = CandidatesOf(cam, frame);
  candidates_ = &cands;
  std::vector<Candidate>& gathered = cands.gathered;
  size_t gatheredCount = 0;
  bool sameAsBefore = true;  // gathered so far: what last time's list holds in the same places
  placedHere_.clear();
  const std::vector<Renderer*>& renderers = Renderer::All();
  const size_t rendererCount = renderers.size();
  for (size_t r = 0; r < rendererCount; ++r) {
    // The renderers, their meshes and objects lie all over the heap and the frame's simulation has
    // pushed them out of the cache: ask for the next ones' lines ahead, so that their misses overlap
    // instead of stalling the walk one after the other.
    if (r + kWalkAhead < rendererCount) PrefetchRenderer(renderers[r + kWalkAhead]);
    if (r + kWalkAhead / 2 < rendererCount) PrefetchPlacement(renderers[r + kWalkAhead / 2]);
    Renderer* rend = renderers[r];
    const bool dependent = rend->cameraDependent();
    if (dependent) rend->PrepareForCamera(cam);
    Mesh* mesh = rend->renderMesh();
    const Material* mat = rend->sharedMaterial().get();
    if (!mesh || !mat || mesh->triangles().empty()) continue;
    const int layer = rend->gameObject()->layer();
    if (!(cam.cullingMask & (1u << (layer & 31)))) {
      ++stats_.culled;
      continue;
    }
    // Whether it stands still, seen once a frame (by whichever camera sees it first), in view or not.
    // A renderer whose matrix's version and mesh are as before has not moved: most of the roadside,
    // whose matrices are then neither read nor compared.
    Renderer::Motion& motion = rend->motion_;
    const uint64_t meshVersion = mesh->version();
    auto place = [mesh](Renderer::Motion& m) {
      m.bounds = mesh->bounds().Transformed(m.model);
      m.mirrored = glm::determinant(glm::mat3(m.model)) < 0;
      for (int k = 0; k < 3; ++k) m.cell[k] = CellIndex(m.bounds.center[k]);
      m.placement = ++g_placements;
    };
    const Renderer::Motion* placed = &motion;
    int placedIndex = -1;
    if (motion.frame != frame) {
      const uint64_t matrixVersion = rend->renderMatrixVersion();
      bool still = motion.mesh == mesh && motion.meshVersion == meshVersion;
      if (!still) {
        motion.model = rend->renderMatrix();
      } else if (dependent || matrixVersion != motion.matrixVersion) {
        const Mat4 model = rend->renderMatrix();
        still = model == motion.model;
        if (!still) motion.model = model;
      }
      motion.stillFrames = still ? std::min(motion.stillFrames + 1, kSettleFrames) : 0;
      motion.mesh = mesh;
      motion.meshVersion = meshVersion;
      motion.matrixVersion = matrixVersion;
      motion.frame = frame;
      if (!still) place(motion);
    } else if (dependent || motion.mesh != mesh || motion.meshVersion != meshVersion ||
               rend->renderMatrixVersion() != motion.matrixVersion) {
      const Mat4 model = rend->renderMatrix();
      if (dependent || motion.mesh != mesh || motion.meshVersion != meshVersion || !(model == motion.model)) {
        placedIndex = static_cast<int>(placedHere_.size());
        Renderer::Motion& here = placedHere_.emplace_back();
        here.model = model;
        place(here);
        placed = &here;
      }
    }
    const int queue = mat->renderQueue();
    const bool merge = motion.stillFrames >= kSettleFrames && Mergeable(*mesh) && !IsTransparentQueue(queue);
    const bool mirrored = placed->mirrored;
    const Bounds& b = placed->bounds;
    if (merge) {
      // Out of view too: its cell's mesh holds it whenever the cell is drawn.
      const CellKey key{mat, queue, rend->sortingOrder, placed->cell[0], placed->cell[1], placed->cell[2],
                        rend->receiveFog, mirrored};
      bool same = sameAsBefore && gatheredCount < gathered.size();
      if (same) {
        const Candidate& before = gathered[gatheredCount];
        same = before.part.renderer == rend && before.part.placement == placed->placement && before.key == key;
      }
      if (!same) {
        if (sameAsBefore) gathered.resize(gatheredCount);
        sameAsBefore = false;
        gathered.push_back({key, {rend, mesh, placed->model, placed->placement}});
      }
      ++gatheredCount;
    }
    float depth = glm::dot(b.center - camPos, camFwd);
    float limit = layerCull[static_cast<size_t>(layer & 31)];
    // A piece at no real place (a NaN or infinite position) cannot be drawn anywhere, and its
    // distance would break the draw order's sort.
    if (!std::isfinite(depth) || (limit > 0 && depth - glm::length(b.extents) > limit) || BoxOutside(planes, b)) {
      ++stats_.culled;
      continue;
    }
    // Its place in this camera's last sorted order, read now while its lines are at hand.
    const int keptRank = cands.sortStamp && motion.rankStamp == cands.sortStamp ? static_cast<int>(motion.rank) : -1;
    items_.push_back({rend, mesh, mat, placedIndex, depth, queue, rend->sortingOrder, keptRank, rend->receiveFog,
                      mirrored, merge, {placed->cell[0], placed->cell[1], placed->cell[2]}});
  }
  if (sameAsBefore && gatheredCount != gathered.size()) {
    gathered.resize(gatheredCount);
    sameAsBefore = false;
  }
  if (!sameAsBefore || cands.generation == 0) {
    // Sorted by their small keys (read from the list, not through their renderers, materials and
    // meshes), then put in that order once.
    candidateOrder_.clear();
    for (uint32_t i = 0; i < gathered.size(); ++i) candidateOrder_.push_back(i);
    // Pools place and put away a few pieces a frame: the rest keep last list's order.
    const uint64_t before = cands.candidateStamp;
    MendSort(candidateOrder_, keptIndices_, freshIndices_, byRank_, static_cast<uint32_t>(cands.sorted.size()),
             [&gathered, before](uint32_t i) {
               const Renderer::Motion& m = gathered[i].part.renderer->motion_;
               return before && m.candidateStamp == before ? static_cast<int64_t>(m.candidateRank) : -1;
             },
             [&gathered](uint32_t ia, uint32_t ib) {
               const Candidate &a = gathered[ia], &b = gathered[ib];
               if (!(a.key == b.key)) return CellBefore(a.key, b.key);
               return std::less<const Renderer*>()(a.part.renderer, b.part.renderer);
             });
    cands.candidateStamp = ++g_sortStamps;
    for (uint32_t r = 0; r < candidateOrder_.size(); ++r) {
      const Renderer::Motion& m = gathered[candidateOrder_[r]].part.renderer->motion_;
      m.candidateStamp = cands.candidateStamp;
      m.candidateRank = r;
    }
    cands.sorted.clear();
    for (uint32_t i : candidateOrder_) cands.sorted.push_back(gathered[i]);
    cands.generation = ++candidateGenerations_;
  }
  // Opaque: by queue, then shader, then material (fewer state changes), fog and winding (one run
  // each), then mesh, so that copies of one model lie side by side and go in one instanced draw;
  // near to far within one mesh.
  // Transparent: by queue, then far to near, one draw each. sortingOrder breaks ties the other way
  // round.
  order_.resize(items_.size());
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const uint64_t place = (static_cast<uint64_t>(static_cast<uint32_t>(it.queue) ^ 0x80000000u) << 32) |
                           (static_cast<uint32_t>(it.sortingOrder) ^ 0x80000000u);
    if (IsTransparentQueue(it.queue)) {
      order_[i] = {place, 0, 0, -it.distance, i};
    } else {
      const uint64_t look = (static_cast<uint64_t>(it.material->shader()->id()) << 32) | it.material->id();
      const uint64_t kind = (static_cast<uint64_t>(it.fog ? 0 : 2) | (it.mirrored ? 1 : 0)) << 32 | it.mesh->id();
      order_[i] = {place, look, kind, it.distance, i};
    }
  }
  SortOrder(cands);
  sortedItems_.clear();
  for (const Order& o : order_) sortedItems_.push_back(items_[o.index]);
  items_.swap(sortedItems_);
  // The camera's table of models, kept after the frame's earlier cameras' for frameDraws().
  const size_t modelBase = frameModels_.size();
  for (const Item& it : items_) frameModels_.push_back(ModelOf(it));
  frameModels_.push_back(Mat4(1));  // last: the place of merged meshes, already in world space
  device_->SetInstanceModels(std::span<const Mat4>(frameModels_).subspan(modelBase));
  pending_.clear();
  pendingItems_.clear();
  for (size_t i = 0; i < items_.size();) {
    size_t end = i + 1;
    while (end < items_.size() && SameDraw(items_[i], items_[end])) ++end;
    DrawRun(cam, i, end);
    i = end;
  }
  // Runs keep their draws few (one per material and cell, or per instanced mesh); the draws
  // themselves go near to far across the runs.
  std::sort(pending_.begin(), pending_.end(), DrawBefore);
  frameDrawsMade_ = false;
  for (const PendingDraw& d : pending_) {
    device_->Draw(d.command);
    const auto command = static_cast<uint32_t>(frameCommands_.size());
    frameCommands_.push_back(d.command);
    for (uint32_t k = d.firstItem; k < d.endItem; ++k) {
      const uint32_t index = pendingItems_[k];
      const Item& it = items_[index];
      frameRefs_.push_back({command, static_cast<uint32_t>(modelBase + index), it.renderer, &cam, it.queue});
    }
  }
  stats_.visible += static_cast<int>(items_.size());
  ++stats_.cameras;
}

bool RenderSystem::OrderBefore(const Order& a, const Order& b) {
  if (a.place != b.place) return a.place < b.place;
  if (a.look != b.look) return a.look < b.look;
  if (a.kind != b.kind) return a.kind < b.kind;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

void RenderSystem::SortOrder(CameraCandidates& cands) {
  MendSort(order_, kept_, fresh_, byRank_, cands.sortedCount,
           [this](const Order& o) { return static_cast<int64_t>(items_[o.index].keptRank); }, OrderBefore);
  cands.sortStamp = ++g_sortStamps;
  cands.sortedCount = static_cast<uint32_t>(order_.size());
  for (uint32_t r = 0; r < order_.size(); ++r) {
    Renderer::Motion& m = items_[order_[r].index].renderer->motion_;
    m.rankStamp = cands.sortStamp;
    m.rank = r;
  }
}

bool RenderSystem::SameDraw(const Item& a, const Item& b) {
  // Transparent draws keep their own place in the far-to-near order.
  return a.material == b.material && a.fog == b.fog && a.mirrored == b.mirrored && a.queue == b.queue &&
         !IsTransparentQueue(a.queue) &&
         a.sortingOrder == b.sortingOrder;
}

const Mat4& RenderSystem::ModelOf(const Item& it) const {
  return it.placedHere < 0 ? it.renderer->motion_.model : placedHere_[static_cast<size_t>(it.placedHere)].model;
}

RenderSystem::CellKey RenderSystem::CellOf(const Item& it) {
  return {it.material, it.queue, it.sortingOrder, it.cell[0], it.cell[1], it.cell[2], it.fog, it.mirrored};
}


// One material's run: every copy of a mesh in one instanced draw; when the run holds several small
// meshes, those go in one merged draw instead (roadside props are many small parts of few colours).
void RenderSystem::DrawRun(Camera& cam, size_t first, size_t end) {
  int small = 0;
  const Mesh* firstSmall = nullptr;
  bool severalSmall = false;
  for (size_t k = first; k < end; ++k)
    if (items_[k].merge) {
      ++small;
      if (!firstSmall) firstSmall = items_[k].mesh;
      else if (items_[k].mesh != firstSmall) severalSmall = true;
    }
  const bool merge = severalSmall && small > 1;
  if (merge) {
    // One draw per cell with a piece in view, in the order the cells first come in the run. The
    // run's pieces share material, order, fog and winding, so their cells differ in place only.
    runCells_.clear();
    itemCells_.clear();
    for (size_t k = first; k < end; ++k) {
      int index = -1;
      if (items_[k].merge) {
        const int* c = items_[k].cell;
        for (size_t j = 0; j < runCells_.size() && index < 0; ++j)
          if (runCells_[j].x == c[0] && runCells_[j].y == c[1] && runCells_[j].z == c[2]) index = static_cast<int>(j);
        if (index < 0) {
          index = static_cast<int>(runCells_.size());
          runCells_.push_back(CellOf(items_[k]));
        }
      }
      itemCells_.push_back(index);
    }
    // The run's merged items, cell by cell (each cell's in run order).
    cellStarts_.assign(runCells_.size() + 1, 0);
    for (int index : itemCells_)
      if (index >= 0) ++cellStarts_[static_cast<size_t>(index) + 1];
    for (size_t j = 1; j < cellStarts_.size(); ++j) cellStarts_[j] += cellStarts_[j - 1];
    cellItems_.resize(cellStarts_.back());
    for (size_t k = first; k < end; ++k)
      if (const int index = itemCells_[k - first]; index >= 0) cellItems_[cellStarts_[static_cast<size_t>(index)]++] = static_cast<uint32_t>(k);
    // cellStarts_[j] is now where cell j ends, which is where cell j + 1 began.
    for (size_t j = 0; j < runCells_.size(); ++j) {
      // The camera's table ends with the identity, after one model per item.
      const DrawCommand cmd{MergedCell(cam, runCells_[j]), items_[first].material, Mat4(1), items_[first].fog,
                            static_cast<int>(items_.size()), 1};
      const auto firstItem = static_cast<uint32_t>(pendingItems_.size());
      float nearest = std::numeric_limits<float>::max();
      for (uint32_t c = j == 0 ? 0 : cellStarts_[j - 1]; c < cellStarts_[j]; ++c) {
        pendingItems_.push_back(cellItems_[c]);
        nearest = std::min(nearest, items_[cellItems_[c]].distance);
      }
      AddPending(cmd, items_[first], nearest, firstItem);
    }
  }
  for (size_t i = first; i < end;) {
    if (merge && items_[i].merge) {
      ++i;
      continue;
    }
    // Copies of the mesh not in the merged one (moving, or no merge in this run) share a draw.
    size_t stop = i + 1;
    while (stop < end && items_[stop].mesh == items_[i].mesh && !(merge && items_[stop].merge)) ++stop;
    const Item& it = items_[i];
    const DrawCommand cmd{it.mesh, it.material, ModelOf(it), it.fog, static_cast<int>(i), static_cast<int>(stop - i)};
    const auto firstItem = static_cast<uint32_t>(pendingItems_.size());
    float nearest = std::numeric_limits<float>::max();
    for (size_t k = i; k < stop; ++k) {
      pendingItems_.push_back(static_cast<uint32_t>(k));
      nearest = std::min(nearest, items_[k].distance);
    }
    AddPending(cmd, it, nearest, firstItem);
    i = stop;
  }
}

void RenderSystem::AddPending(const DrawCommand& cmd, const Item& first, float distance, uint32_t firstItem) {
  // The road and the ground lie under everything else and cover much of the screen: drawn after
  // what stands on them, their hidden fragments fail the depth test before they are shaded. The
  // road goes before the ground it lies on.
  const Shader& shader = *first.material->shader();
  const int under = shader.program() != ShaderProgram::Road ? 0 : shader.ground ? 2 : 1;
  pending_.push_back({cmd, first.queue, first.sortingOrder, under, distance,
                      static_cast<uint32_t>(pending_.size()), firstItem,
                      static_cast<uint32_t>(pendingItems_.size())});
}

bool RenderSystem::DrawBefore(const PendingDraw& a, const PendingDraw& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  // Transparent draws are already far to near, each on its own.
  if (!IsTransparentQueue(a.queue)) {
    if (a.under != b.under) return a.under < b.under;
    if (a.distance != b.distance) return a.distance < b.distance;
  }
  return a.seq < b.seq;
}

bool RenderSystem::CellBefore(const CellKey& a, const CellKey& b) {
  if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.fog != b.fog) return a.fog < b.fog;
  if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
  if (a.x != b.x) return a.x < b.x;
  if (a.y != b.y) return a.y < b.y;
  return a.z < b.z;
}

RenderSystem::CameraCandidates& RenderSystem::CandidatesOf(const Camera& cam, uint64_t frame) {
  CameraCandidates* slot = nullptr;
  for (CameraCandidates& c : cameraCandidates_)
    if (c.camera == &cam) {
      slot = &c;
      break;
    }
  // A camera gone for a second gives its lists to the next new one (a reused list is only ever
  // compared with what is gathered, so a new camera at an old one's address is drawn right).
  if (!slot)
    for (CameraCandidates& c : cameraCandidates_)
      if (c.frame + 60 < frame) {
        slot = &c;
        slot->generation = 0;
        slot->gathered.clear();
        break;
      }
  if (!slot) {
    slot = &cameraCandidates_.emplace_back();
    slot->gathered.reserve(1024);
    slot->sorted.reserve(1024);
  }
  slot->camera = &cam;
  slot->frame = frame;
  return *slot;
}

Mesh* RenderSystem::MergedCell(const Camera& cam, const CellKey& key) {
  const uint64_t frame = framesRendered_ + 1;
  // The cell's mesh of earlier frames; else the mesh of the cell drawn longest ago (and not in the
  // last two frames, so that cells in view do not take each other's meshes); else a new one.
  Merged* slot = nullptr;
  for (Merged& m : merged_)
    if (m.camera == &cam && m.key == key) {
      slot = &m;
      break;
    }
  if (!slot)
    for (Merged& m : merged_)
      if (m.usedFrame + 1 < frame && (!slot || m.usedFrame < slot->usedFrame)) slot = &m;
  if (!slot) {
    merged_.push_back({std::make_unique<Mesh>("merged"), {}, nullptr, {}, 0});
    Merged& made = merged_.back();
    made.parts.reserve(256);
    Mesh& m = *made.mesh;
    m.MarkDynamic();
    m.Reserve(kMergedVertices, kMergedVertices * 2);
    slot = &made;
  }
  Mesh& out = *slot->mesh;
  const uint64_t generation = candidates_->generation;
  if (slot->camera == &cam && slot->key == key && slot->generation == generation) {
    slot->usedFrame = frame;
    return &out;  // the camera's list has not changed since this cell was found up to date
  }
  if (slot->camera != &cam || !(slot->key == key)) slot->parts.clear();  // another cell's: rebuilt below
  slot->camera = &cam;
  slot->key = key;
  slot->usedFrame = frame;
  slot->generation = generation;
  const std::vector<Candidate>& sorted = candidates_->sorted;
  const auto range = std::equal_range(sorted.begin(), sorted.end(), Candidate{key, {}},
                                      [](const Candidate& a, const Candidate& b) { return CellBefore(a.key, b.key); });
  // Pieces standing still (the roadside) give the same cell frame after frame.
  const size_t count = static_cast<size_t>(range.second - range.first);
  bool same = count == slot->parts.size();
  for (size_t i = 0; same && i < count; ++i) same = range.first[i].part == slot->parts[i];
  if (same) return &out;
  // Pieces that only joined the cell (a pool's new plane settling, farther along the road than
  // what the cell holds) are added at the end of its mesh; a piece leaving or changing rebuilds it.
  // Both lists are by renderer, so what the mesh holds must come in the new list in its order.
  partOrder_.clear();
  bool onlyJoined = !slot->parts.empty();
  size_t kept = 0;
  for (uint32_t j = 0; onlyJoined && j < count; ++j) {
    const MergedPart& now = range.first[j].part;
    if (kept < slot->parts.size() && slot->parts[kept].renderer == now.renderer) {
      onlyJoined = slot->parts[kept++].placement == now.placement;
    } else {
      partOrder_.push_back(j);
    }
  }
  onlyJoined = onlyJoined && kept == slot->parts.size();
  slot->parts.clear();
  for (auto c = range.first; c != range.second; ++c) slot->parts.push_back(c->part);
  if (!onlyJoined) {
    partOrder_.clear();
    for (uint32_t i = 0; i < slot->parts.size(); ++i) partOrder_.push_back(i);
  }
  // The parts go in near-to-far order from the camera building the cell: a software rasteriser
  // then shades the far parts' hidden fragments less often, and as the camera drives on along the
  // road the order stays good until the cell is rebuilt.
  const Vec3 eye = cam.gameObject()->transform().position();
  auto away = [&eye](const MergedPart& part) { return SqrMagnitude(Vec3(part.model[3]) - eye); };
  std::sort(partOrder_.begin(), partOrder_.end(), [&](uint32_t a, uint32_t b) {
    const float da = away(slot->parts[a]), db = away(slot->parts[b]);
    return da != db ? da < db : a < b;
  });
  std::vector<Vec3>& p = out.mutableVertices();
  std::vector<Vec3>& n = out.mutableNormals();
  std::vector<Vec2>& uv = out.mutableUVs();
  std::vector<Color>& c = out.mutableColors();
  size_t base = onlyJoined ? p.size() : 0;
  size_t at = 0;
  if (onlyJoined) mergedIndices_.assign(out.triangles().begin(), out.triangles().end());
  else mergedIndices_.clear();
  at = mergedIndices_.size();
  size_t vertexTotal = base, indexTotal = at;
  for (uint32_t which : partOrder_) {
    vertexTotal += slot->parts[which].mesh->vertices().size();
    indexTotal += slot->parts[which].mesh->triangles().size() / 3 * 3;
  }
  // Sized once and written in place: a rebuild is a few thousand vertices.
  mergedVertexHigh_ = std::max(mergedVertexHigh_, vertexTotal);
  mergedIndexHigh_ = std::max(mergedIndexHigh_, indexTotal);
  if (p.capacity() < vertexTotal) {
    const size_t room = std::max(mergedVertexHigh_, p.capacity() * 2);
    p.reserve(room);
    n.reserve(room);
    uv.reserve(room);
    c.reserve(room);
  }
  if (out.triangles().capacity() < indexTotal) out.ReserveTriangles(std::max(mergedIndexHigh_, out.triangles().capacity() * 2));
  if (mergedIndices_.capacity() < indexTotal) mergedIndices_.reserve(std::max(mergedIndexHigh_, mergedIndices_.capacity() * 2));
  p.resize(vertexTotal);
  n.resize(vertexTotal);
  uv.resize(vertexTotal);
  c.resize(vertexTotal);
  mergedIndices_.resize(indexTotal);
  for (uint32_t which : partOrder_) {
    const MergedPart& part = slot->parts[which];
    const Mesh& m = *part.mesh;
    const Mat4& model = part.model;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const auto& mp = m.vertices();
    const auto& mn = m.normals();
    const auto& muv = m.uvs();
    const auto& mc = m.colors();
    const size_t count = mp.size();
    for (size_t v = 0; v < count; ++v) p[base + v] = Vec3(model * Vec4(mp[v], 1));
    if (mn.size() >= count) {
      for (size_t v = 0; v < count; ++v) n[base + v] = normalMatrix * mn[v];
    } else {
      for (size_t v = 0; v < count; ++v) n[base + v] = normalMatrix * (v < mn.size() ? mn[v] : Vec3(0, 1, 0));
    }
    for (size_t v = 0; v < count; ++v) uv[base + v] = v < muv.size() ? muv[v] : Vec2(0);
    for (size_t v = 0; v < count; ++v) c[base + v] = v < mc.size() ? mc[v] : colors::kWhite;
    // In world space a mirrored piece's triangles are wound the other way: turn them back.
    const auto& tris = m.triangles();
    const bool flip = key.mirrored;
    const uint32_t b = static_cast<uint32_t>(base);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      mergedIndices_[at++] = b + tris[t];
      mergedIndices_[at++] = b + tris[flip ? t + 2 : t + 1];
      mergedIndices_[at++] = b + tris[flip ? t + 1 : t + 2];
    }
    base += count;
  }
  out.SetTriangles(mergedIndices_);
  out.MarkChanged();
  return &out;
}

void RenderSystem::RenderCamera(Camera& camera, RenderTexture* target) {
  if (!target) target = camera.targetTexture().get();
  int tw = target ? target->width() : Screen::width(), th = target ? target->height() : Screen::height();
  DrawCamera(camera, target, tw, th);
}

void RenderSystem::DrawOverlay(int width, int height) {
  canvas_.Clear();
  for (OverlayDrawer* d : OverlayDrawer::All()) d->DrawOverlay(canvas_);
  if (!canvas_.batches().empty()) device_->DrawCanvas(canvas_, width, height);
}

void RenderSystem::Render() {
  const int sw = Screen::width(), sh = Screen::height();
  stats_ = {};
  device_->ResetStats();
  frameCommands_.clear();
  frameRefs_.clear();
  frameModels_.clear();
  frameDrawsMade_ = false;
  device_->BeginFrame(sw, sh);
  device_->SetRenderTarget(nullptr);
  device_->SetViewport(0, 0, sw, sh);

  // The screen's cameras draw into an offscreen target when the picture is processed afterwards
  // (post effects, render scale, anti-aliasing), which is then drawn over the whole screen: the
  // screen itself is cleared only when they draw on it (a software rasteriser really clears it).
  const RenderPipelineConfig& pipe = RenderSettings::pipeline();
  PostProcessVolume* volume = PostProcessVolume::Current();
  const bool post = volume && volume->anyActive();
  const bool offscreen = post || pipe.renderScale != 1.0f || pipe.msaaSamples > 1;
  if (!offscreen) device_->Clear(true, true, colors::kBlack);
  RenderTexture* screenTarget = nullptr;
  if (offscreen) {
    int w = std::max(1, static_cast<int>(std::lround(sw * pipe.renderScale)));
    int h = std::max(1, static_cast<int>(std::lround(sh * pipe.renderScale)));
    if (!sceneTarget_ || sceneTarget_->width() != w || sceneTarget_->height() != h ||
        sceneTarget_->samples() != pipe.msaaSamples)
      sceneTarget_ = std::make_shared<RenderTexture>(w, h, 24, pipe.msaaSamples);
    screenTarget = sceneTarget_.get();
    device_->SetRenderTarget(screenTarget);
    device_->SetViewport(0, 0, w, h);
    device_->Clear(true, true, colors::kBlack);
  } else if (sceneTarget_) {
    sceneTarget_.reset();
  }

  Camera::AllInOrder(cameras_);
  for (Camera* cam : cameras_) {
    if (!cam->isActiveAndEnabled()) continue;
    if (cam->onPreRender) cam->onPreRender(*cam);
    if (!cam->isActiveAndEnabled()) continue;  // the hook may switch it off
    RenderTexture* target = cam->targetTexture().get();
    if (target) DrawCamera(*cam, target, target->width(), target->height());
    else if (screenTarget) DrawCamera(*cam, screenTarget, screenTarget->width(), screenTarget->height());
    else DrawCamera(*cam, nullptr, sw, sh);
  }
  if (screenTarget) device_->PostProcess(screenTarget, nullptr, post ? volume->profile() : NoEffects(),
                                         World::Current() ? static_cast<float>(World::Current()->clock().unscaledTime) : 0.0f);
  device_->SetRenderTarget(nullptr);
  device_->SetViewport(0, 0, sw, sh);
  DrawOverlay(sw, sh);

  const DeviceStats& ds = device_->stats();
  stats_.drawCalls = ds.drawCalls;
  stats_.triangles = ds.triangles;
  ++framesRendered_;
}

void RenderSystem::RenderViewInto(RenderTexture& target) {
  const int w = target.width(), h = target.height();
  PostProcessVolume* volume = PostProcessVolume::Current();
  const bool post = volume && volume->anyActive();
  std::shared_ptr<RenderTexture> scene = post ? std::make_shared<RenderTexture>(w, h, 24, 1) : nullptr;
  RenderTexture* into = post ? scene.get() : &target;
  device_->SetRenderTarget(into);
  device_->SetViewport(0, 0, w, h);
  device_->Clear(true, true, colors::kBlack);
  Camera::AllInOrder(cameras_);
  for (Camera* cam : cameras_) {
    if (!cam->isActiveAndEnabled() || cam->targetTexture()) continue;
    DrawCamera(*cam, into, w, h);
  }
  if (post) device_->PostProcess(into, &target, volume->profile(), 0);
  device_->SetRenderTarget(&target);
  device_->SetViewport(0, 0, w, h);
  if (!canvas_.batches().empty()) device_->DrawCanvas(canvas_, Screen::width(), Screen::height());
  device_->SetRenderTarget(nullptr);
  device_->SetViewport(0, 0, Screen::width(), Screen::height());
}

void RenderSystem::ServeCaptures() {
  if (captures_.empty()) return;
  std::vector<Capture> pending;
  pending.swap(captures_);
  for (const Capture& c : pending) {
    Texture2D shot(1, 1);
    bool ok = false;
    if (c.superSize == 1) {
      ok = device_->ReadPixels(nullptr, shot);
    } else {
      RenderTexture big(Screen::width() * c.superSize, Screen::height() * c.superSize, 24, 1);
      RenderViewInto(big);
      ok = device_->ReadPixels(&big, shot);
    }
    if (!ok) {
      Log::Error("screen capture to '", c.path, "' failed: the renderer cannot read pixels");
      continue;
    }
    for (Color32& p : shot.mutablePixels()) p.a = 255;  // a picture of the screen is opaque
    if (shot.WritePNG(c.path, true)) Log::Info("captured the screen to '", c.path, "' (", shot.width(), "x", shot.height(), ")");
  }
}

void RenderSystem::EndFrame() {
  ServeCaptures();
  device_->Present();
}

}  // namespace engine
