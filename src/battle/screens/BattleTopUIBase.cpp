/*
 * Builds the common battle bar on first entry to the stage and keeps it in step with the battle
 * scene model. The model's bout, barrier and fury events arrive at private handlers, which call
 * the virtual updateBount and updateFury so that derived bars can add their own parts. Drops come
 * in through addGoods instead and are counted here. The speed level lives outside the bars in one
 * shared state, so a new bar takes over the level the last one left.
 */
#include "battle/screens/BattleTopUIBase.h"

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "battle/figures/GoddessUI.h"
#include "cards/CardPartModen.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "tables/info/BuffInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/WordMatchUtil.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
// One instance serves all bars. The level -1 means that no bar has been built yet, and initHandler
// replaces it once.
struct SpeedState {
  int32_t level = -1;
};
SpeedState& speed() { return platform::Singleton<SpeedState>::getInstance(); }

// Gold marks the fixed wording of a captain skill line, blue the skill's name.
constexpr const char* kGold = "#ffcf0d";
constexpr const char* kBlue = "#3990d5";

std::string coloured(const char* colour, const std::string& text) {
  return std::string("<font color='") + colour + "'>" + text + "</font>";
}
}  // namespace

// Only subscribes. Building here would not reach a derived initHandler, since virtual calls in a
// constructor stop at the class being constructed.
BattleTopUIBase::BattleTopUIBase() : _sceneModel(ModenManager::getInstance().initBattleSceneModel()) {
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &BattleTopUIBase::onStage));
}

BattleTopUIBase::~BattleTopUIBase() {
  // With the manager gone there is nothing to unsubscribe from, and the stored model reference is
  // left untouched.
  if (!platform::Singleton<ModenManager>::exists()) return;
  auto& model = ModenManager::getInstance().initBattleSceneModel();
  for (const char* type : {BattleSceneModel::UPDATE_BARRIER, BattleSceneModel::UPDATE_BOUT})
    model.removeEventListener(type, Listener::bind(this, &BattleTopUIBase::onBout));
  model.removeEventListener(BattleSceneModel::UPDATE_FURY, Listener::bind(this, &BattleTopUIBase::onFury));
}

int32_t BattleTopUIBase::speedLevel() { return speed().level; }

// Works once: the listener is removed and built_ is set, so taking the bar off the stage and
// adding it again does not build a second set of widgets.
void BattleTopUIBase::onStage(platform::Event&) {
  removeEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &BattleTopUIBase::onStage));
  if (!built_) initHandler();
}

