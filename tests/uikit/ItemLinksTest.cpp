/*
 * Checks that an id between tags in a text is shown as its table row's name, in the row's colour
 * and as a link. The fixture reads the rows of four sample ids and builds the expected link, name
 * and colour from them, so the checks follow the table data. Both tests feed the same tagged text,
 * one straight into a label and one through a server tip, and pass the label that results to one
 * shared check, which parses the label's markup back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "peer/PeerFrames.h"
#include "platform/core/Utf8.h"
#include "platform/text/HtmlText.h"
#include "session/net/Order.h"
#include "session/protocal/ProtocalMessageInfo.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "tables/csv/CsvManager.h"
#include "tables/utils/ColorUtil.h"
#include "uikit/TablesWiring.h"
#include "uikit/UiKitHooks.h"
#include "uikit/UiKitWiring.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::CsvManager;
using game::CsvRowPtr;

struct Expected {
  std::string href;
  std::string name;
  std::string color;
};

// Tags of the four kinds, each naming a row of the dev tables, as the client wires them at start-up.
class ItemLinksWired : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    UiKitFixture::SetUp();
    game::UiKitWiring::install();
    // The tables are read just below, so both installs come before the first getRecord call.
    game::TablesWiring::install();
    auto& t = CsvManager::Instance();
    CsvRowPtr card = t.cardCsv().getRecord(1107), item = t.itemCsv().getRecord(20103),
              gift = t.giftCsv().getRecord(1002), equip = t.equipmentCsv().getRecord(30401);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a null row is not
    // dereferenced below.
    ASSERT_TRUE(card && item && gift && equip) << "the dev tables lack a row the test names";
    // The order must match that of tagged(), because expectLinks joins the names in this order.
    // Gifts take the item colours but read their quality from a column of their own.
    expected = {
        {"CARD|1107", card->getString("Csv_Name"),
         std::string(game::ColorUtil::getCardColorByQuality(card->getInt32("Csv_Quality")))},
        {"item|20103", item->getString("Csv_Name"),
         std::string(game::ColorUtil::getItemColorByQuality(item->getInt32("Csv_Quality")))},
        {"gift|1002", gift->getString("Csv_Name"),
         std::string(game::ColorUtil::getItemColorByQuality(gift->getInt32("Csv_GiftQuality")))},
        {"equip|30401", equip->getString("Csv_Name"),
         std::string(game::ColorUtil::getEquipColorByQuality(equip->getInt32("Csv_Quality")))},
    };
  }

  // The field shows every row's name, in the row's colour, as a link to the row; no tag is left.
  void expectLinks(const platform::TextField& field, const std::string& before) {
    const std::string& markup = field.htmlText();
    for (const char* tag : {"{card}", "{/card}", "{item}", "{/item}", "{gift}", "{/gift}", "{equip}", "{/equip}"})
      EXPECT_EQ(markup.find(tag), std::string::npos) << tag << " left raw in " << markup;
    auto styled = platform::text::parseHtmlText(markup, field.format());
    std::string plain = before;
    // tagged() puts a space after each closing tag, the last one included, so the plain text ends
    // with a space too.
    for (const auto& e : expected) plain += e.name + " ";
    EXPECT_EQ(platform::encodeUtf8(styled.text), plain);
    for (const auto& e : expected) {
      SCOPED_TRACE(e.href);
      // The search runs on decoded text because styleAt takes an index into that text, not a byte
      // offset. It finds the first match, so no name may occur inside an earlier one.
      size_t at = styled.text.find(platform::decodeUtf8(e.name));
      ASSERT_NE(at, std::u32string::npos);
      const auto& style = styled.styleAt(at);
      uint32_t color = 0;
      ASSERT_TRUE(platform::text::parseMarkupColor(e.color, color));
      EXPECT_FALSE(style.baseColor);
      EXPECT_EQ(style.color, color);
      // A negative link means none, and the cast below would turn it into a huge index.
      ASSERT_GE(style.link, 0);
      EXPECT_EQ(styled.links[static_cast<size_t>(style.link)], e.href);
    }
  }

  static std::string tagged() { return "{card}1107{/card} {item}20103{/item} {gift}1002{/gift} {equip}30401{/equip} "; }

  std::vector<Expected> expected;
};

TEST_F(ItemLinksWired, ALabelShowsEachKindByTheRowsNameAndColour) {
  auto label = std::make_shared<game::MyLabel>("", 600, 0xFFFFFF);
  label->setHtmltext(tagged());
  expectLinks(*label, "");
}

TEST_F(ItemLinksWired, AServerTipShowsEachKindByTheRowsNameAndColour) {
  game::UiKitHooks::instance().activeScreenID = [] { return std::string("MAINUI_SCREEN"); };
  // The watch has to be in place before the event is dispatched, or the entry into the main scene
  // goes unnoticed.
  game::MessageCtrl::watchMainScene();
  game::GameDispatcher::getInstance().dispatch(game::EventName::INTOSCENE_IMMEDIATELY);
  advance(100);

  // A centre tip (position bit 16) as the server sends it.
  game::Order tip(peer::Body().i32(0).i32(game::ProtocalMessageInfo::InfoPos_CenterTip).str("获得 " + tagged()));
  game::ProtocalMessageInfo::getInstance().backSystemTips(tip);
  advance(16);

  const auto& box = game::MessageCtrl::getInstance().messageBox();
  ASSERT_TRUE(box);
  std::shared_ptr<game::MyLabel> shown;
  for (const auto& child : box->children())
    if (auto label = std::dynamic_pointer_cast<game::MyLabel>(child)) shown = label;
  ASSERT_TRUE(shown) << "the tip did not show";
  expectLinks(*shown, "获得 ");
}

}  // namespace
