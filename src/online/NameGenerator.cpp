/*
 * Assembles nicknames from randomly drawn parts, loading the parts list on first use and keeping
 * it in a static vector shared by all callers. Since the loader always leaves at least one part,
 * the drawing code can index the list without checking.
 */
#include "online/NameGenerator.h"

#include <cctype>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"

std::vector<std::string> NameGenerator::_nickPartLines;

namespace {
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Needs a non-empty list; GenerateNickname makes sure of that before calling.
const std::string& Part() {
  const auto& parts = NameGenerator::_nickPartLines;
  return parts[static_cast<size_t>(engine::Random::R(0, static_cast<int>(parts.size())))];
}
}  // namespace

void NameGenerator::LoadNickParts() {
  _nickPartLines.clear();
  auto text = engine::Content::Load<std::string>(kNickPartsPath);
  if (text) {
    size_t start = 0;
    // Once the last line is read, start becomes size + 1 and the loop ends. A trailing newline
    // just yields one more empty line, which is dropped.
    while (start <= text->size()) {
      size_t end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      std::string line = text->substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Trimming here only decides whether the line is blank; the stored part keeps its spaces and
      // is trimmed when used.
      if (!Trim(line).empty()) _nickPartLines.push_back(std::move(line));
      start = end + 1;
    }
  }
  if (_nickPartLines.empty()) {
    engine::Log::Warning("NameGenerator: no nickname parts at \"", kNickPartsPath, "\"; using a stand-in");
    _nickPartLines.push_back("Driver");
  }
}

std::string NameGenerator::GenerateNickname() {
  std::string nickname;
  GenerateNickname(nickname);
  return nickname;
}

void NameGenerator::GenerateNickname(std::string& nickname) {
  // These three draws come before any part is picked. Reordering them would change the names a
  // given seed produces. For example, a = 0.5, b = 0.5, c = 0.2 gives two parts, no number and any
  // blanks kept.
  const float a = engine::Random::Value();
  const float b = engine::Random::Value();
  const float c = engine::Random::Value();
  if (_nickPartLines.empty()) LoadNickParts();
  nickname.assign(Trim(Part()));
  if (a > 0.3f) {
    if (engine::Random::Value() > 0.3f) nickname += ' ';
    nickname += Trim(Part());
  }
  if (b > 0.6f) {
    const int top = engine::Random::Value() > 0.7f ? 99 : 9999;
    engine::AppendInt(nickname, engine::Random::R(0, top));
  }
  // Replaces blanks inside a part too, not just the one joining two parts.
  if (c > 0.3f)
    for (char& ch : nickname)
      if (ch == ' ') ch = '_';
}
