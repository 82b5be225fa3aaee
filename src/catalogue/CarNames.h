#pragma once
// The fixed tables of the 153 cars by car index, and the keychain looks of the key wall.
#include <array>
#include <string_view>

class CarNames {
 public:
  static constexpr int kCarCount = 153;
  static constexpr int kKeyTypeCount = 300;

  static const std::array<std::string_view, kCarCount> carName;
  static const std::array<std::string_view, kCarCount> carObjNames;
  // Appended to an asset name to name the model of the car's cool variant.
  static constexpr std::string_view coolSuffix = " Cool";
  static const std::array<int, kKeyTypeCount> keyTypes;
};
