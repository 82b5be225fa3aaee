/*
 * Keeps a shared pool of decorations, reached through Instance, which the pool that woke last
 * holds. Awake fills the list from randomly chosen templates, and GetNewDecor takes from it, with
 * decorIndex carried between calls.
 */
#include "road/roadside/CityDecors.h"

#include "engine/core/game_object.h"

CityDecors* CityDecors::Instance = nullptr;

CityDecors::CityDecors(const CityDecors& other) : engine::Component(other), cityDecorObjs(other.cityDecorObjs) {}

CityDecors::~CityDecors() {
  // Only the registered pool clears the pointer, so an older pool destroyed late does not
  // unregister its successor.
  if (Instance == this) Instance = nullptr;
}

void CityDecors::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CityDecors::OnCloned(const engine::CloneMap& map) {
  for (auto& t : cityDecorObjs) map.Remap(t);
}

void CityDecors::SetDecor() {
  if (engine::GameObject* o = roadpool::CopyRandomTemplate(cityDecorObjs, &transform(), "CityDecors")) cityDecorList.emplace_back(o);
}

void CityDecors::Awake() {
  Instance = this;
  cityDecorList.reserve(kStartCopies + 8);
  for (int i = 0; i < kStartCopies && !cityDecorObjs.empty(); ++i) SetDecor();
}

engine::GameObject* CityDecors::GetNewDecor() {
  engine::GameObject* o = roadpool::TakeObject(cityDecorList, decorIndex, cityDecorObjs, &transform(), "CityDecors");
  // A piece moved under another parent since its last use is brought back here.
  if (o && o->transform().parent() != &transform()) o->transform().SetParent(&transform());
  return o;
}

void CityDecors::DeactivateAll() { roadpool::DeactivateAll(cityDecorList); }
