/*
 * Draws how the damage of two camps compares, as two stacked gauges with a marker and a text under
 * each end. An UPDATE_CAMP_HERT event from the model runs update(), which turns both damages into
 * whole percents of the boss's full HP and then the own camp's part of their sum into the gauge
 * ratio and the marker position. Nothing is redrawn while the scene is 0 or 1, so setScence() has
 * to come before the update that should show.
 */
#include "campwar/worldboss/WorldBossCampBar.h"

#include "campwar/worldboss/WorldBossHpBar.h"
#include "campwar/worldboss/WorldBossLabel.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/Gauge.h"

namespace game {

namespace {
WorldBossModel& model() { return WorldBossModel::getInstance(); }
constexpr double ICON_W = 40;
}  // namespace

WorldBossCampBar::WorldBossCampBar(uint32_t camp) : camp_(camp) {
  const bool tribe = camp == 2;
  addChild(ComponentsFactory::createCommonInstanceImg(tribe ? "worldboss.tribeIcon" : "worldboss.allianceIcon", 0, 0));
  addChild(ComponentsFactory::createCommonInstanceImg("bossProgressBg", ICON_W, 0, BAR_W, BAR_H));
  other_ = ComponentsFactory::createGauge(tribe ? "bossProgressRed" : "bossProgressBlue");
  share_ = ComponentsFactory::createGauge(tribe ? "bossProgressBlue" : "bossProgressRed");
  // The order sets the layers: share_ is added last and lies over other_, whose ratio is not
  // touched here.
  for (const auto& g : {other_, share_})
    if (g) {
      g->setPosition(ICON_W, 0);
      g->setWidth(BAR_W);
      addChild(g);
    }
  addChild(ComponentsFactory::createCommonInstanceImg(tribe ? "worldboss.allianceIcon" : "worldboss.tribeIcon",
                                                      ICON_W + BAR_W, 0));
  marker_ = ComponentsFactory::skinImage("worldboss.moveIcon");
  addChild(marker_);
  left_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 24, 16);
  left_->setPosition(ICON_W, BAR_H);
  right_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "right", 24, 16);
  right_->setPosition(ICON_W + BAR_W - 200, BAR_H);
  addChild(left_);
  addChild(right_);
  model().addEventListener(WorldBossModel::UPDATE_CAMP_HERT, platform::Listener::bind(this, &WorldBossCampBar::onHert));
  // scene_ is still 0 here, so this returns at once; both texts stay empty until update() runs in
  // a later scene.
  update();
}

WorldBossCampBar::~WorldBossCampBar() = default;

double WorldBossCampBar::shareOf(int64_t own, int64_t pA, int64_t pB) {
  return pA + pB > 0 ? static_cast<double>(own) / static_cast<double>(pA + pB) : 0.5;
}

void WorldBossCampBar::onHert(platform::Event&) { update(); }

void WorldBossCampBar::update() {
  if (scene_ == 0 || scene_ == 1) return;
  const auto& hert = model().hertCamp();
  const int64_t a = hert.size() > 0 ? hert[0] : 0;
  const int64_t b = hert.size() > 1 ? hert[1] : 0;
  const int64_t pA = WorldBossHpBar::percent(a, model().thisBossHp);
  const int64_t pB = WorldBossHpBar::percent(b, model().thisBossHp);
  const bool tribe = camp_ == 2;
  WorldBossLabel::set(*left_, tribe ? lan(1142, pB) : lan(1131, pA));
  WorldBossLabel::set(*right_, tribe ? lan(1131, pA) : lan(1142, pB));
  // With a full HP of 1000, damages 300 and 100 give 30 and 10 percent: the alliance sees 0.75 and
  // its marker at 40 + 426 * 0.75 - 25 = 334.5, the tribe sees 0.25. Damages of 9 and 0 both round
  // down to 0 percent and give the even 0.5.
  const double ratio = shareOf(tribe ? pB : pA, pA, pB);
  if (share_) share_->setRatio(ratio);
  marker_->setPosition(ICON_W + BAR_W * std::clamp(ratio, 0.0, 1.0) - MARKER_BACK, -4);
}

void WorldBossCampBar::dispose() {
  if (isDisposed()) return;
  // The model outlives the bar and the destructor does not unregister, so the listener has to come
  // off here.
  model().removeEventListener(WorldBossModel::UPDATE_CAMP_HERT,
                              platform::Listener::bind(this, &WorldBossCampBar::onHert));
  platform::Sprite::dispose();
}

}  // namespace game
