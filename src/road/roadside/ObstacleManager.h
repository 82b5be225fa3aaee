#pragma once
// The store of the scenery that lines the endless road: border blocks, road-edge pieces, special
// edge pieces, fences and decorations, sorted by kind and size class. Every piece is made, inactive,
// when the scene starts; the location generators take a free one, place and activate it, and the
// road's recycling of its plane switches it off again, which alone returns it to the pool.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "road/roadside/ObjectPool.h"

namespace engine {
class GameObject;
}

// One border block (a block of scenery beside the road; rows of them line each side).
struct Obstacle {
  engine::Ref<engine::GameObject> obj;
  float delay = 0;          // carried, never read
  float distance = 0;       // sideways offset in road-width units; set at (distance + 0.9) widths
  bool borderStraight = false;
  bool newAtEnd = false;    // the next block of the side starts at this one's endPoint
  float length = 0;
  engine::Vec3 endPoint{0};  // in the block's own coordinates
  bool hasFence = false;
  bool edgeSpecial = false;
};

// One road-edge or special edge piece.
struct Edge {
  engine::Ref<engine::GameObject> obj;
  float dis = 0;
  float length = 0;
  bool newAtEnd = false;
  engine::Vec3 endPoint{0};
};

// One fence piece.
struct Fence {
  engine::Ref<engine::GameObject> obj;
  float dis = 0;
  float length = 0;
  engine::Vec3 endPoint{0};
};

// Template sets, one per size class.
struct MDObstacle {
  std::vector<Obstacle> obstacleArray;
};
struct MDEdge {
  std::vector<Edge> edgeArray;
};
struct MDFence {
  std::vector<Fence> fenceArray;
};
struct MDObject {
  std::vector<engine::Ref<engine::GameObject>> objectArray;
};

// The pool's kinds of piece.
enum class PieceKind { BorderL, BorderR, Edge, SpecialEdge, Fence, Decoration };

// Ready copies of one size class's templates: `perTemplate` of each, made with the scene.
struct SpareCopies {
  PieceKind kind = PieceKind::Edge;
  int sizeClass = 0;
  int perTemplate = 0;
};

class ObstacleManager : public engine::Component {
 public:
  static ObstacleManager* Instance;

  static constexpr int kEdgeClasses = 6;
  static constexpr int kFenceClasses = 3;
  static constexpr int kMaxDecorationClasses = 8;

  ObstacleManager() = default;
  ObstacleManager(const ObstacleManager& other);  // the settings; the copy fills its own pools
  ~ObstacleManager() override;

  // ---- settings (content) ----
  std::vector<MDObstacle> obstacleLObjects, obstacleRObjects;
  std::vector<MDEdge> edgeObjects, specEdgeObjects;
  std::vector<MDObject> decorationObjects;
  std::vector<MDFence> fenceObjects;
  int obstacleCount = 20;
  int borderCount = 9;
  // The classes that outgrow their obstacleCount copies on a location's road, with how far: a
  // class that grows mid-drive takes the copy of the template it drew from these instead of
  // copying then (a class with none left copies as before).
  std::vector<SpareCopies> spareCopies;

  // ---- pools: size class -> pooled pieces ----
  std::map<int, std::vector<Obstacle>> bordersL, bordersR;
  std::map<int, std::vector<Edge>> edges, specEdges;
  std::map<int, std::vector<Fence>> fences;
  std::map<int, std::vector<engine::Ref<engine::GameObject>>> decorations;
  // The same lists by size class.
  std::vector<std::vector<Obstacle>*> obstacleLLists, obstacleRLists;
  std::vector<std::vector<Edge>*> edgesLists, specEdgesLists;
  std::vector<std::vector<engine::Ref<engine::GameObject>>*> decorationsLists;
  std::vector<std::vector<Fence>*> fenceLists;
  // Where the next search of each class starts.
  std::vector<int> bordersLNrs, bordersRNrs, edgesNrs, specEdgesNrs, decorationsNrs, fencesNrs;

  // ---- takes: a free piece, still inactive and under the pool; the caller places and activates it.
  // A class outside the ranges gives an empty record (null object) and a log line.
  Obstacle GetNewBorderL(int size);
  Obstacle GetNewBorderR(int size);
  // Whether the left (or right) border pool has templates of size class `size`.
  bool HasBorderClass(bool right, int size) const;
  Edge GetNewEdge(int size);
  Edge GetNewSEdge(int size);
  Fence GetNewFence(int size);
  engine::GameObject* GetNewDecoration(int size);
  // Every piece back in the pool, the side pools emptied, every cursor at 0.
  void ResetAll();

  void Awake() override;
  void OnDestroy() override;
  // Templates kept under the pool's own template follow the copy.
  void OnCloned(const engine::CloneMap& map) override;

  // Ready copies left of one kind and class (every template of it), or of all.
  int SpareCopiesLeft(PieceKind kind, int sizeClass) const;
  int SpareCopiesLeft() const { return shelf_.Spare(); }

 private:
  // The kinds and size classes asked for that the pool lacks, each told once.
  std::vector<std::pair<const char*, int>> warnedClasses_;
  // One pooled copy of a template: the record with a fresh, inactive copy of its object.
  Obstacle SetObstacle(const Obstacle& source);
  Edge SetEdge(const Edge& source);
  Fence SetFence(const Fence& source);
  engine::Ref<engine::GameObject> SetDecoration(const engine::Ref<engine::GameObject>& source);
  // Grow a class by one copy of a random template of that class.
  bool CreateNewBorderL(int size);
  bool CreateNewBorderR(int size);
  bool CreateNewEdge(int size);
  bool CreateNewSEdge(int size);
  bool CreateNewFence(int size);
  bool CreateNewDecoration(int size);
  engine::GameObject* CopyObject(const engine::GameObject* source);
  // The templates of one kind and class, each as its scene object; empty for a class not held.
  void TemplatesOf(PieceKind kind, int sizeClass, std::vector<const engine::GameObject*>& out) const;
  void StockShelf();
  roadpool::Shelf shelf_;
};
