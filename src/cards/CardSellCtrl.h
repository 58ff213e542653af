#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Card;

// The cards that may be sold or resolved, their sell prices and resolve yields, and the two requests. The
// server decides the outcome; the lists change only when its removal arrives.
class CardSellCtrl {
 public:
  using CardPtr = std::shared_ptr<Card>;
  using CardList = std::vector<CardPtr>;

  static CardSellCtrl& getInstance();

  // Cards without any lock bit, sorted for selling.
  CardList getSellCard() const;
  // Unlocked monster-drop cards above white and unlocked main-role cards neither white nor orange, sorted.
  CardList gettResolveCard() const;
  static bool canResolve(const Card& card);
  // Sell experience x 0.8 + the table's sell gold, truncated.
  static int32_t getCardSellSellGold(const Card& vcardData);
  // The sum of the prices; null entries count nothing.
  static double calmulateCodin(const CardList& list);
  // The yield text a resolve shows for a quality.
  static std::string resolveYield(int32_t quality);
  // Blue, purple or orange, or an experience book of any quality.
  static bool isHighQuality(const Card& card);

  // Asks to sell the cards (confirming first when one is green 4 or better); an empty list sends nothing.
  void sellCard(const CardList& list);
  // Asks to resolve the cards, refusing any that wears equipment; no confirmation.
  void resolveCard(const CardList& list);
};

}  // namespace game
