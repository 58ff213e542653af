#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "session/net/Order.h"
#include "session/records/Card.h"
#include "tables/csv/CsvRow.h"
#include "tables/utils/Int64.h"
#include "uikit/UiKitHooks.h"

namespace game {

// The client's copy of the player's cards: one sorted list and one dictionary by guid, the owned card-table
// ids, the server's updates of single cards, and the lookups, selections and growth previews around them.
// Collection changes go to the global bus; the growth events are raised on the model itself.
class CardPartModen : public platform::EventDispatcher, public IModenDispose {
 public:
  using CardPtr = std::shared_ptr<Card>;
  using CardList = std::vector<CardPtr>;
  using CardListPtr = std::shared_ptr<CardList>;
  using CardDic = std::unordered_map<double, CardPtr>;
  using CardDicPtr = std::shared_ptr<CardDic>;

  // Events on the global bus.
  static constexpr const char* UPDATE_CARD_LIST = "update_card_list";      // CardListPtr
  static constexpr const char* UPDATE_SINGLE_CARD = "update_single_card";  // CardPtr
  // Events on the model.
  static constexpr const char* CARD_CHANGE_SUCCESS = "card_change_success";        // int32_t
  static constexpr const char* EAT_LIST_CHANGE = "eat_list_change";                // EatListChange
  static constexpr const char* EAT_SKILLLIST_CHANGE = "eat_skilllist_change";      // EatSkillListChange
  static constexpr const char* CARDUP_ALLCHOOSE = "CARDUP_ALLCHOOSE";              // bool
  static constexpr const char* SKILLUP_CARD_ALLCHOOSE = "skillup_card_allchoose";  // SkillUpAllChoose
  static constexpr const char* CARD_UP_EFFECT = "card_up_effect";                  // bool
  static constexpr const char* SET_CAP_SKILLID = "set_cap_skillid";                // int32_t
  static constexpr const char* SET_BUFF_SKILLID = "set_buff_skillid";              // int32_t

  static constexpr int32_t Card_Type_MainRole = 0;
  static constexpr int32_t Card_Type_MonsterDrop = 1;
  static constexpr int32_t Card_Type_Monster = 2;
  static constexpr int32_t Card_Type_Exp_Book = 3;
  static constexpr int32_t Card_Type_Dragon = 4;
  static constexpr int32_t Card_Type_Boss = 5;
  static constexpr int32_t Card_Flag_Monster = 0;
  static constexpr int32_t Card_Flag_MainRole = 1;
  static constexpr int32_t Card_Flag_DropHero = 2;
  static constexpr int32_t Card_Flag_DropCommon = 3;
  static constexpr int32_t CardLockFlags_Protect = 1;
  static constexpr int32_t CardLockFlags_Barrier = 2;
  static constexpr int32_t CardLockFlags_WhiteCard = 4;
  static constexpr int32_t CardLockFlags_GreenCard = 8;
  static constexpr int32_t CardLockFlags_BlueCard = 16;
  static constexpr int32_t CardLockFlags_PurpleCard = 32;
  static constexpr int32_t CardLockFlags_OrangeCard = 64;
  static constexpr int32_t CardLockFlags_MixedCard = 128;
  static constexpr int32_t CardLockFlags_War = 256;
  static constexpr int32_t CAPSKILL_TYPE = 0;
  static constexpr int32_t BUFFSKILL_TYPE = 1;

  static const std::vector<int32_t> Quality_White_Array;
  static const std::vector<int32_t> Quality_Green_Array;
  static const std::vector<int32_t> Quality_Blue_Array;
  static const std::vector<int32_t> Quality_Purple_Array;
  static const std::vector<int32_t> Quality_Orange_Array;

  struct EatListChange {
    int32_t length = 0;
    int32_t money = 0;
    int32_t exp = 0;
    std::optional<int32_t> hp;  // absent without a feed target
    std::optional<int32_t> attack;
  };
  struct EatSkillListChange {
    int32_t length = 0;
    int32_t exp = 0;
  };
  struct SkillUpAllChoose {
    bool type = false;
    int32_t count = 0;
  };
  // What a candidate list is asked for; a guid of -1 counts as none.
  struct CardParam {
    std::optional<double> Card_Guid;
    bool Card_Lock = false;
    std::optional<int32_t> Card_Type;
    std::optional<int32_t> Card_Flags;
  };
  struct Materia {
    int32_t _type = 0;  // 0 cards, 1 items
    std::vector<int32_t> _materialId;
    std::vector<int32_t> _materialNum;
  };

