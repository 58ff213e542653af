/*
 * Builds the first-recharge gift screen once and afterwards redraws only its claim button.
 * configUI lays out the panel, asks the cache for the goddess picture, and places the card, the
 * rewards and the two buttons. The picture arrives later through a callback, while the button's
 * look follows the state in FirstPayModel. Claiming only sends a request; the button changes when
 * changeButState is next called. The name of the requested picture also marks that its request
 * must still be cancelled.
 */
#include "shop/firstpay/FirstPayView.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "session/records/Card.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shop/data/ShopPartManager.h"
#include "shop/gift/FirstPayModel.h"
#include "shop/gift/ProtocalActiviData.h"
#include "tables/info/GiftShopInfo.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/icons/Avatar.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kPanelW = 900, kPanelH = 531, kPanelX = 30, kPanelY = 90;
// The goddess picture stands left of the reward row, the card's portrait on her, the rewards in a row on the
// right: at 482 x 568 the picture reached under the row, and the first reward covered the portrait's corner.
constexpr double kPictureW = 430, kPictureH = 507;
constexpr double kRewardX = 470, kRewardRight = 905, kRewardScale = 0.8, kRewardW = 100 * kRewardScale;
constexpr double kStep = 88;
}  // namespace

FirstPayView::FirstPayView() = default;

FirstPayView::~FirstPayView() {
  // This covers a view destroyed without dispose, which empties the name. The cache is asked for
  // only if it still exists, as at program end it may have gone first.
  if (!goddessName_.empty() && platform::Singleton<CacheMgr>::exists())
    CacheMgr::getInstance().cancelAtlas(goddess_, goddessName_);
}

std::string FirstPayView::goddessPicture() {
  auto row = Card::getRecord(GODDESS_CARD);
  // Without a card row the name becomes "god_goddess_1_di".
  return "god_" + (row ? row->getString("Csv_ResourceId") : std::string("goddess_1")) + "_di";
}

void FirstPayView::configUI() {
  // A second call would add every child and request the picture again.
  if (built_) return;
  built_ = true;
  initPanel4({}, kPanelW, kPanelH, kPanelX, kPanelY);
  initPaneltitleBg(std::string("FirstPayTitle"), (960 - 300) / 2.0, kPanelY - 30);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("Limitation.backGround", kPanelW - 40, kPanelH - 71,
                                                            kPanelX + 20, kPanelY + 50))
    addChild(bg);

  // The image starts without a texture and keeps its place under the children added later,
  // whenever the picture arrives.
  goddess_ = std::make_shared<platform::Image>(nullptr);
  goddess_->setPosition(kPanelX - 10, 640 - 568);
  goddess_->setTouchable(false);
  addChild(goddess_);
  // The name is kept because cancelling needs the same image and name as the request.
  goddessName_ = goddessPicture();
  // The callback holds only a weak pointer to the image and nothing of the view, so it neither
  // keeps a closed screen's picture alive nor touches a destroyed view.
  std::weak_ptr<platform::Image> weak = goddess_;
  CacheMgr::getInstance().requestAtlas(goddess_, goddessName_, GameConfig::CHACHE_BIG_IMG,
                                       [weak](const platform::TexturePtr& t, const std::any&) {
                                         auto img = weak.lock();
                                         // A failed load brings no texture and leaves the picture
                                         // blank.
                                         if (!img || !t) return;
                                         img->setTexture(t);
                                         img->setWidth(kPictureW);
                                         img->setHeight(kPictureH);
                                       });

  if (auto text = ComponentsFactory::createCommonInstanceImg("FirstPay_Pay_text", 480, kPanelY + 60)) addChild(text);

  card_ = std::make_shared<Avatar>("big");
  card_->updateData(Card::getRecord(CARD_ID));
  card_->setPosition(300, kPanelY + 250);
  addChild(card_);

  const auto list = GiftGoodItem::rewardsOf(GiftShopInfo::getRecord(FirstPayModel::getInstance().giftID),
                                            GiftGoodItem::Use::FirstPay);
  // The row has 905 - 470 - 80 = 355 for its steps. Five rewards would get 88.75 and are held to
  // 88; six get 355 / 5 = 71, so the last one starts at 825 and ends at 905. Fewer than two
  // rewards take the fixed step, since size() - 1 would be a zero divisor for one and wrap around
  // for none.
  const double step =
      list.size() < 2 ? kStep
                      : std::min(kStep, (kRewardRight - kRewardX - kRewardW) / static_cast<double>(list.size() - 1));
  for (size_t i = 0; i < list.size(); ++i) {
    auto item = std::make_shared<GiftGoodItem>();
    item->id = list[i].id;
    item->num = list[i].num;
    item->type = list[i].type;
    item->setScale(kRewardScale);
    item->setPosition(kRewardX + step * static_cast<double>(i), kPanelY + 185);
    item->init();
    addChild(item);
    rewards_.push_back(item);
  }

  pay_ = ComponentsFactory::createButton("FirstPay_Pay_1", "FirstPay_Pay_2", "FirstPay_Pay_2", "",
                                         Listener::bind(this, &FirstPayView::onPay));
  pay_->setPosition(470, kPanelY + 390);
  addChild(pay_);
  claim_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "领取礼包",
                                           Listener::bind(this, &FirstPayView::onClaim));
  claim_->setScale(0.85);
  claim_->setPosition(700, kPanelY + 398);
  addChild(claim_);
  // The title plate stays above the goddess picture.
  if (titlePlate()) addChild(titlePlate());
  // The first drawing of the state needs claim_, so it has to follow the button's creation.
  changeButState();
  BaseModuleView::configUI();
}

void FirstPayView::changeButState() {
  // A redraw may be asked for before configUI has made the button.
  if (!claim_) return;
  const int state = FirstPayModel::getInstance().firstState;
  // State 1 shows the claim label on a grey, dead button and state 2 the same label on a live one.
  // Any other state shows the gift as already claimed, grey and dead.
  claim_->setLabel(state == 1 || state == 2 ? "领取礼包" : "已领取");
  claim_->setTouchable(state == 2);
  claim_->setFilter(state == 2 ? nullptr : DisplayFilters::gray());
}

void FirstPayView::onPay(platform::Event&) { ShopPartManager::getInstance().payforweb(); }

void FirstPayView::onClaim(platform::Event&) {
  // The state is checked again at the click, because the button shows the state of the last redraw
  // and the model may have moved on since.
  if (FirstPayModel::getInstance().firstState != 2) return;
  ProtocalActiviData::getInstance().sendObtainFirstGiftRequst();
}

void FirstPayView::dispose() {
  // An empty name means configUI never ran or the request was already cancelled. Clearing it below
  // keeps the destructor from cancelling a second time.
  if (!goddessName_.empty()) CacheMgr::getInstance().cancelAtlas(goddess_, goddessName_);
  goddessName_.clear();
  if (claim_) claim_->setFilter(nullptr);
  for (auto& r : rewards_) r->removeFromParent(true);
  rewards_.clear();
  BaseModuleView::dispose();
}

}  // namespace game
