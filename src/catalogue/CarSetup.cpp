#include "catalogue/CarSetup.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace {
using nlohmann::json;

void ReadFloat(const json& item, const char* field, float& out, std::string_view where) {
  auto it = item.find(field);
  if (it == item.end()) return;
  if (!it->is_number()) {
    engine::Log::Warning(where, ".", field, " is not a number; kept ", out);
    return;
  }
  out = it->get<float>();
}
}  // namespace

std::vector<CarSetup> ParseCarSetups(std::string_view jsonText, std::string_view source) {
  std::vector<CarSetup> out;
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
    if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      engine::Log::Warning(where, ".name is missing; skipped");
      continue;
    }
    setup.objectName = name->get<std::string>();
    where += " (" + setup.objectName + ")";
    ReadFloat(item, "multiplier", setup.multiplier, where);
    ReadFloat(item, "bodyLean", setup.bodyLean, where);
    if (auto stats = item.find("stats"); stats != item.end()) {
      if (!stats->is_array()) {
        engine::Log::Warning(where, ".stats is not a list; left empty");
      } else {
        for (size_t k = 0; k < stats->size(); ++k) {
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
        if (!level.is_object()) {
          engine::Log::Warning(at, " is not an object; all its values are 0");
        } else {
          ReadFloat(level, "maxSpeed", d.maxSpeed, at);
          ReadFloat(level, "acceleration", d.acceleration, at);
          ReadFloat(level, "grip", d.grip, at);
          ReadFloat(level, "turningSpeed", d.turningSpeed, at);
          ReadFloat(level, "turningResponse", d.turningResponse, at);
          ReadFloat(level, "fuelConsumption", d.fuelConsumption, at);
        }
        setup.difficultyLevels.push_back(d);
      }
      if (setup.difficultyLevels.size() < 3)
        engine::Log::Warning(where, " has ", setup.difficultyLevels.size(), " stages where a run reads three");
    }
    out.push_back(std::move(setup));
  }
  return out;
}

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
