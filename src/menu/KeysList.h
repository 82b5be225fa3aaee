#pragma once
// The key wall: two keys for every car of the game, the plain key and the "COOL" key, five to a
// row in car order. A key shows its keychain once earned: the car is owned, and for the cool key
// its coolness is at the top level. Keys are never highlighted, and only the keys around the
// visible rows swing.
#include <vector>

#include "menu/AchList.h"

class CarLogos;
class KeyKeychain;
class KeyScroller;

class KeysList : public AchList {
 public:
  static constexpr int kKeyTypes = 7;
  static constexpr int kCoolLevel = 4;  // a cool key is earned above this coolness level
  static constexpr int kSwungKeys = 20;

  std::vector<engine::Ref<engine::GameObject>> keyAssets;  // key models by key type 0 to 6
  std::vector<engine::Ref<KeyKeychain>> keychains;
  engine::Ref<KeyScroller> keyScroller;
  engine::Ref<CarLogos> carLogos;  // the garage's logo table; without it the keys keep their plain badge

  KeysList() {
    firstPos = {6, 3, -0.15f};
    moveX = -3;
    moveY = -4;
    elementsInRow = 5;
  }

  void Awake() override;
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  int NextAch() override { return activeKeyIndex; }
  int PrevAch() override { return activeKeyIndex; }
  int PageUpAch() override { return activeKeyIndex; }
  int PageDownAch() override { return activeKeyIndex; }
  void WobbleAll(float positionX, float positionY, float speed) override;

  // The key model of key `index`: the catalogue's key types, keys past the table reusing its start.
  static int KeyType(int index);
  // Whether key `index` is earned with the catalogue as it stands.
  static bool KeyEarned(int index);
  // The keys [first, last) that swing with the wall's top row at `line`, for `keyCount` keys.
  static void SwingWindow(int line, int keyCount, int& first, int& last);
};
