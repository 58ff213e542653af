/*
 * Shows one quest as a list row and keeps it current. initialize builds the controls and
 * subscribes to AchieveModel, commitData fills them from the row's data, and an UPDATE_ITEM event
 * for the same quest id fills them again. The static functions read rewards and progress from a
 * quest and its table row without needing an item, which lets AchieveCtrl use cardReward too. A
 * press on the claim button is passed to AchieveCtrl.
 */
#include "quests/achieve/AchieveItem.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/Singleton.h"
#include "quests/achieve/AchieveCtrl.h"
#include "quests/achieve/AchieveModel.h"
#include "quests/achieve/AchieveStarBar.h"
#include "session/models/ModenManager.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/Gauge.h"

namespace game {

using platform::Listener;

namespace {

// A reward that is a plain number in its own column; item is the id whose icon stands for it.
struct Amount {
  const char* column;
  const char* unit;
  const char* color;  // nullptr: bold only, the unit plain
  int32_t item;
};
// Order matters: rewardText lists these from first to last, while rewardIcon searches from last to
// first.
constexpr Amount kAmounts[] = {
    {"Csv_AwardMoney", "钻石", "#3896f9", 10004},  {"Csv_AwardGold", "金币", "#f1d142", 10001},
    {"Csv_AwardExp", "经验", nullptr, 10003},      {"Csv_AwardStamina", "体力", "#e232d9", 10005},
    {"Csv_AwardHonour", "荣誉", "#dca040", 10025},
};

// "id|count" of a list reward; nullopt for none ("", "0" or no id).
std::optional<std::pair<int32_t, int64_t>> listReward(const CsvRowPtr& row, const char* column) {
  if (!row || !row->has(column)) return std::nullopt;
  const std::string text = row->getString(column);
  if (text.empty() || text == "0") return std::nullopt;
  const size_t bar = text.find('|');
  int32_t id = 0;
  int64_t count = 0;
  // "12|3" gives id 12 and count 3. Without a bar, find returns npos and substr takes the whole
  // text, so "12" gives id 12 and count 0.
  const std::string idText = text.substr(0, bar);
  auto [p, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
  if (ec != std::errc() || id <= 0) return std::nullopt;
  if (bar != std::string::npos) {
    const std::string countText = text.substr(bar + 1);
    std::from_chars(countText.data(), countText.data() + countText.size(), count);
  }
  return std::make_pair(id, count);
}

}  // namespace

// Each piece begins with its own comma, so the result can be put straight after the description;
// without rewards it is empty.
std::string AchieveItem::rewardText(const CsvRowPtr& row) {
  if (!row) return "";
  std::string out;
  for (const Amount& a : kAmounts) {
    const int64_t n = row->getInt(a.column);
    if (n <= 0) continue;
    if (a.color)
      out += std::string("，奖励<font color='") + a.color + "'><b>" + std::to_string(n) + a.unit + "</b></font>";
    else
      out += "，奖励<b>" + std::to_string(n) + "</b>" + a.unit;
  }
  if (auto card = listReward(row, "Csv_AwardCardList"))
    out += "，奖励卡牌【{card}" + std::to_string(card->first) + "{/card}】" + std::to_string(card->second) + "张";
  if (auto item = listReward(row, "Csv_AwardItemList"))
    out += "，奖励材料【{item}" + std::to_string(item->first) + "{/item}】" + std::to_string(item->second) + "个";
  return out;
}

// Only one icon fits, so the first match wins: item list, card list, then the amounts from the end
// of the table. A quest giving both gold and experience shows 10003, the experience icon.
std::pair<int32_t, int32_t> AchieveItem::rewardIcon(const CsvRowPtr& row) {
  if (!row) return {0, 0};
  if (auto item = listReward(row, "Csv_AwardItemList")) return {AchieveInfo::AwardType_Item, item->first};
  if (auto card = listReward(row, "Csv_AwardCardList")) return {AchieveInfo::AwardType_Card, card->first};
  for (auto a = std::rbegin(kAmounts); a != std::rend(kAmounts); ++a)
    if (row->getInt(a->column) > 0) return {AchieveInfo::AwardType_Item, a->item};
  return {0, 0};
}

// 0 can mean "no card" because listReward refuses ids of 0 and below.
int32_t AchieveItem::cardReward(const CsvRowPtr& row) {
  auto card = listReward(row, "Csv_AwardCardList");
  return card ? card->first : 0;
}

std::pair<int32_t, int32_t> AchieveItem::progress(const AchieveInfo& quest) {
  const int32_t target = quest.pCsv ? quest.pCsv->getInt32("Csv_Parameter11") : 0;
  int32_t p = quest.Achieve_CondArray.empty() ? 0 : quest.Achieve_CondArray.front();
  // Progress past the goal is cut to it: 7 with a target of 5 shows as 5/5. Without a row the
  // target is 0.
  p = std::min(p, target);
  return {p, target};
}

AchieveItem::AchieveItem() = default;
AchieveItem::~AchieveItem() { listen(false); }

void AchieveItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  layer_ = std::make_shared<platform::Sprite>();
  addChild(layer_);
  if (auto bg = ComponentsFactory::createCommonInstanceImg("achieve_itemBg", 0, 0, WIDTH, HEIGHT - 6)) {
    bg->setTouchable(false);
    layer_->addChild(bg);
  }
  icon_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID);
  icon_->setPosition(14, 14);
  layer_->addChild(icon_);
  stars_ = std::make_shared<AchieveStarBar>();
  stars_->setPosition(330, 12);
  layer_->addChild(stars_);
  barBox_ = std::make_shared<platform::Sprite>();
  barBox_->setPosition(120, 84);
  if (auto barBg = ComponentsFactory::createCommonInstanceImg("achieve_BarBg")) barBox_->addChild(barBg);
  // The gauge may be null, so later uses of bar_ test it first.
  bar_ = ComponentsFactory::createGauge("achieve__BarSkin");
  if (bar_) {
    bar_->setPosition(3, 3);
    barBox_->addChild(bar_);
  }
  layer_->addChild(barBox_);
  progress_ = std::make_shared<MyLabel>("", 120, 0xFFFFFF, "center", 24, 16);
  progress_->setPosition(260, 82);
  layer_->addChild(progress_);
  claim_ = ComponentsFactory::createButton("achieve_btn_up", "achieve_btn_down", "achieve_btn_disabled", CLAIM_TEXT,
                                           Listener::bind(this, &AchieveItem::onClaimTriggered));
  claim_->setPosition(560, 36);
  layer_->addChild(claim_);
  title_ = std::make_shared<MyLabel>("", 200, 0xFFE070, "left", 30, 20, true);
  title_->setPosition(120, 10);
  // Title and description are added to the item itself after layer_, so they draw above everything
  // in it.
  addChild(title_);
  desc_ = std::make_shared<MyLabel>("", 420, 0xFFFFFF, "left", 40, 16);
  desc_->setWordWrap(true);
  desc_->setPosition(120, 42);
  addChild(desc_);
  listen(true);
}

