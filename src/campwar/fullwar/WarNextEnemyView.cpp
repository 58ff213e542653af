/*
 * Keeps a small panel in step with the front entry of the model's future_data. The constructor
 * builds the parts, subscribes to WAR_UPDATE and then runs the handler once by hand; from then on
 * each update redraws portrait, name and power. dispose ends the subscription.
 */
#include "campwar/fullwar/WarNextEnemyView.h"

#include "campwar/fullwar/FullWarModel.h"
#include "cards/CardPartModen.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }
constexpr const char* SCREEN = "FullWarScreen";
}  // namespace

WarNextEnemyView::WarNextEnemyView() {
  addChild(std::make_shared<MyLabel>("将来对手", 200, 0xFFE070, "left", 28, 20, true));
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->setScale(0.6);
  avatar_->setPosition(0, 34);
  // Runs after setPosition, so a placement it applies from the screen's layout replaces the
  // coordinates above.
  Assets::positionDisplay(avatar_.get(), SCREEN, "fullwar_avatar_enemy");
  addChild(avatar_);
  name_ = std::make_shared<MyLabel>("", 160, 0xFFFFFF, "left", 26, 18);
  name_->setPosition(70, 40);
  Assets::positionDisplay(name_.get(), SCREEN, "fullwar_name_enemy");
  addChild(name_);
  auto icon = ComponentsFactory::skinImage("zdl_icon");
  icon->setScale(0.8);
  icon->setPosition(70, 70);
  Assets::positionDisplay(icon.get(), SCREEN, "fullwar_power_enemyIcon");
  addChild(icon);
  power_ = std::make_shared<MyLabel>("", 120, 0xFFE9B5, "left", 26, 18);
  power_->setPosition(100, 72);
  Assets::positionDisplay(power_.get(), SCREEN, "fullwar_power_enemy");
  addChild(power_);
  model().addEventListener(FullWarModel::WAR_UPDATE, platform::Listener::bind(this, &WarNextEnemyView::onUpdate));
  // The handler ignores its event, so this one only satisfies the signature. The call shows data
  // the model already holds without waiting for the next update.
  platform::Event e("build");
  onUpdate(e);
}

void WarNextEnemyView::onUpdate(platform::Event&) {
  const auto& future = model().future_data();
  if (future.empty()) return;
  const WarNode& next = *future.front();
  // Cleared before either branch, so an opponent with no card found shows an empty portrait, not
  // the last one's.
  avatar_->clearAvatar();
  if (next.isBarrier()) {
    const auto face = FullWarModel::getCardbyBarrieId(next.barrieId);
    if (face.card) avatar_->updateData(FullWarModel::goldBoxCard(face.card));
    // Only the power of a barrier is masked here; its name is shown plainly, unlike in
    // WarItemRender.
    name_->setText(face.actorName);
    power_->setText("???");
  } else {
    if (auto row = CardPartModen::getCardConfigById(next.cardId)) avatar_->updateData(row);
    name_->setText(next.actorName);
    power_->setText(std::to_string(next.fightPower));
  }
}

void WarNextEnemyView::dispose() {
  if (isDisposed()) return;
  // Binds the same object and method as the constructor did, as the pair identifies the listener
  // to remove. It must go before the view does, since the model outlives it.
  model().removeEventListener(FullWarModel::WAR_UPDATE, platform::Listener::bind(this, &WarNextEnemyView::onUpdate));
  platform::Sprite::dispose();
}

}  // namespace game
