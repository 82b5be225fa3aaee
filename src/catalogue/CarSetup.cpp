/*
 * Reads car handling setups from JSON and replaces those with impossible numbers by a default.
 * ReadCarSetups loads the file and passes its text to ParseCarSetups, which walks the "setups"
 * array and sends each handling number through ReadFloat and its range. Damage is contained at the
 * smallest level: a wrong type costs one field, a missing name one item, and only a broken
 * document costs the whole list. A number out of range is treated more strictly and costs the car
 * its entire setup.
 */
#include "catalogue/CarSetup.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace {
using nlohmann::json;

// The range each handling value may take. Far wider than any car drives, they only keep out what
// no car can be: a top speed of 1e39 would fly the car off the road for good, and a NaN would
// poison every step after it.
struct Range {
  const char* field;
  // Both ends are allowed values.
  double lo, hi;
};
constexpr Range kSetupRanges[] = {{"multiplier", 0, 10}, {"bodyLean", -10, 10}};
constexpr Range kLevelRanges[] = {{"maxSpeed", 0, 2},       {"acceleration", 0, 1},      {"grip", 0, 100},
                                  {"turningSpeed", 0, 500}, {"turningResponse", 0, 500}, {"fuelConsumption", 0, 100}};

// Compares the text of the names, so a field read by ParseCarSetups must be spelled here exactly
// as in the JSON. A name in neither table gets a span so wide that it hardly limits anything,
// though its ends still fit a float.
const Range& RangeOf(const char* field) {
  for (const Range& r : kSetupRanges)
    if (std::string_view(r.field) == field) return r;
  for (const Range& r : kLevelRanges)
    if (std::string_view(r.field) == field) return r;
  static const Range any{"", -1e30, 1e30};
  return any;
}

// False when the value is a number outside its range (or not finite): the whole setup is then
// not to be trusted.
bool ReadFloat(const json& item, const char* field, float& out, std::string_view where) {
  auto it = item.find(field);
  // An absent field is no error: out keeps the value it came with.
  if (it == item.end()) return true;
  if (!it->is_number()) {
    engine::Log::Warning(where, ".", field, " is not a number; kept ", out);
    return true;
  }
  // The range is tested on the double, before narrowing, because a number too large for a float
  // could not be converted properly.
  const double v = it->get<double>();
  const Range& range = RangeOf(field);
  // The finite test is needed for NaN, which compares false with both limits and would otherwise
  // pass.
  if (!std::isfinite(v) || v < range.lo || v > range.hi) {
    engine::Log::Warning(where, ".", field, " is ", v, ", outside ", range.lo, " to ", range.hi);
    return false;
  }
  out = static_cast<float>(v);
  return true;
}
}  // namespace

CarSetup DefaultCarSetup(std::string_view name) {
  CarSetup setup;
  setup.objectName = std::string(name);
  setup.multiplier = 1.2f;
  setup.bodyLean = 0.8f;
  setup.stats = {70, 70, 70};
  // A middle car of the catalogue, a little faster and grippier stage by stage.
  for (int stage = 0; stage < 3; ++stage) {
    // Steps up evenly: maxSpeed 0.24, 0.252, 0.264; acceleration 0.038, 0.040, 0.042; grip 6.2,
    // 6.4, 6.6. Turning and fuel use are the same in all three stages.
    Difficulty d;
    d.maxSpeed = 0.24f + 0.012f * static_cast<float>(stage);
    d.acceleration = 0.038f + 0.002f * static_cast<float>(stage);
    d.grip = 6.2f + 0.2f * static_cast<float>(stage);
    d.turningSpeed = 2.4f;
    d.turningResponse = 18.5f;
    d.fuelConsumption = 1;
    setup.difficultyLevels.push_back(d);
  }
  return setup;
}

std::vector<CarSetup> ParseCarSetups(std::string_view jsonText, std::string_view source) {
  std::vector<CarSetup> out;
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value, which the
  // next test catches.
  json doc = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error(source, ": not a JSON object; no handling setups loaded");
    return out;
  }
  auto list = doc.find("setups");
  if (list == doc.end() || !list->is_array()) {
    engine::Log::Error(source, ": no \"setups\" array; no handling setups loaded");
    return out;
  }
  out.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const json& item = (*list)[i];
    std::string where = std::string(source) + ": setups[" + std::to_string(i) + "]";
    if (!item.is_object()) {
      engine::Log::Warning(where, " is not an object; skipped");
      continue;
    }
    CarSetup setup;
    auto name = item.find("name");
    // Without a name nobody could look the setup up, and no default could be made under it either.
    if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      engine::Log::Warning(where, ".name is missing; skipped");
      continue;
    }
    setup.objectName = name->get<std::string>();
    where += " (" + engine::Printable(setup.objectName) + ")";
    bool trusted = ReadFloat(item, "multiplier", setup.multiplier, where);
    // ReadFloat stands left of && on purpose: the other way round, one bad value would stop the
    // later fields from being read and logged.
    trusted = ReadFloat(item, "bodyLean", setup.bodyLean, where) && trusted;
    if (auto stats = item.find("stats"); stats != item.end()) {
      if (!stats->is_array()) {
        engine::Log::Warning(where, ".stats is not a list; left empty");
      } else {
        for (size_t k = 0; k < stats->size(); ++k) {
          // Only JSON integers pass, so 70.0 is left out as well. Later stats then move up: [70,
          // 70.5, 60] becomes 70, 60.
          if ((*stats)[k].is_number_integer()) setup.stats.push_back((*stats)[k].get<int>());
          else engine::Log::Warning(where, ".stats[", k, "] is not a whole number; left out");
        }
      }
    }
    auto levels = item.find("difficultyLevels");
    if (levels == item.end() || !levels->is_array()) {
      engine::Log::Warning(where, ".difficultyLevels is missing; the setup has no stages");
    } else {
      for (size_t k = 0; k < levels->size(); ++k) {
        const json& level = (*levels)[k];
        std::string at = where + ".difficultyLevels[" + std::to_string(k) + "]";
        Difficulty d;
        // The zeroed stage is still added below, so the stages after it keep their index.
        if (!level.is_object()) {
          engine::Log::Warning(at, " is not an object; all its values are 0");
        } else {
          // Pairs each JSON name with the member it fills. A new member of Difficulty needs a pair
          // here and a range in kLevelRanges.
          for (auto [field, value] : {std::pair{"maxSpeed", &d.maxSpeed}, std::pair{"acceleration", &d.acceleration},
                                      std::pair{"grip", &d.grip}, std::pair{"turningSpeed", &d.turningSpeed},
                                      std::pair{"turningResponse", &d.turningResponse},
                                      std::pair{"fuelConsumption", &d.fuelConsumption}})
            trusted = ReadFloat(level, field, *value, at) && trusted;
        }
        setup.difficultyLevels.push_back(d);
      }
      if (setup.difficultyLevels.size() < 3)
        engine::Log::Warning(where, " has ", setup.difficultyLevels.size(), " stages where a run reads three");
    }
    // One bad number discards everything read for this car, stats included, and keeps only the
    // name. The check waits until all stages are read so that each bad value has been logged.
    if (!trusted) {
      engine::Log::Warning(where, ": a value out of range; the car takes the default handling setup");
      setup = DefaultCarSetup(setup.objectName);
    }
    out.push_back(std::move(setup));
  }
  return out;
}

// The path doubles as the source name at the head of each log line. A file that opens but holds no
// valid JSON ends in the same empty list as one that cannot be opened.
std::vector<CarSetup> ReadCarSetups(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("cannot read handling setups from ", path);
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseCarSetups(text.str(), path);
}
