/*
 * Lays out the tower's info lines and revive buttons and refreshes them whenever the model sends
 * UPDATE_TOWER_MESSAGE. The constructor creates the lines from top to bottom, then calls
 * updateTitle, which picks the pictures and ends in update. update reads the message list of the
 * current tower and writes each line both as marked-up text and as a plain copy for the getters. A
 * tap on a spent revive leads to a purchase, directly or after a confirmation.
 */
#include "campaign/tower/TowerInfoView.h"

#include <cstdlib>

#include "campaign/ProtocalTowerInfo.h"
#include "campaign/TowerModel.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
std::string valued(const std::string& value) {
  return "<font color='" + std::string(TowerInfoView::VALUE_COLOR) + "'>" + value + "</font>";
}
}  // namespace

TowerInfoView::TowerInfoView(bool isListView, TowerModel& model) : isListView_(isListView), model_(model) {
  double y = 100;
  // The climb form has two more lines, so its record line starts at y 160 instead of 100. In the
  // list form layer_ and floor_ stay null.
  if (!isListView_) {
    layer_ = line(y);
    floor_ = line(y += 30);
    y += 30;
  }
  record_ = line(y);
  resets_ = line(y += 30);
  reviveCaption_ = line(y += 30);
  reviveCaption_->setText(lan(1620));
  const std::string skin = isListView_ ? "tower.live" : "tower.live1";
  for (size_t i = 0; i < revives_.size(); ++i) {
    revives_[i] = ComponentsFactory::createButton(skin, skin, "", "",
                                                  platform::Listener::bind(this, &TowerInfoView::onSpentRevive));
    // The buttons sit at x 151, 201 and 251, beside the revive caption, whose y is still held in
    // y.
    revives_[i]->setPosition(LINE_X + 101 + 50 * static_cast<double>(i), y - 3);
    addChild(revives_[i]);
  }
  model_.addEventListener(TowerModel::UPDATE_TOWER_MESSAGE, platform::Listener::bind(this, &TowerInfoView::onUpdate));
  listening_ = true;
  // Must come last, since update uses the labels and buttons made above.
  updateTitle();
}

TowerInfoView::~TowerInfoView() {
  // The model is reached only while ModenManager, which hands it out, still exists.
  if (listening_ && platform::Singleton<ModenManager>::exists())
    model_.removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE,
                               platform::Listener::bind(this, &TowerInfoView::onUpdate));
}

MyLabelPtr TowerInfoView::line(double y) {
  auto label = std::make_shared<MyLabel>("", 300, TEXT_COLOR, "left", 30, 18);
  label->setPosition(LINE_X, y);
  addChild(label);
  return label;
}

void TowerInfoView::setLine(const MyLabelPtr& label, std::string& plain, const std::string& head,
                            const std::string& value) {
  // The plain text is stored even without a label; update clears it again for the two lines the
  // list form lacks.
  plain = head + value;
  if (label) label->setHtmltext(head + valued(value));
}

// A full layer counts as its last floor, not as floor 0 of the next: with 10 floors per layer, 10
// gives {1, 10}, 23 gives {3, 3} and 0 gives {1, 0}. A floor count of zero or less returns {1, 0}
// before it can be used as a divisor.
std::pair<int32_t, int32_t> TowerInfoView::record(int32_t total, int32_t floorsPerLayer) {
  if (floorsPerLayer <= 0) return {1, 0};
  int32_t floor = total % floorsPerLayer;
  if (floor == 0 && total != 0) floor = floorsPerLayer;
  int32_t layer = (total + floorsPerLayer - 1) / floorsPerLayer;
  if (layer == 0) layer = 1;
  return {layer, floor};
}

void TowerInfoView::updateTitle() {
  if (bg_) bg_->removeFromParent(true);
  if (title_) title_->removeFromParent(true);
  const bool trial = model_.towerType == TowerModel::Tower_Easy;
  if (isListView_) {
    bgName_ = trial ? "messageBg" : "messageBg1";
    titleName_ = trial ? "lyztTitle" : "slztTitle";
  } else {
    bgName_ = trial ? "messageBg2" : "messageBg3";
    titleName_ = trial ? "lyztTitle1" : "slztTitle1";
  }
  auto bg = ComponentsFactory::createCommonInstance9Img(bgName_, 315, isListView_ ? 257 : 362);
  // An empty sprite stands in when the picture can't be created, so that bg_ is never null and the
  // title can go in at index 1.
  bg_ = bg ? platform::DisplayObjectPtr(bg) : platform::DisplayObjectPtr(std::make_shared<platform::Sprite>());
  // Index 0 and 1 put the new background and title beneath the lines and buttons that are already
  // there.
  addChildAt(bg_, 0);
  title_ = ComponentsFactory::createCommonInstanceImg(titleName_, 70, 20);
  addChildAt(title_, 1);
  update();
}

void TowerInfoView::update() {
  const auto& p = model_.towerType == TowerModel::Tower_Dif ? model_.messageTower_1() : model_.messageTower();
  const int32_t floors = model_.number;
  setLine(layer_, layerText_, lan(1607), std::to_string(model_.getNowLevel()));
  setLine(floor_, floorText_, lan(1617), std::to_string(model_.getCurrenBarrier()) + "/" + std::to_string(floors));
  const auto [layer, floor] = record(TowerModel::at(p, 0), floors);
  setLine(record_, recordText_, lan(1618), lan(1632, layer, floor));
  // Entry 9 is set against RESETS, so 1 shows as "3/4". The "/4" is literal text and must change
  // together with RESETS.
  setLine(resets_, resetText_, "重置次数：", std::to_string(std::abs(TowerModel::at(p, 9) - RESETS)) + "/4");
  if (isListView_) layerText_ = floorText_ = "";
  // Entry 10 is subtracted from the revive total. With 2 left, buttons 0 and 1 are in colour and
  // ignore touches, while button 2 is grey and can be tapped to buy.
  const int32_t left = TowerMoveCtrl::REVIVES - TowerModel::at(p, 10);
  for (int32_t i = 0; i < static_cast<int32_t>(revives_.size()); ++i) {
    const bool available = i < left;
    revives_[i]->setTouchable(!available);
    revives_[i]->setFilter(available ? nullptr : DisplayFilters::gray());
  }
}

void TowerInfoView::onUpdate(platform::Event&) { update(); }

void TowerInfoView::onSpentRevive(platform::Event&) {
  const int32_t price = TowerMoveCtrl::revivePrice();
  auto buy = [] { ProtocalTowerInfo::getInstance().buyReviveTimes(); };
  // When the consumer check returns false the purchase is sent at once; otherwise the alert shows
  // the price and is given the same buy action.
  if (!SystemCtrl::getInstance().detectionConsumerTips(price))
    buy();
  else
    Alert::show(lan(1628, price), "提示", 0, buy, {}, lan(440), lan(437));
}

void TowerInfoView::dispose() {
  if (listening_) {
    listening_ = false;
    model_.removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE,
                               platform::Listener::bind(this, &TowerInfoView::onUpdate));
  }
  platform::Sprite::dispose();
}

}  // namespace game
