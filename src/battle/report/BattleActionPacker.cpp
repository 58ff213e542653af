#include "battle/report/BattleActionPacker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <type_traits>

#include "session/net/Order.h"

namespace game {

static_assert(std::is_trivially_copyable_v<BattleActionInfo> && std::is_trivially_destructible_v<BattleActionInfo>,
              "records are built in raw storage and copied as bytes");

std::shared_ptr<BattleActionInfo[]> BattleActionList::allocate(size_t capacity) {
  auto* raw = static_cast<BattleActionInfo*>(::operator new(std::max<size_t>(capacity, 1) * sizeof(BattleActionInfo)));
  return {raw, [](BattleActionInfo* p) { ::operator delete(p); }};
}

namespace {

// The length of a record's fields by its type byte read unsigned: unknown types (negative ones too) have none.
constexpr std::array<uint8_t, 256> kFieldBytes = [] {
  std::array<uint8_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    t[static_cast<size_t>(b)] = static_cast<uint8_t>(BattleActionInfo::fieldBytes(static_cast<int8_t>(b)));
  return t;
}();
// The longest record, type byte included.
constexpr size_t kLongest = 1 + *std::max_element(kFieldBytes.begin(), kFieldBytes.end());

// The records from pos until the body ends, or until one passes its end (then false, with pos at that record).
template <bool kMirror>
bool readRecords(const uint8_t* data, size_t end, size_t& pos, int8_t isLeft, BattleActionList& list,
                 std::set<int32_t>& deathDic) {
  // Deaths and revives of the battle positions are noted in a mask and go into the set once at the end;
  // others (a position off the field) go straight in, in their order.
  uint32_t dead = 0;
  auto mark = [&](int32_t at, bool died) {
    if (at >= 0 && at < 32) {
      const uint32_t bit = 1u << at;
      dead = died ? dead | bit : dead & ~bit;
    } else if (died) {
      deathDic.insert(at);
    } else {
      deathDic.erase(at);
    }
  };
  // Most records are several bytes long; a stream of shorter ones grows the array as it goes.
  size_t capacity = (end - pos) / 4 + 1;
  std::shared_ptr<BattleActionInfo[]> array = BattleActionList::allocate(capacity);
  BattleActionInfo* records = array.get();
  size_t count = 0;
  // Each record is built once, in place: a copy of this one (a few wide loads and stores), then the fields of
  // its type. Seen through, the compiler spells the blank's known bytes out one store each (a tenth of a
  // read's instructions), so the loop reads it through a pointer the empty asm hides.
  BattleActionInfo blank;
  blank.isLeft = isLeft;
  const BattleActionInfo* from = &blank;
  asm("" : "+r"(from));
  auto one = [&](size_t at) {
    const uint8_t type = data[at];
    BattleActionInfo& info = *new (records + count++) BattleActionInfo(*from);
    info.Common_Type = static_cast<int8_t>(type);
    info.readFields<kMirror>(data + at + 1);
    if (type == MsgKey::BattleAction_Death || type == MsgKey::BattleAction_Revive) [[unlikely]]
      mark(info.Common_SrcPos(), type == MsgKey::BattleAction_Death);
    return at + 1 + kFieldBytes[type];
  };
  size_t at = pos;
  bool whole = true;
  while (at < end) {
    // A run of records that surely fits both the array and the body (none is longer than kLongest) needs
    // no check each; the last few of the body are checked one by one.
    if (size_t run = std::min(capacity - count, (end - at) / kLongest)) {
      for (; run; --run) at = one(at);
    } else if (count == capacity) {
      auto wider = BattleActionList::allocate(capacity * 2);
      std::memcpy(static_cast<void*>(wider.get()), records, count * sizeof(BattleActionInfo));
      array = std::move(wider);
      records = array.get();
      capacity *= 2;
    } else if (end - at - 1 < kFieldBytes[data[at]]) {
      whole = false;
      break;
    } else {
      at = one(at);
    }
  }
  if (whole)
    for (int32_t p = 0; p < 32; ++p)
      if (dead >> p & 1) deathDic.insert(p);
  list.assign(std::move(array), count);
  pos = at;
  return whole;
}

}  // namespace

void BattleActionPacker::readData(Order& body) {
  deathDic.clear();
  const uint8_t* data = body.data();
  const size_t end = body.length();
  size_t pos = body.position();
  const auto side = static_cast<int8_t>(isLeft);
  const bool whole = side == 1 ? readRecords<true>(data, end, pos, side, actionPacker, deathDic)
                               : readRecords<false>(data, end, pos, side, actionPacker, deathDic);
  body.setPosition(pos);
  if (!whole) throw platform::EofError("action record at " + std::to_string(pos) + " passes the end of the body");
}

void BattleActionPacker::clone(const BattleActionPacker& other) {
  if (&other == this) return;
  curAction = -1;
  isLeft = other.isLeft;
  // Every field as it stands: positions are already mirrored.
  const size_t n = other.actionPacker.size();
  auto copy = BattleActionList::allocate(n);
  if (n) std::memcpy(static_cast<void*>(copy.get()), other.actionPacker.data(), n * sizeof(BattleActionInfo));
  actionPacker.assign(std::move(copy), n);
  deathDic = other.deathDic;
}

}  // namespace game
