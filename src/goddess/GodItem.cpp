/*
 * Draws one list cell from the card it is given and redraws it whenever the model reports a
 * changed goddess property. commitData stores the card, initialize creates the parts, and either
 * may come first: redraw does nothing until the parts exist, and initialize ends with a redraw of
 * its own. The glow follows the selection through selectDraw, and the cell holds a model listener
 * and a Juggler entry that dispose gives back.
 */
#include "goddess/GodItem.h"

#include <string>

#include "goddess/GoddessModel.h"
#include "goddess/GoldnessSysCtrl.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

namespace {
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
}  // namespace

GodItem::GodItem() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
}

GodItem::~GodItem() { listen(false); }

void GodItem::listen(bool on) {
  // Repeated calls with the same state do nothing, so the destructor can call listen(false) again
  // after dispose.
  if (on == listening_) return;
  // The model may already be gone when a cell outlives a test's process state.
  if (!on && !platform::Singleton<ModenManager>::exists()) {
    listening_ = false;
    return;
  }
  listening_ = on;
  // Removal binds the same object and method afresh, so both branches have to keep using this one
  // pair.
  auto l = platform::Listener::bind(this, &GodItem::onProperty);
  if (on)
    model().addEventListener(GoddessModel::UPDATE_GODPROPERTY, l);
  else
    model().removeEventListener(GoddessModel::UPDATE_GODPROPERTY, l);
}

void GodItem::initialize() {
  if (built_) return;
  built_ = true;
  bg_ = ComponentsFactory::skinImage("fightingdi");
  if (bg_->texture()) bg_->readjustSize();
  addChild(bg_);
  name_ = std::make_shared<MyLabel>("", 220, 0xFFFFFF, "left", 30, 17);
  name_->setPosition(110, 18);
  addChild(name_);
  score_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 30, 18);
  score_->setPosition(110, 54);
  addChild(score_);
  battle_ = ComponentsFactory::skinImage("God_Battle");
  if (battle_->texture()) battle_->readjustSize();
  // Level with the score, at the cell's right end: the name's row is the name's.
  battle_->setPosition(WIDTH - 76, 54);
  battle_->setTouchable(false);
  battle_->setVisible(false);
  addChild(battle_);
  // The clip may be missing, which is why every later use of glow_ tests it first.
  glow_ = ComponentsFactory::createMC("goddessEffect");
  if (glow_) {
    glow_->setLoop(true);
    glow_->setTouchable(false);
    glow_->setVisible(false);
    addChild(glow_);
  }
  listen(true);
  redraw();
}

void GodItem::commitData() {
  card_ = data().object<Card>();
  redraw();
}

void GodItem::onProperty(platform::Event&) { redraw(); }

void GodItem::redraw() {
  if (!built_) return;
  // The portrait is rebuilt on each redraw. The old one leaves the display list and is disposed
  // before the pointer is dropped, otherwise portraits would pile up in the cell.
  if (avatar_) {
    avatar_->removeFromParent();
    avatar_->dispose();
    avatar_.reset();
  }
  if (!card_) {
    name_->setHtmltext("");
    score_->setText("");
    battle_->setVisible(false);
    return;
  }
  if (card_->pCsv) {
    avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
    avatar_->updateData(card_);
    if (avatar_->cardLevelText) avatar_->cardLevelText->setVisible(false);
    if (avatar_->cardLevelBg) avatar_->cardLevelBg->setVisible(false);
    avatar_->setScale(0.8);
    avatar_->setPosition(12, 8);
    // Index 1 puts the portrait just above the background at 0 and beneath the labels and the
    // battle mark.
    addChildAt(avatar_, 1);
    const std::string colour(ColorUtil::getGodColorByQuality(card_->pCsv->getInt32("Csv_Quality")));
    name_->setHtmltext("<font color='" + colour + "'>" + card_->pCsv->getString("Csv_Name") + " 【Lv" +
                       std::to_string(card_->Card_Level) + "】</font>");
  } else {
    name_->setHtmltext("");
  }
  score_->setText(std::to_string(card_->Card_Battle()));
  battle_->setVisible(card_->CardLockFlags_Battle > 0);
  setFilter(card_->CardLockFlags_Inherit > 0 ? nullptr : DisplayFilters::gray());
}

void GodItem::selectDraw() {
  if (!glow_) return;
  glow_->setVisible(isSelected());
  if (isSelected()) {
    glow_->play();
    // The clip advances only while the Juggler holds it, so play and add go together, as do stop
    // and remove.
    platform::Juggler::main().add(glow_);
  } else {
    glow_->stop();
    platform::Juggler::main().remove(glow_.get());
  }
}

void GodItem::clickHandler(platform::TouchEvent& event) {
  // The base handler runs first because it may change the selection; setting it again afterwards
  // is what keeps the shown goddess's cell selected.
  ListItemRenderer::clickHandler(event);
  // Tapping the goddess on show neither clears the selection nor reloads the panel.
  if (index() >= 0 && index() == GoldnessSysCtrl::getInstance().indexs) setIsSelected(true);
}

void GodItem::dispose() {
  if (isDisposed()) return;
  listen(false);
  // A selected cell can be disposed while its glow is still running, so the clip leaves the
  // Juggler before the base class releases the children.
  if (glow_) platform::Juggler::main().remove(glow_.get());
  if (avatar_) avatar_->dispose();
  avatar_.reset();
  card_.reset();
  ListItemRenderer::dispose();
}

}  // namespace game
