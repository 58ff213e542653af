#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Writes report bodies (message 145) from a text form, the reader's inverse, for fixtures, battle files and
// the dev server. One item a line, "kind key=value ..."; '#' starts a comment; a value runs to the next
// blank, or is a "quoted text". Unset keys are 0 (texts empty). The header's version decides which fields
// go out, as the reader expects them; crtCount is the number of layout lines unless the header sets it.
//
//   header ver=7 isLeft=0 type=0 bouts=3 result=1 resultLevel=2 barrierId=10001 fightPower1= fightPower2=
//          level1= level2= camp1= camp2= rank1= rank2= attacker=A defender=B
//   card pos=0 id=101 level=10 hp=300 maxHp=300 attack=80 name=X buff= captain= equip=id:level:rush,... rush=
//   goddess pos=19 id=901 level=1 attack=50 name=G buff= fury=200 skill=
//   skill src= id= | dodge src= | damage src= hp= flags= | death src= | bout n= | addbuff src= id=
//   removebuff src= id= | suck src= hp= | rebound src= target= hp= | revive src= hp= | dropcard src= id=
//   dropitem src= kind= id= | dropequip src= id= | fury src= value= | action type= (a type with no fields)
//
// Positions are written as given (as sent, before the reader mirrors them). A malformed line throws
// std::invalid_argument naming its line.
class BattleReportWriter {
 public:
  static std::vector<uint8_t> fromText(std::string_view text);

  // Writes the text and notes where each action record starts (for cut-body tests).
  explicit BattleReportWriter(std::string_view text);
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  const std::vector<size_t>& actionOffsets() const { return actionOffsets_; }

 private:
  std::vector<uint8_t> bytes_;
  std::vector<size_t> actionOffsets_;
};

// Writes loot bodies (message 149, or a sweep floor of 166 without the countdown) from a text form:
//   loot countDown=5 exp=120 gold=300 boxes=1,2,3,4      (countDown=none: no countdown field)
//   line type=1 num=2 id=501
class BattleLootWriter {
 public:
  static std::vector<uint8_t> fromText(std::string_view text);
};

// The "kind key=value" lines both writers read; shared with the battle-file reader.
struct BattleTextLine {
  size_t number = 0;
  std::string kind;
  std::map<std::string, std::string> values;

  bool has(const std::string& key) const { return values.count(key) != 0; }
  int64_t num(const std::string& key, int64_t def = 0) const;
  std::string text(const std::string& key) const;
  [[noreturn]] void fail(const std::string& why) const;

  static std::vector<BattleTextLine> parse(std::string_view text);
};

}  // namespace game
