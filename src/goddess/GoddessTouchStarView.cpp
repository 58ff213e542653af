/*
 * Shows one star's details in a centred panel and passes a press on the light button to its owner.
 * The owner calls initData and then setData, which rebuilds background, labels and button for the
 * given star. A press runs light, which closes the panel before it calls back with the star's
 * index, while a touch on the cover or the background closes it without a call.
 */
#include "goddess/GoddessTouchStarView.h"

#include "goddess/GoddessParts.h"
#include "goddess/GoddessStarTipsView.h"
#include "platform/display/TouchEvent.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "tables/info/GoddessConstellationInfo.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

GoddessTouchStarView::GoddessTouchStarView() {
  if (auto cover = ComponentsFactory::createCommonInstance9Img("scale9BgBox6", GameConfig::GAME_WIDTH,
                                                               GameConfig::GAME_HEIGHT)) {
    cover->setAlpha(0);
    cover->addEventListener(platform::TouchEvent::TOUCH,
                            platform::Listener::bind(this, &GoddessTouchStarView::onTouch));
    addChild(cover);
    cover_ = cover;
  }
}

GoddessTouchStarView::~GoddessTouchStarView() = default;

// Must come before setData, which reads state_ to choose the button's label and whether it can be
// pressed. The callback and the index are read later, when the button is pressed.
void GoddessTouchStarView::initData(LightCallback light, int index, int state) {
  light_ = std::move(light);
  index_ = index;
  state_ = state;
}

void GoddessTouchStarView::setData(int32_t starId) {
  auto row = GoddessConstellationInfo::readConfig(starId);
  for (auto& l : lines_) {
    l->removeFromParent();
    l->dispose();
  }
  lines_.clear();
  // Background and button are made anew for each star, because the panel's height and the button's
  // place follow from the number of lines.
  if (bg_) {
    bg_->removeFromParent();
    bg_->dispose();
  }
  if (button_) {
    button_->removeFromParent();
    button_->dispose();
  }
  std::vector<std::string> text{row ? row->getString("Csv_Name") : std::string()};
  for (auto& l : GoddessStarTipsView::bodyLines(row)) text.push_back(std::move(l));
  const auto& p = PlayerCtrl::getInstance().playerData;
  const std::string money = std::to_string(goddessparts::rowInt(row, "Csv_Money"));
  // Free tries win over both currencies. With none left, ISNEEDCHANGE picks the unit for the same
  // number: a Csv_Money of 5 reads "5万金币" when it is set and "5钻石" otherwise.
  if (p.Player_GoddessActStarTimes > 0)
    text.push_back("消耗：" + goddessparts::font("#00CCFF", "免费"));
  else if (GameConfig::ISNEEDCHANGE)
    text.push_back("消耗：" + goddessparts::font("#00CCFF", money + "万金币"));
  else
    text.push_back("消耗：" + goddessparts::font("#00CCFF", money + "钻石"));

  // The 90 leaves room for the top margin and the button: five lines give 90 + 28 * 5 = 230.
  const double height = 90 + LINE * static_cast<double>(text.size());
  const double x = (GameConfig::GAME_WIDTH - WIDTH) / 2, y = (GameConfig::GAME_HEIGHT - height) / 2;
  bg_ = ComponentsFactory::createCommonInstance9Img("starBackGround", WIDTH, height, x, y);
  if (bg_) {
    bg_->addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &GoddessTouchStarView::onTouch));
    addChild(bg_);
  }
  for (size_t i = 0; i < text.size(); ++i) {
    auto l = std::make_shared<MyLabel>("", WIDTH - 30, i == 0 ? 0xFFD700 : 0xFFFFFF, i == 0 ? "center" : "left", LINE,
                                       i == 0 ? 18 : 16);
    l->setHtmltext(text[i]);
    l->setPosition(x + 15, y + 14 + LINE * static_cast<double>(i));
    addChild(l);
    lines_.push_back(l);
  }
  // State 2 is a star that is already lit; its button stays visible but is disabled.
  const bool lit = state_ == 2;
  button_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lit ? "已点亮" : "点亮",
                                            [this](platform::Event&) { light(); });
  // The button is validated first because the next line needs its width and height.
  button_->validate();
  button_->setPosition(x + (WIDTH - button_->width()) / 2, y + height - button_->height() - 14);
  button_->setIsEnabled(!lit);
  addChild(button_);
}

// Reacts to the start of a touch on the object that carries the listener; moves and releases are
// ignored, so one tap closes once.
void GoddessTouchStarView::onTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  auto* target = dynamic_cast<platform::DisplayObject*>(e.currentTarget());
  if (!target || !te.getTouch(target, platform::TouchPhase::Began)) return;
  close();
}

// The callback may dispose this panel, which clears light_. The handle keeps the object alive
// until the end, and callback and index are copied before anything can change them.
void GoddessTouchStarView::light() {
  auto keep = handle();
  auto cb = light_;
  const int index = index_;
  close();
  if (cb) cb(index);
}

// Detaches without disposing, so the panel can be filled and shown again.
void GoddessTouchStarView::close() { removeFromParent(); }

void GoddessTouchStarView::dispose() {
  if (isDisposed()) return;
  light_ = nullptr;
  removeFromParent();
  platform::Sprite::dispose();
}

}  // namespace game
