/*
 * Pins the colours chosen for types and qualities, and the filters built from colour matrices.
 * Plain lookups go from a number to a colour, while card and goddess colours first group the
 * quality into bands. Filter factories wrap a matrix in an object.
 */
#include <gtest/gtest.h>

#include "tables/utils/ColorUtil.h"
#include "tables/utils/EffectsInfo.h"

namespace game {
namespace {

TEST(QualityColours, ByTypeAndQuality) {
  EXPECT_EQ(ColorUtil::getColorUint(ColorUtil::COLOR_PURPLE_TYPE), 0x660AB0u);
  EXPECT_EQ(ColorUtil::getColorUint(5), 0xFF0000u);
  for (int t : {-1, 6, 100}) EXPECT_EQ(ColorUtil::getColorUint(t), 0xFFFFFFu) << t;

  // The array index is the quality. The comparison is exact, so the mixed letter case of the hex
  // digits counts too.
  const char* items[] = {"#ffffff", "#ffffff", "#7aee8a", "#4589eb", "#660ab0", "#ff872f", "#FF1111", "#ffffff"};
  for (int q = 0; q <= 7; ++q) EXPECT_EQ(ColorUtil::getItemColorByQuality(q), items[q]) << q;
  const char* equips[] = {"#8A8A87", "#FFFFFF", "#19D837", "#2569FF", "#660ab0", "#ECA014", "#FF1111", "#FFFFFF"};
  for (int q = 0; q <= 7; ++q) EXPECT_EQ(ColorUtil::getEquipColorByQuality(q), equips[q]) << q;
  EXPECT_EQ(ColorUtil::getEquipColorByQuality(-1), "#FFFFFF");
}

TEST(QualityColours, CardAndGoddessBands) {
  // Bands do not simply rise: 15 and 16 reach band 4, 17 and 18 fall back to band 2, and 19 is
  // band 0 again. That is why card quality 16 is orange and 17 blue below.
  const int bands[] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 2, 2, 0};
  for (int q = 0; q <= 19; ++q) EXPECT_EQ(ColorUtil::getGoddesQualityIndex(q), bands[q]) << q;
  EXPECT_EQ(ColorUtil::getGoddesQualityIndex(-3), 0);
  EXPECT_EQ(ColorUtil::getCardColorByQuality(16), "#ff872f");
  EXPECT_EQ(ColorUtil::getCardColorByQuality(17), "#4589eb");
  EXPECT_EQ(ColorUtil::getGodColorByQuality(12), "#660ab0");
  EXPECT_EQ(ColorUtil::getCardColorByQuality(19), "#ffffff");
}

TEST(DisplayFilters, MatricesAndFreshFilters) {
  auto blue = ColorUtil::getColorArrayByType("obj_blue");
  ASSERT_TRUE(blue);
  // A matrix is stored row by row, five numbers to a row, so index 13 is row 2, column 3.
  EXPECT_EQ((*blue)[2], 1);   // blue takes the alpha: red row reads blue
  EXPECT_EQ((*blue)[13], 1);  // blue row reads alpha
  auto red = ColorUtil::getColorArrayByType("obj_red");
  ASSERT_TRUE(red);
  EXPECT_EQ((*red)[3], 1);
  EXPECT_FALSE(ColorUtil::getColorArrayByType("obj_flash"));

  auto a = EffectsInfo::gray_colormatrixfilter_baw();
  auto b = EffectsInfo::gray_colormatrixfilter_baw();
  // Two calls give separate objects, so changing one filter leaves the other alone.
  EXPECT_NE(a, b);
  EXPECT_EQ(a->matrix, ColorUtil::GRAY_MATRIX_BAW);
  EXPECT_EQ(EffectsInfo::gray_colormatrixfilter_baw1()->matrix[4], 50);
  auto blur = EffectsInfo::getBlurBitmapFilter(4, 4, 3);
  EXPECT_EQ(blur->blurX, 4);
  EXPECT_EQ(blur->resolution, 3);
  EXPECT_EQ(EffectsInfo::getBlurBitmapFilter()->blurY, 1);
  EXPECT_EQ(ColorUtil::GRAY_COLORMATRIXFILTER, ColorUtil::GRAY_COLORMATRIXFILTER);
  EXPECT_EQ(ColorUtil::GRAY_COLORMATRIXFILTER->matrix[0], 0.299);
}

}  // namespace
}  // namespace game
