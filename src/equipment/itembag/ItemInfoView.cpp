/*
 * Shows an item's details and starts its sale or compounding. The constructor looks up the bag
 * entry and the config row, either of which may be null, and enables the buttons from them. A
 * button opens a prompt that stands in for the panel's own widgets; the confirmed count comes back
 * through sold or compounded, which close the popup and send the request. Closing a prompt without
 * confirming brings the widgets back.
 */
#include "equipment/itembag/ItemInfoView.h"

#include <string>

#include "equipment/itembag/CompoundPrompt.h"
#include "equipment/itembag/ProtocalItemInfo.h"
#include "equipment/itembag/SellPrompt.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "tables/csv/CsvValue.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Event;

namespace {
// The two fields of a compound formula: the product and how many of this item one compound takes.
std::pair<int32_t, int32_t> formulaOf(const std::string& material) {
  // "20001|5" gives product 20001 and 5 per compound. Without a bar the whole text is the product
  // and the count is 0, which the prompt's bound treats as 1.
  const size_t bar = material.find('|');
  const std::string_view text(material);
  const auto product = csv::textToNumber(text.substr(0, bar));
  const auto per = bar == std::string::npos ? 0 : csv::textToNumber(text.substr(bar + 1));
  return {csv::toInt32(product), csv::toInt32(per)};
}
}  // namespace

ItemInfoView::ItemInfoView(const GoodsItem& cell) : itemId_(cell.id()) {
  auto& bag = ModenManager::getInstance().initItemPartModen();
  item_ = bag.getItemById(itemId_);
  row_ = bag.getItemConfigById(itemId_);
  buildPanel(PANEL_W, PANEL_H, PANEL_X, PANEL_Y);

  auto icon = std::make_shared<GoodsItem>();
  icon->setData(cell.type(), itemId_, -1, 0, false, false);
  icon->setTouchable(false);
  icon->setPosition(PANEL_X + 40, PANEL_Y + 40);
  addChild(icon);
  auto text = [this](const std::string& s, double x, double y, double w, uint32_t color = 0xFFFFFF) {
    auto l = std::make_shared<MyLabel>(s, w, color, "left", 28, 18);
    l->setPosition(PANEL_X + x, PANEL_Y + y);
    addChild(l);
    return l;
  };
  // Without a config row each text column is empty, so the panel still builds.
  const auto col = [this](const char* name) { return row_ ? row_->getString(name) : std::string(); };
  text(col("Csv_Name"), 150, 40, 400, 0xFFE38A);
  text(lan(778) + col("Csv_TypeTips"), 150, 75, 400);
  const int64_t useLevel = row_ ? row_->getInt("Csv_LevelLimit") : 0;
  // Reaching the limit exactly counts: level 30 meets a limit of 30. A missing row means a limit
  // of 0.
  const bool reached = PlayerCtrl::getInstance().playerData.Player_Level >= useLevel;
  level_ = text(lan(779) + std::to_string(useLevel), 150, 105, 400, reached ? LEVEL_OK : LEVEL_SHORT);
  auto desc = std::make_shared<MyLabel>("", PANEL_W - 80, 0xFFFFFF, "left", 80, 18);
  desc->setWordWrap(true);
  desc->setHtmltext(col("Csv_Desc"));
  desc->setPosition(PANEL_X + 40, PANEL_Y + 150);
  addChild(desc);
  text(lan(777), 40, 235, 300, 0xFFE38A);
  auto obtain = std::make_shared<MyLabel>("", PANEL_W - 80, 0xFFFFFF, "left", 50, 18);
  obtain->setWordWrap(true);
  obtain->setHtmltext(col("Csv_Obtain"));
  obtain->setPosition(PANEL_X + 40, PANEL_Y + 265);
  addChild(obtain);

  sell_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "cardBtn_disable", lan(219),
                                          [this](Event&) { openSell(); });
  compound_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "cardBtn_disable", lan(280),
                                              [this](Event&) { openCompound(); });
  sell_->setPosition(PANEL_X + 140, PANEL_Y + PANEL_H - 70);
  compound_->setPosition(PANEL_X + PANEL_W - 260, PANEL_Y + PANEL_H - 70);
  const int64_t price = row_ ? row_->getInt("Csv_SellMoney") : 0;
  // Selling needs at least one owned item and a price above 0; an item without a price keeps its
  // button disabled.
  sell_->setIsEnabled(item_ && item_->Item_ItemNum > 0 && price > 0);
  compound_->setIsEnabled(item_ && item_->ifCanMix());
  addChild(sell_);
  addChild(compound_);
}

