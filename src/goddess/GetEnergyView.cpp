/*
 * Lets the player turn a goddess's stored energy into spar: it shows her energy, the bottles and
 * the gold, and sends the refine request. setData() sets the card and its config row, from which
 * readMax() works out the largest count. Every change of the count goes through writeCount() for
 * the field and refreshData() for the costs. Energy news adjusts the maximum and the count, while
 * bag news only redraws. The coefficient rows and the config row live in the shared model, not in
 * this view.
 */
#include "goddess/GetEnergyView.h"

#include <algorithm>
#include <charconv>

#include "goddess/GoddessModel.h"
#include "goddess/GoddessParts.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "goddess/SingleEnergyGoddess.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/CacheMgr.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Pub.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {

using goddessparts::font;
using goddessparts::model;
using goddessparts::rowInt;

constexpr const char* kBottleCoef = "Goddess_SparNeedBottle1";
constexpr const char* kSparCoef = "Goddess_SparForValue";
constexpr int32_t kSparItem = 10204;

// Green when the player has enough, red when not.
const char* enoughColour(bool ok) { return ok ? "#00FF00" : "#FF0000"; }

}  // namespace

// The coefficient rows come first because build() reads the bottle row for its tip. Listening
// starts last, since the handlers write to the parts build() creates.
GetEnergyView::GetEnergyView() {
  auto& m = model();
  m.coef3 = goddessparts::coef(kBottleCoef);
  if (!m.coef2) m.coef2 = goddessparts::coef(kSparCoef);
  build();
  listen(true);
}

GetEnergyView::~GetEnergyView() { listen(false); }

// Both listeners go on and off together under one flag, so dispose() and the destructor may each
// call this. If the manager no longer exists there is nothing to remove.
void GetEnergyView::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (!on && !platform::Singleton<ModenManager>::exists()) return;
  auto& bus = GameDispatcher::getInstance();
  const auto energy = platform::Listener::bind(this, &GetEnergyView::refreshNowStone);
  const auto bag = platform::Listener::bind(this, &GetEnergyView::onBag);
  if (on) {
    model().addEventListener(GoddessModel::UPDATE_ENERGY, energy);
    bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, bag);
  } else {
    model().removeEventListener(GoddessModel::UPDATE_ENERGY, energy);
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, bag);
  }
}

void GetEnergyView::build() {
  goddessparts::addCover(*this);
  const double x = (GameConfig::GAME_WIDTH - WIDTH) / 2, y = (GameConfig::GAME_HEIGHT - HEIGHT) / 2;
  bg_ = std::make_shared<platform::Image>();
  bg_->setPosition(x, y);
  addChild(bg_);
  // Set along with the request for the background picture, so that dispose() knows there is one to
  // cancel.
  requested_ = true;
  goddessparts::bigPicture(this, BACKGROUND, bg_, WIDTH, HEIGHT);
  avatar_ = std::make_shared<Avatar>("big", false);
  avatar_->setPosition(x + 40, y + 50);
  addChild(avatar_);
  // Creates an empty white label and adds it at once; refreshData() fills most of them later.
  auto label = [this](double lx, double ly, double w, float size = 16, const char* align = "left") {
    auto l = std::make_shared<MyLabel>("", w, 0xFFFFFF, align, 26, size);
    l->setPosition(lx, ly);
    addChild(l);
    return l;
  };
  name_ = label(x + 190, y + 50, 280, 18);
  rate_ = label(x + 190, y + 90, 290);
  // The gauge may be missing, so it is checked here and again before its ratio is set.
  gauge_ = ComponentsFactory::createGauge("Energy_Exp");
  if (gauge_) {
    gauge_->setPosition(x + 190, y + 134);
    addChild(gauge_);
  }
  // Beside the bar: over its light fill the figure did not read.
  energyText_ = label(x + 336, y + 129, 110, 14, "left");
  time_ = label(x + 190, y + 170, 290);
  auto yields = label(x + 40, y + 250, 120);
  yields->setText("可提炼出：");
  auto spar = goddessparts::skin("Energy_Spar1", x + 150, y + 244);
  auto sparTip = TipsBag::ensure(spar.get());
  sparTip->set(TipsManager::PROP_TYPE, TipsManager::GOODS_TIPS);
  sparTip->set(TipsManager::PROP_DATA, kSparItem);
  TipsManager::getIns().setUpTips(spar, "right");
  addChild(spar);
  stone_ = label(x + 190, y + 252, 120);

  auto minusBtn = ComponentsFactory::createButton("minus1", "minus2", "", "", [this](platform::Event&) { minus(); });
  minusBtn->setPosition(x + 90, y + 300);
  addChild(minusBtn);
  field_ = ComponentsFactory::createTextInput("1", false, 9, "0-9", 0xFFFFFF, 16);
  field_->setPosition(x + 130, y + 302);
  field_->setSize(100, 28);
  // Writing a corrected count may raise CHANGE again. That ends by itself, because writeCount()
  // leaves the field alone once the text matches: with a maximum of 5, "12" becomes "5", and a
  // second pass finds "5" already there.
  field_->addEventListener(platform::TextInput::CHANGE, [this](platform::Event&) {
    if (field_) typeCount(field_->text());
  });
  addChild(field_);
  auto plusBtn = ComponentsFactory::createButton("adds1", "adds2", "", "", [this](platform::Event&) { plus(); });
  plusBtn->setPosition(x + 236, y + 300);
  addChild(plusBtn);
  auto maxBtn = ComponentsFactory::createButton("maxs1", "maxs2", "", "", [this](platform::Event&) { max(); });
  maxBtn->setPosition(x + 276, y + 300);
  addChild(maxBtn);

  gold_ = label(x + 40, y + 350, 400);
  auto needs = label(x + 40, y + 394, 100);
  needs->setText("需要道具：");
  bottleIcon_ = goddessparts::skin("icon_bottle", x + 140, y + 384);
  bottleIcon_->setWidth(40);
  bottleIcon_->setHeight(40);
  // The bottle's tip needs the item id from this row; without the row the icon is shown without a
  // tip.
  if (auto& c = model().coef3) {
    auto tip = TipsBag::ensure(bottleIcon_.get());
    tip->set(TipsManager::PROP_TYPE, TipsManager::GOODS_TIPS);
    tip->set(TipsManager::PROP_DATA, c->getInt32("Csv_Param1"));
    TipsManager::getIns().setUpTips(bottleIcon_, "right");
  }
  addChild(bottleIcon_);
  bottle_ = label(x + 200, y + 394, 200);
  refine_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "提炼",
                                            [this](platform::Event&) { downRefineBtn(); });
  // The button is validated first so that its width is settled before it is used for centring.
  refine_->validate();
  refine_->setPosition(x + (WIDTH - refine_->width()) / 2, y + HEIGHT - 110);
  addChild(refine_);
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [this](platform::Event&) { close(); });
  close_->validate();
  close_->setPosition(x + WIDTH - close_->width() / 2 - 10, y - close_->height() / 2 + 10);
  addChild(close_);
}

