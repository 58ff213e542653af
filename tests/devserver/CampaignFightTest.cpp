// The dev server's campaign fights: a stage fought wave by wave, the loot after the last wave with the role's
// progress, stamina, gold, experience, perfect wins and boxes; stamina purchases and box claims.
#include <gtest/gtest.h>

#include <algorithm>

#include "DevServerFixture.h"
#include "devserver/CampaignFight.h"

namespace devservertest {
namespace {

using devserver::Message;
using game::MsgKey;

// The role exists before the login, so the login alone enters the game, without a CreateActor. Its
// 50 stamina and 200 diamonds are the base of the sums in the tests.
class DevServerCampaignFight : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    devserver::Role draft;
    draft.user = "100007";
    draft.userId = 100007;
    draft.name = "征战者";
    draft.stamina = 50;
    draft.money = 200;
    accounts.createRole(draft,
                        {std::begin(devserver::PackData::kStarterCards), std::end(devserver::PackData::kStarterCards)});
    ASSERT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody("100007")).empty());
    ASSERT_TRUE(session->inGame());
  }
  // Each call reads the stored role again and returns a copy. A value kept from an earlier call is
  // therefore a snapshot from before the later requests.
  devserver::Role role() { return *accounts.role("100007"); }
};

TEST_F(DevServerCampaignFight, AStageIsFoughtWaveByWaveAndTheLastWaveSettlesIt) {
  // The stamina cost and the gold are taken from the stage table, so the expectations follow the
  // pack's data instead of repeating its numbers.
  const auto& stages = devserver::campaignfight::stages(pack.root);
  const auto first = std::find_if(stages.begin(), stages.end(), [](const auto& s) { return s.id == 10001; });
  ASSERT_NE(first, stages.end());
  ASSERT_EQ(first->waves.size(), 3u);

  const auto stage = peer::Body().i32(10001).i32(1).bytes();
  // The role has cleared nothing yet, so stage 3 is out of reach. The refusal opens no fight, and
  // the next 141 can start stage 1.
  EXPECT_EQ(ids(send(MsgKey::MsgId_Battle_BattleBarrier, peer::Body().i32(10003).i32(1).bytes())),
            std::vector<int32_t>{MsgKey::MsgId_Battle_BattleFailed})
      << "a stage beyond the progress is refused";
  // The player update precedes the report because the first wave pays for the whole fight; the
  // later waves bring the report alone.
  auto out = send(MsgKey::MsgId_Battle_BattleBarrier, stage);
  EXPECT_EQ(ids(out), (std::vector<int32_t>{MsgKey::MsgId_Entity_UpdateEntity, MsgKey::MsgId_Battle_BattleReport}));
  EXPECT_EQ(role().stamina, 50 - first->stamina);
  for (int wave = 2; wave <= 3; ++wave) {
    EXPECT_TRUE(send(MsgKey::MsgId_Battle_BattleFinished).empty()) << "no wave comes unasked, " << wave;
    EXPECT_EQ(ids(send(MsgKey::MsgId_Battle_BattleBarrier, stage)),
              std::vector<int32_t>{MsgKey::MsgId_Battle_BattleReport})
        << "the next wave, uncharged, " << wave;
  }
  EXPECT_EQ(role().stamina, 50 - first->stamina) << "charged once";
  // The gold is read before the last 142, since that request credits the stage's reward.
  const int32_t gold = role().gold;
  out = send(MsgKey::MsgId_Battle_BattleFinished);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back().id, MsgKey::MsgId_Battle_UpdateLootInfo);
  EXPECT_EQ(
      std::count_if(out.begin(), out.end(), [](const Message& m) { return m.id == MsgKey::MsgId_Battle_BarrierInfo; }),
      4);
  const auto after = role();
  EXPECT_EQ(after.barrier, 1);
  EXPECT_EQ(after.gold, gold + first->gold);
  // The string is indexed by stage number, so stage 1 is at index 1 and index 0 is passed over.
  EXPECT_EQ(after.perfectWins.substr(1, 1), "1") << "no card fell: a perfect win";
  EXPECT_TRUE(send(MsgKey::MsgId_Battle_BattleFinished).empty()) << "no fight outstanding";
  EXPECT_EQ(ids(send(MsgKey::MsgId_Battle_BattleBarrier, stage)),
            (std::vector<int32_t>{MsgKey::MsgId_Entity_UpdateEntity, MsgKey::MsgId_Battle_BattleReport}))
      << "after the loot a 141 is a new fight, charged again";
  EXPECT_EQ(role().stamina, 50 - 2 * first->stamina);
}

