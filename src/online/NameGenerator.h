#pragma once
// Nicknames for bots and for names that may not be shown: one or two parts from the nickname
// parts list, sometimes a number after them, sometimes with "_" for blanks. Every draw goes
// through the game's seeded generator.
#include <string>
#include <string_view>
#include <vector>

class NameGenerator {
 public:
  static constexpr std::string_view kNickPartsPath = "NickParts/NickParts";

  static std::string GenerateNickname();
  // The same draws, the nickname written over `out`: a kept buffer keeps its capacity.
  static void GenerateNickname(std::string& out);
  // Reads the parts list (one part per line, empty lines dropped). A missing or empty list logs a
  // warning and leaves one stand-in part, so a nickname can always be made.
  static void LoadNickParts();
  // Forgets the list, so the next nickname reads it again (tests that change the content).
  static void Unload() { _nickPartLines.clear(); }

  static std::vector<std::string> _nickPartLines;
};
