/*
 * Stacks a background and three coloured gauges and shows HP both by length and by fading: the
 * colours all take the same length, and the upper ones turn transparent to uncover those below.
 * setProgress starts the length tween, then calls fade for green and yellow. These tweens share
 * one key, the address of last_, so a new value or the bar's end cancels them together.
 */
#include "battle/figures/CardHp.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "shell/resources/Assets.h"
#include "uikit/widgets/Gauge.h"

namespace game {

namespace {
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}
}  // namespace

CardHp::CardHp(int hpType) {
  const bool boss = hpType == HpType_Boss;
  const char* names[4] = {"Mask_ProgressBar_BGSkin1", "Mask_ProgressBar_BarSkin5", "Mask_ProgressBar_BarSkin4",
                          "Mask_ProgressBar_BarSkin3"};
  const char* bossNames[4] = {"Mask_ProgressBossBar_BossBg", "Mask_ProgressBossBar_BossRed",
                              "Mask_ProgressBossBar_BossYellow", "Mask_ProgressBossBar_BossGreen"};
  // Adding order is drawing order: red lies under yellow and yellow under green, so red needs no
  // fade.
  std::shared_ptr<Gauge>* parts[4] = {&bg_, &red_, &yellow_, &green_};
  for (int i = 0; i < 4; ++i) {
    auto g = std::make_shared<Gauge>(Assets::getTexture(boss ? bossNames[i] : names[i]));
    if (i > 0) g->setPosition(boss ? 10 : 8, boss ? 0 : 2);
    addChild(g);
    *parts[i] = g;
  }
}

CardHp::~CardHp() {
  if (auto* j = juggler()) j->removeTweens(&last_);
}

void CardHp::setProgress(double value) {
  if (std::isnan(value) || value == last_) return;
  value = std::clamp(value, 0.0, 1.0);
  // Compared again after clamping: with 1 showing, 1.3 clamps to 1 and must not restart the
  // tweens.
  if (value == last_) return;
  last_ = value;
  auto* j = juggler();
  if (!j) return;
  j->removeTweens(&last_);
  auto tw = std::make_shared<platform::Tween>(TWEEN_TIME, &last_);
  for (const auto& g : {red_, yellow_, green_}) {
    std::weak_ptr<Gauge> w = g;
    tw->animate(
        [w] {
          auto p = w.lock();
          return p ? p->ratio() : 0.0;
        },
        [w](double v) {
          if (auto p = w.lock()) p->setRatio(v);
        },
        value);
  }
  j->add(tw);
  // At 0.5 green fades out and yellow in; at 0.1 both fade out and red remains.
  fade(green_, value >= 0.6);
  fade(yellow_, value >= 0.2);
}

void CardHp::fade(const std::shared_ptr<Gauge>& g, bool show) {
  auto* j = juggler();
  if (!j) return;
  // A finished fade-out left the gauge invisible, so it is switched on before its alpha rises.
  if (show) g->setVisible(true);
  auto tw = std::make_shared<platform::Tween>(TWEEN_TIME, &last_);
  std::weak_ptr<Gauge> w = g;
  tw->animate(
      [w] {
        auto p = w.lock();
        return p ? p->alpha() : 0.0;
      },
      [w](double v) {
        if (auto p = w.lock()) p->setAlpha(v);
      },
      show ? 1 : 0);
  if (!show) {
    tw->onComplete = [w] {
      if (auto p = w.lock()) p->setVisible(false);
    };
  }
  j->add(tw);
}

void CardHp::dispose() {
  if (auto* j = juggler()) j->removeTweens(&last_);
  Sprite::dispose();
}

}  // namespace game
