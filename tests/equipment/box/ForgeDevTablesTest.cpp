// The dev tables the box's tabs are played on: refine steps with and without protection and with rising
// player-level requirements, and recast ranges for every slot type.
#include <gtest/gtest.h>

#include "cards/FormationFixture.h"
#include "equipment/EquipmentRushInfo.h"
#include "session/records/EquipmentInfo.h"
#include "tables/info/RecastInfo.h"

namespace forgetest {
namespace {

using DevTables = cardstest::FormationFixture;

TEST_F(DevTables, RefineStepsAndRecastRangesCoverWhatTheTabsShow) {
  const size_t rows = game::EquipmentRushInfo::getLength();
  ASSERT_GE(rows, 4u);
  bool protectable = false, unprotectable = false;
  int32_t level = 0;
  for (size_t k = 0; k < rows; ++k) {
    game::EquipmentRushInfo row(static_cast<int32_t>(k));
    ASSERT_TRUE(row.pCsv) << "rows run from 0 without gaps: " << k;
    for (int32_t q = 1; q <= 6; ++q) {
      EXPECT_GT(game::EquipmentRushInfo::byQuality(row.Csv_RushMoneyCount, q), 0) << k << " " << q;
      (game::EquipmentRushInfo::byQuality(row.Csv_PertectMoneyCount, q) > 0 ? protectable : unprotectable) = true;
    }
    EXPECT_GE(row.Csv_PlayerLv, level) << k;
    level = row.Csv_PlayerLv;
  }
  EXPECT_TRUE(protectable && unprotectable);
  EXPECT_GT(level, 50) << "the last steps ask more than the tab's own level";

  for (size_t type = 0; type < game::EquipmentInfo::eType.size(); ++type) {
    const auto* ranges = game::RecastInfo::getInstance().getRegionByType(static_cast<int64_t>(type));
    ASSERT_TRUE(ranges) << type;
    EXPECT_GE(ranges->size(), 2u) << type;
  }
}

}  // namespace
}  // namespace forgetest