void AchieveItem::listen(bool on) {
  // Makes repeated calls harmless, such as the destructor's after dispose() has already
  // unsubscribed.
  if (on == listening_) return;
  listening_ = on;
  // Once ModenManager is gone, for instance at program shutdown, the model must not be asked for.
  if (!platform::Singleton<ModenManager>::exists()) return;
  auto& model = AchieveModel::getInstance();
  if (on)
    model.addEventListener(AchieveModel::UPDATE_ITEM, Listener::bind(this, &AchieveItem::onItemChange));
  else
    model.removeEventListener(AchieveModel::UPDATE_ITEM, Listener::bind(this, &AchieveItem::onItemChange));
}

// Returns false without touching a control when the quest has no table row; commitData then hides
// the item.
bool AchieveItem::drawCommon(const AchieveInfo& quest) {
  const auto& row = quest.pCsv;
  if (!row) return false;
  title_->setHtmltext(row->getString("Csv_Name"));
  desc_->setHtmltext(row->getString("Csv_Desc") + rewardText(row));
  const auto [kind, id] = rewardIcon(row);
  if (kind == 0)
    icon_->clear();
  else
    icon_->setData(kind, id);
  stars_->setNum(row->getInt32("Csv_StarLevel"));
  const auto [p, t] = progress(quest);
  // The test avoids dividing by a target of 0; 3 of 4 gives 0.75.
  if (bar_) bar_->setRatio(t > 0 ? static_cast<double>(p) / t : 0);
  progress_->setText(std::to_string(p) + "/" + std::to_string(t));
  return true;
}

void AchieveItem::commitData() {
  quest_ = data().object<AchieveInfo>();
  // title_ is still null before initialize, so it serves as the sign that the controls exist.
  if (!quest_ || !title_) return;
  setVisible(drawCommon(*quest_));
  // Button and progress share the row by turns: a quest ready to claim shows the button, any other
  // state the bar and its numbers.
  const bool finished = quest_->Achieve_QuestState == AchieveModel::ACHIEVE_FINISH;
  claim_->setVisible(finished);
  claim_->setLabel(CLAIM_TEXT);
  progress_->setVisible(!finished);
  barBox_->setVisible(!finished);
}

void AchieveItem::onItemChange(platform::Event& event) {
  const auto* changed = event.dataAs<AchieveInfoPtr>();
  // Every listening item receives each change, so those showing another quest drop out here.
  if (!changed || !*changed || !quest_ || (*changed)->Achieve_QuestId != quest_->Achieve_QuestId) return;
  setData(*changed);
  commitData();
}

void AchieveItem::onClaimTriggered(platform::Event&) { onClaim(); }

void AchieveItem::onClaim() {
  // Nothing in the row changes on a claim; it is redrawn when UPDATE_ITEM brings the new state.
  if (quest_) AchieveCtrl::getInstance().claim(*quest_);
}

void AchieveItem::dispose() {
  // Unsubscribes before the base class cleans up, so a disposed item that is still referenced no
  // longer reacts to quest changes.
  listen(false);
  ListItemRenderer::dispose();
}

}  // namespace game
