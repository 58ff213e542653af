#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cards/illustrated/IllustratedItemTips.h"
#include "cards/illustrated/IllustratedModel.h"
#include "session/SessionFixture.h"
#include "support/LogCapture.h"
#include "tables/text/KeyWord.h"

namespace cardstest {
namespace {

using game::IllustratedModel;
using Pages = std::vector<IllustratedModel::Page>;

// Rows of (id, quality, flag): the card table the handbook reads.
std::string table(const std::vector<std::array<int, 3>>& rows) {
  std::string t = "Id,Quality,Type,Flags\nkey,i8,i8,i8\n";
  for (const auto& r : rows)
    t += std::to_string(r[0]) + "," + std::to_string(r[1]) + ",0," + std::to_string(r[2]) + "\n";
  return t;
}

class Handbook : public sessiontest::SessionFixture {
 protected:
  void load(const std::vector<std::array<int, 3>>& rows) { loadTables({{"card", table(rows)}}); }
  static IllustratedModel& model() { return IllustratedModel::getInstance(); }
  static std::vector<int32_t> listed() {
    std::vector<int32_t> ids;
    for (const auto& e : model().cardList()) ids.push_back(e.id);
    return ids;
  }
  static std::vector<size_t> sizes(const std::optional<Pages>& pages) {
    std::vector<size_t> out;
    for (const auto& p : pages.value_or(Pages())) out.push_back(p.size());
    return out;
  }
};

// Each listing rule at its identifier bounds, the exclusion list, and the order by decimal text.
TEST_F(Handbook, ListsTheRowsOfEachRuleInsideItsBoundsInTextOrder) {
  load({{5001, 16, 1},  {5002, 15, 1},  {12790, 4, 2},  {12791, 4, 2},  {17830, 4, 2},  {17831, 4, 2},  {16300, 14, 2},
        {16301, 14, 2}, {21685, 14, 2}, {21686, 14, 2}, {13990, 18, 2}, {13991, 18, 2}, {15337, 18, 2}, {15338, 18, 2},
        {29001, 3, 3},  {29003, 2, 3},  {999, 2, 3},    {1234, 5, 3},   {12345, 5, 3},  {1000, 16, 2},  {1001, 4, 1}});
  model().initArray();
  EXPECT_EQ(listed(), (std::vector<int32_t>{1234, 12345, 12791, 13991, 15337, 16301, 17830, 21685, 29003, 5001, 999}));
}

// Kind and colour keep each other: the pages are always of both filters; an unknown index changes nothing.
TEST_F(Handbook, TheFiltersIntersectAndKeepTheirStatesAcrossCalls) {
  load({{5001, 16, 1}, {12791, 4, 2}, {16301, 14, 2}, {16302, 14, 2}, {13991, 18, 2}, {30001, 2, 3}, {30002, 10, 3}});
  model().initArray();
  EXPECT_EQ(model().returnArray(7), (Pages{{16301, 16302, 30002}}));
  EXPECT_EQ(model().returnArray(2), (Pages{{16301, 16302}})) << "purple elites";
  EXPECT_EQ(model().returnArray(9), (Pages{{12791, 13991, 16301, 16302}})) << "every elite";
  EXPECT_EQ(model().returnArray(1), (Pages{{5001}}));
  EXPECT_EQ(model().returnArray(6), Pages{}) << "no blue hero";
  EXPECT_FALSE(model().returnArray(10));
  EXPECT_FALSE(model().returnArray(-1));
  EXPECT_EQ(model().btnstate(), 1);
  EXPECT_EQ(model().colorbtnstate(), 6);
}

// Pages of twelve: 12 fill one, 13 spill one onto a second, 24 fill two, none give no page at all.
TEST_F(Handbook, PagesHoldTwelveAndAnEmptyResultHasNone) {
  std::vector<std::array<int, 3>> rows;
  const std::pair<int, int> groups[] = {{2, 12}, {3, 13}, {5, 24}};
  int id = 40000;
  for (auto [quality, count] : groups)
    for (int i = 0; i < count; ++i) rows.push_back({id++, quality, 3});
  load(rows);
  model().initArray();
  model().returnArray(3);
  EXPECT_EQ(sizes(model().returnArray(4)), (std::vector<size_t>{12}));
  EXPECT_EQ(sizes(model().returnArray(5)), (std::vector<size_t>{12, 1}));
  EXPECT_EQ(sizes(model().returnArray(6)), (std::vector<size_t>{12, 12}));
  EXPECT_EQ(sizes(model().returnArray(7)), (std::vector<size_t>{}));
  auto pages = model().returnArray(5);
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_EQ(pages->back(), (IllustratedModel::Page{40024}));
}

// Chains are cut by range and length with a short last chain; a row failing its range's condition is in none.
TEST_F(Handbook, ChainsAreCutByRangeWithAShortLastOne) {
  std::vector<std::array<int, 3>> rows;
  for (int i = 0; i < 6; ++i) rows.push_back({16301 + i, 10, 2});
  rows.push_back({16307, 3, 2});  // green: fails list 1
  for (int i = 0; i < 5; ++i) rows.push_back({20601 + i, 5, 2});
  for (int i = 0; i < 15; ++i) rows.push_back({10101 + i, 5, 1});
  rows.push_back({10200, 5, 2});  // not a hero: fails list 3
  rows.push_back({12791, 3, 2});
  rows.push_back({12792, 2, 2});  // white: fails list 0
  rows.push_back({12793, 4, 2});
  load(rows);
  model().getEnvotionDate();
  using Chain = IllustratedModel::Chain;
  EXPECT_EQ(model().chains(1),
            (std::vector<Chain>{{16301, 16302, 16303, 16304, 16305}, {16306, 20601, 20602, 20603, 20604}, {20605}}));
  EXPECT_EQ(model().getDateArray(1, 20605), (Chain{20605}));
  EXPECT_FALSE(model().getDateArray(1, 16307));
  EXPECT_FALSE(model().getDateArray(3, 10200));
  EXPECT_EQ(model().getDateArray(0, 12793), (Chain{12791, 12793}));
  EXPECT_FALSE(model().getDateArray(0, 12792));
  auto second = model().getDateArray(3, 10115);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->front(), 10115) << "the 15th row of list 3 starts its second chain";
  EXPECT_EQ(model().getDateArray(3, 10101)->size(), 14u);
  for (int bad : {-1, 5, 99}) EXPECT_FALSE(model().getDateArray(bad, 16301)) << bad;
  EXPECT_FALSE(model().getDateArray(3, 16301)) << "the card is in another list";
}

// The range a card identifier names, at the bounds of each.
TEST_F(Handbook, AnIdentifierNamesTheListOfItsRange) {
  const std::pair<int32_t, int> cases[] = {{12790, -1}, {12791, 0}, {13832, 0}, {13833, -1}, {16301, 1},  {17085, 1},
                                           {17086, -1}, {20601, 1}, {21685, 1}, {13991, 2},  {15337, 2},  {10100, -1},
                                           {10101, 3},  {11285, 3}, {30104, 4}, {81285, 4},  {81286, -1}, {1101, -1}};
  for (auto [id, list] : cases) EXPECT_EQ(IllustratedModel::chainListOf(id), list) << id;
}

// Table data is input: an id without its count, an entry that is no number and a row that does not exist give what
// can be read, or the "unknown" heading, with a log line.
TEST_F(Handbook, ABadNeedListShowsWhatCanBeReadAndLogs) {
  loadTables({{"card",
               "Id,Quality,Type,Flags,EvolveNeedCardList,EvolveNeedItemList\nkey,i8,i8,i8,str,str\n"
               "30001,2,0,3,,20101|2|20102\n30002,2,0,3,1801|1,x|1\n30003,2,0,3,,\n"}});
  testsupport::LogCapture logs;
  struct Case {
    int32_t id;
    int heading;
    size_t cells;
  };
  for (const Case& c : {Case{30001, 795, 1}, Case{30002, 794, 1}, Case{30003, 796, 0}, Case{4242, 796, 0}}) {
    SCOPED_TRACE(c.id);
    game::IllustratedItemTips tip;
    tip.setEvolveNeedTips(c.id);
    EXPECT_EQ(tip.heading()->text(), game::lan(c.heading));
    EXPECT_EQ(tip.cells().size(), c.cells);
    tip.dispose();
  }
  EXPECT_TRUE(logs.contains("without its count"));
  EXPECT_TRUE(logs.contains("is no number"));
  EXPECT_TRUE(logs.contains("no card row"));
}

}  // namespace
}  // namespace cardstest
