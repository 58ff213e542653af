/*
 * Shows the HP of both camp bosses as a gauge and a percent text each. The constructor fixes which
 * side each boss stands on from the player's camp, and update() then fills both against the one
 * full HP kept in the model. Index 0 is the alliance and index 1 the tribe in every array,
 * whichever side they are drawn on.
 */
#include "campwar/worldboss/WorldBossHpBar.h"

#include "campwar/worldboss/WorldBossLabel.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/Gauge.h"

namespace game {

WorldBossHpBar::WorldBossHpBar(uint32_t camp) {
  const char* textures[2] = {"bossProgressRed", "bossProgressBlue"};
  const int32_t titles[2] = {1153, 1164};
  for (int i = 0; i < 2; ++i) {
    // The own camp's boss on the left.
    const bool left = (i == 0) == (camp != 2);
    // For camp 1 the alliance gets x = 0 and the tribe 240; for camp 2 they swap.
    const double x = left ? 0 : BAR_W + 40;
    addChild(ComponentsFactory::createCommonInstanceImg("bossProgressBg", x, 24));
    gauges_[i] = ComponentsFactory::createGauge(textures[i]);
    if (gauges_[i]) {
      gauges_[i]->setPosition(x + 3, 27);
      addChild(gauges_[i]);
    }
    auto title = std::make_shared<MyLabel>(lan(titles[i]), BAR_W, 0xFFFFFF, "left", 24, 16);
    title->setX(x);
    addChild(title);
    percents_[i] = std::make_shared<MyLabel>("", 60, 0xFFFFFF, "right", 24, 16);
    percents_[i]->setX(x + BAR_W - 60);
    addChild(percents_[i]);
  }
}

// The 64-bit product matters: an HP of 30000000 times 100 no longer fits in 32 bits. The division
// rounds down, so 999 of 1000 gives 99.
int64_t WorldBossHpBar::percent(int64_t hp, int64_t fullHp) { return fullHp > 0 ? hp * 100 / fullHp : 0; }

void WorldBossHpBar::update(int32_t allianceHp, int32_t tribeHp) {
  const int32_t full = WorldBossModel::getInstance().thisBossHp;
  const int32_t hp[2] = {allianceHp, tribeHp};
  for (int i = 0; i < 2; ++i) {
    // The gauge takes the exact share, not the whole percent: 5 of 1000 fills 0.005 of it while
    // the text says 0%.
    if (gauges_[i]) gauges_[i]->setRatio(full > 0 ? static_cast<double>(hp[i]) / full : 0);
    WorldBossLabel::set(*percents_[i], std::to_string(percent(hp[i], full)) + "%");
  }
}

}  // namespace game
