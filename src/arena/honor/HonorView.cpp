/*
 * Builds and runs the military rank screen. configUI lays out the list and the info panel, draws
 * the player and subscribes to the arena model; addEvent and removeEvent handle the player-data
 * subscription on their own. Player updates go through drawPlayer, salary answers through
 * setSalaryState or onGainRank, and list selection through onSelection. The buttons send a request
 * or show a toast; a new rank or salary state appears only when an event comes back.
 */
#include "arena/honor/HonorView.h"

#include <algorithm>
#include <string>

#include "arena/ArenaModel.h"
#include "arena/ProtocalArenaInfo.h"
#include "arena/honor/HonorCtrl.h"
#include "arena/honor/HonorModel.h"
#include "arena/honor/HonorRankItem.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "tables/info/RankHonourInfo.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

namespace {
constexpr const char* LAYOUT = "HonorView";
constexpr const char* SALARY_DONE_TOAST = "今天的工资已领取，请明天再来领！";
constexpr const char* HONOUR_SHORT_TOAST = "升级军衔所需荣誉不足！";
// Stands in for the honour figures when the table has no row for the player's rank.
constexpr const char* NO_ROW = "---";
constexpr uint32_t TEXT_COLOUR = 0xFFE9B5;
constexpr double PANEL_W = 837, PANEL_H = 526, PANEL_X = 62, PANEL_Y = 96;
constexpr double LIST_H = 470;
// Paired by index with kAttrFields below and with attrs_, so all three must keep the same order
// and length.
const char* const kAttrNames[4] = {"物攻", "物防", "魔攻", "魔防"};
const char* const kAttrFields[4] = {"Csv_PhysicalAttack", "Csv_PhysicalDefense", "Csv_SpellAttack", "Csv_SpellDefense"};

ArenaModel& model() { return ModenManager::getInstance().initArenaModel(); }

std::shared_ptr<MyLabel> label(platform::Sprite& parent, double x, double y, double w = 260) {
  auto l = std::make_shared<MyLabel>("", w, TEXT_COLOUR, "left", 28, 20);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}

// Changes state and look together; onSalary disables its button without this, so it isn't greyed
// while waiting.
void setGrey(platform::Button& b, bool enabled) {
  b.setIsEnabled(enabled);
  b.setFilter(enabled ? nullptr : DisplayFilters::gray());
}

// A missing row reads as 0, which lets callers pass a lookup result unchecked.
int32_t field(const CsvRowPtr& row, const char* name) { return row ? row->getInt32(name) : 0; }
}  // namespace

HonorView::HonorView() = default;
// The clip's COMPLETE handler captures this view, so the clip must be gone before the view is.
HonorView::~HonorView() { stopEffect(); }

void HonorView::configUI() {
  // A second call would add every control again.
  if (built_) return;
  built_ = true;
  initPanel4({}, PANEL_W, PANEL_H, PANEL_X, PANEL_Y);
  setCloseBtn(false);

  std::vector<platform::DataItem> levels;
  // Levels go in ascending from 0, so a list index can be used directly as a rank level;
  // drawPlayer and onSelection depend on that.
  for (int32_t level : HonorModel::getInstance().dataList()) levels.emplace_back(level);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(levels)), [] { return std::make_shared<HonorRankItem>(); },
      5, Listener::bind(this, &HonorView::onSelection));
  list_->setSize(HonorRankItem::WIDTH, LIST_H);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(PANEL_X + 25, PANEL_Y + 28);
  // A position from the layout replaces the computed default of 87, 124.
  if (auto r = Assets::getPosition(LAYOUT, "rank_list")) list_->setPosition(r->x, r->y);
  addChild(list_);
  list_->setSelectedIndex(0);
  HonorCtrl::getInstance().indexs = 0;

  buildInfo();
  // Set before drawPlayer, which compares against it: a player opening the screen at rank 7 would
  // otherwise look promoted from 0 and get the effect.
  level_ = static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_Rank);
  setSalaryState();
  drawPlayer();
  // Subscribed after the panel is built, because onGainRank uses the salary button without a null
  // check.
  listenModel(true);
  BaseModuleView::configUI();
}

