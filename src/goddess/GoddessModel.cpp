/*
 * Answers lookups on the goddess lists and supplies fixed layout data for the goddess screens. The
 * searches walk their list from the front and return the first match, or null when there is none.
 * The lists are public members that other code fills, so null cards are skipped here and absent
 * scores read as 0.
 */
#include "goddess/GoddessModel.h"

#include <array>

#include "platform/core/Log.h"

namespace game {

// The order matters: GoddessEnergy makes one cell per point and gives cell i the goddess at index
// i of its list.
const std::vector<std::pair<int32_t, int32_t>> GoddessModel::Energy_Goddess_Point = {
    {35, 201}, {210, 49}, {403, 14}, {598, 49}, {770, 201}, {598, 368}, {403, 428}, {211, 368}};

GoddessModel::CardPtr GoddessModel::getGodCardByGuid(double guid) const {
  for (const auto& c : godCardList)
    if (c && c->Card_Guid == guid) return c;
  return nullptr;
}

// The pointer leads into energyArr itself, so changes through it reach the store. It must not be
// kept across an insertion or removal there, which can move the entries.
GodEnergy* GoddessModel::getGodEnergyByGuid(double guid) {
  for (auto& e : energyArr)
    if (e.guid == guid) return &e;
  return nullptr;
}

// As with the energy lookup, the pointer is good only until skillArr changes.
const GodPendingSkill* GoddessModel::getGodSkillByGuid(double guid) const {
  for (const auto& s : skillArr)
    if (s.guid == guid) return &s;
  return nullptr;
}

GoddessModel::CardPtr GoddessModel::getGodCardFlagsBattle() const {
  for (const auto& c : godCardList)
    if (c && c->CardLockFlags_Battle > 0) return c;
  return nullptr;
}

int32_t GoddessModel::removeGodCardByGuid(double guid) {
  for (size_t i = 0; i < godCardList.size(); ++i) {
    if (godCardList[i] && godCardList[i]->Card_Guid == guid) {
      // The goddesses behind her move down one place, so the returned index now belongs to the
      // next one, if there is one. Returning at once also keeps the loop from running on over the
      // shifted list.
      godCardList.erase(godCardList.begin() + static_cast<std::ptrdiff_t>(i));
      return static_cast<int32_t>(i);
    }
  }
  return 0;
}

uint32_t GoddessModel::activeScore(size_t index) const {
  // With activeNeed holding {5, unset}, index 0 gives 5, while index 1 and index 2 both give 0.
  return index < activeNeed.size() && activeNeed[index] ? *activeNeed[index] : 0;
}

std::vector<std::pair<int32_t, int32_t>> GoddessModel::getSignsData(int32_t index) {
  // Sign 0 as given; signs 1 to 11 are fitted to the pack's sign pictures (the same 640 x 480 area).
  using Layout = std::array<std::pair<int32_t, int32_t>, 10>;
  // Built once, on the first call. Point k is the place of star k, and GoddessSigns draws a line
  // from each point to the next, so reordering a row changes both the figure and the order in
  // which its stars are lit.
  static const std::array<Layout, 12> signs = {{
      {{{173, 59},
        {44, 209},
        {125, 339},
        {197, 219},
        {283, 137},
        {324, 342},
        {383, 203},
        {449, 390},
        {575, 272},
        {458, 78}}},
      {{{60, 80},
        {140, 160},
        {220, 100},
        {300, 180},
        {380, 120},
        {460, 200},
        {540, 140},
        {500, 300},
        {360, 360},
        {200, 320}}},
      {{{80, 360},
        {120, 240},
        {180, 120},
        {280, 60},
        {380, 120},
        {440, 240},
        {480, 360},
        {380, 400},
        {280, 340},
        {180, 400}}},
      {{{300, 40},
        {220, 120},
        {140, 200},
        {80, 300},
        {160, 380},
        {300, 400},
        {440, 380},
        {520, 300},
        {460, 200},
        {380, 120}}},
      {{{50, 200},
        {130, 130},
        {210, 200},
        {290, 130},
        {370, 200},
        {450, 130},
        {530, 200},
        {450, 300},
        {290, 340},
        {130, 300}}},
      {{{100, 60},
        {100, 180},
        {100, 300},
        {200, 380},
        {300, 300},
        {300, 180},
        {300, 60},
        {420, 120},
        {520, 220},
        {420, 340}}},
      {{{40, 100},
        {160, 60},
        {280, 100},
        {400, 60},
        {520, 100},
        {560, 220},
        {480, 340},
        {360, 380},
        {220, 360},
        {100, 300}}},
      {{{300, 200},
        {220, 120},
        {300, 40},
        {380, 120},
        {460, 200},
        {380, 280},
        {300, 360},
        {220, 280},
        {140, 200},
        {60, 120}}},
      {{{80, 80},
        {180, 140},
        {280, 80},
        {380, 140},
        {480, 80},
        {520, 200},
        {420, 260},
        {320, 320},
        {220, 260},
        {120, 380}}},
      {{{560, 60},
        {460, 100},
        {360, 60},
        {260, 100},
        {160, 60},
        {80, 160},
        {160, 260},
        {260, 320},
        {360, 260},
        {460, 360}}},
      {{{120, 200},
        {200, 80},
        {320, 40},
        {440, 80},
        {520, 200},
        {440, 320},
        {320, 380},
        {200, 320},
        {260, 200},
        {380, 200}}},
      {{{60, 380},
        {140, 300},
        {220, 220},
        {300, 140},
        {380, 60},
        {460, 140},
        {540, 220},
        {460, 300},
        {380, 380},
        {300, 300}}},
  }};
  // The check has to come before the cast below, where a negative index would turn into a huge
  // one. Callers get an empty list and must cope with having no places.
  if (index < 0 || index >= static_cast<int32_t>(signs.size())) {
    platform::log::debug("goddess sign {} has no star layout", index);
    return {};
  }
  const Layout& l = signs[static_cast<size_t>(index)];
  return {l.begin(), l.end()};
}

// Qualities are matched exactly, not as thresholds: 5 gives GoddessMark03, but 4 and 6 fall to
// GoddessMark01.
std::string GoddessModel::getMarkNameByQuality(int32_t quality) {
  switch (quality) {
    case 3:
      return "GoddessMark02";
    case 5:
      return "GoddessMark03";
    case 10:
      return "GoddessMark04";
    case 15:
      return "GoddessMark05";
    default:
      return "GoddessMark01";
  }
}

}  // namespace game