// Derived classes call this from their own initHandler. It ends in the virtual updateBount, so
// whatever an override of that writes to must be created before this call; children added after it
// draw above the ones made here.
void BattleTopUIBase::initHandler() {
  built_ = true;
  for (const char* strip : {"TopUIbg1", "TopUIbg2"}) {
    auto bg = ComponentsFactory::skinImage("battle_downbg");
    bg->setWidth(960);
    // Index 7 is the closing digit of the strip name: TopUIbg1 becomes 71 high, TopUIbg2 50.
    bg->setHeight(strip[7] == '1' ? 71 : 50);
    Assets::positionDisplay(bg.get(), SCREEN_NAME, strip);
    addChild(bg);
  }
  // Without a goddess card on the left no gauge is made, and updateFury skips it.
  if (auto god = _sceneModel.getCardInfoByPos(BattleSceneModel::LEFT_GODDESS_INDEX)) {
    leftGoddess_ = std::make_shared<GoddessUI>(false);
    leftGoddess_->setPosition(8, 5);
    leftGoddess_->setData(god);
    leftGoddess_->setFuryText(_sceneModel.leftGodFury);
    addChild(leftGoddess_);
  }
  rankBadge_ = makeRankBadge(true, 73);
  addChild(rankBadge_);
  myCaptainTxt = makeSkillLabel(captainSkillText(_sceneModel.getBattleSkillDes().myCC, 67, 69, true), 117, 8);
  addChild(myCaptainTxt);

  auto boutBg = ComponentsFactory::skinImage("battle_boutbg");
  Assets::positionDisplay(boutBg.get(), SCREEN_NAME, "huihe_img");
  addChild(boutBg);
  boutTxt_ = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "center", 30, 25);
  boutTxt_->Glow();
  Assets::positionDisplay(boutTxt_.get(), SCREEN_NAME, "huihe_txt");
  // Shifts the label from the place the layout has just given it, so it must follow
  // positionDisplay.
  boutTxt_->setPosition(boutTxt_->x() - 18, boutTxt_->y() + 5);
  addChild(boutTxt_);

  // Only the first bar of the run takes the model's value: a stored 2 stays 2, a stored 0 becomes
  // 3. Later bars keep the shared level and pass it to the model again.
  if (speed().level == -1) {
    int32_t stored = _sceneModel.getCurSpeedMultiple();
    speed().level = stored <= 0 ? 3 : stored;
  }
  _sceneModel.setCurFrameMultiple(speed().level);
  speedBtn_ = ComponentsFactory::createButton("x1", "x1", "", "", Listener::bind(this, &BattleTopUIBase::onSpeed));
  Assets::positionDisplay(speedBtn_.get(), SCREEN_NAME, "speedBtn");
  speedBtn_->setPosition(speedBtn_->x() + 1, speedBtn_->y() + 1);
  setSpeedSkin();
  addChild(speedBtn_);

  // Pictures, places and the dropco labels below all follow the order of Slot, so labels_ and
  // counts_ can share one index.
  const char* pictures[] = {"battle_dropcard", "battle_suit", "battle_dropbrand", "battle_dropmagic"};
  const char* places[] = {"cardimg", "equimg", "speimg", "magstoimg"};
  for (size_t i = 0; i < 4; ++i) {
    auto picture = ComponentsFactory::skinImage(pictures[i]);
    Assets::positionDisplay(picture.get(), SCREEN_NAME, places[i]);
    addChild(picture);
  }
  for (size_t i = 0; i < 4; ++i) {
    labels_[i] = std::make_shared<MyLabel>("0", 100, 0xFFFFFF, "left", 30, 26);
    Assets::positionDisplay(labels_[i].get(), SCREEN_NAME, "dropco" + std::to_string(i));
    addChild(labels_[i]);
  }

  // Subscribed after the widgets exist. The direct updateBount call then shows the current bout
  // without waiting for an event.
  for (const char* type : {BattleSceneModel::UPDATE_BARRIER, BattleSceneModel::UPDATE_BOUT})
    _sceneModel.addEventListener(type, Listener::bind(this, &BattleTopUIBase::onBout));
  _sceneModel.addEventListener(BattleSceneModel::UPDATE_FURY, Listener::bind(this, &BattleTopUIBase::onFury));
  updateBount();
}

void BattleTopUIBase::onBout(platform::Event&) { updateBount(); }
void BattleTopUIBase::onFury(platform::Event&) { updateFury(); }

void BattleTopUIBase::updateBount() {
  if (boutTxt_) boutTxt_->setText(std::to_string(_sceneModel.getCurBout()));
}

void BattleTopUIBase::updateFury() {
  if (leftGoddess_) leftGoddess_->setFuryText(_sceneModel.leftGodFury);
}

// Steps 1, 2, 3 and back to 1; a level outside that range also goes to 1. The change reaches the
// model at once and stays for later bars.
void BattleTopUIBase::onSpeed(platform::Event&) {
  speed().level = speed().level >= 3 || speed().level < 1 ? 1 : speed().level + 1;
  _sceneModel.setCurFrameMultiple(speed().level);
  setSpeedSkin();
}

// Levels other than 2 and 3 show x1. The name is recorded even when there is no button yet.
void BattleTopUIBase::setSpeedSkin() {
  const int32_t level = speed().level;
  speedSkin_ = level == 2 ? "x2" : level == 3 ? "x3" : "x1";
  if (!speedBtn_) return;
  speedBtn_->setDefaultSkin(ComponentsFactory::skinImage(speedSkin_));
  speedBtn_->setDownSkin(ComponentsFactory::skinImage(speedSkin_));
}

// An uncounted kind changes no number; the labels are merely written again.
void BattleTopUIBase::addGoods(int32_t goodstype) {
  if (auto slot = slotOf(goodstype)) ++counts_[*slot];
  refreshDrops();
}

// Labels are null before the build and after dispose, while the counts remain.
void BattleTopUIBase::refreshDrops() {
  for (size_t i = 0; i < labels_.size(); ++i)
    if (labels_[i]) labels_[i]->setText(std::to_string(counts_[i]));
}

