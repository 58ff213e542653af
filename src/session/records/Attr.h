/*
 * Holds the catalogue of entity attributes as two X-macro lists, which are expanded here into id
 * constants and in Attr.cpp into the name and wire tables. The record classes expand the card list
 * again to declare, fill and copy their fields, so one list entry drives the constant, the table
 * row and the card field together. Entity asks for the wire of an id to know how many bytes a
 * value takes in a block, so a wrong wire type here shifts the values read after it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

// The attributes of the server's entity records, X(id, name, wire type): ids 1 to 32 are card
// attributes, 33 to 96 player attributes; id 0 is every record's 64-bit identifier.
// clang-format off
#define QUOR_CARD_ATTRS(X) \
  X(1, Card_Id, Uint) \
  X(2, Card_Guid, Number) \
  X(3, Card_BuffSkill, Uint) \
  X(4, Card_CaptainSkill, Uint) \
  X(5, Card_SkillLevel, Int) \
  X(6, Card_Lock, Uint) \
  X(7, Card_Level, Int) \
  X(8, Card_Exp, Int) \
  X(9, Card_FightPower, Int) \
  X(10, Card_CurHP, Int) \
  X(11, Card_MaxHP, Int) \
  X(12, Card_PhysicalAttack, Int) \
  X(13, Card_SpellAttack, Int) \
  X(14, Card_PhysicalDefense, Int) \
  X(15, Card_SpellDefense, Int) \
  X(16, Card_Present, Int) \
  X(17, Card_Dodge, Int) \
  X(18, Card_Fatal, Int) \
  X(19, Card_Ductility, Int) \
  X(20, Card_Cure, Int) \
  X(21, Card_MaxHP_Val, Int) \
  X(22, Card_PhysicalAttack_Val, Int) \
  X(23, Card_SpellAttack_Val, Int) \
  X(24, Card_PhysicalDefense_Val, Int) \
  X(25, Card_SpellDefense_Val, Int) \
  X(26, Card_MaxHP_Pct, Int) \
  X(27, Card_PhysicalAttack_Pct, Int) \
  X(28, Card_SpellAttack_Pct, Int) \
  X(29, Card_PhysicalDefense_Pct, Int) \
  X(30, Card_SpellDefense_Pct, Int) \
  X(31, Card_SkillExp, Int) \
  X(32, Card_RushLevel, Int)

// The ids continue where the card list ends, because both lists fill one table. A repeated id
// still compiles as long as the names differ, but the later row replaces the earlier one.
#define QUOR_PLAYER_ATTRS(X) \
  X(33, Player_UserId, Uint) \
  X(34, Player_ActorId, Uint) \
  X(35, Player_Right, Uint) \
  X(36, Player_Name, String) \
  X(37, Player_Gender, Uint) \
  X(38, Player_Camp, Uint) \
  X(39, Player_Pay, Int) \
  X(40, Player_Exp, Int) \
  X(41, Player_Level, Int) \
  X(42, Player_Leadership, Int) \
  X(43, Player_Guide, String) \
  X(44, Player_Stamina, Int) \
  X(45, Player_Money, Int) \
  X(46, Player_Gold, Int) \
  X(47, Player_FightPower, Int) \
  X(48, Player_WeekPoint, Uint) \
  X(49, Player_FightPower2, Int) \
  X(50, Player_FightPower3, Int) \
  X(51, Player_FightPower4, Int) \
  X(52, Player_FightPower5, Int) \
  X(53, Player_FightPower6, Int) \
  X(54, Player_FightPower7, Int) \
  X(55, Player_BagSize, Int) \
  X(56, Player_LeadershipAdd, Int) \
  X(57, Player_FriendLimit, Int) \
  X(58, Player_StaminaTimes, Int) \
  X(59, Player_AcceptStamina, Int) \
  X(60, Player_Barrier, Int) \
  X(61, Player_EliteBarrier, Int) \
  X(62, Player_LastLogin, Int) \
  X(63, Player_LastLogoff, Int) \
  X(64, Player_Honour, Int) \
  X(65, Player_Rank, Int) \
  X(66, Player_AttackWins, Int) \
  X(67, Player_WarHonour, Int) \
  X(68, Player_DefenseWins, Int) \
  X(69, Player_WarGold, Int) \
  X(70, Player_FreeStudyCount, Int) \
  X(71, Player_ArenaReward, Int) \
  X(72, Player_ArenaTimes, Int) \
  X(73, Player_ArenaHonour, Int) \
  X(74, Player_RankTimes, Int) \
  X(75, Player_RankHonour, Int) \
  X(76, Player_BuyGoldTimes, Uint) \
  X(77, Player_PoolStamina, Int) \
  X(78, Player_EquipGridNum, Uint) \
  X(79, Player_EquipDialyFree, Uint) \
  X(80, Player_EquipPower, Uint) \
  X(81, Player_GoldTreeTimes, Uint) \
  X(82, Player_PresentCardGetNum, Uint) \
  X(83, Player_EquipTechStat, Uint) \
  X(84, Player_Coin, Uint) \
  X(85, Player_GoddessBlessTimes, Uint) \
  X(86, Player_LimitGiftCsStat, Uint) \
  X(87, Player_LimitGiftCsNum, Uint) \
  X(88, Player_LimitGiftSecondStat, Uint) \
  X(89, Player_FestivalGiftStat, Uint) \
  X(90, Player_SignInNum, Uint) \
  X(91, Player_LastSignInTime, Uint) \
  X(92, Player_FestivalPoint, Uint) \
  X(93, Player_MiscFlag, Uint) \
  X(94, Player_HellBarrier, Uint) \
  X(95, Player_GoddessStarId, Uint) \
  X(96, Player_GoddessActStarTimes, Uint)
// clang-format on

// The attribute ids by name, with the wire type name of each (AttrType, indexed by id).
class Attr {
 public:
  Attr() = delete;

  // Int and Uint take four bytes in a block, Number takes eight, and String is a two-byte count
  // followed by that many bytes. Number covers three layouts that Entity picks by slot: a 64-bit
  // identifier, a guid or a double. Int has the value 0, so a zero-initialized table row reads as
  // Int.
  enum class Wire : uint8_t { Int, Uint, String, Number };
  // One more than the highest id, 96. Raise it together with a new highest id, or the constexpr
  // row table is written past its end and the build stops.
  static constexpr int32_t COUNT = 97;

  static constexpr int32_t Entity_Uid = 0;
// Pastes an entry's name in as the constant's name, so Attr::Player_Name is 36, and a name used
// twice does not compile.
#define QUOR_ATTR_ID(id, name, wire) static constexpr int32_t name = id;
  QUOR_CARD_ATTRS(QUOR_ATTR_ID)
  QUOR_PLAYER_ATTRS(QUOR_ATTR_ID)
#undef QUOR_ATTR_ID

  // "_int", "_uint", "_String" or "_Number" of each id.
  static const std::array<std::string_view, COUNT> AttrType;
  // Empty for an id outside 0 to 96.
  static std::string_view name(int32_t id);
  // An id outside 0 to 96 reads as Wire::Int.
  static Wire wire(int32_t id);
  // The wire of a type name; false for a name the attribute reader has no case for.
  static bool wireOf(std::string_view typeName, Wire& out);
};

}  // namespace game
