/*
 * Tests the quick-buy screen, which lists the gift packs of one kind and sends the player back to
 * whichever controller opened it. Two tests open it over the town for the refresh-stone kind and
 * follow a purchase from the cell through the prompt setting to the server request. The middle one
 * feeds made-up gift rows to the cell's static text rules and needs no open screen. The mail
 * model, the gift table and the gold-mode flag are shared between tests, so changes to them are
 * undone or worked on copies.
 */
#include <gtest/gtest.h>

#include "../ShopFixture.h"
#include "session/net/MsgKey.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/PendingMailPrompt.h"
#include "shop/market/ShortcutBuyCtrl.h"
#include "shop/market/ShortcutBuyItem.h"
#include "shop/market/ShortcutBuyScreen.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailWiring.h"
#include "tables/info/GiftShopInfo.h"
#include "uikit/alert/Alert.h"
#include "uikit/settings/SystemCtrl.h"

namespace shoptest {
namespace {

using game::ShortcutBuyItem;
using K = game::MsgKey;

// A gift row of the given columns over an existing one's table, for the text rules.
game::CsvRowPtr gift(std::initializer_list<std::pair<const char*, game::CsvValue>> values) {
  // Works on a copy of the record, so the shared table keeps its values. Amounts and item slots
  // are blanked first and the caller's columns written last; the other order would wipe them. An
  // item slot of "0" means no entry.
  auto row = std::make_shared<game::CsvRow>(*game::GiftShopInfo::getRecord(1301));
  for (const char* col : {"Csv_Money", "Csv_Gold", "Csv_Stamina", "Csv_Exp", "Csv_Honour", "Csv_Num", "Csv_OldPrize"})
    row->set(col, int64_t(0));
  for (int n = 1; n <= 5; ++n) row->set("Csv_Item" + std::to_string(n), std::string("0"));
  for (const auto& [k, v] : values) row->set(k, v);
  return row;
}

// Fixture for the screen opened over the town, with the mail controller recorded instead of shown
// so that a return to it can be read from the opened list.
class ShortcutBuy : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    game::MailWiring::install();
    record("MailCtrl");
    // Waiting mails left by another test would raise the claim question when the screen is left.
    game::MailModel::getInstance().mailNeedOpen.clear();
    ASSERT_TRUE(openTown());
  }
  std::shared_ptr<game::ShortcutBuyScreen> screen() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::ShortcutBuyScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  // Names the mail controller as the caller before opening, which is what the return button goes
  // back to. Null if the screen is not active within 200 frames.
  std::shared_ptr<game::ShortcutBuyScreen> openKind(int32_t kind) {
    game::CtrlRegistry::preScreen("ShortcutBuyCtrl", "MailCtrl");
    game::CtrlRegistry::open("ShortcutBuyCtrl", kind);
    for (int i = 0; i < 200 && !screen(); ++i) advance(16);
    advance(600);
    return screen();
  }
  // Needs the screen to be active, so call it after openKind has been checked. It fetches the cell
  // afresh each time, which keeps it valid across rebuilds.
  std::shared_ptr<ShortcutBuyItem> row(int i) {
    return std::dynamic_pointer_cast<ShortcutBuyItem>(screen()->list()->itemRendererAt(i));
  }
};

// The refresh-stone packs, dearest first; 523 goes out on open; a press sends 522 at once when the setting skips
// the prompt; the return button reopens the caller; leaving with mails offers to claim them.
TEST_F(ShortcutBuy, TheKindsPacksBuyAndReturn) {
  player().Player_Level = 10;
  auto s = openKind(game::ShopPartManager::REFRESH_STONE);
  ASSERT_TRUE(s);
  EXPECT_TRUE(got(K::MsgId_Gift_Sales, 1));
  ASSERT_EQ(s->list()->dataProvider()->length(), 2);
  EXPECT_EQ(row(0)->gift()->getInt32("Csv_Id"), 1302);
  EXPECT_EQ(row(0)->price()->text(), "现价：50");
  EXPECT_EQ(row(0)->limit()->text(), "剩余购买次数:3次");
  EXPECT_FALSE(row(0)->oldPrice()->visible());
  EXPECT_TRUE(row(1)->oldPrice()->visible());

  // With this setting the cheap pack skips the dialog, so the request must go out without any
  // press.
  game::SystemCtrl::getInstance().setPromptOne(true);
  row(1)->buy();
  EXPECT_FALSE(game::Alert::isOpen());
  ASSERT_TRUE(got(K::MsgId_Gift_Buy, 1));
  EXPECT_EQ(lastBody(K::MsgId_Gift_Buy), Body().i32(1301).bytes());

  // Bought counts rebuild the list; the pack at its limit cannot be bought.
  dispatch(K::MsgId_Gift_Update, Body().i32(1).i32(1302).i8(3).bytes());
  advance(16);
  // Three bought of three allowed. The gift update itself rebuilds the list here, with no player
  // update needed.
  EXPECT_FALSE(row(0)->buyButton()->isEnabled());

  game::MailModel::getInstance().mailNeedOpen = {21};
  // The recorded controller shows nothing, so the quick-buy screen stays up; only the move to the
  // town below really leaves it and raises the mail question.
  game::ShortcutBuyCtrl::getInstance().gotoPreScreen();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "MailCtrl");
  game::ScreenManager::getInstance().gotoMainScene();
  for (int i = 0; i < 100 && screen(); ++i) advance(16);
  advance(600);
  ASSERT_TRUE(game::Alert::isOpen());
  press(game::Alert::cancelButton());
  // Declining also empties the waiting list, so the same mails are not offered again.
  EXPECT_TRUE(game::MailModel::getInstance().mailNeedOpen.empty());
}