  // --- the collection ---------------------------------------------------------------------------------------
  // Null until the first card message; the model's own list, reordered in place by later sorts.
  const CardListPtr& cardList() const { return cardList_; }
  // Stores that list, sorts it and raises "update_card_list" with it.
  void setCardList(CardListPtr list);
  const CardDicPtr& cardDic() const { return cardDic_; }
  void setCardDic(CardDicPtr dic) { cardDic_ = std::move(dic); }
  void dispatchUpdateList();
  // Takes the first card of that guid out of the list only: no sort, no event, the dictionary untouched.
  void destroyCardByGuid(double guid);
  CardListPtr sortCardItem();
  void hascardlist(std::shared_ptr<std::vector<int32_t>> list) { ownedIds_ = std::move(list); }
  const std::shared_ptr<std::vector<int32_t>>& gethascardlist() const { return ownedIds_; }
  bool hasCard(int32_t id) const;
  // One entity update (188 kind 1) with the body at the card's block; an unknown uid leaves the body unread.
  void updateCardByUid(const Int64& uid, Order& body);
  void setSuccessChangeId(int32_t id);
  int32_t successChangeId() const { return successChangeId_; }

  // Change and evolve markers of card growth.
  bool cardChange = false;
  int32_t cardChangeId = 0;
  int32_t cardChangeLevel = 0;
  bool changeBool = false;
  bool cardConfirm = false;
  int32_t confirmCardID = 0;
  int32_t confirmCardLevel = 0;
  int32_t cardType = 0;

  // --- lookups and counts -----------------------------------------------------------------------------------
  CardPtr getCardByGuid(double guid) const;
  CardPtr getCardByUid(const Int64& uid) const;
  CardPtr getCardById(int32_t id) const;
  int32_t getCardNum() const;
  int32_t getCardMaxSize() const;
  // Free copies: no worn equipment, no lock bit, not the given card.
  int32_t getCardNumById(int32_t cardId, double guid) const;
  // Owned copies: every copy whose lock is not exactly the protect bit.
  bool hasCardById(int32_t id, int32_t num = 1) const;
  // Material copies: no worn equipment, not protected, in no campaign formation or team, not the given card.
  bool hasEvolueCardById(int32_t id, int32_t num = 1, double guid = 0) const;
  static bool showPveIcon(const Card& card);
  static bool showPvpIcon(const Card& card);
  static bool wearsEquipment(const Card& card);
  std::string getSameSkillNumBySkillId(int32_t skillId, bool checkFlags = false) const;
  static CsvRowPtr getCardConfigById(int32_t id);
  // "" (with a log line) for an id without a row.
  static std::string getCardNameById(int32_t id);
  static int32_t getItemParam(int32_t id);

  // --- lists ------------------------------------------------------------------------------------------------
  // Tab 0 is the model's own list; null without a list.
  CardListPtr getCardListByTabIndex(int32_t tab) const;
  CardList getSkillSystemNeedCardList() const;
  CardList getCardByQuality(int32_t start = 10, int32_t end = 16) const;
  CardList getCardListByFormation(int32_t type) const;
  static std::string getSortParamByFormationType(int32_t type);

  // --- fixed tables -----------------------------------------------------------------------------------------
  static int32_t isSameColor(int32_t quality);
  static int32_t transformHeroListQuality(int32_t quality);
  static bool isGoldCard(int32_t quality);
  static std::optional<AvatarParam> getAvatarParam(const CsvRowPtr& row);
  static std::optional<HeadAvatarParam> getHeadAvatarParam(const CsvRowPtr& row);
  static std::string getCareerBg(int32_t quality);
  static std::string getCareerName(int32_t id);
  static std::optional<std::string> getGiftShopParam(int32_t quality);