void HonorView::buildInfo() {
  info_ = std::make_shared<platform::Sprite>();
  info_->setPosition(PANEL_X + 300, PANEL_Y + 28);
  if (auto r = Assets::getPosition(LAYOUT, "info")) info_->setPosition(r->x, r->y);
  addChild(info_);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("honor_infoBg", 500, 470)) info_->addChild(bg);
  emblem_ = std::make_shared<platform::Image>();
  emblem_->setPosition(20, 16);
  info_->addChild(emblem_);
  camp_ = label(*info_, 110, 24);
  rank_ = label(*info_, 110, 64);
  for (size_t i = 0; i < attrs_.size(); ++i) {
    // Two columns, filled row by row: i = 3 lands at x 260, y 180.
    const double x = 20 + static_cast<double>(i % 2) * 240, y = 120 + static_cast<double>(i / 2) * 60;
    if (auto box = ComponentsFactory::createCommonInstance9Img("honor_attrBg", 220, 48, x, y)) info_->addChild(box);
    attrs_[i] = label(*info_, x + 14, y + 10, 200);
  }
  gauge_ = std::make_shared<Gauge>(Assets::getTexture("honor_gauge"));
  gauge_->setPosition(20, 262);
  info_->addChild(gauge_);
  honourText_ = std::make_shared<MyLabel>("", 400, 0xFFFFFF, "center", 28, 20);
  // Same position as the gauge and added after it, so the figures are drawn over the bar.
  honourText_->setPosition(20, 262);
  info_->addChild(honourText_);
  promote_ = ComponentsFactory::createButton("honor_promote1", "honor_promote2", "honor_promote3", "",
                                             [this](platform::Event&) { onPromote(); });
  promote_->setPosition(180, 310);
  info_->addChild(promote_);
  auto gold = ComponentsFactory::skinImage("icon_gold");
  gold->setPosition(20, 412);
  info_->addChild(gold);
  salary_ = label(*info_, 64, 416);
  salaryBtn_ = ComponentsFactory::createButton("honor_btn1", "honor_btn2", "honor_btn3", SALARY_TEXT,
                                               [this](platform::Event&) { onSalary(); });
  salaryBtn_->setPosition(320, 400);
  info_->addChild(salaryBtn_);
}

void HonorView::listenModel(bool on) {
  // The flag keeps adding and removing in pairs. This subscription lasts from configUI to dispose,
  // so salary answers still arrive after removeEvent.
  if (modelListening_ == on) return;
  modelListening_ = on;
  auto& m = model();
  if (on) {
    m.addEventListener(ArenaModel::INIT_ARENA_INFO, Listener::bind(this, &HonorView::onArenaInfo));
    m.addEventListener(ArenaModel::GAIN_RANK_RESULT, Listener::bind(this, &HonorView::onGainRank));
  } else {
    m.removeEventListener(ArenaModel::INIT_ARENA_INFO, Listener::bind(this, &HonorView::onArenaInfo));
    m.removeEventListener(ArenaModel::GAIN_RANK_RESULT, Listener::bind(this, &HonorView::onGainRank));
  }
}

void HonorView::addEvent() {
  if (busListening_) return;
  busListening_ = true;
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &HonorView::onPlayerData));
}

void HonorView::removeEvent() {
  if (!busListening_) return;
  // Cleared even when the dispatcher is already gone, since there is no listener left to remove
  // then.
  busListening_ = false;
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &HonorView::onPlayerData));
}

void HonorView::dispose() {
  if (isDisposed()) return;
  removeEvent();
  // model() goes through ModenManager, so it may be called only while that singleton exists.
  if (platform::Singleton<ModenManager>::exists()) listenModel(false);
  stopEffect();
  BaseModuleView::dispose();
}

void HonorView::onPlayerData(platform::Event&) { drawPlayer(); }
void HonorView::onArenaInfo(platform::Event&) { setSalaryState(); }

void HonorView::onGainRank(platform::Event& e) {
  // The pointer form of any_cast gives null for a payload that isn't a bool, and that is handled
  // like a refusal.
  const auto* ok = std::any_cast<bool>(&e.data());
  if (ok && *ok) {
    // Accepted: the button is drawn from isGainRank, so the model must hold the new value before
    // this event is raised.
    setSalaryState();
    return;
  }
  // Refused: the salary can be asked for again.
  salaryBtn_->setLabel(SALARY_TEXT);
  setGrey(*salaryBtn_, true);
}

void HonorView::setSalaryState() {
  if (!salaryBtn_) return;
  // Only 1 means taken; every other value leaves the button open.
  const bool taken = model().duelInfo().isGainRank == 1;
  salaryBtn_->setLabel(taken ? SALARY_TAKEN : SALARY_TEXT);
  setGrey(*salaryBtn_, !taken);
}

void HonorView::onSalary() {
  if (model().duelInfo().isGainRank == 1) {
    MessageCtrl::getInstance().showMessage(SALARY_DONE_TOAST);
    return;
  }
  // Closed while the answer is out; the answer decides what it reads.
  salaryBtn_->setIsEnabled(false);
  ProtocalArenaInfo::getInstance().receiveMoney();
}

void HonorView::onPromote() {
  const auto& p = PlayerCtrl::getInstance().playerData;
  // Rank and honour are read at the click, not taken from the last draw. With a need of 500,
  // honour 500 sends the request and 499 shows the toast; a missing row or a need of 0 sends
  // nothing. The rank on screen changes later, through drawPlayer.
  auto row = RankHonourInfo::getRecord(static_cast<int64_t>(p.Player_Rank));
  const int32_t need = field(row, "Csv_Honour");
  if (row && need > 0 && static_cast<int32_t>(p.Player_Honour) >= need) {
    ProtocalArenaInfo::getInstance().upgradeMilitaryRank();
    return;
  }
  MessageCtrl::getInstance().showMessage(HONOUR_SHORT_TOAST);
}

