#pragma once
// What the roadside (town signs, stops, scenery) asks of the rest of the game, in one place: the
// loaded scene, the games service's town counts and achievements, the welcome subtitle, and the
// track catalogue and picker for the seasonal gift. The live form reaches each manager through its
// Instance and skips a call whose manager is absent; tests install their own form.
#include <string>

class RoadsideLinks {
 public:
  virtual ~RoadsideLinks() = default;

  // The form in use: the live one unless a test installed another (null restores the live one).
  static RoadsideLinks& Get();
  static void Set(RoadsideLinks* links);

  // --- the loaded scene ---
  virtual std::string ActiveSceneName();

  // --- games service ---
  // Towns reached in the location's best run so far (0 without the games service).
  virtual int TownsVisited(int location);
  virtual void TownVisitAdd(int location, int count);
  virtual void UnlockAch(const std::string& id);
  virtual void IncrementAch(const std::string& id, int steps);

  // --- run screens ---
  // The welcome subtitle for a town.
  virtual void ShowWelcome(const std::string& townName);

  // --- track catalogue and the menu's track picker ---
  virtual bool TrackCatalogueExists();
  virtual bool TrackUnlocked(int track);
  virtual void UnlockTrack(int track);
  virtual void SetTrack(int track);
  // Selects the track in the menu's track picker, when the menu is open.
  virtual void PickerSetTrack(int track);
};