  // --- growth subjects and feeding --------------------------------------------------------------------------
  CardPtr card;  // the card of the skill screen
  double selCardGuid = 0;
  void setEatHandlerCard(CardPtr target) { eatTarget_ = std::move(target); }
  void setEatHandlerSkillCard(CardPtr target) { skillTarget_ = std::move(target); }
  int32_t getUpExp(const Card* c) const;
  int32_t getSellExp(const Card* c) const;
  // Elements that are not cards (null) are skipped.
  void addEatCardList(const CardList& list);
  void removeAllEatCard(bool trigger = true);
  std::vector<double> getEatList() const { return {eatGuids_.begin(), eatGuids_.end()}; }
  int32_t getEatAddExp() const { return eatExp_; }
  int32_t getEatUseMoney() const { return money_; }
  static int32_t getUpNeedExp(int32_t level);
  static int32_t getAccumulateExp(int32_t level);
  int32_t getUpLevel() const;
  bool checkIsWasteExp() const;
  bool checkIsWasteExpEat() const { return true; }
  bool checkSkillWaste() const;
  void cardUpSelect(bool value);

  // --- skill feeding ----------------------------------------------------------------------------------------
  static int32_t getSkillUpExp(const Card* c);
  void addEatSkillCardId(const CardPtr& c);
  void removeEatSkillCardId(const CardPtr& c);
  void removeAllEatSkillCard();
  std::vector<double> getEatSkillList() const { return {skillGuids_.begin(), skillGuids_.end()}; }
  int32_t getEatAddSkillExp() const { return skillExp_; }
  int32_t getAddSkillExp() const { return skillExp_; }
  static int32_t getUpSkillNeedExp(int32_t quality, int32_t level);
  static int32_t getUpSkillNowLevelNeedExp(int32_t quality, int32_t level);
  int32_t getSkillUpLevel(const Card* c) const;
  void allSkillUpChoose(bool select, int32_t count);
  void upCardEffect();

  // --- candidate lists --------------------------------------------------------------------------------------
  CardList getCardListWithParam(const CardParam& param) const;
  CardList getResolveCardListWithParam(const CardParam& param) const;
  CardList getHeroCardListWithParam(const CardParam& param) const;
  static CardList* sortSellItem(CardList* list);
  static CardList* sortEatItem(CardList* list);

  // --- evolution and cast -----------------------------------------------------------------------------------
  static std::optional<Materia> getMateria(const Card* c, int32_t type = 0);
  bool isEnoughMateriaByCardData(const Card* c, int32_t type = 0) const;
  static bool isEnoughLevelByCardData(const Card* c);
  static bool isEnoughMoneyByCardData(const Card* c);
  // A new record each call: the target row's fields and the card's preview values; the row is untouched.
  static CsvRowPtr getUpCardData(const Card* c, int32_t type = 0);

  // --- skill re-roll memory and rush levels -----------------------------------------------------------------
  void setSkillData(int32_t type, double guid, int32_t skillId);
  double lastCaptainGuid = 0;
  int32_t lastCaptainSkillId = 0;
  double lastBuffGuid = 0;
  int32_t lastBuffSkillId = 0;
  int32_t actorIdRushLevel(int32_t actor) const;
  void setActorRushLevel(int32_t actor, int32_t level) { rushLevels_[actor] = level; }

  void dispose() override {}

 private:
  template <class Pred>
  CardList filtered(Pred&& keep) const;
  template <class Pred>
  int32_t count(int32_t id, Pred&& keep) const;
  CardList byParam(const CardParam& param, CardList pre) const;
  void raise(const char* type, std::any param);

  CardListPtr cardList_;
  CardDicPtr cardDic_;
  std::shared_ptr<std::vector<int32_t>> ownedIds_;
  int32_t successChangeId_ = 0;

  CardPtr eatTarget_;
  std::set<double> eatGuids_;
  int32_t eatCount_ = 0;
  int32_t eatExp_ = 0;
  int32_t money_ = 0;

  CardPtr skillTarget_;
  std::set<double> skillGuids_;
  int32_t skillCount_ = 0;
  int32_t skillExp_ = 0;

  std::map<int32_t, int32_t> rushLevels_;
};

}  // namespace game