TEST_F(DevServerCampaignFight, StaminaIsBoughtAgainstItsPriceAndAReadyBoxIsClaimedOnce) {
  auto r = role();
  r.stamina = 0;
  // The digits are the states of boxes 0 and 1: 0 is not ready, 1 is ready, and a claim turns the
  // 1 into 2. So "01" becomes "02" below.
  r.boxStates = "01";
  accounts.update(r);
  auto out = send(MsgKey::MsgId_Shop_BuyStamina, peer::Body().i32(0).bytes());
  ASSERT_EQ(ids(out), std::vector<int32_t>{MsgKey::MsgId_Entity_UpdateEntity});
  EXPECT_EQ(role().money, 200 - devserver::campaignfight::staminaPrice(0));
  EXPECT_EQ(role().stamina, pack.stamina);
  EXPECT_GT(devserver::campaignfight::staminaPrice(2), devserver::campaignfight::staminaPrice(1));

  // The request names a dungeon, and the box index is its distance from 1000: 1000 asks for box 0
  // and 1001 for box 1.
  out = send(MsgKey::MsgId_Barrier_GainPerfectBox, peer::Body().i32(1000).bytes());
  ASSERT_EQ(ids(out), std::vector<int32_t>{MsgKey::MsgId_Barrier_GainPerfectBox});
  EXPECT_EQ(out[0].payload, peer::Body().i8(0).bytes()) << "box 0 is not ready";
  out = send(MsgKey::MsgId_Barrier_GainPerfectBox, peer::Body().i32(1001).bytes());
  // A granted claim sends the changed list before its result; a refused one sends the result
  // alone, as the request for box 0 shows.
  ASSERT_EQ(ids(out), (std::vector<int32_t>{MsgKey::MsgId_Battle_BarrierInfo, MsgKey::MsgId_Barrier_GainPerfectBox}));
  EXPECT_EQ(out[1].payload, peer::Body().i8(1).bytes());
  EXPECT_EQ(role().boxStates, "02");
  EXPECT_EQ(send(MsgKey::MsgId_Barrier_GainPerfectBox, peer::Body().i32(1001).bytes()).back().payload,
            peer::Body().i8(0).bytes());
  EXPECT_TRUE(send(MsgKey::MsgId_Barrier_GainPerfectBox, peer::Bytes{1, 2}).empty()) << "a short body is dropped";
}

// The presets of --role-stamina and --role-cleared reach a role created through the session: too little stamina
// refuses the next stage until a purchase, and a dungeon cleared whole has its box waiting.
TEST_F(DevServerCampaignFight, NewRolesStartWithTheSetStaminaAndClearedStages) {
  accounts.setNewRoleStamina(0);
  accounts.setNewRoleCleared(6);
  // The presets act when a role is created, so a fresh session and a user without a role are
  // needed; the fixture's own role was made before they were set.
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 2, [] { return 1700000000; });
  ASSERT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody("100008")).empty());
  ASSERT_FALSE(session->inGame());
  ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("后来者")).empty());
  ASSERT_TRUE(session->inGame());
  const auto fresh = *accounts.role("100008");
  EXPECT_EQ(fresh.stamina, 0);
  EXPECT_EQ(fresh.barrier, 6);
  // Stages 1 to 6 count as perfect wins and stage 7 does not, hence six ones and a zero from index
  // 1 on.
  EXPECT_EQ(fresh.perfectWins.substr(1, 7), "1111110");
  EXPECT_EQ(fresh.boxStates.substr(0, 2), "10") << "dungeon 1000 whole, 1001 begun";

  // Stage 10007 is the one right after the six cleared ones, so a refusal can only come from the
  // missing stamina, not from the progress. The same request passes after the purchase.
  const auto fight = peer::Body().i32(10007).i32(1).bytes();
  EXPECT_EQ(ids(send(MsgKey::MsgId_Battle_BattleBarrier, fight)),
            std::vector<int32_t>{MsgKey::MsgId_Battle_BattleFailed})
      << "no stamina, no fight";
  ASSERT_FALSE(send(MsgKey::MsgId_Shop_BuyStamina, peer::Body().i32(0).bytes()).empty());
  EXPECT_EQ(accounts.role("100008")->stamina, pack.stamina);
  EXPECT_FALSE(send(MsgKey::MsgId_Battle_BattleBarrier, fight).empty());
}

