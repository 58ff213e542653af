/*
 * Turns the player's own war record into three lines of text and redraws them on every WAR_SELF
 * event, plus once at construction. The pay in the third line is worked out by the static estimate
 * from the record, the model's G1 and G2 and the config table. Values are wrapped in font tags, so
 * the labels are filled through setHtmltext.
 */
#include "campwar/fullwar/WarSelfInfoView.h"

#include "campwar/fullwar/FullWarModel.h"
#include "tables/csv/ConfigCsvData.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }
constexpr const char* VALUE_COLOUR = "#f0f0f0";
// The estimate's leading characters ("次日结算: ") that stay plain.
constexpr size_t PLAIN_CHARS = 6;

int32_t C(const char* name) { return CsvManager::Instance().configCsv().configValueByName(name); }

std::string coloured(const std::string& text) {
  return "<font color='" + std::string(VALUE_COLOUR) + "'>" + text + "</font>";
}

// The byte length of the first n UTF-8 characters of text.
size_t prefixBytes(const std::string& text, size_t n) {
  // Steps over one lead byte and then its continuation bytes (10xxxxxx). For the six characters of
  // "次日结算: " that gives 4 * 3 + 1 + 1 = 14; a plain cut at byte 6 would stop after two characters.
  // A shorter text ends the loop at its size.
  size_t i = 0;
  for (size_t c = 0; c < n && i < text.size(); ++c) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}
}  // namespace

WarSelfInfoView::Estimate WarSelfInfoView::estimate(const WarNode& self, int32_t G1, int32_t G2) {
  Estimate e;
  // Defences alone earn nothing: 0 kills and 5 defences still give 0 gold and 0 honour.
  if (self.attacts == 0) return e;
  // Any camp other than the alliance takes G1.
  const int32_t share = self.camp == FullWarModel::ALLIANCE ? G2 : G1;
  // Widened so the products are formed in 64 bits: 50,000 * 50,000 is 2,500,000,000, more than an
  // int32_t holds. Only the finished sum is narrowed again.
  const int64_t kills = self.attacts, counters = self.defense;
  e.gold = Utils::clampInt32(share + kills * C("War_AttackGold") + counters * C("War_DefenseGold"));
  // The camp's share goes into gold only; honour rests on the day's figures alone.
  e.honour = Utils::clampInt32(kills * C("War_AttackHonour") + counters * C("War_DefenseHonour"));
  return e;
}

WarSelfInfoView::WarSelfInfoView() {
  auto heading = std::make_shared<MyLabel>("我的信息", 260, 0xFFE070, "left", 28, 20, true);
  addChild(heading);
  kills_ = std::make_shared<MyLabel>("", 260, 0xFFE9B5, "left", 26, 18);
  kills_->setY(34);
  defence_ = std::make_shared<MyLabel>("", 260, 0xFFE9B5, "left", 26, 18);
  defence_->setY(62);
  estimate_ = std::make_shared<MyLabel>("", 300, 0xFFE9B5, "left", 26, 18);
  estimate_->setY(90);
  for (const auto& l : {kills_, defence_, estimate_}) addChild(l);
  model().addEventListener(FullWarModel::WAR_SELF, platform::Listener::bind(this, &WarSelfInfoView::onSelf));
  platform::Event e("build");
  onSelf(e);
}

void WarSelfInfoView::onSelf(platform::Event&) {
  const auto& self = model().selfData;
  if (!self) return;
  kills_->setHtmltext(lan(1438, coloured(std::to_string(self->attacts))));
  defence_->setHtmltext(lan(1436, coloured(std::to_string(self->defense))));
  const Estimate e = estimate(*self, model().G1, model().G2);
  estimateText_ = lan(1441, e.gold, e.honour);
  // The cut is found in the plain text, before any tag is added, so mark-up never counts among the
  // leading characters and estimateText_ stays free of it.
  const size_t cut = prefixBytes(estimateText_, PLAIN_CHARS);
  estimate_->setHtmltext(estimateText_.substr(0, cut) + coloured(estimateText_.substr(cut)));
}

void WarSelfInfoView::dispose() {
  if (isDisposed()) return;
  model().removeEventListener(FullWarModel::WAR_SELF, platform::Listener::bind(this, &WarSelfInfoView::onSelf));
  platform::Sprite::dispose();
}

}  // namespace game
