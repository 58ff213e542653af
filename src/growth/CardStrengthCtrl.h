#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/modulebase/AModuleCtrl.h"
#include "tables/csv/CsvRow.h"

namespace game {

class Card;
class CardPartModen;
class CardStrengthScreen;

// The one place other features talk to about strengthening a card: callers put a card and a tab in and open
// "CARD_STRENGTH_SCREEN"; the tab panels read the selection, the previews and the evolution rate here and send
// their requests through it; the server's answers come back here and go to the panel concerned.
class CardStrengthCtrl : public AModuleCtrl {
 public:
  using CardPtr = std::shared_ptr<Card>;
  using CardList = std::vector<CardPtr>;
  static constexpr const char* NAME = "CardStrengthCtrl";
  static constexpr const char* SCREEN_ID = "CARD_STRENGTH_SCREEN";
  static constexpr const char* CARD_TYPE_LEFT = "left";
  static constexpr const char* CARD_TYPE_RIGHT = "right";
  static constexpr std::array<const char*, 5> paramArr = {"Blue_Exp30", "KinBlue_Exp60", "Purple_Exp75",
                                                          "KinPurple_Exp75", "Orange_Exp"};
  static constexpr std::array<const char*, 3> _luckyArr = {"BlueLucky", "PurpleLucky", "OrangeLucky"};

  static CardStrengthCtrl& getInstance();
  CardStrengthCtrl();

  // The tab the screen selects when it is built; callers set it before opening.
  int32_t selectTabIndex = 0;
  // Guid of the selection, -1 for none.
  double _selectCardId = -1;
  // Type of the last evolution request: 0 evolution, 1 cast T, 2 cast S.
  int32_t evolveType = 0;
  // The coef rows of the last rate computation (null when the card had no key).
  CsvRowPtr _coefItem, luckyCoefItem;

  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;
  std::string getMname() const { return m_moduleName; }

  // A card, or a card-table id standing for the first owned card of it. An id nobody owns leaves no card while
  // the guids keep their old values.
  void setSelectCardId(const CardPtr& card);
  void setSelectCardId(int32_t tableId);
  CardPtr getSelectCard() const { return card_; }
  double selectCardId() const { return _selectCardId; }

  // The controller (by registry name) that closing opens first; "" forgets it.
  void preScreen(const std::string& ctrlName) { pre_ = ctrlName; }
  const std::string& previous() const { return pre_; }
  void gotoPreScreen();

  CardPartModen& getModel() const;
  // Owned cards with no lock bit, the selection left out, in the collection's order.
  CardList getCanUpCardByGuidAndType() const;
  static CardList sorEatArray(CardList list);
  void addEatCardList(const CardList& list);
  void removeAllEatCard();
  void eatCard(double guid);

  // The preview record of what the card becomes (type 0 evolution, 1 cast T, 2 cast S), or null.
  CsvRowPtr getNextCard(const CardPtr& card, int32_t type);
  // Evolution rate without stones, 0 to 100.
  int32_t getCardCurrentSuessRate(const CardPtr& card);
  // The rate with that many lucky stones, as shown: "39.6", "45", "100".
  std::string getSucessRate(const CardPtr& card, int32_t stones);

  void evolveCard(double guid, int32_t type, int32_t count = 0);
  void changeCard();
  void breakThroughCard(double guid, int32_t isStone);

  // Answers of the card messages.
  void showEvolutionSucceed();
  void playEvolveEff(bool succ);
  void playChangeEff(bool succ);
  void breakThroughCardRushSuccess(bool succ);

  // The screen while it exists.
  std::shared_ptr<CardStrengthScreen> screen() const;

 private:
  // The base and lucky coef rows for the card's quality and style; false (rows cleared) without a key.
  bool getCsvDataParam(const Card& card);
  // Copies of the single material that the card holds, and how many it needs; nullopt without exactly one pair.
  std::optional<std::pair<int32_t, int32_t>> materialHeld(const CardPtr& card) const;

  CardPtr card_;
  int32_t evolvedId_ = 0;  // what the outstanding evolution turns the card into
  std::string pre_;
  std::weak_ptr<CardStrengthScreen> screen_;
};

}  // namespace game
