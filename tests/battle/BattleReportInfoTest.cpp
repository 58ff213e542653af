/*
 * Checks how BattleReportInfo reads a report body into its head, layout and action stream, for
 * versions 2 to 7 and from either side. The tests compose a text from head(), usually kLayout, and
 * lines of their own, which is written to bytes and read back. Order in the body matters: the
 * actions come after the layout, so a wrong length in one record shifts what follows. Some tests
 * cover ownership instead: what a record, a card or a cloned report shares with its source and
 * what it holds alone.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "session/records/EquipmentInfo.h"

namespace battletest {
namespace {

using game::BattleActionInfo;

// The text names every field whichever version is asked for; a version that does not carry the
// fight powers and ranks reads them back as 0.
std::string head(int ver, int isLeft = 0, int result = 1, int barrier = 10001) {
  return "header ver=" + std::to_string(ver) + " isLeft=" + std::to_string(isLeft) +
         " type=0 bouts=4 result=" + std::to_string(result) + " resultLevel=2 barrierId=" + std::to_string(barrier) +
         " fightPower1=900 fightPower2=800 level1=30 level2=31 camp1=1 camp2=2 rank1=3 rank2=4 attacker=甲 "
         "defender=乙\n";
}

// A card on each side and a goddess at 19. The 0:0:0 triple is an empty equipment slot and yields
// no piece.
const std::string kLayout =
    "card pos=0 id=101 level=12 hp=250 maxHp=300 attack=80 name=红骑 buff=1011 captain=7 "
    "equip=301:2:1,0:0:0,302:3:2 rush=4\n"
    "card pos=10 id=102 level=9 hp=100 maxHp=100 attack=40 name=敌 buff=5 captain=8\n"
    "goddess pos=19 id=109 level=3 attack=55 name=女神 buff=9 fury=200 skill=77\n";

using Report = BattleFixture;

TEST_F(Report, EachVersionReadsItsOwnFieldsAndNothingMore) {
  struct Case {
    int ver;
    size_t equipment;
    int rush;       // of the card
    int equipRush;  // of the third slot's piece
    int godSkill;
    int fightPower1;  // 0 before version 3
  };
  // The versions build up: equipment, fight powers and ranks from version 3, the card's rush from
  // 5, the equipment's rush from 6, the goddess's skill from 7.
  for (const Case& c : std::vector<Case>{{2, 0, 0, 0, 0, 0},
                                         {3, 2, 0, 0, 0, 900},
                                         {4, 2, 0, 0, 0, 900},
                                         {5, 2, 4, 0, 0, 900},
                                         {6, 2, 4, 2, 0, 900},
                                         {7, 2, 4, 2, 77, 900}}) {
    SCOPED_TRACE(c.ver);
    auto r = read(head(c.ver) + kLayout + "skill src=0 id=201\ndamage src=10 hp=-30 flags=1\n");
    EXPECT_EQ(r->reportHead->fightPower1, c.fightPower1);
    EXPECT_EQ(r->reportHead->rank2, c.ver >= 3 ? 4 : 0);
    EXPECT_EQ(r->reportHead->attacker, "甲");
    auto mine = r->battleLayoutInfo->at(0);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->card->Card_Level, 12);
    EXPECT_EQ(mine->card->Card_CurHP, 250);
    EXPECT_EQ(mine->card->Card_Server_Hp(), 300);
    EXPECT_EQ(mine->card->Card_Attack(), 80);
    EXPECT_EQ(mine->card->Card_CaptainSkill, 7u);
    EXPECT_EQ(mine->card->pCsv->getString("Csv_Name"), "红骑");
    EXPECT_EQ(mine->card->Card_RushLevel, c.rush);
    ASSERT_EQ(mine->card->Card_Equipment_Array->size(), c.equipment);
    if (c.equipment) {
      // Index 1 is the third slot's piece, 302:3:2, because the empty second slot takes no entry
      // in the array.
      EXPECT_EQ((*mine->card->Card_Equipment_Array)[1]->level, 3);
      EXPECT_EQ((*mine->card->Card_Equipment_Array)[1]->rushLevel, c.equipRush);
    }
    auto god = r->battleLayoutInfo->at(19);
    ASSERT_TRUE(god);
    EXPECT_EQ(god->fury, 200);
    EXPECT_EQ(god->godSkill, c.godSkill);
    EXPECT_EQ(god->card->Card_Attack(), 55);
    // Both actions must come out right in every version: they lie behind the layout, so a layout
    // reader that took a field too many or too few would misread them.
    ASSERT_EQ(r->pBattleReportContent->actionPacker.size(), 2u);
    auto& dmg = *r->pBattleReportContent->actionPacker[1];
    EXPECT_EQ(dmg.Common_SrcPos(), 10);
    EXPECT_EQ(dmg.Common_Hp, -30);
    EXPECT_EQ(dmg.Common_Flags, 1);
    EXPECT_EQ(r->pBattleReportContent->curAction, -1);
  }
}

TEST_F(Report, EveryActionTypeReadsItsFields) {
  auto r = read(head(7) + kLayout +
                "skill src=0 id=201\ndodge src=9\ndamage src=10 hp=-5 flags=2\ndeath src=10\nbout n=3\n"
                "addbuff src=1 id=44\nremovebuff src=1 id=44\nsuck src=0 hp=12\nrebound src=0 target=10 hp=-7\n"
                "revive src=10 hp=50\ndropcard src=11 id=101\ndropitem src=12 kind=2 id=20001\n"
                "dropequip src=13 id=301\nfury src=20 value=-300\n");
  const auto& a = r->pBattleReportContent->actionPacker;
  ASSERT_EQ(a.size(), 14u);
  // The lines stand in the order of the type numbers, so index i holds type i + 1: rebound at
  // index 8 is type 9. A line moved or inserted shifts the indexes checked below.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i]->Common_Type, static_cast<int>(i) + 1);
  EXPECT_EQ(a[0]->Skill_Id, 201);
  EXPECT_EQ(a[4]->Bout_Cnt, 3);
  EXPECT_EQ(a[5]->Buff_Id, 44);
  EXPECT_EQ(a[8]->Skill_DesPos(), 10);
  EXPECT_EQ(a[8]->Common_Hp, -7);
  EXPECT_EQ(a[10]->DropCard_Id, 101);
  EXPECT_EQ(a[11]->DropItem_Type, 2);
  EXPECT_EQ(a[11]->DropItem_Id, 20001);
  EXPECT_EQ(a[12]->DropEquip_Id, 301);
  EXPECT_EQ(a[13]->Goddess_Fury, -300);
  EXPECT_EQ(a[13]->Common_SrcPos(), 20);
  EXPECT_EQ(a[0]->DropItem_Type, -1);
}

TEST_F(Report, ActionRecordsOutliveTheReportTheyCameIn) {
  std::string stream;
  for (int i = 0; i < 20; ++i) stream += "skill src=1 id=" + std::to_string(500 + i) + "\n";
  auto r = read(head(7) + kLayout + stream);
  ASSERT_EQ(r->pBattleReportContent->actionPacker.size(), 20u);
  std::vector<game::BattleActionPacker::ActionPtr> kept;
  for (size_t i : {0u, 7u, 13u, 19u}) kept.push_back(r->pBattleReportContent->actionPacker[i]);
  // From here the kept pointers alone must keep their records alive. Ids are 500 plus the index,
  // so a pointer that slid to another record would show.
  r.reset();
  EXPECT_EQ(kept[0]->Skill_Id, 500);
  EXPECT_EQ(kept[1]->Skill_Id, 507);
  EXPECT_EQ(kept[2]->Skill_Id, 513);
  EXPECT_EQ(kept[3]->Skill_Id, 519);
}

TEST_F(Report, ADefendedReportReadsFromTheLeft) {
  // isLeft 1: the result turns, the names swap, every position mirrors; the version-3 pairs stay as sent.
  auto won = read(head(7, 1, 0) + kLayout + "skill src=3 id=201\nrebound src=3 target=14 hp=-1\n");
  EXPECT_EQ(won->reportHead->result, 1);
  EXPECT_EQ(won->reportHead->attacker, "乙");
  EXPECT_EQ(won->reportHead->defender, "甲");
  EXPECT_EQ(won->reportHead->fightPower1, 900);
  auto lost = read(head(7, 1, 1) + kLayout);
  EXPECT_EQ(lost->reportHead->result, 2);
  EXPECT_FALSE(won->battleLayoutInfo->at(0));
  // Cards cross by 9: 0 becomes 9 and 10 becomes 1. The goddess positions swap with each other
  // instead, 19 becoming 20.
  ASSERT_TRUE(won->battleLayoutInfo->at(9));
  EXPECT_EQ(won->battleLayoutInfo->at(9)->card->Card_Level, 12);
  ASSERT_TRUE(won->battleLayoutInfo->at(1));
  ASSERT_TRUE(won->battleLayoutInfo->at(20));
  EXPECT_EQ(won->battleLayoutInfo->at(20)->pos, 20);
  const auto& a = won->pBattleReportContent->actionPacker;
  EXPECT_EQ(a[0]->Common_SrcPos(), 12);
  EXPECT_EQ(a[1]->Common_SrcPos(), 12);
  EXPECT_EQ(a[1]->Skill_DesPos(), 5);
  // The first record is the attacker's captain: the other side's when the player defended.
  EXPECT_EQ(won->battleLayoutInfo->otherCaptain, won->battleLayoutInfo->at(9)->card);
  EXPECT_EQ(won->battleLayoutInfo->myCaptain, won->battleLayoutInfo->at(1)->card);
}

TEST_F(Report, TheDeathSetFollowsDeathsAndRevives) {
  struct Case {
    std::string stream;
    std::set<int32_t> dead;
  };
  // Order decides: a revive removes only a death that came before it. In the last case deaths at
  // 10 and 2 followed by a revive of 2 leave {10}, while a revive ahead of the death changes
  // nothing.
  for (const Case& c : std::vector<Case>{{"", {}},
                                         {"death src=10\nrevive src=10 hp=5\n", {}},
                                         {"revive src=10 hp=5\ndeath src=10\n", {10}},
                                         {"death src=10\ndeath src=2\nrevive src=2 hp=1\n", {10}}}) {
    SCOPED_TRACE(c.stream);
    auto r = read(head(7) + kLayout + c.stream);
    EXPECT_EQ(r->pBattleReportContent->deathDic, c.dead);
  }
}

TEST_F(Report, AnUnknownTypeIsARecordWithoutFields) {
  // An unknown type takes up no bytes beyond its type, so its positions stay -1 and the damage
  // record right after it still reads 9 and -3.
  auto r = read(head(7) + kLayout + "action type=0\naction type=99\ndamage src=9 hp=-3 flags=0\n");
  const auto& a = r->pBattleReportContent->actionPacker;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1]->Common_Type, 99);
  EXPECT_EQ(a[1]->Common_SrcPos(), -1);
  EXPECT_EQ(a[2]->Common_SrcPos(), 9);
  EXPECT_EQ(a[2]->Common_Hp, -3);
}

TEST_F(Report, ABodyCutInsideAFieldIsRefusedAndLeavesTheReportAsItWas) {
  for (int ver : {2, 3, 5, 6, 7}) {
    game::BattleReportWriter w(head(ver) + kLayout + "skill src=0 id=201\nrebound src=0 target=10 hp=-7\n" +
                               "dropitem src=12 kind=2 id=20001\nfury src=19 value=10\n");
    const auto& full = w.bytes();
    const size_t actionsAt = w.actionOffsets().front();
    for (size_t n = 0; n < full.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "version " << ver << ", " << n << " of " << full.size() << " bytes");
      game::BattleReportInfo r;
      r.reportHead->barrierId = 4242;
      game::Order cut(full.data(), n);
      // A cut that falls just where a record starts gives a complete report with fewer actions, so
      // it is accepted; at actionsAt itself the stream is simply empty. Anywhere else
      // readFromProtocal must return false.
      const bool atRecord = n >= actionsAt && std::count(w.actionOffsets().begin(), w.actionOffsets().end(), n);
      EXPECT_EQ(r.readFromProtocal(cut), atRecord);
      if (!atRecord) {
        // 4242 was set before the read and differs from the body's barrier 10001, so finding it
        // again shows that a refused read leaves the head alone.
        EXPECT_EQ(r.reportHead->barrierId, 4242);
      }
    }
  }
}

TEST_F(Report, LayoutPositionsOffTheFieldAreDropped) {
  // 18 lies between the card positions and the goddess's 19. A dropped record is still read to its
  // end, otherwise the card at 2 behind it would not come out.
  auto r = read(head(7) +
                "card pos=18 id=101 name=a\ncard pos=40 id=101 name=b\ncard pos=-1 id=101 name=c\n"
                "card pos=2 id=102 name=d\n");
  EXPECT_FALSE(r->battleLayoutInfo->at(18));
  EXPECT_FALSE(r->battleLayoutInfo->at(40));
  ASSERT_TRUE(r->battleLayoutInfo->at(2));
  EXPECT_EQ(r->battleLayoutInfo->at(2)->card->pCsv->getString("Csv_Name"), "d");
}

TEST_F(Report, ARecordNeverWritesIntoThePlayersCardOrTheTableRow) {
  // Entries are guid, card id, level. The report then has id 101 at position 0, as the formation
  // does, but 102 at position 3 where the formation has 103.
  fill({{5, 101, 40}, {6, 103, 20}});
  placeAt(0, 5);
  placeAt(3, 6);
  const auto mine = card(5);
  mine->isFriend = true;
  const auto tableName = game::Card::getRecord(101)->getString("Csv_Name");
  auto r = read(head(7) + kLayout + "card pos=3 id=102 level=2 name=换\n");

  // Same id at the formation position: a copy of the player's card with the report's values.
  auto rec = r->battleLayoutInfo->at(0)->card;
  EXPECT_NE(rec, mine);
  EXPECT_EQ(rec->Card_Guid, 5);
  EXPECT_TRUE(rec->isFriend);
  EXPECT_EQ(rec->Card_Level, 12);
  EXPECT_EQ(rec->pCsv->getString("Csv_Name"), "红骑");
  EXPECT_EQ(mine->Card_Level, 40);
  EXPECT_EQ(mine->Card_Server_Hp(), -1);
  // The report's name goes into a row of the record's own; written to the shared table row, it
  // would rename card 101 for every reader of the table.
  EXPECT_EQ(game::Card::getRecord(101)->getString("Csv_Name"), tableName);
  // Another id at the position: a new card; the player's stays as it was.
  auto other = r->battleLayoutInfo->at(3)->card;
  EXPECT_EQ(other->Card_Guid, 0);
  EXPECT_EQ(other->Card_Id, 102u);
  EXPECT_EQ(card(6)->Card_Level, 20);
  // The friend card is the first record holding the formation's friend guid.
  EXPECT_EQ(r->battleLayoutInfo->myFriend, rec);
  EXPECT_EQ(r->battleLayoutInfo->myCaptain, rec);
}

TEST_F(Report, ACopyHoldsTheSamePositionsAndCardsOfItsOwn) {
  auto src = read(head(7, 1, 0) + kLayout + "skill src=3 id=201\nrebound src=3 target=14 hp=-1\ndeath src=2\n");
  game::BattleReportInfo copy;
  copy.clone(*src);
  EXPECT_EQ(copy.reportHead, src->reportHead);
  EXPECT_EQ(copy.pBattleReportContent->curAction, -1);
  ASSERT_EQ(copy.pBattleReportContent->actionPacker.size(), 3u);
  // The source's positions are already mirrored and the clone takes them as they are; mirrored
  // again, 12 would turn back into 3 and 5 into 14.
  EXPECT_EQ(copy.pBattleReportContent->actionPacker[0]->Common_SrcPos(), 12);
  EXPECT_EQ(copy.pBattleReportContent->actionPacker[1]->Skill_DesPos(), 5);
  EXPECT_NE(copy.pBattleReportContent->actionPacker[0], src->pBattleReportContent->actionPacker[0]);
  EXPECT_EQ(copy.pBattleReportContent->deathDic, src->pBattleReportContent->deathDic);
  for (int pos : {9, 1, 20}) {
    SCOPED_TRACE(pos);
    ASSERT_TRUE(copy.battleLayoutInfo->at(pos));
    EXPECT_EQ(copy.battleLayoutInfo->at(pos)->pos, pos);
    EXPECT_NE(copy.battleLayoutInfo->at(pos)->card, src->battleLayoutInfo->at(pos)->card);
    EXPECT_EQ(copy.battleLayoutInfo->at(pos)->card->Card_Level, src->battleLayoutInfo->at(pos)->card->Card_Level);
  }
  EXPECT_EQ(copy.battleLayoutInfo->at(20)->fury, 200);

  src->pBattleReportContent->curAction = 2;
  auto layers = src->battleLayoutInfo;
  // Cloning onto itself must change nothing. curAction is moved off -1 first and the layout
  // pointer held, so that a reset or a rebuilt layout would show.
  src->clone(*src);
  EXPECT_EQ(src->battleLayoutInfo, layers);
  EXPECT_EQ(src->pBattleReportContent->curAction, 2);
  EXPECT_EQ(src->pBattleReportContent->actionPacker.size(), 3u);
}

}  // namespace
}  // namespace battletest
