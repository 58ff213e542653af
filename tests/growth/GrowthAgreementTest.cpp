// What the strengthening tabs promise is what the card gets: a veteran's cards as the dev server sends them,
// the client's previews worked out from the pack's tables, then the dev server's answers to the same requests
// played into the client, for a level-up, an evolution, a cast and a breakthrough.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "battle/play/SkillManager.h"
#include "devserver/Accounts.h"
#include "devserver/EquipmentWorld.h"
#include "devserver/GrowthWorld.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"
#include "equipment/EquipmentWiring.h"
#include "tables/info/RushInfo.h"

namespace growthtest {
namespace {

using devserver::Message;

// Runs the dev server's growth functions and the client in one process, with no socket between
// them. SetUp creates a role, keeps it in a member and dispatches its bag, cards and equipment
// into the client. Each step then reads the client's preview, passes the role and a request body
// to the server function, and dispatches the returned messages before comparing. The role and the
// client's cards carry over from step to step, so the steps depend on their order.
class GrowthAgreement : public GrowthFixture {
 protected:
  void SetUp() override {
    GrowthFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // rest would run on a half-built fixture.
    if (HasFatalFailure()) return;
    game::EquipmentWiring::install();
    pack = devserver::PackData::load(uikittest::tablesPackDir(), log);
    auto session = accounts.login("vetagree", std::string(40, 'a'));
    ASSERT_TRUE(session);
    devserver::Role draft;
    draft.user = session->userId;
    draft.name = "对账老兵";
    auto created = accounts.createRole(draft, {1101, 1201, 1301});
    ASSERT_TRUE(created.role);
    role = *created.role;
    deliver({devserver::growthworld::itemBag(role), devserver::script::cardList(role, pack)});
    deliver(devserver::equipmentworld::entry(role));
  }
  static void deliver(const std::vector<Message>& out) {
    for (const auto& m : out) dispatch(m.id, m.payload);
  }
  // The first card of the role with that id (and level, when given).
  int32_t guidOf(int32_t cardId, int32_t level = 0) const {
    // Level 0 matches any level. A miss records a failure and returns 0 without stopping the test,
    // so callers still assert the card they look up.
    for (const auto& c : role.cards)
      if (c.cardId == cardId && (level == 0 || c.level == level)) return c.guid;
    ADD_FAILURE() << "the veteran holds no card " << cardId;
    return 0;
  }
  // The server's answers to a request, played into the client; nothing refused.
  void answer(const std::vector<Message>& out, const std::string& problem) {
    // The text is taken by reference because the server call that fills it is another argument of
    // the same call; by the time this body runs, that call has finished.
    EXPECT_TRUE(problem.empty()) << problem;
    deliver(out);
  }
  // The evolution and cast tabs' preview: the target's HP with the current card's worn HP, and its attack.
  struct Preview {
    int32_t hp = 0, attack = 0;
  };
  static Preview nextOf(const std::shared_ptr<game::Card>& c, int32_t type) {
    auto next = ctrl().getNextCard(c, type);
    EXPECT_TRUE(next) << "card " << c->Card_Id << " has no target of type " << type;
    if (!next) return {};
    // The next card's row has no worn equipment in its HP, so the current card's share is added;
    // attack is taken as it is.
    return {next->getInt32("Card_HP") + c->Card_Client_EquipHp(), next->getInt32("Card_Attack")};
  }

