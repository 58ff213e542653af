#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"

namespace devserver {

// Small fights the game server sends: the role's formation 0 (its cards as the role owns them) against enemy
// cards, played out in a few bouts by a fixed rule, so the same role and enemies always give the same bytes.
// Every card of the losing side dies; the winners lose only the cards a request names as falling.
class FightBuilder {
 public:
  // The report's fixed stage ids of the kinds that have one (kind 0 carries the stage's own id).
  static constexpr int32_t kKindIds[] = {0, 9999, 9998, 9995, 9994, 9993, 8888, 8887, 0, 0, 9992, 9991};
  static constexpr int32_t kMaxVersion = 7;
  // A fight against a player at the world boss has no id of its own: it is played as the ladder's player fight.
  static constexpr int32_t kPlayerAtBossKind = 9;

  struct LootLine {
    int32_t type = 0;  // 0 card, 1 item, 2 equipment
    int32_t num = 1;
    int32_t id = 0;
  };
  struct Loot {
    int32_t countDown = 0;
    int32_t exp = 0;
    int32_t gold = 0;
    int32_t boxes[4] = {0, 0, 0, 0};
    std::vector<LootLine> lines;
  };
  struct Request {
    int32_t kind = 0;     // 0 to 11 but 8, which no report names; 9 is written with the arena ladder's id
    int32_t stageId = 0;  // kind 0: the campaign stage
    int32_t version = kMaxVersion;
    // The enemies of each wave as card-table ids, at most nine a wave; one report per wave. The player's
    // cards carry their HP from wave to wave.
    std::vector<std::vector<int32_t>> waves;
    bool won = true;  // the last wave's result; the waves before it are won
    int32_t resultLevel = 1;
    // The HP the role's cards bring from earlier waves, by formation position; a card missing here starts
    // whole, one at 0 or less has fallen and stays off the field.
    std::map<int32_t, int32_t> hp;
    // Cards of the role that fall in the last wave although it wins, the back-most first; the last card
    // standing never falls.
    int32_t falls = 0;
    std::string enemyName;  // empty: the first enemy's name
    Loot loot;
  };
  struct Fight {
    std::vector<Bytes> reports;     // the 145 bodies, one per wave
    Bytes loot;                     // the 149 body
    std::map<int32_t, int32_t> hp;  // the role's cards after the last wave, by formation position
  };

  // Nothing, with the reason in `problem`, for a kind without an id, a version outside 2 to 7, no waves, a wave
  // without enemies or with more than nine, a card the table does not have, or no card in the role's formation 0.
  static std::optional<Fight> build(const Role& role, const PackData& pack, const Request& request,
                                    std::string& problem);

  // The text forms the report writer reads (one per wave) and the loot writer reads; build() writes these.
  struct Texts {
    std::vector<std::string> reports;
    std::string loot;
    std::map<int32_t, int32_t> hp;
  };
  static std::optional<Texts> texts(const Role& role, const PackData& pack, const Request& request,
                                    std::string& problem);
};

}  // namespace devserver