int32_t GetEnergyView::bottleItem() const { return rowInt(model().coef3, "Csv_Param1"); }
int32_t GetEnergyView::bottlesPerSpar() const { return rowInt(model().coef3, "Csv_Param2"); }
int32_t GetEnergyView::goldPerSpar() const { return rowInt(model().coef2, "Csv_Param3"); }

// The division drops the remainder: with 100 energy per spar, 250 energy gives 2, and the other 50
// count towards nothing yet. The check on perSpar also keeps the division from a zero divisor. The
// result is never negative.
int32_t GetEnergyView::readMax() const {
  const int32_t perSpar = rowInt(model().coef2, "Csv_Param2");
  const auto* e = card_ ? model().getGodEnergyByGuid(card_->Card_Guid) : nullptr;
  // Without a record there is nothing to refine.
  if (!e || perSpar <= 0 || e->energyCount <= 0) return 0;
  return e->energyCount / perSpar;
}

void GetEnergyView::setData(const std::shared_ptr<Card>& card) {
  card_ = card;
  if (!card) return;
  auto& m = model();
  // The config row has to be in the model before the refresh below, which takes the rate and the
  // energy limit from it.
  m.GoddessInfo = goddessparts::configOf(*card);
  avatar_->updateData(card);
  if (avatar_->_occupationBg) avatar_->_occupationBg->setVisible(false);
  const std::string name = (card->pCsv ? card->pCsv->getString("Csv_Name") : std::string()) + "【Lv" +
                           std::to_string(card->Card_Level) + "】";
  name_->setHtmltext(font(goddessparts::qualityColour(card->pCsv), name));
  refreshTotalStone();
}

// For a newly set card the count starts over at 1, or at 0 when the energy does not reach for a
// single spar.
void GetEnergyView::refreshTotalStone() {
  stoneMaxNum = readMax();
  stoneNum = stoneMaxNum > 0 ? 1 : 0;
  writeCount();
  refreshData();
}

// Keeps the player's count as far as the energy still allows: 3 chosen becomes 2 when the maximum
// falls from 5 to 2, and stays 3 when it rises to 8.
void GetEnergyView::refreshNowStone(platform::Event&) {
  if (!card_) return;
  stoneMaxNum = readMax();
  stoneNum = std::min(stoneNum, stoneMaxNum);
  writeCount();
  refreshData();
}

// The bag decides only whether the bottles suffice, not the maximum, so the count stays.
void GetEnergyView::onBag(platform::Event&) {
  if (card_) refreshData();
}

void GetEnergyView::writeCount() {
  const std::string text = std::to_string(stoneNum);
  // Writes only a text that differs, which also leaves the field undisturbed while the player
  // types a valid count.
  if (field_ && field_->text() != text) field_->setText(text);
}

