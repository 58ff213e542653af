/*
 * Connects the shop code to the rest of the game by filling registries and hook tables with small
 * lambdas. install runs the local steps first and then the gift, market and auction wirings. Most
 * lambdas capture nothing and look their singleton up when called, so an answer reflects the state
 * at that moment and not at installation. The message classes are the exception: their instances
 * are fetched during installation.
 */
#include "shop/ShopWiring.h"

#include <any>
#include <memory>

#include "arena/ArenaHooks.h"
#include "campaign/CampaignHooks.h"
#include "login/LoginHooks.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/auction/AuctionWiring.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/data/ShopPartManager.h"
#include "shop/firstpay/FirstPayCtrl.h"
#include "shop/firstpay/FirstPayView.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/FirstPayModel.h"
#include "shop/gift/GiftQueries.h"
#include "shop/gift/GiftWiring.h"
#include "shop/gift/LimitationModel.h"
#include "shop/gift/ProtocalActiviData.h"
#include "shop/market/MarketWiring.h"
#include "shop/pay/PayCtrl.h"
#include "social/SocialHooks.h"
#include "town/TownHooks.h"

namespace game {

void ShopWiring::install() {
  installModels();
  installMessages();
  installRecharge();
  installFirstPay();
  installTownQueries();
  GiftWiring::install();
  MarketWiring::install();
  AuctionWiring::install();
}

void ShopWiring::installModels() {
  auto& models = ModenManager::getInstance();
  // The session gets factories here; this step builds no model itself.
  models.provide<FirstPayModel>([] { return std::make_unique<FirstPayModel>(); });
  models.provide<ColorfulModel>([] { return std::make_unique<ColorfulModel>(); });
  models.provide<LimitationModel>([] { return std::make_unique<LimitationModel>(); });
}

void ShopWiring::installMessages() {
  SMsgNo::install("ProtocalActiviData", ProtocalActiviData::getInstance());
  SMsgNo::install("ProtocalShopInfo", ProtocalShopInfo::getInstance());
  CampaignHooks::instance().sendBuyBodyForce = [](int32_t n) { ProtocalShopInfo::getInstance().sendBuyBodyForce(n); };
  auto& arena = ArenaHooks::instance();
  // The notice list is taken by value and moved on, so the hook owns its copy and the manager
  // receives it without another one.
  arena.secretShopBuyRecord = [](ShopNoticeList l) {
    ShopPartManager::getInstance().secretShopBuyRecord(std::move(l));
  };
  arena.badgeShopBuyRecord = [](ShopNoticeList l) { ShopPartManager::getInstance().badgeShopBuyRecord(std::move(l)); };
  arena.diamondShopBuyRecord = [](ShopNoticeList l) {
    ShopPartManager::getInstance().diamondShopBuyRecord(std::move(l));
  };
  arena.giftShopBuyRecord = [](ShopNoticeList l) { ShopPartManager::getInstance().giftShopBuyRecord(std::move(l)); };
  arena.tshopBuyRecord = [](ShopNoticeList l) { ShopPartManager::getInstance().tshopBuyRecord(std::move(l)); };
  arena.sshopBuyRecord = [](ShopNoticeList l) { ShopPartManager::getInstance().sshopBuyRecord(std::move(l)); };
}

void ShopWiring::installRecharge() {
  SessionHooks::instance().payforweb = [] { PayCtrl::getInstance().showPay(); };
  SocialHooks::instance().buyItem = [](const PayProduct& p) { PayCtrl::getInstance().buyItem(p); };
  LoginHooks::instance().payOptions = [] { return PayCtrl::PAY_OPTIONS; };
}

void ShopWiring::installFirstPay() {
  // Opening by name passes the caller's std::any through untouched; openView has to know what type
  // it holds.
  CtrlRegistry::add(FirstPayCtrl::NAME, [](const std::any& data) { FirstPayCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::FIRST_PAY_SCREEN, [] { return std::make_shared<FirstPayView>(); });
  ProtocalActiviData::getInstance().refreshFirstPay = [] {
    // Asking exists() first keeps a refresh from creating a controller just to update a button
    // that is not on show.
    if (FirstPayCtrl::exists()) FirstPayCtrl::getInstance().changeButState();
  };
}

void ShopWiring::installTownQueries() {
  // The town pulls these values by calling the hooks. Nothing is cached here, so a changed model
  // shows at the next call.
  auto& town = TownHooks::instance();
  town.firstPayIsGet = [] { return FirstPayCtrl::getFirstPayIsGet(); };
  town.firstPayCanGet = [] { return FirstPayCtrl::getFirstPayCanGet(); };
  town.weekShow = [] { return GiftQueries::weekShow(); };
  town.weekGiftCanGet = [] { return GiftQueries::weekGiftCanGet(); };
  // The cast fits the surplus to the hook's 32-bit result.
  town.limitSurplus = [] { return static_cast<int32_t>(LimitationModel::getInstance().allSurplus); };
  town.numGiftCanGet = [] { return GiftQueries::numGiftCanGet(); };
  town.limitEndTime = [] { return LimitationModel::getInstance().endTime; };
  town.timeGiftCanGet = [] { return LimitationModel::getInstance().canGet; };
  town.colorfulCanGet = [] { return GiftQueries::colorfulCanGet(); };
}

}  // namespace game
