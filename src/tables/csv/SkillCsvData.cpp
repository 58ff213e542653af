#include "tables/csv/SkillCsvData.h"

namespace game {

namespace {

// The first two parts of "x|y" as integers; 0, 0 with fewer than two parts (or no such column).
IntPoint offsetPair(const CsvRow& row, std::string_view column, std::string& scratch) {
  std::string_view text = row.viewText(column, scratch);
  size_t bar = text.find('|');
  if (bar == std::string_view::npos) return {};
  std::string_view y = text.substr(bar + 1);
  y = y.substr(0, y.find('|'));
  return {csv::toInt32(csv::textToNumber(text.substr(0, bar))), csv::toInt32(csv::textToNumber(y))};
}

int64_t delay(const CsvRow& row, std::string_view column, std::string& scratch) {
  std::string_view v = row.viewText(column, scratch);
  if (v.empty() || v == "0") return 0;
  return csv::toInt32(csv::textToNumber(v));
}

}  // namespace

void SkillCsvData::parseItem(CsvRow& row) {
  std::string scratch;
  // Readers test for empty text to skip an effect.
  for (const char* effect : {"Csv_MyEffect", "Csv_MiddleEffect", "Csv_StruckEffect", "Csv_RangeEffect"}) {
    int f = row.field(effect);
    if (row.viewTextAt(f, scratch) == "0") row.setAt(f, std::string());
  }
  std::string_view magic = row.viewText("Csv_MagicType", scratch);
  if (magic.empty() || magic == "0") row.set("Csv_MagicType", std::string("skill_type_fire"));
  row.set("Skill_StruckNeedFlip", row.viewText("Csv_StruckNeedFlip", scratch) != "false");
  row.set("Skill_MyEffectOffset", offsetPair(row, "Csv_MyEffectOffset", scratch));
  row.set("Skill_StruckEffectOffset", offsetPair(row, "Csv_StruckEffectOffset", scratch));
  row.set("Skill_MiddleEffectBeginOffset", offsetPair(row, "Csv_MiddleEffectBeginOffset", scratch));
  row.set("Skill_RangeEfffectOffset", offsetPair(row, "Csv_RangeEffectOffset", scratch));
  row.set("MyEffectDelay", delay(row, "Csv_MyEffectDelay", scratch));
  row.set("MiddleEffectDelay", delay(row, "Csv_MiddleEffectDelay", scratch));
  row.set("StruckEffectDelay", delay(row, "Csv_StruckEffectDelay", scratch));
  row.set("RangeEffectEffectDelay", delay(row, "Csv_RangeEffectEffectDelay", scratch));
}

}  // namespace game
