/*
 * Offers two check boxes, one for clearing the relive cooldown automatically and one for fighting
 * automatically. Their values live in the model, so a panel built again starts with the earlier
 * choice. Ticking a box also acts at once through WorldBossCtrl, and a damage list that turns null
 * switches both off.
 */
#include "campwar/worldboss/WorldBossPlayerSelectView.h"

#include "campwar/worldboss/WorldBossCtrl.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
WorldBossModel& model() { return WorldBossModel::getInstance(); }
}  // namespace

WorldBossPlayerSelectView::WorldBossPlayerSelectView() {
  addChild(ComponentsFactory::createCommonInstanceImg("reliveBg", 0, 0));
  platform::TextFormat tf = ComponentsFactory::defaultTF();
  tf.bold = true;
  tf.color = 0xFFFFFF;
  tf.size = 20;
  clean_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", lan(1125),
                                          platform::Listener::bind(this, &WorldBossPlayerSelectView::onClean), "left",
                                          tf, tf, tf);
  clean_->setPosition(10, 8);
  fight_ = ComponentsFactory::createCheck("check-selected-up1", "check-selected-down1", "", lan(1126),
                                          platform::Listener::bind(this, &WorldBossPlayerSelectView::onFight), "left",
                                          tf, tf, tf);
  fight_->setPosition(10, 44);
  addChild(clean_);
  addChild(fight_);
  model().addEventListener(WorldBossModel::UPDATE_HERT_LIST,
                           platform::Listener::bind(this, &WorldBossPlayerSelectView::onHertList));
  // Shows the stored choice, which may have been made in an earlier panel.
  clean_->setIsSelected(model().autoCleancd);
  fight_->setIsSelected(model().autoFight);
}

WorldBossPlayerSelectView::~WorldBossPlayerSelectView() = default;

void WorldBossPlayerSelectView::onClean(platform::Event&) {
  model().autoCleancd = clean_->isSelected();
  // reliveTime() gives whole seconds, so a rest of 999 ms counts as 0 and sends nothing. Unticking
  // only clears the flag.
  if (model().autoCleancd && model().reliveTime() != 0) WorldBossCtrl::getInstance().requiredLive();
}

void WorldBossPlayerSelectView::onFight(platform::Event&) {
  model().autoFight = fight_->isSelected();
  // The first fight starts with the tick itself; this class starts no further ones.
  if (model().autoFight) WorldBossCtrl::getInstance().fightBoss();
}

void WorldBossPlayerSelectView::onHertList(platform::Event&) {
  // A list with a value, even an empty one, changes nothing; only null resets the choices.
  if (model().hertList()) return;
  clean_->setIsSelected(false);
  fight_->setIsSelected(false);
  // The flags are cleared along with the boxes, or a panel built later would show them ticked
  // again.
  model().autoCleancd = false;
  model().autoFight = false;
}

void WorldBossPlayerSelectView::dispose() {
  if (isDisposed()) return;
  // Only the model's listener is removed here; the choices stay in the model for the next panel.
  model().removeEventListener(WorldBossModel::UPDATE_HERT_LIST,
                              platform::Listener::bind(this, &WorldBossPlayerSelectView::onHertList));
  platform::Sprite::dispose();
}

}  // namespace game
