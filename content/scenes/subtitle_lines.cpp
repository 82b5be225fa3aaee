/*
 * Builds the text-only table of voice lines for the run. Each situation's lines are packed into a
 * set, which is stored at the slot given by the situation's own enum value, so a caller can index
 * the result by situation. The order of the assignments below therefore doesn't matter, while the
 * enum's values do.
 */
#include "content/scenes/subtitle_lines.h"

#include <initializer_list>

#include "run/SubtitleManager.h"

namespace content {
namespace {
// We have no recordings: every line is shown as text only.
SubtitleSet Lines(std::initializer_list<const char*> texts) {
  SubtitleSet set;
  // The null takes the place of the recording, and the entries keep the order in which the texts
  // are listed.
  for (const char* text : texts) set.subtitles.push_back({nullptr, text});
  return set;
}
}  // namespace

std::vector<SubtitleSet> RunSubtitleLines() {
  // Every slot exists from the start, so a situation that gets no lines here keeps an empty set
  // and the others stay at their own index.
  std::vector<SubtitleSet> sets(SubtitleManager::kSituationCount);
  // The reference return type is needed: without it the lambda would hand back a copy, and each
  // assignment below would be lost. The index is unchecked, so every enum value used has to be
  // below kSituationCount.
  auto at = [&sets](SubtitleSituation s) -> SubtitleSet& { return sets[static_cast<size_t>(s)]; };
  at(SubtitleSituation::Bump) = Lines({"Ouch! That'll buff out.", "Mind the paint!", "Was that on purpose?",
                                       "Careful, it's not a bumper car."});
  at(SubtitleSituation::Crash) = Lines({"Well... that's the end of that.", "Somebody call a tow truck.",
                                        "I'm sure the insurance covers it.", "That car has seen better days."});
  at(SubtitleSituation::Refuel) = Lines({"A full tank. Lovely.", "Filled up to the brim!",
                                         "Fuel's cheap out here, isn't it?"});
  at(SubtitleSituation::Repair) = Lines({"Good as new!", "Fixed. Try not to do that again.",
                                         "The mechanic says hello."});
  at(SubtitleSituation::CloseCall) = Lines({"Whoa, that was close!", "Missed by a hair!",
                                            "My heart can't take much more of this."});
  at(SubtitleSituation::Narrow) = Lines({"The road gets narrow here.", "Squeeze through, nice and slow.",
                                         "Tight fit ahead!"});
  // Heard, not read: the welcome shows the town's name instead.
  at(SubtitleSituation::Welcome) = Lines({""});
  at(SubtitleSituation::OutOfFuel) = Lines({"Out of fuel. Should've stopped at that station.",
                                            "The tank is empty!", "And that's the last drop."});
  at(SubtitleSituation::Doughnut) = Lines({"A doughnut! Save it for the police.", "Mmm, still warm.",
                                           "Keep that one handy."});
  // Kept apart from the set for PoliceDoughnut, as these lines only fit a stop with nothing to
  // give.
  at(SubtitleSituation::PoliceNoDoughnut) = Lines({"The police! And no doughnut to offer...",
                                                   "Busted! Nothing to bribe them with.",
                                                   "Pull over. You know the drill."});
  at(SubtitleSituation::PoliceDoughnut) = Lines({"One doughnut and they're happy.", "Bribe accepted. Drive on!",
                                                 "They'll be busy with that doughnut for a while."});
  at(SubtitleSituation::Record) = Lines({"A new record! Keep going!", "You've never been this far!",
                                         "That's your best run yet!"});
  at(SubtitleSituation::MissedStop) = Lines({"You missed the coffee stop!", "No coffee for you this time.",
                                             "Hey, that was our stop!"});
  at(SubtitleSituation::Junkyard) = Lines({"The junkyard! Let's see what's in the box.",
                                           "Treasure among the scrap!", "One man's junk..."});
  return sets;
}

}  // namespace content
