/*
 * Shows the player's own camp war statistics and sells the two inspirations. The constructor
 * builds the labels and buttons, subscribes to the model's self-info event and fills the labels at
 * once. Later events come through onSelfInfo to updataInfo, which rereads the shared WarSelfInfo
 * record. A button press only sends a request and changes nothing on screen; the counter moves
 * when the record has changed and updataInfo runs again. dispose ends the subscription.
 */
#include "campwar/campwar/WarReportView.h"

#include <limits>
#include <string>

#include "campwar/campwar/CampWarColours.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/ProtocalCampBattle.h"
#include "campwar/campwar/WarSelfInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {

// The captions of the six numbers: best streak, streak, wins, losses, honour, gold.
constexpr int32_t kCaptions[6] = {1340, 1370, 1378, 1342, 1345, 1343};

void send(int32_t kind) { ProtocalCampBattle::getInstance().send_CampWar_Inspire(kind); }

}  // namespace

WarReportView::WarReportView() {
  for (int i = 0; i < 6; ++i) {
    // Two columns and three rows: i = 3 gives x = 220, y = 28. The caption is 110 wide and
    // right-aligned, so the number at x + 114 starts 4 after it.
    const double x = (i % 2) * 220, y = (i / 2) * 28;
    auto caption = std::make_shared<MyLabel>(lan(kCaptions[i], std::string()), 110, 0xFFCC66, "right", 26, 16);
    caption->setPosition(x, y);
    addChild(caption);
    numbers_[i] = std::make_shared<MyLabel>("", 100, campwarcolours::NUMBER, "left", 26, 16);
    numbers_[i]->setPosition(x + 114, y);
    addChild(numbers_[i]);
  }
  effect_ = std::make_shared<MyLabel>(lan(1358), 220, 0xFFFFFF, "left", 26, 16);
  effect_->setPosition(0, 90);
  count_ = std::make_shared<MyLabel>("", 100, campwarcolours::SELF, "left", 26, 16);
  count_->setPosition(230, 90);
  addChild(effect_);
  addChild(count_);
  diamond_ = ComponentsFactory::createButton("campBattle.inspireBtn1", "campBattle.inspireBtn2", "", lan(1341),
                                             [this](platform::Event&) { inspire(0); });
  diamond_->setPosition(20, 124);
  gold_ = ComponentsFactory::createButton("campBattle.inspireBtn1", "campBattle.inspireBtn2", "", lan(1344),
                                          [this](platform::Event&) { inspire(1); });
  gold_->setPosition(240, 124);
  addChild(diamond_);
  addChild(gold_);
  // dispose must bind the same object and method to take this listener off again.
  CampWarModel::getInstance().addEventListener(CampWarModel::UPDATA_SELFINFO,
                                               platform::Listener::bind(this, &WarReportView::onSelfInfo));
  listening_ = true;
  // Shows what the record already holds, without waiting for an event.
  updataInfo();
}

WarReportView::~WarReportView() = default;

void WarReportView::onSelfInfo(platform::Event&) { updataInfo(); }

void WarReportView::updataInfo() {
  const auto& s = WarSelfInfo::Instance();
  numbers_[0]->setText(std::to_string(s.maxcw));
  numbers_[1]->setText(std::to_string(s.cw));
  numbers_[2]->setText(std::to_string(s.wins) + " 场");
  numbers_[3]->setText(std::to_string(s.loses) + " 场");
  numbers_[4]->setText(std::to_string(s.honour));
  numbers_[5]->setText(std::to_string(s.gold));
  count_->setText(std::to_string(s.inspires) + "/" + std::to_string(maxurge));
  // No inspiration shows the red text, 1 to 5 the bonus at 10 per inspiration, so 3 pass 30 to the
  // text. A count outside 0 to 5 leaves the effect label as it was.
  if (s.inspires == 0) {
    effect_->setColor(campwarcolours::RED);
    effect_->setText(lan(1363));
  } else if (s.inspires >= 1 && s.inspires <= maxurge) {
    effect_->setColor(campwarcolours::SELF);
    effect_->setText(lan(1376, s.inspires * 10));
  }
}

void WarReportView::inspire(int32_t kind) {
  // The limit is checked before the price question, so a player at the limit sees only the notice,
  // whichever button was pressed.
  if (WarSelfInfo::Instance().inspires >= maxurge) {
    Alert::show(lan(1364), "提示", 0, {}, {}, std::string("确定"), std::string("取消"));
    return;
  }
  // The price is the server's: only the setting that waives every confirmation skips the question.
  if (kind == 0 && SystemCtrl::getInstance().detectionConsumerTips(std::numeric_limits<int32_t>::max())) {
    // The OK callback captures nothing, so it does not depend on this view still being there when
    // the player answers.
    Alert::show(
        DIAMOND_CONFIRM, "提示", 0, [] { send(0); }, {}, std::string("确定"), std::string("取消"));
    return;
  }
  send(kind);
}

void WarReportView::dispose() {
  // A second call returns here, so the base class is disposed once.
  if (isDisposed()) return;
  if (listening_)
    CampWarModel::getInstance().removeEventListener(CampWarModel::UPDATA_SELFINFO,
                                                    platform::Listener::bind(this, &WarReportView::onSelfInfo));
  listening_ = false;
  platform::Sprite::dispose();
}

}  // namespace game
