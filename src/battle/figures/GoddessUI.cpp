/*
 * Draws a fury gauge that can be mirrored and animates its fill. The constructor builds the bar
 * and text, setData adds the frame and head on its first call and afterwards swaps their textures,
 * and setFuryText runs one tween at a time. ratio_ is the fill last settled on and the start of
 * the next tween.
 */
#include "battle/figures/GoddessUI.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/report/BattleCardInfo.h"
#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "platform/tween/Juggler.h"
#include "shell/resources/Assets.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

namespace {
constexpr std::array<const char*, 5> kGodBg = {"godbg_white", "godbg_green", "godbg_blue", "godbg_purple",
                                               "godbg_orange"};
std::string furyLine(int value) { return std::to_string(value) + "/" + std::to_string(GoddessUI::maxfury); }
}  // namespace

GoddessUI::GoddessUI(bool isFilp) : isFlip_(isFilp) {
  barBg_ = std::make_shared<platform::Image>(Assets::getTexture("battle_barbg"));
  barBg_->setPosition(isFlip_ ? 315 : 66, 37);
  if (isFlip_) barBg_->setScaleX(-1);
  addChild(barBg_);
  bar_ = std::make_shared<Gauge9>(Assets::getTexture("battle_bar"));
  // Scale -1 makes the mirrored bar reach left from x 315, so its anchor is the right end.
  bar_->setPosition(isFlip_ ? 315 : 67, 37);
  if (isFlip_) bar_->setScaleX(-1);
  bar_->setRatio(0);
  addChild(bar_);
  text_ = std::make_shared<MyLabel>(furyLine(0), 311, 0xFFFFFF, "center", 30, 26);
  text_->setPosition(isFlip_ ? 13 : 67, 36);
  addChild(text_);
}

GoddessUI::~GoddessUI() { stopTween(); }

void GoddessUI::setData(const std::shared_ptr<BattleCardInfo>& cardInfo) {
  if (!cardInfo) return;
  info_ = cardInfo;
  const auto row = cardInfo->card ? cardInfo->card->pCsv : nullptr;
  // Without a card or table row the frame falls back to quality 0.
  const int quality = row ? row->getInt32("Csv_Quality") : 0;
  auto bgTex = Assets::getTexture(kGodBg[static_cast<size_t>(ColorUtil::getGoddesQualityIndex(quality))]);
  if (!godBg_) {
    godBg_ = std::make_shared<platform::Image>(bgTex);
    godBg_->setPosition(isFlip_ ? 318 : 0, 0);
    addChild(godBg_);
  } else {
    godBg_->setTexture(bgTex);
  }
  auto headTex = Assets::getTexture("battle_small_" + (row ? row->getString("Csv_ResourceId") : std::string()));
  if (!head_) {
    head_ = std::make_shared<platform::Image>(headTex);
    // Placed from the frame, which must exist by now: x is 318 + 58 = 376 when mirrored, 0 + 6 = 6
    // otherwise.
    head_->setPosition(godBg_->x() + (isFlip_ ? 58 : 6), 6);
    if (isFlip_) head_->setScaleX(-1);
    addChild(head_);
  } else {
    head_->setTexture(headTex);
  }
}

void GoddessUI::setFuryText(int value) {
  value = std::max(value, 0);
  const double target = static_cast<double>(value) / maxfury;
  // From 0.6, a target of 0.3 lowers ratio_ at once and the bar jumps; a target of 0.8 leaves it,
  // and the tween climbs from 0.6.
  if (target < ratio_) ratio_ = target;
  bar_->setRatio(ratio_);
  stopTween();
  if (!platform::Singleton<platform::Juggler>::exists()) return;
  tween_ = std::make_shared<platform::Tween>(TWEEN_TIME, this);
  std::weak_ptr<Gauge9> bar = bar_;
  tween_->animate(
      [bar] {
        auto b = bar.lock();
        return b ? b->ratio() : 0.0;
      },
      [bar](double v) {
        if (auto b = bar.lock()) b->setRatio(v);
      },
      std::min(target, 1.0));
  // Holds a bare this, so stopTween must run before the gauge goes; the destructor and dispose
  // both see to it.
  tween_->onComplete = [this, value, target] {
    text_->setText(furyLine(value));
    ratio_ = target;
    tween_.reset();
  };
  platform::Juggler::main().add(tween_);
}

void GoddessUI::stopTween() {
  if (tween_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(tween_.get());
  tween_.reset();
}

void GoddessUI::dispose() {
  stopTween();
  Sprite::dispose();
}

}  // namespace game