void HonorView::drawPlayer() {
  // A player update may come before buildInfo has made the controls.
  if (!promote_) return;
  const auto& p = PlayerCtrl::getInstance().playerData;
  const auto r = static_cast<int32_t>(p.Player_Rank);
  const auto h = static_cast<int32_t>(p.Player_Honour);
  const auto camp = static_cast<int32_t>(p.Player_Camp);
  auto& m = model();
  // Must compare before level_ is overwritten: 4 to 5 plays the effect, while an unchanged or
  // lower rank doesn't.
  if (level_ < r) playEffect();
  level_ = r;
  emblem_->setTexture(Assets::getTexture(camp == ArenaModel::CAMP_ALLIANCE ? "camp_emblem1" : "camp_emblem2"));
  emblem_->readjustSize();
  camp_->setText(std::string("阵    营：") + (camp == ArenaModel::CAMP_ALLIANCE ? "联盟" : "部落"));
  rank_->setText("军    衔：" + m.rankHonourNameByLvCamp(r, camp));

  auto row = RankHonourInfo::getRecord(static_cast<int64_t>(r));
  if (!row) {
    // The table lacks this rank: nothing to promote to, nothing to pay.
    salary_->setText("每日工资：0");
    honourText_->setText(NO_ROW);
    gauge_->setRatio(0);
    setGrey(*promote_, false);
  } else {
    salary_->setText("每日工资：" + std::to_string(field(m.rankHonourByLevel(r), "Csv_Money")));
    const int32_t need = field(row, "Csv_Honour");
    if (need > 0) {
      // The row's honour is the price of leaving this rank, and exactly that much is enough.
      setGrey(*promote_, h >= need);
      honourText_->setText(std::to_string(h) + "/" + std::to_string(need));
      // The cast avoids integer division, and honour beyond the need stops at a full bar: 300 of
      // 400 gives 0.75, 500 of 400 gives 1.
      gauge_->setRatio(std::min(1.0, static_cast<double>(h) / need));
    } else {
      // A rank without a honour need can't be promoted further, so the button is grey and the bar
      // full.
      setGrey(*promote_, false);
      gauge_->setRatio(1);
      if (auto prev = RankHonourInfo::getRecord(static_cast<int64_t>(r - 1))) {
        const std::string pv = std::to_string(field(prev, "Csv_Honour"));
        honourText_->setText(pv + "/" + pv);
      }
      if (r > 0 && h > 0) honourText_->setText(std::to_string(h) + "/" + std::to_string(need));
    }
  }
  // Each player update moves the selection back to the player's own rank, even if another row was
  // being viewed. A rank outside 0 to 34 has no row and leaves the selection alone.
  if (r >= 0 && r < HonorModel::RANK_COUNT) {
    list_->setSelectedIndex(r);
    list_->scrollToDisplayIndex(r);
  }
  showAttributes(row);
}

// A null row shows all four attributes as 0.
void HonorView::showAttributes(const CsvRowPtr& row) {
  for (size_t i = 0; i < attrs_.size(); ++i)
    attrs_[i]->setText(std::string(kAttrNames[i]) + "：" + std::to_string(field(row, kAttrFields[i])));
}

void HonorView::onSelection(platform::Event&) {
  const int index = list_->selectedIndex();
  HonorCtrl::getInstance().indexs = index;
  // The list is built and given its first selection before buildInfo creates the labels, so this
  // can run without them.
  if (!attrs_[0]) return;
  // A cleared selection shows the attributes of rank 0, while HonorCtrl still holds the negative
  // index.
  showAttributes(RankHonourInfo::getRecord(static_cast<int64_t>(index < 0 ? 0 : index)));
}

void HonorView::playEffect() {
  // Ends a clip that is still running, so two quick promotions never show two at once.
  stopEffect();
  effect_ = ComponentsFactory::createMC(EFFECT, "", EFFECT_FPS);
  // Without a clip nothing plays and the counter stays as it was.
  if (!effect_) return;
  ++effectsPlayed_;
  // Plays once, so that COMPLETE can end it through stopEffect.
  effect_->setLoop(false);
  effect_->setTouchable(false);
  effect_->setPosition(100, 100);
  effect_->addEventListener(platform::DisplayEvents::COMPLETE, [this](platform::Event&) { stopEffect(); });
  info_->addChild(effect_);
  // The juggler advances the clip's frames; being on the display list alone doesn't.
  platform::Juggler::main().add(effect_);
}

void HonorView::stopEffect() {
  if (!effect_) return;
  // The local pointer keeps the clip alive until the end of this method. With effect_ already
  // empty, a nested call returns at the first check.
  auto clip = std::move(effect_);
  effect_.reset();
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(clip.get());
  clip->removeFromParent(true);
}

}  // namespace game