// The presets of --role-full-bag and --role-evolvable: a new tutorial role's bag holds as many cards as its level's
// bag size, and its white captain stands at its evolution's level with the evolution's gold and materials held.
TEST_F(DevServerCampaignFight, NewRolesStartWithAFullBagAndAnEvolvableWhiteCard) {
  const int32_t bag = devserver::bagSizeAt(pack, 1);
  ASSERT_EQ(bag, 40);
  const auto evolvable = devserver::evolvablePreset(pack);
  ASSERT_TRUE(evolvable);
  EXPECT_EQ(evolvable->cardId, 1101);
  EXPECT_EQ(evolvable->level, 30);
  EXPECT_EQ(evolvable->gold, 2000);
  EXPECT_EQ(evolvable->items, (std::vector<std::pair<int32_t, int32_t>>{{20101, 2}}));
  // The count is the bag's total and not an addition: the starter cards are part of the forty, and
  // fodder fills what remains.
  accounts.setNewRoleFullBag(bag, devserver::PackData::kFodderCards[0]);
  accounts.setNewRoleEvolvable(evolvable);
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 2, [] { return 1700000000; });
  ASSERT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody("100009")).empty());
  ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("成长者")).empty());
  ASSERT_TRUE(session->inGame());
  const auto fresh = *accounts.role("100009");
  EXPECT_EQ(fresh.cards.size(), 40u);
  const auto captain =
      std::find_if(fresh.cards.begin(), fresh.cards.end(), [](const auto& c) { return c.cardId == 1101; });
  ASSERT_NE(captain, fresh.cards.end());
  EXPECT_EQ(captain->level, 30);
  EXPECT_EQ(captain->formationPos, 4) << "still the captain";
  // A lower bound is enough, because the preset guarantees the evolution's cost while the role may
  // own more.
  EXPECT_GE(fresh.gold, 2000);
  EXPECT_EQ(fresh.items, (std::vector<std::pair<int32_t, int32_t>>{{20101, 2}}));
  EXPECT_EQ(std::count_if(fresh.cards.begin(), fresh.cards.end(), [](const auto& c) { return c.level > 1; }), 1)
      << "the other cards stay at level 1";

  // The presets live in the shared Accounts and apply to every later role, so they are taken back
  // before the last role is created.
  accounts.setNewRoleFullBag(0, 0);
  accounts.setNewRoleEvolvable(std::nullopt);
  session = std::make_unique<devserver::GameSession>(accounts, pack, log, 3, [] { return 1700000000; });
  ASSERT_FALSE(send(MsgKey::MsgId_Login_Login, loginBody("100010")).empty());
  ASSERT_FALSE(send(MsgKey::MsgId_Login_CreateActor, createBody("平常者")).empty());
  const auto plain = *accounts.role("100010");
  EXPECT_LT(plain.cards.size(), 40u) << "without the presets the bag has room";
  EXPECT_TRUE(plain.items.empty());
}

// A won stage's experience fills the role's level bar (the exp table's PlayerExp of its level, 150 at level 1 and
// 400 at level 2): each filled bar raises the level, the rest stays as experience within the new level, and the
// table's last level rises no further. The first stage's 300 bring a new role to the second stage's level 3 in two
// wins.
TEST_F(DevServerCampaignFight, AWinsExperienceRaisesTheLevelItFills) {
  // The first two fields are the role's state before the win, the last two the state expected
  // after it.
  struct Case {
    int32_t level, exp, wantLevel, wantExp;
  };
  const auto stage = peer::Body().i32(10001).i32(1).bytes();
  // The win adds 300. From level 1 with 530 the sum is 830: 150 fill level 1, 400 fill level 2,
  // and 280 remain at level 3. From level 2 with 150 the sum is 450, so 50 remain. At level 100
  // the 300 simply stay.
  for (const Case& c : {Case{1, 0, 2, 150}, Case{2, 150, 3, 50}, Case{1, 530, 3, 280}, Case{100, 0, 100, 300}}) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
    auto r = role();
    r.level = c.level;
    r.exp = c.exp;
    // Every case pays for a fight, so the stamina is set again to keep the later cases from being
    // refused.
    r.stamina = 50;
    accounts.update(r);
    ASSERT_FALSE(send(MsgKey::MsgId_Battle_BattleBarrier, stage).empty());
    std::vector<Message> out;
    for (int wave = 1; wave <= 3; ++wave) {
      out = send(MsgKey::MsgId_Battle_BattleFinished);
      // The first wave was asked for before the loop, so only waves 2 and 3 need a 141 here; after
      // the third 142 the fight is settled, and a further 141 would start a new one.
      if (wave < 3) {
        ASSERT_FALSE(send(MsgKey::MsgId_Battle_BattleBarrier, stage).empty());
      }
    }
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().id, MsgKey::MsgId_Battle_UpdateLootInfo);
    EXPECT_EQ(role().level, c.wantLevel);
    EXPECT_EQ(role().exp, c.wantExp);
  }
}

}  // namespace
}  // namespace devservertest
