/*
 * Completes one skill row at a time: clears effect names that hold "0", fills in a default magic
 * type, and stores the flip flag, offsets and delays as typed values in added fields. The first
 * row of a parse looks up or adds the field numbers and keeps them in f_; later rows of that parse
 * reuse them.
 */
#include "tables/csv/SkillCsvData.h"

namespace game {

namespace {

// The first two parts of "x|y" as integers; 0, 0 with fewer than two parts (or no such column).
IntPoint offsetPair(const CsvRow& row, int field, std::string& scratch) {
  // "12|-5|7" gives {12, -5}: the text after the first bar is cut at the next one, and with no
  // second bar the rest is taken whole.
  std::string_view text = row.viewTextAt(field, scratch);
  size_t bar = text.find('|');
  if (bar == std::string_view::npos) return {};
  std::string_view y = text.substr(bar + 1);
  y = y.substr(0, y.find('|'));
  return {csv::toInt32(csv::textToNumber(text.substr(0, bar))), csv::toInt32(csv::textToNumber(y))};
}

int64_t delay(const CsvRow& row, int field, std::string& scratch) {
  std::string_view v = row.viewTextAt(field, scratch);
  if (v.empty() || v == "0") return 0;
  return csv::toInt32(csv::textToNumber(v));
}

}  // namespace

void SkillCsvData::parseItem(CsvRow& row) {
  if (resolved_ != parseCount()) {
    // Index i pairs names only within the offset lists and within the delay lists. The effect and
    // delay lists put Middle second, the offset lists put Struck second, so i is not one effect
    // throughout.
    const char* effects[] = {"Csv_MyEffect", "Csv_MiddleEffect", "Csv_StruckEffect", "Csv_RangeEffect"};
    const char* offsetsIn[] = {"Csv_MyEffectOffset", "Csv_StruckEffectOffset", "Csv_MiddleEffectBeginOffset",
                               "Csv_RangeEffectOffset"};
    const char* offsets[] = {"Skill_MyEffectOffset", "Skill_StruckEffectOffset", "Skill_MiddleEffectBeginOffset",
                             "Skill_RangeEfffectOffset"};
    const char* delaysIn[] = {"Csv_MyEffectDelay", "Csv_MiddleEffectDelay", "Csv_StruckEffectDelay",
                              "Csv_RangeEffectEffectDelay"};
    const char* delays[] = {"MyEffectDelay", "MiddleEffectDelay", "StruckEffectDelay", "RangeEffectEffectDelay"};
    for (int i = 0; i < 4; ++i) {
      f_.effects[i] = row.field(effects[i]);
      f_.offsetsIn[i] = row.field(offsetsIn[i]);
      f_.offsets[i] = row.addField(offsets[i]);
      f_.delaysIn[i] = row.field(delaysIn[i]);
      f_.delays[i] = row.addField(delays[i]);
    }
    f_.magic = row.addField("Csv_MagicType");
    f_.flipIn = row.field("Csv_StruckNeedFlip");
    f_.flip = row.addField("Skill_StruckNeedFlip");
    resolved_ = parseCount();
  }
  std::string scratch;
  row.reserveFields(16);
  // Readers test for empty text to skip an effect.
  for (int f : f_.effects) {
    if (row.viewTextAt(f, scratch) == "0") row.setAt(f, std::string());
  }
  std::string_view magic = row.viewTextAt(f_.magic, scratch);
  if (magic.empty() || magic == "0") row.setAt(f_.magic, std::string("skill_type_fire"));
  // Only the exact text "false" turns the flip off; an empty or "0" column still gives true.
  row.setAt(f_.flip, row.viewTextAt(f_.flipIn, scratch) != "false");
  for (int i = 0; i < 4; ++i) {
    row.setAt(f_.offsets[i], offsetPair(row, f_.offsetsIn[i], scratch));
    row.setAt(f_.delays[i], delay(row, f_.delaysIn[i], scratch));
  }
}

}  // namespace game
