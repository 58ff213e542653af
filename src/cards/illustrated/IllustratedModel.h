#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace game {

// The handbook's catalogue, rebuilt from the card table on every call: which rows it lists and in which order,
// the kind and colour filters that cut the list into pages of twelve, and the evolution chains, which are runs of
// consecutive identifiers inside five fixed identifier ranges. Knows nothing of the player's own cards.
class IllustratedModel : public platform::EventDispatcher {
 public:
  // One listed row: identifier, type (carried, never read), quality code, kind flag (1 hero, 2 elite, 3 beast).
  struct Entry {
    int32_t id = 0;
    int32_t type = 0;
    int32_t quality = 0;
    int32_t flag = 0;
  };
  using Page = std::vector<int32_t>;
  using Chain = std::vector<int32_t>;

  static constexpr int PAGE_SIZE = 12;
  static constexpr int CHAIN_LISTS = 5;
  // Kind states 0 all, 1 hero, 2 elite, 3 beast; colour states 4 white ... 8 orange, 9 all.
  static constexpr int KIND_ALL = 0;
  static constexpr int COLOR_ALL = 9;
  static constexpr std::array<int32_t, 25> unNeedId = {11851, 11871, 11891, 11911, 11951, 11971, 11991, 12011, 12151,
                                                       12171, 12211, 12231, 12271, 12291, 12311, 12451, 12471, 12491,
                                                       12511, 12551, 12571, 12591, 12611, 29001, 29002};

  static IllustratedModel& getInstance();

  // Rebuilds the card list from the card table.
  void initArray();
  // Index 0 to 3 sets the kind state, 4 to 9 the colour state; returns the pages of the pair. Any other index
  // returns nullopt and changes nothing.
  std::optional<std::vector<Page>> returnArray(int index = 0);
  // Rebuilds the five chain lists from the card table.
  void getEnvotionDate();
  // The chain of list `index` holding `id`; nullopt when none does or the index is outside 0 to 4.
  std::optional<Chain> getDateArray(int index, int32_t id) const;
  void dispose() {}

  // The chain list a card identifier's range names (-1 for none), and the chain length of a list (0 for none).
  static int chainListOf(int32_t id);
  static int chainLength(int index);
  // Whether a row of these values enters the handbook (the exclusion list aside).
  static bool listed(int32_t id, int32_t quality, int32_t flag);
  static bool excluded(int32_t id);
  // Whether a colour state's group holds a quality code.
  static bool colourHolds(int colorState, int32_t quality);

  int btnstate() const { return btnstate_; }
  int colorbtnstate() const { return colorbtnstate_; }
  const std::vector<Entry>& cardList() const { return cardList_; }
  const std::vector<Chain>& chains(int index) const;

 private:
  std::vector<Entry> cardList_;
  std::array<std::vector<Chain>, CHAIN_LISTS> chains_;
  int btnstate_ = KIND_ALL;
  int colorbtnstate_ = COLOR_ALL;
};

}  // namespace game