// The static rules for a pack's contents, its purchase limit and the mail prompt's stamina
// warning, checked on rows built by gift().
TEST_F(ShortcutBuy, ContentsBreaksSetsAndLimits) {
  struct Case {
    game::CsvRowPtr row;
    std::string text;
  };
  // 9999 is written in full, while 29999 is cut down to 2万 and not rounded up. A break comes
  // before the fourth entry. The five scrolls 10011 to 10015, two of each, fold into one line of
  // two sets; with 10012 replaced by 10016 the text is empty. In an item entry the first number
  // picks the tag, 0 for a card and 1 for an item, then come id and count.
  const Case cases[] = {
      {gift({{"Csv_Money", int64_t(5)}, {"Csv_Gold", int64_t(9999)}}),
       "<font color='#3896f9'>钻石</font>x5<font color='#f1d142'>金币</font>x9999"},
      {gift({{"Csv_Gold", int64_t(29999)}}), "<font color='#f1d142'>金币</font>x2万"},
      {gift({{"Csv_Money", int64_t(1)},
             {"Csv_Gold", int64_t(10000)},
             {"Csv_Stamina", int64_t(3)},
             {"Csv_Exp", int64_t(15000)}}),
       "<font color='#3896f9'>钻石</font>x1<font color='#f1d142'>金币</font>x1万<font "
       "color='#e232d9'>体力</font>x3<br><font color='#f1d142'>经验</font>x1万"},
      {gift({{"Csv_Item1", std::string("1|10011|2")},
             {"Csv_Item2", std::string("1|10012|2")},
             {"Csv_Item3", std::string("1|10013|2")},
             {"Csv_Item4", std::string("1|10014|2")},
             {"Csv_Item5", std::string("1|10015|2")}}),
       "<font color='#4589eb'>精良进化卷轴</font>x2套"},
      {gift({{"Csv_Item1", std::string("1|10011|2")},
             {"Csv_Item2", std::string("1|10013|2")},
             {"Csv_Item3", std::string("1|10014|2")},
             {"Csv_Item4", std::string("1|10015|2")},
             {"Csv_Item5", std::string("1|10016|2")}}),
       ""},
      {gift({{"Csv_Item1", std::string("0|1101|1")}, {"Csv_Item2", std::string("1|20801|3")}}),
       "{card}1101{/card}x1 {item}20801{/item}x3 "},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortcutBuyItem::contentsText(*c.row), c.text);

  struct Limit {
    int64_t num, bought;
    std::string text;
    bool buyable;
  };
  // What remains is the limit less the bought count: 3-1=2. A limit of 0 with nothing bought means
  // unlimited and shows no text, but once a count is present it reads as 0 left and cannot be
  // bought.
  const Limit limits[] = {{3, 0, "剩余购买次数:3次", true},
                          {3, 1, "剩余购买次数:2次", true},
                          {3, 3, "剩余购买次数:0次", false},
                          {0, 0, "", true},
                          {0, 2, "剩余购买次数:0次", false}};
  for (const auto& l : limits) {
    auto r = gift({{"Csv_Num", l.num}});
    // Despite its name this column holds the number bought. It is left unset for zero, so those
    // cases also cover a row without a count.
    if (l.bought) r->set("leftCount", l.bought);
    // Starts as the opposite of the expected answer, so a call that never wrote the flag would
    // fail.
    bool buyable = !l.buyable;
    EXPECT_EQ(ShortcutBuyItem::limitText(*r, &buyable), l.text);
    EXPECT_EQ(buyable, l.buyable) << l.num << "/" << l.bought;
  }
  // The quick-buy limit already warns at exactly 60000 and stays quiet at 59999, one lower than
  // the secret shop's default, where 60000 passes without the warning.
  EXPECT_EQ(game::PendingMailPrompt::text(60000, game::PendingMailPrompt::QUICK_BUY_LIMIT).find("体力若超6万") !=
                std::string::npos,
            true);
  EXPECT_EQ(game::PendingMailPrompt::text(59999, game::PendingMailPrompt::QUICK_BUY_LIMIT),
            "您已购买成功，是否立即提取？");
}

// In gold mode a gold pack always asks, in ten-thousands of gold.
TEST_F(ShortcutBuy, GoldModePricesInTenThousandsAndAlwaysAsks) {
  player().Player_Level = 10;
  auto s = openKind(game::ShopPartManager::REFRESH_STONE);
  ASSERT_TRUE(s);
  // This is the row behind the live cell and not a copy, so the mark set on it reaches buy()
  // without a rebuild.
  auto r = row(0)->gift();
  r->set("changeGold", int64_t(1));
  game::GameConfig::ISNEEDCHANGE = true;
  EXPECT_TRUE(ShortcutBuyItem::inGold(*r));
  game::SystemCtrl::getInstance().setPromptThree(true);
  row(0)->buy();
  EXPECT_TRUE(game::Alert::isOpen()) << "gold is always confirmed";
  press(game::Alert::okButton());
  EXPECT_TRUE(got(K::MsgId_Gift_Buy, 1));
  // The flag and the marked row outlive this test, so both are put back by hand. The checks since
  // the change are EXPECTs, which do not return early and so cannot skip this.
  game::GameConfig::ISNEEDCHANGE = false;
  r->set("changeGold", int64_t(0));
}

}  // namespace
}  // namespace shoptest
