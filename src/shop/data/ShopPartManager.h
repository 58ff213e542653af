#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arena/rankings/CallBoardNotice.h"
#include "platform/core/EventDispatcher.h"
#include "tables/csv/CsvRow.h"
#include "tables/info/BadgeShopInfo.h"
#include "tables/info/SecretShopInfo.h"

namespace game {

// The one shop data object: the secret shop's slots and renewal countdown, the diamond purchases, the gift packs
// with the counts the server reports, the badge entries, the quick-buy kind, the purchase boards, and payforweb,
// the one way into the recharge list.
class ShopPartManager : public platform::EventDispatcher {
 public:
  static constexpr const char* UPDATE_SHOP_LIST = "update_shop_list";                  // SlotList
  static constexpr const char* UPDATE_REMAIN_TIME = "update_remain_time";              // double ms
  static constexpr const char* REFRESH_GIFTSHOP = "refresh_giftshop";                  // PairList
  static constexpr const char* UPDATE_SECRETSHOP_NOTICE = "update_secretshop_notice";  // ShopNoticeList

  static constexpr int Refresh_BY_Type = 0;
  static constexpr int Refresh_BY_SeniorType = 1;
  static constexpr int GOLDEGG_ITEM = 1;
  static constexpr int BLUE_LUCKLY_STONE = 2;
  static constexpr int PURPLE_LUCKLY_STONE = 3;
  static constexpr int KING_LUCKLY_STONE = 4;
  static constexpr int BLUE_BADGE_ITEM = 5;
  static constexpr int PURPLE_BADGE_ITEM = 6;
  static constexpr int MAGIC_STONE = 7;
  static constexpr int INHERIT_STONE = 8;
  static constexpr int SKILL_BOOK = 9;
  static constexpr int RUSH_STONE = 10;
  static constexpr int PROTOCAL_STONE = 11;
  static constexpr int EXP_BOOK = 12;
  static constexpr int ENERGY_GOODS = 13;
  static constexpr int HONOUR_BOX = 14;
  static constexpr int REFRESH_STONE = 15;
  static constexpr int SHOPTAB_SECRET = 0;
  static constexpr int SHOPTAB_DIAMOND = 1;
  static constexpr int SHOPTAB_BADGE = 2;
  static constexpr int32_t CARD[4] = {10021, 10022, 10023, 10024};
  static constexpr int GIFT[3] = {1, 2, 3};
  static constexpr int GIFTSHOP_ALWAYSGIFT = 1;
  static constexpr int GIFTSHOP_DAYGIFT = 2;
  static constexpr int GIFTSHOP_WEEKGIFT = 3;
  static constexpr int MAX_STAMINAPOOL_NUM = 2000;
  static constexpr int TICK_MS = 1000;
  static constexpr int BADGE_IDS = 240;

  struct DiamondRow {
    std::string id, name, content, btn1Label, image;
    int buyNum1 = -1;  // -1: none
  };
  struct DiamondShopList {
    std::vector<DiamondRow> diamondInfo;
  };
  using Slot = std::shared_ptr<SecretShopInfo>;
  using SlotList = std::vector<Slot>;
  using PairList = std::vector<std::pair<int32_t, int32_t>>;

  // The instance, its diamond rows refreshed for the current gold switch.
  static ShopPartManager& getInstance();
  ShopPartManager();
  ~ShopPartManager() override;

  const SlotList& shopList() const { return shopList_; }
  void setShopList(SlotList list);
  int Shop_FromType = 0;
  int getShopType() const { return Shop_FromType; }

  double remainTime() const { return remainTime_; }
  void setRemainTime(double ms);
  void removeRemainTime();
  bool countdownRunning() const;

  const DiamondShopList& diamondShopList() const { return diamondShopList_; }
  // Gift rows of that kind, in id order, counts merged (row fields "changeGold", "leftCount", "salesCount").
  std::vector<CsvRowPtr> getGiftList(int kind);
  std::vector<std::shared_ptr<BadgeShopInfo>> getBadgeList(int32_t badgeId) const;
  // The quick-buy list of the current kind, dearest first.
  std::vector<CsvRowPtr> getList();
  void getHasBuy(PairList pairs);
  void getHasSalesCount(PairList pairs);
  const std::vector<CsvRowPtr>& giftRows() const { return gifts_; }

  int shortcutType = 1;

  // Opens the recharge list over the current screen.
  void payforweb();

  void secretShopBuyRecord(ShopNoticeList list);
  void badgeShopBuyRecord(ShopNoticeList list);
  void diamondShopBuyRecord(ShopNoticeList list);
  void giftShopBuyRecord(ShopNoticeList list);
  void tshopBuyRecord(ShopNoticeList list);
  void sshopBuyRecord(ShopNoticeList list);
  const ShopNoticeList& board(int index) const { return boards_[static_cast<size_t>(index)]; }

  static bool isChangeGold(int32_t giftId);

 private:
  void refreshLists();
  void tick();
  void mergeCounts(const std::vector<CsvRowPtr>& rows);
  void setBoard(int index, ShopNoticeList list);

  SlotList shopList_;
  double remainTime_ = 0;
  double deadline_ = 0;
  DiamondShopList diamondShopList_;
  std::vector<CsvRowPtr> gifts_;
  std::vector<std::shared_ptr<BadgeShopInfo>> badges_;
  bool built_ = false;
  PairList bought_, sales_;
  ShopNoticeList boards_[6];
};

}  // namespace game
