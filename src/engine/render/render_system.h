#pragma once
// The engine's renderer: once per frame it renders every enabled camera in depth order (cull by
// frustum, culling mask and per-layer distance; opaque sorted by shader and material, then
// transparent back to front), applies the post-processing pass to the screen view, draws the
// overlay (UI) last, serves capture requests, and presents at the end of the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Mesh;
class Renderer;
class RenderTexture;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;   // every draw call the device saw this frame (scene, post, UI)
  int triangles = 0;
  int visible = 0;     // renderers drawn (summed over cameras)
  int culled = 0;      // renderers skipped by frustum, mask or distance
};

// One renderer drawn in the frame, for tests and tools. Renderers drawn together (one mesh, one
// material, placed several times by one instanced draw) share the command's instance range; the
// command's model is the renderer's own.
struct DrawRecord {
  DrawCommand command;
  const Camera* camera = nullptr;  // null: not a camera's draw
  const Renderer* renderer = nullptr;
  int queue = 0;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderDevice> device);
  ~RenderSystem() override;

  void Render() override;
  // Serves capture requests, then presents.
  void EndFrame() override;

  RenderDevice& device() { return *device_; }
  const RenderStats& stats() const { return stats_; }
  // The renderers drawn in the last frame, in the order they were drawn. Made from the frame's
  // compact draw list when first asked for after a frame (the game itself never asks).
  const std::vector<DrawRecord>& frameDraws() const;
  Canvas2D& canvas() { return canvas_; }

  // Renders one camera now into `target` (null: the camera's own target, or the screen).
  void RenderCamera(Camera& camera, RenderTexture* target);

  // The system of the current world, or null.
  static RenderSystem* Current();
  // Frames a small piece must stand still (same place, same mesh) before it is merged with its
  // material's other small pieces; until then, and while it moves, it is drawn on its own.
  static constexpr int kSettleFrames = 20;

  // Writes the screen to `path` at the end of this frame (at superSize times its size).
  void RequestCapture(std::string path, int superSize);
  uint64_t framesRendered() const { return framesRendered_; }
  // Renders the whole view (every screen camera, post pass, overlay) into `target`.
  void RenderViewInto(RenderTexture& target);

 private:
  void DrawCamera(Camera& camera, RenderTexture* target, int targetWidth, int targetHeight);
  // Cache hints for the walk over the renderers (see DrawCamera).
  static void PrefetchRenderer(const Renderer* r);
  static void PrefetchPlacement(const Renderer* r);
  void DrawOverlay(int width, int height);
  void ServeCaptures();

  // A cell of space holding small pieces of one run (material, fog, winding, order).
  struct CellKey {
    const Material* material;
    int queue;
    int sortingOrder;
    int x, y, z;  // the cell
    bool fog;
    bool mirrored;
    bool operator==(const CellKey&) const = default;
  };
  struct Item {
    Renderer* renderer;
    Mesh* mesh;
    const Material* material;
    int placedHere;  // -1: placed as its renderer's motion says; else its place in placedHere_
    float distance;
    int queue;
    int sortingOrder;
    int keptRank;   // its place in the camera's last sorted order (-1: not in it)
    bool fog;
    bool mirrored;  // a negative scale: its triangles' winding turned round
    bool merge;     // a small mesh standing still: merged with the run's other such pieces
    int cell[3];    // when merge: its cell
  };
  const Mat4& ModelOf(const Item& it) const;
  static CellKey CellOf(const Item& it);
  // Items a and b may go in one draw: the same material, fog and place in the order. With the same
  // mesh too, one instanced draw places them all.
  static bool SameDraw(const Item& a, const Item& b);
  // Puts a run's draws (merged cells, instanced copies) in pending_; DrawCamera orders and sends them.
  void DrawRun(Camera& cam, size_t first, size_t end);
  // One draw of the camera's frame, held until every run's draws are known so that opaque draws go
  // near to far, with the big surfaces everything stands on last (a software rasteriser then skips
  // the hidden fragments with its early depth test); transparent draws keep their far-to-near order.
  struct PendingDraw {
    DrawCommand command;
    int queue;
    int sortingOrder;
    int under;        // 0 what stands, 1 the road, 2 the ground: drawn in that order
    float distance;   // of its nearest piece along the view
    uint32_t seq;     // the order it was made in, which breaks ties
    uint32_t firstItem, endItem;  // its renderers' items, in pendingItems_
  };
  static bool DrawBefore(const PendingDraw& a, const PendingDraw& b);
  void AddPending(const DrawCommand& cmd, const Item& first, float distance, uint32_t firstItem);
  std::vector<PendingDraw> pending_;
  std::vector<uint32_t> pendingItems_;  // indices in items_; a draw's records are made as it is sent

  // Small pieces standing still are merged per cell of space: one world-space mesh of every such
  // piece of one camera's run (material, fog, winding, order) whose centre lies in the cell, drawn
  // when any of them is in view. Pieces coming into view or leaving it change nothing, so a cell is
  // rebuilt only when a piece in it is placed, moved or put away.
  static bool CellBefore(const CellKey& a, const CellKey& b);
  struct MergedPart {
    const Renderer* renderer;
    const Mesh* mesh;
    Mat4 model;
    uint64_t placement;  // the renderer's placement it was read in: new for every change of the rest
    bool operator==(const MergedPart& o) const { return renderer == o.renderer && placement == o.placement; }
  };
  // A piece that may be merged, seen by this camera this frame (in view or not).
  struct Candidate {
    CellKey key;
    MergedPart part;
    bool operator==(const Candidate&) const = default;
  };
  // One camera's pieces that may be merged, as gathered and sorted. The roadside stands still for
  // many frames, so the list is sorted again only when what was gathered differs from last time;
  // each new list gets a new generation.
  struct CameraCandidates {
    const Camera* camera = nullptr;
    uint64_t frame = 0;  // the frame that last gathered it
    uint64_t generation = 0;
    std::vector<Candidate> gathered;  // in the renderers' order
    std::vector<Candidate> sorted;    // by cell then renderer
    uint64_t sortStamp = 0;           // the stamp its renderers' ranks were written with
    uint32_t sortedCount = 0;         // how many renderers that sort ranked
    uint64_t candidateStamp = 0;      // the stamp its candidates' ranks in sorted were written with
  };
  CameraCandidates& CandidatesOf(const Camera& cam, uint64_t frame);
  struct Merged {
    std::unique_ptr<Mesh> mesh;
    std::vector<MergedPart> parts;  // what the mesh holds, by renderer
    const Camera* camera = nullptr;
    CellKey key{};
    uint64_t usedFrame = 0;   // framesRendered_ + 1 of the frame that last drew it
    uint64_t generation = 0;  // the candidates' generation it was last found up to date with
  };
  // The merged mesh of a cell of this camera (built or rebuilt when its pieces changed).
  Mesh* MergedCell(const Camera& cam, const CellKey& key);

  std::unique_ptr<RenderDevice> device_;
  RenderStats stats_;
  Canvas2D canvas_;
  // What frameDraws() is made from: each draw sent this frame (every camera's), each renderer drawn
  // (its draw, its model in frameModels_), and every camera's table of models one after the other.
  struct FrameRef {
    uint32_t command;
    uint32_t model;
    const Renderer* renderer;
    const Camera* camera;
    int queue;
  };
  std::vector<DrawCommand> frameCommands_;
  std::vector<FrameRef> frameRefs_;
  std::vector<Mat4> frameModels_;
  mutable std::vector<DrawRecord> frameDraws_;
  mutable bool frameDrawsMade_ = false;
  std::vector<Item> items_;
  // Where a camera sees a renderer that moved (or is rebuilt for each camera) since an earlier
  // camera drew it this frame.
  std::vector<Renderer::Motion> placedHere_;
  std::vector<CameraCandidates> cameraCandidates_;
  CameraCandidates* candidates_ = nullptr;  // the camera's being drawn
  uint64_t candidateGenerations_ = 0;
  // What the sorts work on: the items' keys and indices, and the arrays put in their order.
  // Packed so that comparing two is a few integer compares: queue and sorting order; shader and
  // material; fog, winding and mesh (zero for transparent ones); then the distance (negated for
  // transparent ones, which go far to near); the item's index breaks the last ties, so that any
  // way of sorting gives the same order.
  struct Order {
    uint64_t place, look, kind;
    float distance;
    uint32_t index;
  };
  static bool OrderBefore(const Order& a, const Order& b);
  // Sorts order_, mending last frame's order (the visible set and its keys change little).
  void SortOrder(CameraCandidates& cands);
  std::vector<Order> kept_, fresh_;
  std::vector<uint32_t> keptIndices_, freshIndices_;
  std::vector<int> byRank_;
  std::vector<Order> order_;
  std::vector<Item> sortedItems_;
  std::vector<uint32_t> candidateOrder_;
  std::vector<Merged> merged_;
  std::vector<uint32_t> mergedIndices_;
  // The most vertices and indices a merged cell has needed: a cell mesh that has to grow takes
  // at least this much room, so each grows about once instead of at every larger cell it meets.
  size_t mergedVertexHigh_ = 0, mergedIndexHigh_ = 0;
  std::vector<uint32_t> partOrder_;  // a cell's parts in the order its mesh is built
  std::vector<CellKey> runCells_;
  std::vector<int> itemCells_;  // each run item's place in runCells_ (-1: not merged)
  std::vector<uint32_t> cellStarts_;  // where each run cell's items begin in cellItems_
  std::vector<uint32_t> cellItems_;   // the run's merged items, cell by cell, in run order
  std::vector<Camera*> cameras_;
  std::shared_ptr<RenderTexture> sceneTarget_;
  struct Capture {
    std::string path;
    int superSize;
  };
  std::vector<Capture> captures_;
  uint64_t framesRendered_ = 0;
  RenderSystem* previous_ = nullptr;
};

}  // namespace engine