ItemInfoView::~ItemInfoView() = default;

void ItemInfoView::openSell() {
  if (!item_) return;
  // Closes a leftover prompt of the same kind before its pointer is replaced.
  if (sellPrompt_) sellPrompt_->close();
  sellPrompt_ = std::make_shared<SellPrompt>();
  addChild(sellPrompt_);
  // Comes after addChild, so the prompt is already a child and is skipped by the pass that hides
  // the others.
  standIn(sellPrompt_);
  sellPrompt_->alertData({itemId_, item_->Item_ItemNum, row_ ? row_->getInt32("Csv_SellMoney") : 0,
                          [this](int32_t id, int32_t n) { sold(id, n); }});
}

void ItemInfoView::openCompound() {
  if (!item_) return;
  if (compoundPrompt_) compoundPrompt_->close();
  compoundPrompt_ = std::make_shared<CompoundPrompt>();
  addChild(compoundPrompt_);
  standIn(compoundPrompt_);
  const auto [product, per] = formulaOf(item_->material);
  // One compound yields 1 product, and the whole owned stack is passed as the maximum, from which
  // the prompt works out how many compounds are possible.
  compoundPrompt_->alertData({itemId_, product, per, 1, item_->Item_ItemNum,
                              row_ ? row_->getInt32("Csv_CombineMoney") : 0,
                              [this](int32_t id, int32_t n) { compounded(id, n); }});
}

// One panel and one close button at a time: the detail's own parts hide under an open prompt (it showed half
// over them, with two close buttons), and come back when the prompt closes without a request.
void ItemInfoView::standIn(const std::shared_ptr<ItemPanel>& prompt) {
  // Restores what an earlier prompt hid, so the pass below starts from the panel's normal state
  // and records each widget once.
  showOwnParts();
  for (const auto& child : children())
    if (child && child != prompt && child->visible()) {
      child->setVisible(false);
      hidden_.push_back(child);
    }
  // The listener keeps a raw pointer because a shared one, stored in the prompt's own listener,
  // would keep the prompt alive. It is used only for comparison, so that a removal event with
  // another target does not bring the widgets back early.
  prompt->addEventListener(platform::DisplayEvents::REMOVED, [this, raw = prompt.get()](Event& e) {
    if (e.target() == raw) showOwnParts();
  });
}

void ItemInfoView::showOwnParts() {
  // The entries are weak, so a widget destroyed in the meantime is skipped.
  for (auto& w : hidden_)
    if (auto c = w.lock()) c->setVisible(true);
  hidden_.clear();
}

void ItemInfoView::sold(int32_t itemId, int32_t count) {
  close();
  ProtocalItemInfo::getInstance().send_Item_Sell(itemId, count);
}

void ItemInfoView::compounded(int32_t itemId, int32_t count) {
  // Read before close, after which only locals and parameters are used. A true result stops the
  // request and shows the notice instead.
  const bool shortOfItems = item_ && item_->checkMaterial();
  close();
  if (shortOfItems) {
    MessageCtrl::getInstance().showMessage(NOT_ENOUGH);
    return;
  }
  ProtocalItemInfo::getInstance().send_Item_Compound(itemId, count);
}

void ItemInfoView::closePrompts() {
  if (sellPrompt_) sellPrompt_->close();
  if (compoundPrompt_) compoundPrompt_->close();
  sellPrompt_.reset();
  compoundPrompt_.reset();
}

void ItemInfoView::dispose() {
  if (isDisposed()) return;
  // Prompts go first, while this panel is whole: their callbacks hold this, and their removal can
  // still run showOwnParts on its children.
  closePrompts();
  ItemPanel::dispose();
}

}  // namespace game