// Also null for a counted kind while the bar is not built or already disposed, so callers must
// check the result.
MyLabel* BattleTopUIBase::getDropByType(int32_t type) const {
  auto slot = slotOf(type);
  return slot ? labels_[*slot].get() : nullptr;
}

// Both addGoods and getDropByType go through this mapping, so a drop flies to the same label that
// counts it.
std::optional<size_t> BattleTopUIBase::slotOf(int32_t type) {
  switch (type) {
    case BattleSceneModel::Drop_Card:
      return CARDS;
    case BattleSceneModel::Drop_Brand:
      return BADGES;
    case BattleSceneModel::Drop_Suit:
      return EQUIPMENT;
    case BattleSceneModel::Drop_Magic:
      return MAGIC;
    default:
      return std::nullopt;
  }
}

// A null card, a skill without a record and a record without a name all end in the plain wording.
// For the player's captain, called with 67 and 69, that is lan(67) in gold; with a named skill it
// is lan(69) in gold followed by the name in blue.
std::string BattleTopUIBase::captainSkillText(const std::shared_ptr<Card>& card, int32_t plainKey, int32_t namedKey,
                                              bool withCount) {
  const int32_t skill = card ? static_cast<int32_t>(card->Card_CaptainSkill) : 0;
  auto row = card ? BuffInfo::getRecord(skill) : nullptr;
  const std::string name = row ? row->getString("Csv_Name") : std::string();
  if (name.empty()) return coloured(kGold, lan(plainKey));
  std::string text = name;
  if (withCount) text += ModenManager::getInstance().initCardPartModel().getSameSkillNumBySkillId(skill, true);
  return coloured(kGold, lan(namedKey)) + coloured(kBlue, WordMatchUtil::asText(text));
}

void BattleTopUIBase::sideRank(bool own, int32_t& rank, int32_t& camp) const {
  const auto& head = _sceneModel.battleReport()->reportHead;
  const bool defender = head && head->isLeft == BattleHeaderInfo::HEADER_INFO_ISRIGHT;
  // The first side is meant when exactly one of own and defender holds. For a defender, own = true
  // gives rank2 and camp2, and own = false gives rank1 and camp1. Without a header both values are
  // 0.
  const bool first = own != defender;
  rank = head ? (first ? head->rank1 : head->rank2) : 0;
  camp = head ? (first ? head->camp1 : head->camp2) : 0;
}

std::shared_ptr<platform::Image> BattleTopUIBase::makeRankBadge(bool own, double x) const {
  int32_t rank = 0, camp = 0;
  sideRank(own, rank, camp);
  std::string name;
  if (const auto& hook = BattleHooks::instance().rankHonourURLByLvCamp) name = hook(rank, camp);
  auto badge = ComponentsFactory::skinImage(name);
  badge->setPosition(x, 0);
  return badge;
}

// The text goes in through setHtmlText because captainSkillText returns font mark-up.
std::shared_ptr<MyLabel> BattleTopUIBase::makeSkillLabel(const std::string& markup, double x, double y) const {
  auto label = std::make_shared<MyLabel>("", 273, 0xFFFFFF, "left", 41, 18);
  label->setHtmlText(markup);
  label->setPosition(x, y);
  return label;
}

// Model listeners go first, so no event reaches a half-cleared bar. Cleared labels turn
// updateBount and refreshDrops into no-ops. speedBtn_ is null if the bar never reached the stage.
void BattleTopUIBase::dispose() {
  if (isDisposed()) return;
  for (const char* type : {BattleSceneModel::UPDATE_BARRIER, BattleSceneModel::UPDATE_BOUT})
    _sceneModel.removeEventListener(type, Listener::bind(this, &BattleTopUIBase::onBout));
  _sceneModel.removeEventListener(BattleSceneModel::UPDATE_FURY, Listener::bind(this, &BattleTopUIBase::onFury));
  if (speedBtn_)
    speedBtn_->removeEventListener(platform::Button::TRIGGERED, Listener::bind(this, &BattleTopUIBase::onSpeed));
  for (auto& label : labels_) label.reset();
  boutTxt_.reset();
  myCaptainTxt.reset();
  removeChildren(0, -1, true);
  leftGoddess_.reset();
  Sprite::dispose();
}

}  // namespace game
