/*
 * Turns a box row into reward icons on a panel, plays the panel in and out, and sends the claim.
 * show() rebuilds the icons from contents(), puts the box on the screen given to setParent() and
 * starts the opening tween; both buttons end in fadeOut(), whose completion takes the box off the
 * screen again. The object outlives that, so the same panel serves the next show(). Opening and
 * closing share tween_, and either one stops what is running before it starts its own.
 */
#include "campaign/map/BarrierRewardsBox.h"

#include <charconv>

#include "battle/ProtocalBattleReport.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

constexpr double kStageW = 960, kStageH = 640;
constexpr double kPanelW = 550, kPanelH = 300;
constexpr double kIconScale = 0.78, kIconStep = 88, kRowWidth = 545;

// Splits on '|' and keeps empty pieces, so later values hold their places: "0||5" gives "0", ""
// and "5". Empty text gives no pieces rather than one empty piece.
std::vector<std::string> partsOf(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// Reads the number at the start of the text and ignores what follows it, so "12x" is 12; text that
// does not start with a number, or holds one out of range, gives 0.
double numberOf(const std::string& s) {
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() ? v : 0;
}

}  // namespace

std::vector<BarrierRewardsBox::Reward> BarrierRewardsBox::contents(const CsvRowPtr& box) {
  std::vector<Reward> out;
  if (!box) return out;
  const auto parts = partsOf(box->getString("Csv_Bonus"));
  // The bound drops an incomplete tail: 7 pieces give the triples at 0 and 3, and the seventh
  // piece is left out.
  for (size_t i = 0; i + 2 < parts.size(); i += 3)
    out.push_back(
        {static_cast<int>(numberOf(parts[i])), static_cast<int32_t>(numberOf(parts[i + 1])), numberOf(parts[i + 2])});
  // The order here is the order of the icons after the bonus triples.
  const std::pair<const char*, int32_t> fixed[] = {{"Csv_Money", ItemPartModen::ItemId_Money},
                                                   {"Csv_Gold", ItemPartModen::ItemId_Gold},
                                                   {"Csv_Stamina", ItemPartModen::ItemId_Stamina},
                                                   {"Csv_Exp", ItemPartModen::ItemId_Exp},
                                                   {"Csv_Honour", ItemPartModen::ItemId_Honor}};
  for (const auto& [column, item] : fixed)
    if (const double n = box->getNumber(column); n > 0) out.push_back({1, item, n});
  return out;
}

BarrierRewardsBox::BarrierRewardsBox() {
  // Added before the panel, so it lies beneath it.
  mask_ = std::make_shared<platform::Image>(Assets::getTexture("mask_bg"));
  mask_->setWidth(kStageW);
  mask_->setHeight(kStageH);
  addChild(mask_);
  panel_ = std::make_shared<platform::Sprite>();
  auto bg = ComponentsFactory::createCommonInstance9Img("panel_bg5", kPanelW, kPanelH);
  panel_->addChild(bg);
  auto title = std::make_shared<platform::Image>(Assets::getTexture("barrier_rewards_title"));
  title->setPosition((kPanelW - title->width()) / 2, 20);
  panel_->addChild(title);
  auto content = std::make_shared<platform::Image>(Assets::getTexture("barrier_rewards_content"));
  content->setPosition((kPanelW - content->width()) / 2, 70);
  panel_->addChild(content);
  iconBox_ = std::make_shared<platform::Sprite>();
  iconBox_->setPosition(0, 110);
  panel_->addChild(iconBox_);
  gain_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "领取",
                                          platform::Listener::bind(this, &BarrierRewardsBox::onGain));
  gain_->setScale(0.8);
  gain_->setPosition(130, 225);
  panel_->addChild(gain_);
  cancel_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "取消",
                                            platform::Listener::bind(this, &BarrierRewardsBox::onCancel));
  cancel_->setScale(0.8);
  cancel_->setPosition(320, 225);
  panel_->addChild(cancel_);
  addChild(panel_);
}

// Needs setParent() first: without a screen it returns with the previous contents untouched.
void BarrierRewardsBox::show(const CsvRowPtr& dungeon, const CsvRowPtr& box) {
  if (!dungeon || !box || !screen_) return;
  dungeon_ = dungeon;
  box_ = box;
  for (auto& icon : icons_) icon->removeFromParent(true);
  icons_.clear();
  const auto rewards = contents(box);
  // Icons sit 88 apart and the last one counts 78: three take 2 * 88 + 78 = 254, so the row starts
  // at (545 - 254) / 2 = 145.5.
  const double rowW = rewards.empty() ? 0 : (static_cast<double>(rewards.size()) - 1) * kIconStep + 78;
  const double left = (kRowWidth - rowW) / 2;
  for (size_t i = 0; i < rewards.size(); ++i) {
    auto icon = std::make_shared<GoodsItem>();
    icon->setData(rewards[i].type == 0 ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, rewards[i].id, rewards[i].num);
    icon->setScale(kIconScale);
    icon->setPosition(left + kIconStep * static_cast<double>(i), 0);
    iconBox_->addChild(icon);
    icons_.push_back(icon);
  }
  if (!parent()) screen_->addChild(shared_from_this());
  // The tween stopped here may be a closing one, for which fadeOut() had switched touch off, so
  // touch is turned back on.
  stopTween();
  panel_->setTouchable(true);
  // The panel grows while its corner moves from the stage centre (480, 320) to (205, 170), which
  // centres the full 550 by 300.
  panel_->setScale(0.1);
  panel_->setPosition(kStageW / 2, kStageH / 2);
  tween_ = std::make_shared<platform::Tween>(panel_, 0.3, platform::Ease::EaseOutBack);
  tween_->scaleTo(1).moveTo(static_cast<int>((kStageW - kPanelW) / 2), static_cast<int>((kStageH - kPanelH) / 2));
  platform::Juggler::main().add(tween_);
}

void BarrierRewardsBox::fadeOut() {
  stopTween();
  panel_->setTouchable(false);
  panel_->setScale(1);
  tween_ = std::make_shared<platform::Tween>(panel_, 0.3, platform::Ease::EaseInBack);
  // At a tenth of its size the panel is 55 by 30, so its corner ends at (452, 305), the cast
  // dropping the half.
  const double small = 0.1;
  tween_->scaleTo(small).moveTo(static_cast<int>((kStageW - kPanelW * small) / 2),
                                static_cast<int>((kStageH - kPanelH * small) / 2));
  tween_->onComplete = [this] { removeFromParent(); };
  platform::Juggler::main().add(tween_);
}

// The panel closes without waiting for an answer to the claim; fadeOut() switches its touch off at
// once.
void BarrierRewardsBox::onGain(platform::Event&) {
  if (dungeon_)
    ProtocalBattleReport::getInstance().sendGetBox(static_cast<int32_t>(dungeon_->getInt("Csv_InstanceId")));
  fadeOut();
}

void BarrierRewardsBox::onCancel(platform::Event&) { fadeOut(); }

void BarrierRewardsBox::stopTween() {
  if (tween_) platform::Juggler::main().remove(tween_.get());
  tween_.reset();
}

void BarrierRewardsBox::dispose() {
  // The closing tween's callback holds a bare this, so it has to leave the juggler before the
  // object goes.
  stopTween();
  for (auto& icon : icons_) icon->removeFromParent(true);
  icons_.clear();
  platform::Sprite::dispose();
}

}  // namespace game