// Redraws everything that depends on the count, the energy, the bag or the gold, and enables the
// refine button only for a count above 0.
void GetEnergyView::refreshData() {
  if (!card_) return;
  auto& m = model();
  const auto& config = m.GoddessInfo;
  refine_->setIsEnabled(stoneNum > 0);
  // The rate grows with the card's level: a base of 10 and 2 per level give 40 at level 15.
  const int64_t rate =
      rowInt(config, "Csv_EnergySpeed") + int64_t{rowInt(config, "Csv_EnergySpeedLv")} * card_->Card_Level;
  rate_->setHtmltext("聚能状态：" + font("#00FF00", std::to_string(rate) + "能量/分钟"));
  const auto* e = m.getGodEnergyByGuid(card_->Card_Guid);
  // Without an energy record, or with a negative time, the remaining time is shown as 0.
  const int32_t remain = e ? std::max(e->remainTime, 0) : 0;
  time_->setHtmltext("聚满能量所需：" + font("#FFFF00", Pub::getTime(remain)));
  const auto reading = SingleEnergyGoddess::readingOf(e, rowInt(config, "Csv_EnergyMaxValue"));
  if (gauge_) gauge_->setRatio(reading.ratio);
  energyText_->setText(reading.text);

  const int32_t owned =
      bottleItem() > 0 ? ModenManager::getInstance().initItemPartModen().getItemNumById(bottleItem()) : 0;
  // The need is worked out in 64 bits because a large count times the price per spar can exceed
  // int32.
  const int64_t bottles = int64_t{bottlesPerSpar()} * stoneNum;
  // Kept for downRefineBtn(), which compares with the number of bottles last shown.
  nowNum = owned;
  // A count of 0 needs 0 bottles, which any stock would meet; the second condition keeps the line
  // red in that case.
  bottle_->setHtmltext(font(enoughColour(owned >= bottles && stoneNum > 0),
                            Utils::getValueFormat(owned) + "/" + Utils::getValueFormat(static_cast<double>(bottles))));
  // This label shows the most that can be refined, not the chosen count, which stands in the
  // field.
  stone_->setText(Utils::getValueFormat(stoneMaxNum));
  const int64_t gold = int64_t{goldPerSpar()} * stoneNum;
  const int64_t held = PlayerCtrl::getInstance().playerData.Player_Gold;
  gold_->setHtmltext("需要金币：" +
                     font(enoughColour(held >= gold), Utils::getValueFormat(static_cast<double>(held)) + "/" +
                                                          Utils::getValueFormat(static_cast<double>(gold))));
}

void GetEnergyView::plus() {
  if (stoneNum < stoneMaxNum) ++stoneNum;
  writeCount();
  refreshData();
}

// The lower end is 0, not 1, and at 0 the refine button is disabled.
void GetEnergyView::minus() {
  if (stoneNum > 0) --stoneNum;
  writeCount();
  refreshData();
}

void GetEnergyView::max() {
  stoneNum = stoneMaxNum;
  writeCount();
  refreshData();
}

// The whole text has to be a number; an empty one, one with other characters or one too large for
// 64 bits counts as 0. The clamp relies on a maximum that is not negative, which readMax()
// provides.
void GetEnergyView::typeCount(const std::string& text) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) v = 0;
  stoneNum = static_cast<int32_t>(std::clamp<int64_t>(v, 0, stoneMaxNum));
  writeCount();
  refreshData();
}

// Checks run in a fixed order, and the first that fails ends the call: the card's flag, the count,
// the bottles, then the gold. Flag, bottles and gold each show a message, while a count of 0 is
// passed over silently. Nothing is deducted here; the figures follow when the model and the bag
// report their changes.
void GetEnergyView::downRefineBtn() {
  if (!card_) return;
  if (card_->CardLockFlags_Inherit <= 0) {
    goddessparts::toast(NOT_ACTIVE);
    return;
  }
  if (stoneNum <= 0) return;
  if (nowNum < int64_t{bottlesPerSpar()} * stoneNum) {
    goddessparts::toast(NO_BOTTLES);
    return;
  }
  if (PlayerCtrl::getInstance().playerData.Player_Gold < int64_t{goldPerSpar()} * stoneNum) {
    goddessparts::toast(lan(173));
    return;
  }
  ProtocalGoddessSystem::getInstance().sendRefineSpar(card_->Card_Guid, stoneNum, 1);
}

void GetEnergyView::close() {
  // dispose() takes the view out of its parent, which may release the last reference while the
  // close button's call is still running.
  auto keep = handle();
  dispose();
}

void GetEnergyView::dispose() {
  if (isDisposed()) return;
  // Listeners and the picture request go first, so neither can reach the view while it is being
  // taken apart.
  listen(false);
  if (requested_ && platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(this, BACKGROUND);
  requested_ = false;
  removeFromParent();
  card_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
