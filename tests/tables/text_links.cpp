/*
 * Checks how item tags in a text become coloured links. Lookup functions, one for each kind of
 * tag, turn the id in a tag into a row with link id, name and quality; the quality picks the
 * colour. matchTxt handles the four kinds, while matchCard and matchItem do one pass for a single
 * kind. The lookups are shared state, so a test that needs others replaces the ones from SetUp.
 * asText makes typed text pass through matchTxt unchanged.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/AppFixture.h"
#include "tables/utils/WordMatchUtil.h"

namespace game {
namespace {

using Row = WordMatchUtil::LinkRow;

class ItemLinks : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The returned function keeps its own copy of the rows, because it is called long after SetUp
    // has returned.
    auto from = [](std::map<int32_t, Row> rows) {
      return [rows](int32_t id) -> std::optional<Row> {
        auto it = rows.find(id);
        if (it == rows.end()) return std::nullopt;
        return it->second;
      };
    };
    // The order is card, item, gift, equipment. Item key 7 gives a row with id 20601, which shows
    // that the link takes the id from the row and not from the tag.
    WordMatchUtil::setLookups({
        from({{101, {101, "圣骑士", 16}}, {102, {102, "弓手", 17}}, {103, {103, "", 5}}}),
        from({{7, {20601, "突破石", 3}}, {8, {8, "", 1}}}),
        from({{1005, {1005, "至尊礼包", 6}}}),
        from({{301, {301, "龙鳞甲", 0}}}),
    });
  }
};

TEST_F(ItemLinks, TagsBecomeColouredLinks) {
  struct Case {
    const char* name;
    std::string text;
    std::string want;
  };
  // Qualities 16 and 17 lie on either side of a band limit, hence the two different colours.
  const std::string knight = "<a href='event:CARD|101'><font color='#ff872f'>圣骑士</font></a>";
  const std::string archer = "<a href='event:CARD|102'><font color='#4589eb'>弓手</font></a>";
  // An unresolved tag ends the work for its kind: card 999 leaves card 101 behind it raw, yet the
  // item after them is still expanded.
  const Case cases[] = {
      {"no tags", "奖励：金币x100", "奖励：金币x100"},
      {"two cards", "{card}101{/card}和{card}102{/card}", knight + "和" + archer},
      {"same tag twice", "{card}101{/card}{card}101{/card}", knight + knight},
      {"blanks around the id", "【{card} 101 {/card}】", "【" + knight + "】"},
      {"item key is the item id", "{item}7{/item}x2",
       "<a href='event:item|20601'><font color='#4589eb'>突破石</font></a>x2"},
      {"item with an empty name", "{item}8{/item}", "<a href='event:item|8'><font color='#ffffff'></font></a>"},
      {"card with an empty name stays raw", "{card}103{/card}", "{card}103{/card}"},
      {"gift colour of quality 6", "{gift}1005{/gift}",
       "<a href='event:gift|1005'><font color='#FF1111'>至尊礼包</font></a>"},
      {"equipment colour of quality 0", "{equip}301{/equip}",
       "<a href='event:equip|301'><font color='#8A8A87'>龙鳞甲</font></a>"},
      {"unknown id stops its kind only", "{card}999{/card}{card}101{/card}{item}7{/item}",
       "{card}999{/card}{card}101{/card}<a href='event:item|20601'><font color='#4589eb'>突破石</font></a>"},
      {"stray closing tag first", "{/card}{card}101{/card}", "{/card}{card}101{/card}"},
      {"not a number", "{card}abc{/card}", "{card}abc{/card}"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordMatchUtil::matchTxt(c.text), c.want) << c.name;
}

TEST_F(ItemLinks, OnePassExpandsOneId) {
  EXPECT_EQ(WordMatchUtil::matchCard("{card}101{/card},{card}102{/card}"),
            "<a href='event:CARD|101'><font color='#ff872f'>圣骑士</font></a>,{card}102{/card}");
  // A pass for one kind leaves the tags of another untouched.
  EXPECT_EQ(WordMatchUtil::matchItem("{card}101{/card}"), "{card}101{/card}");
}

TEST_F(ItemLinks, ANameHoldingItsOwnTagEnds) {
  WordMatchUtil::Lookups l;
  // This lookup answers any id with a name that holds the same tag again, so each expansion yields
  // a new one to expand. Repeating until no tag is left would never finish; the test passes only
  // if matchTxt returns.
  l.card = [](int32_t id) -> std::optional<Row> { return Row{id, "{card}" + std::to_string(id) + "{/card}", 1}; };
  WordMatchUtil::setLookups(l);
  std::string out = WordMatchUtil::matchTxt("{card}5{/card}");
  EXPECT_NE(out.find("event:CARD|5"), std::string::npos);
}

TEST_F(ItemLinks, WithoutLookupsNothingExpands) {
  // An empty set replaces the lookups from SetUp, and the missing functions must not be called.
  WordMatchUtil::setLookups({});
  EXPECT_EQ(WordMatchUtil::matchTxt("{card}101{/card}{item}7{/item}"), "{card}101{/card}{item}7{/item}");
}

TEST_F(ItemLinks, AsTextKeepsTagsAndLinksOut) {
  const std::string typed = "<a href='event:x'>{card}101{/card}&amp;";
  const std::string safe = WordMatchUtil::asText(typed);
  // Escaping the opening brace is enough to break a tag, so closing braces stay. An ampersand is
  // escaped even in "&amp;", so that it shows as it was typed.
  EXPECT_EQ(safe, "&lt;a href='event:x'&gt;&#123;card}101&#123;/card}&amp;amp;");
  EXPECT_EQ(WordMatchUtil::matchTxt(safe), safe);
}

}  // namespace
}  // namespace game