  devserver::DevLog log{[](const std::string&) {}};
  devserver::PackData pack;
  devserver::Accounts accounts;
  devserver::Role role;
  // The fixed seed makes the evolution and breakthrough rolls repeat on every run. Both draw from
  // this one generator, so an extra draw earlier shifts the later results.
  std::mt19937 roll{7};
};

TEST_F(GrowthAgreement, ThePreviewsAreWhatTheServersAnswersGiveTheCard) {
  std::string problem;
  {
    SCOPED_TRACE("level-up: the feeding preview's level, HP and attack gains");
    const int32_t guid = guidOf(devserver::growthworld::kVeteranTarget, devserver::growthworld::kVeteranTargetLevel);
    const int32_t fed = guidOf(2106);
    auto target = card(guid);
    ASSERT_TRUE(target && card(fed));
    auto& model = cards();
    std::optional<game::CardPartModen::EatListChange> preview;
    platform::Listener heard([&](platform::Event& e) {
      // The pointer form of any_cast gives null for other event data, so only feeding changes are
      // kept, the latest replacing the one before.
      if (const auto* c = std::any_cast<game::CardPartModen::EatListChange>(&e.data())) preview = *c;
    });
    model.addEventListener(game::CardPartModen::EAT_LIST_CHANGE, heard);
    model.setEatHandlerCard(target);
    model.addEatCardList({card(fed)});
    model.removeEventListener(game::CardPartModen::EAT_LIST_CHANGE, heard);
    // The gains are optional themselves, so both are checked before they are dereferenced below.
    ASSERT_TRUE(preview && preview->hp && preview->attack);
    // Read before the answer is played in, because the answer changes this same card object.
    const int32_t level = model.getUpLevel(), hp = target->Card_HP(), attack = target->Card_Attack();
    // Without a level gained the comparisons below would prove little.
    ASSERT_GT(level, target->Card_Level);
    answer(devserver::growthworld::devour(role, Body().i32(guid).i32(0).i32(1).i32(fed).i32(0).bytes(), pack, problem),
           problem);
    EXPECT_EQ(target->Card_Level, level);
    EXPECT_EQ(target->Card_HP() - hp, *preview->hp);
    EXPECT_EQ(target->Card_Attack() - attack, *preview->attack);
    model.removeAllEatCard(false);
  }
  {
    SCOPED_TRACE("evolution: the next card's HP and attack");
    // Finds the card the level-up has just raised by one level, so this step fails if the server's
    // role was not updated.
    auto c = card(guidOf(devserver::growthworld::kVeteranTarget, devserver::growthworld::kVeteranTargetLevel + 1));
    ASSERT_TRUE(c);
    const Preview next = nextOf(c, 0);
    answer(devserver::growthworld::evolve(
               role, Body().i32(static_cast<int32_t>(c->Card_Guid)).i32(0).i32(0).i32(10).bytes(), pack, roll, problem),
           problem);
    // The new id shows that the evolution succeeded, not merely that it was answered.
    EXPECT_EQ(c->Card_Id, 2110);
    EXPECT_EQ(c->Card_HP(), next.hp);
    EXPECT_EQ(c->Card_Attack(), next.attack);
  }
  {
    SCOPED_TRACE("cast: a dressed card's T form");
    auto c = card(guidOf(2121));
    ASSERT_TRUE(c);

    // A bare card would leave the equipment part of the HP preview untested.
    ASSERT_TRUE(c->Card_Equipment_Array) << "the cast card wears its weapon and helmet";
    const Preview next = nextOf(c, 1);
    answer(devserver::growthworld::cast(role, static_cast<int32_t>(c->Card_Guid), 1, 0, pack, problem), problem);
    EXPECT_EQ(c->Card_HP(), next.hp);
    EXPECT_EQ(c->Card_Attack(), next.attack);
  }
  {
    SCOPED_TRACE("breakthrough: the next rush row's attack bonus, no HP");
    auto c = card(guidOf(devserver::growthworld::kVeteranRushCard));
    ASSERT_TRUE(c);
    auto skill = game::SkillManager::getInstance().getSkillInfoById(c->pCsv->getInt32("Csv_ActiveSkill"));
    // A card without a skill row counts as physical.
    const bool physical = !skill || skill->getInt32("Csv_Attribute") == 0;
    const char* column = physical ? "Csv_PhysicalAttack" : "Csv_SpellAttack";
    auto now = game::RushInfo::getRecord(c->Card_RushLevel), then = game::RushInfo::getRecord(c->Card_RushLevel + 1);
    ASSERT_TRUE(now && then);
    // Rush bonuses are totals per level, so only the difference is added: with attack 500 and
    // bonuses of 30 now and 50 next, 520 is expected.
    const int32_t attack = c->Card_Attack() + then->getInt32(column) - now->getInt32(column), hp = c->Card_HP();
    answer(devserver::growthworld::breakThrough(
               role, Body().i32(static_cast<int32_t>(c->Card_Guid)).i32(0).i8(1).bytes(), pack, roll, problem),
           problem);
    EXPECT_EQ(c->Card_RushLevel, devserver::growthworld::kVeteranRushLevel + 1);
    EXPECT_EQ(c->Card_Attack(), attack);
    EXPECT_EQ(c->Card_HP(), hp);
  }
}

}  // namespace
}  // namespace growthtest
