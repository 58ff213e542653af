/*
 * Shows one gift row's rewards in a centred panel and takes itself off the stage at the first
 * touch. The constructor builds the fixed parts; setData then fills the row with icons and
 * stretches the panel around them. Once onTouch has set closed_, setData and further touches do
 * nothing, so a closed pop-up cannot be filled again.
 */
#include "shop/gift/GiftItemShowView.h"

#include "platform/display/TouchEvent.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr double kStageW = 960, kStageH = 640;
constexpr double kPanelW = 280, kPanelH = 180;
}  // namespace

GiftItemShowView::GiftItemShowView() {
  // Covers the whole stage at alpha 0, which widens the touch area without darkening what lies
  // below.
  backdrop_ = std::make_shared<platform::Quad>(kStageW, kStageH, 0x000000);
  backdrop_->setAlpha(0);
  addChild(backdrop_);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("newtips", kPanelW, kPanelH))
    panel_ = bg;
  else
    panel_ = std::make_shared<platform::Quad>(kPanelW, kPanelH, 0x202020);
  panel_->setPosition((kStageW - kPanelW) / 2, (kStageH - kPanelH) / 2);
  addChild(panel_);
  title_ = std::make_shared<MyLabel>("礼包内容：", 200, 0xFFFFFF);
  title_->setTouchable(false);
  title_->setPosition(panel_->x() + 10, panel_->y() + 10);
  addChild(title_);
  row_ = std::make_shared<platform::Sprite>();
  row_->setPosition(panel_->x() + 10, panel_->y() + 55);
  addChild(row_);
  addEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &GiftItemShowView::onTouch));
}

GiftItemShowView::~GiftItemShowView() = default;

void GiftItemShowView::clearItems() {
  for (auto& item : items_) item->removeFromParent(true);
  items_.clear();
}

void GiftItemShowView::setData(const Data& data) {
  // The check comes before clearItems, so an ignored call leaves the icons already shown in place.
  if (data.type != 1 || !data.shopInfo || closed_) return;
  clearItems();
  const auto rewards = GiftGoodItem::rewardsOf(data.shopInfo, GiftGoodItem::Use::ContentsPopup);
  for (size_t i = 0; i < rewards.size(); ++i) {
    auto item = std::make_shared<GiftGoodItem>();
    item->id = rewards[i].id;
    item->num = rewards[i].num;
    item->type = rewards[i].type;
    item->setX(STEP * static_cast<double>(i));
    item->init(0, 0);
    row_->addChild(item);
    items_.push_back(item);
  }
  // The last icon counts as 90 wide instead of a full STEP. Three rewards give 2 * 105 + 90 = 300,
  // with the margins 320, so the panel moves to x = 320; two give 215 and keep the minimum of 280.
  const double rowW = rewards.empty() ? 0 : STEP * static_cast<double>(rewards.size() - 1) + 90;
  const double w = rowW + 20 > kPanelW ? rowW + 20 : kPanelW;
  panel_->setWidth(w);
  panel_->setX((kStageW - w) / 2);
  title_->setX(panel_->x() + 10);
  row_->setX(panel_->x() + 10);
}

void GiftItemShowView::onTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (closed_ || !te.getTouch(this, platform::TouchPhase::Began)) return;
  closed_ = true;
  removeEventListener(platform::TouchEvent::TOUCH, platform::Listener::bind(this, &GiftItemShowView::onTouch));
  clearItems();
  // Kept alive until this handler returns: the parent may hold the last reference.
  auto self = shared_from_this();
  removeFromParent(true);
}

}  // namespace game
