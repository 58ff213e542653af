/*
 * Plays the entry messages that the dev server's script makes for a new role into the client's
 * handlers, then compares the client's collection and formation with the role. Tables and server
 * files have to be written to the temporary folder before the pack is loaded from it.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "DevPack.h"
#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"
#include "support/Paths.h"

namespace cardstest {
namespace {

class DevServerEntry : public CardsFixture {};

// The card messages of a new dev-server role's game entry, read by the client's own handlers.
TEST_F(DevServerEntry, ANewRolesEntryFillsTheCollectionAndFormationZero) {
  testsupport::TempDir dir;
  ASSERT_TRUE(devpack::writeTables(dir.path()));
  ASSERT_TRUE(devpack::writeServerFiles(dir.path()));
  devserver::DevLog serverLog{[](const std::string&) {}};
  auto pack = devserver::PackData::load(dir.path(), serverLog);
  devserver::Accounts accounts;
  devserver::Role draft;
  draft.user = "100001";
  draft.name = "新来的人";
  std::vector<int32_t> starters;
  for (const auto& c : pack.starterCards) starters.push_back(c.id);
  auto role = *accounts.createRole(draft, starters).role;

  // Messages with other ids are skipped, and the chosen ones keep the script's order.
  for (const auto& m : devserver::script::gameEntry(role, pack, 1234))
    if (m.id == 207 || m.id == 217 || m.id == 304) dispatch(m.id, m.payload);

  ASSERT_EQ(cards().getCardNum(), static_cast<int32_t>(role.cards.size()));
  // Asserted rather than expected because the next line dereferences the result.
  ASSERT_TRUE(cards().gethascardlist());
  EXPECT_EQ(*cards().gethascardlist(), starters);
  const auto& zero = layout().getCardTeamList(0);
  // This stops the test before zero[0] is read from a formation that is too short.
  ASSERT_EQ(zero.size(), 3u);
  EXPECT_EQ(zero[0]->guid(), role.cards[0].guid) << "the captain first";
  EXPECT_EQ(zero[0]->pos, role.cards[0].formationPos);
  for (const auto& t : zero) EXPECT_TRUE(game::CardPartModen::showPveIcon(*t->card)) << t->guid();
  // The flag holds the bit value 2, not 1.
  EXPECT_EQ(cards().cardList()->front()->CardLockFlags_Barrier, 2) << "formation members sort first";
}

}  // namespace
}  // namespace cardstest
