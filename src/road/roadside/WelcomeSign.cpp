/*
 * Picks or makes up a town's name, turns its break marks into line breaks, then sends the same
 * text to the entrance label, the optional exit label and the welcome subtitle. The steps run in
 * that order because everything shown reads the converted string.
 */
#include "road/roadside/WelcomeSign.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "road/roadside/RoadsideLinks.h"
#include "road/roadside/SignText.h"

void WelcomeSign::OnCloned(const engine::CloneMap& map) {
  map.Remap(townText);
  map.Remap(townTextExit);
}

void WelcomeSign::ShowTownSign(int level) {
  // 1.
  if (level >= 0 && level < static_cast<int>(townNames.size())) {
    // With five names, levels 0 to 4 take them in order; level 5 or a negative level goes on to
    // the word lists.
    made_ = townNames[static_cast<size_t>(level)];
  } else if (!townFirstWord.empty() && !townSecondWord.empty()) {
    const int first = engine::Random::R(0, static_cast<int>(townFirstWord.size()));
    const int second = engine::Random::R(0, static_cast<int>(townSecondWord.size()));
    made_ = townFirstWord[static_cast<size_t>(first)];
    // The words are joined with nothing between them, so a space or break has to be part of the
    // words themselves.
    made_ += townSecondWord[static_cast<size_t>(second)];
  } else if (!townNames.empty()) {
    engine::Log::Warning("WelcomeSign: no words to make up the name of town level ", level, "; the last name is used");
    made_ = townNames.back();
  } else {
    engine::Log::Warning("WelcomeSign: no town names at all; the sign stays blank");
    made_.clear();
  }
  // 2.
  signtext::ReplaceBreaks(made_, shown_);
  // 3.
  if (!signtext::SetLabel(townText.Get(), shown_))
    engine::Log::Warning("WelcomeSign: the town text has no label to show \"", shown_, "\" on");
  if (engine::GameObject* exit = townTextExit.Get()) signtext::SetLabel(exit, shown_);
  // 4.
  RoadsideLinks::Get().ShowWelcome(shown_);
}
