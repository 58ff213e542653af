/*
 * Shows a smash result over the whole stage and lets the player smash again. Building the panel
 * already runs the first smash through clickHandel, and each later one swaps in a new
 * GoldenEggItem, so the ids passed in afterwards reach whichever item is current. The hammer count
 * follows ITEM_LIST_CHANGE until dispose. GoldenEggView also holds a reference to the panel, so
 * closing it must tell that screen to let go.
 */
#include "quests/lottery/GoldenEggPrizeView.h"

#include <algorithm>

#include "quests/lottery/GoldenEggCtrl.h"
#include "quests/lottery/GoldenEggItem.h"
#include "quests/lottery/GoldenEggView.h"
#include "session/models/ItemPartModen.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kItemX = 480, kItemY = 120;
}

GoldenEggPrizeView::GoldenEggPrizeView(int32_t index, int32_t type) : index_(index), type_(type) {
  if (auto bg = ComponentsFactory::createCommonInstanceImg("panel_bg")) {
    bg->setWidth(GameConfig::GAME_WIDTH);
    bg->setHeight(GameConfig::GAME_HEIGHT);
    addChild(bg);
  }
  if (auto mask =
          ComponentsFactory::createCommonInstance9Img("mask_bg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT))
    addChild(mask);
  ok_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "确定",
                                        [this](platform::Event&) { close(); });
  ok_->setPosition(700, 540);
  addChild(ok_);
  again_ =
      ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", AGAIN_LABELS[std::clamp(index_, 0, 2)],
                                      [this](platform::Event&) { hitAgain(); });
  again_->setPosition(120, 540);
  addChild(again_);
  if (auto box = ComponentsFactory::createCommonInstanceImg("goldEggHammerItemBg", 300, 530)) addChild(box);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("goldEggHammerItem", 305, 535)) addChild(icon);
  hammers_ = std::make_shared<MyLabel>("X" + std::to_string(GoldenEggCtrl::getInstance().getCuiziNum()), 80);
  hammers_->setPosition(360, 545);
  addChild(hammers_);
  GameDispatcher::getInstance().addEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                 Listener::bind(this, &GoldenEggPrizeView::onItems));
  listening_ = true;
  // The stock is not tested here, so callers check enoughHammers before they construct the panel,
  // as GoldenEggView::hit does.
  clickHandel(index_);
}

GoldenEggPrizeView::~GoldenEggPrizeView() = default;

void GoldenEggPrizeView::onItems(platform::Event&) {
  hammers_->setText("X" + std::to_string(GoldenEggCtrl::getInstance().getCuiziNum()));
}

void GoldenEggPrizeView::clickHandel(int32_t index) {
  dropItem();
  item_ = std::make_shared<GoldenEggItem>(type_);
  item_->setPosition(kItemX, kItemY);
  addChild(item_);
  item_->clickHandell(index);
}

// Without a current item the id is dropped, for instance after hitAgain found too few hammers.
void GoldenEggPrizeView::eggItemData(int32_t id) {
  if (item_) item_->setDate(id);
}

void GoldenEggPrizeView::eggItemArrData(const std::vector<int32_t>& ids, int32_t a, int32_t b) {
  if (item_) item_->setArray(ids, a, b);
}

// item_ is emptied before the old item leaves the stage, so code that runs during the removal
// already sees no item.
void GoldenEggPrizeView::dropItem() {
  if (!item_) return;
  auto old = std::move(item_);
  item_.reset();
  old->removeFromParent(true);
}

// The old prizes go before the stock test, so a refusal leaves the panel open without an item.
void GoldenEggPrizeView::hitAgain() {
  dropItem();
  if (!GoldenEggView::enoughHammers(index_)) {
    GoldenEggView::askToBuy();
    return;
  }
  clickHandel(index_);
}

// forgetPrizeView may release the screen's reference while this method still runs; keep holds the
// object alive until the removal is done.
void GoldenEggPrizeView::close() {
  auto keep = std::static_pointer_cast<GoldenEggPrizeView>(shared_from_this());
  if (auto s = GoldenEggCtrl::getInstance().screen()) s->forgetPrizeView(this);
  removeFromParent(true);
}

// The listener is bound to the same object and method as in the constructor, and listening_ limits
// the removal to one time.
void GoldenEggPrizeView::dispose() {
  if (listening_) {
    listening_ = false;
    GameDispatcher::getInstance().removeEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                      Listener::bind(this, &GoldenEggPrizeView::onItems));
  }
  dropItem();
  Sprite::dispose();
}

}  // namespace game
