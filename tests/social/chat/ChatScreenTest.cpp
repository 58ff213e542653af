// The chat screen: its stores, the header mark-up of each channel and side, the send pipeline, the player menu,
// hostile names and texts, and the purchase command kept to players with rights.
#include "ChatFixture.h"
#include "social/SocialHooks.h"
#include "social/chat/ChatText.h"
#include "social/chat/GMView.h"
#include "social/chat/ProtocalChatInfo.h"

namespace chattest {
namespace {

using game::ChatModel;
using game::ChatTextField;

// Drives an open chat view from both ends: incoming lines by dispatch or getMessage, outgoing ones
// by typing into its input, with the results read from the per-channel stores. The mark-up tests
// call ChatTextField and ChatText without a view, since those build strings from a line record
// alone. Menu tests go through the DownMenuManager singleton, whose choices come back as a private
// target, a block-list entry or a message to the server. The selected tab decides the channel of
// typed text, so tests select a tab or set a target before they type.
class ChatScreen : public ChatFixture {};

TEST_F(ChatScreen, StoresShareLinesAndKeepTheLastHundred) {
  auto view = openChat();
  ASSERT_TRUE(view);
  EXPECT_EQ(texts(*view, 6).size(), 5u) << "the five welcome tips";
  EXPECT_EQ(texts(*view, 4).size(), 5u);
  // Sends 101 lines, numbered 0 to 100. The world store drops number 0 and starts at 1; the
  // synthesize store also held five welcome tips, so 106 entries lose their oldest six and the
  // same hundred remain.
  for (int i = 0; i < 101; ++i) dispatch(284, recv(1, "第" + std::to_string(i) + "句", 9001, "星河"));
  EXPECT_EQ(texts(*view, 1).size(), 100u);
  EXPECT_EQ(texts(*view, 6).size(), 100u);
  EXPECT_NE(texts(*view, 1).front().find("第1句"), std::string::npos);
  // The same line object stands in both stores.
  EXPECT_EQ(view->text()->store(1)->items().back().object<game::FaceTextField>(),
            view->text()->store(6)->items().back().object<game::FaceTextField>());
  // A tip on the system tab stands there once; on the world tab it also goes to the world store.
  view->selectTab(2);
  view->sendTipComment("提示一");
  EXPECT_EQ(texts(*view, 4).back(), "提示一");
  // The entry before the last must differ, which catches a tip added twice when the selected tab's
  // store and the system store are the same one.
  EXPECT_NE(texts(*view, 4)[texts(*view, 4).size() - 2], "提示一");
  view->selectTab(1);
  view->sendTipComment("提示二");
  EXPECT_EQ(texts(*view, 1).back(), "提示二");
  EXPECT_EQ(texts(*view, 6).back(), "提示二");
  // A relayed tip line (channel 5) goes to 5, 6 and 4; an unknown channel nowhere.
  dispatch(103, Body().i32(0).i32(2).str("公告来了").bytes());
  EXPECT_EQ(texts(*view, 5).size(), 1u);
  EXPECT_NE(texts(*view, 4).back().find("公告来了"), std::string::npos);
  const size_t all = texts(*view, 6).size();
  view->getMessage(chatLine(9001, "星河", 9, "无处可去"));
  EXPECT_EQ(texts(*view, 6).size(), all);
}

TEST_F(ChatScreen, HeadersNameTheChannelAndTheSide) {
  struct Case {
    const char* what;
    game::ChatLine line;
    std::string head;
  };
  const std::vector<Case> cases = {
      {"cross-server, two digits", chatLine(9001, "星河", 0, "x", 0, "", 12), "【12服】 "},
      {"cross-server, one digit", chatLine(9001, "星河", 0, "x", 0, "", 3), "【3  服】 "},
      {"world", chatLine(9001, "星河", 1, "x"), "【世界】 "},
      {"system", chatLine(0, "", 4, "x"), "【系统】 "},
      {"tip", chatLine(0, "", 5, "x"), "【公告】 "},
  };
  // The prefix stops before the last field, the channel, because that differs from row to row.
  const std::string link = "<u><a href='event:1,9001,星河,";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string head = ChatTextField::makeHead(c.line);
    EXPECT_EQ(head.rfind(c.head, 0), 0u) << head;
    // Actor id 0 marks a line without a player, as system and tip lines are; these get neither a
    // link nor the closing words.
    const bool player = c.line.Player_ActorId != 0;
    EXPECT_EQ(head.find(link) != std::string::npos, player) << head;
    // The ending is five bytes in UTF-8, three for the character and two for the colon and space.
    // The size test comes first because size() - 5 would wrap around on a shorter head.
    EXPECT_EQ(head.size() >= 5 && head.substr(head.size() - 5) == "说: ", player) << head;
  }
  // Private lines: the player's own names the recipient after "你向"; another's names the sender before "向你".
  game::ChatLine own = chatLine(kMe, "", 2, "嗨", 9004, "落雪");
  EXPECT_EQ(ChatTextField::makeHead(own), "【私聊】  你向 <u><a href='event:1,9004,落雪,2'>落雪</a></u>说: ");
  game::ChatLine theirs = chatLine(9004, "落雪", 2, "嗨");
  EXPECT_EQ(ChatTextField::makeHead(theirs), "【私聊】 <u><a href='event:1,9004,落雪,2'>落雪</a></u> 向你说: ");
  // A tap on one's own private line has to lead to the other person, so the target is taken from
  // the Get fields and not from the sender.
  EXPECT_EQ(ChatTextField::tapTarget(own), (std::pair<int32_t, std::string>{9004, "落雪"}));
  // The strip's colours by side; the screen's by channel.
  EXPECT_EQ(ChatTextField::makeContent(own).rfind("<font color='#800080'>", 0), 0u);
  EXPECT_EQ(ChatTextField::makeContent(theirs).rfind("<font color='#ff00ff'>", 0), 0u);
  game::ChatLine world = chatLine(9001, "星河", 1, "好");
  EXPECT_EQ(ChatTextField::makeLine(world).rfind("<font color='#d8b8b3'>", 0), 0u);
}

TEST_F(ChatScreen, HostileNamesAndTextsStayText) {
  // A name with quotes, commas and mark-up cannot break out of the link or the line.
  game::ChatLine line = chatLine(9001, "a',9,<b>x\"", 1,
                                 "<a href='event:9'>点我</a><font size='90' color='#00ff00'>绿</font>"
                                 "<b>粗</b><u>下</u>{card}1101{/card}<img src='x'>图<br>行<script>");
  const std::string markup = ChatTextField::makeLine(line);
  // Quotes and angle brackets are escaped, but the commas of the name stay. Splitting the link
  // text at commas would therefore yield wrong fields, which is why the player must be read from
  // the line object.
  EXPECT_NE(markup.find("event:1,9001,a&apos;,9,&lt;b&gt;x&quot;,1'"), std::string::npos) << markup;
  EXPECT_EQ(markup.find("event:9"), std::string::npos) << "the sender's link is dropped";
  EXPECT_EQ(markup.find("size"), std::string::npos);
  EXPECT_EQ(markup.find("{card}"), std::string::npos);
  EXPECT_NE(markup.find("<font color='#00ff00'>绿</font><b>粗</b><u>下</u>1101图<br>行"), std::string::npos) << markup;
  // Brackets that form no tag are kept as escaped characters, whereas an unsupported tag is
  // removed and the text around it stays.
  EXPECT_EQ(game::ChatText::sanitize("a < b > c"), "a &lt; b &gt; c");
  // The input is plain ASCII, so bytes and characters count the same here.
  EXPECT_EQ(game::ChatText::sanitize(std::string(500, 'x')).size(), game::ChatText::MAX_SHOWN_CHARS);

  // The menu takes the player from the line object, not from its link text.
  auto view = openChat();
  ASSERT_TRUE(view);
  view->getMessage(line);
  auto face = view->text()->store(1)->items().back().object<game::FaceTextField>();
  ASSERT_TRUE(face);
  EXPECT_EQ(face->Player_ActorId, 9001);
  // The line object holds the raw name; escaping is applied only when mark-up is built from it.
  // Storing the escaped form would show entities in the menu and the target.
  EXPECT_EQ(face->Player_Name, "a',9,<b>x\"");
  EXPECT_NE(face->text().find("a',9,<b>x\""), std::string::npos) << "shown as it stands";
  ctrl().clickChatLine(platform::Point{100, 200}, *face);
  auto& menu = game::DownMenuManager::getInstance();
  ASSERT_TRUE(menu.isOpen());
  EXPECT_EQ(menu.data(game::DownMenuManager::CHAT_TYPE)->Player_Name, "a',9,<b>x\"");
  // The target label escapes the name too.
  menu.choose(1);
  EXPECT_EQ(view->privateTarget(), "a',9,<b>x\"");
  EXPECT_NE(view->targetLabel()->text().find("a',9,<b>x\""), std::string::npos);
}

TEST_F(ChatScreen, TheMenuOffersItsEntriesAndTheBlockList) {
  auto view = openChat();
  ASSERT_TRUE(view);
  auto& menu = game::DownMenuManager::getInstance();
  // Collects the enabled flags in menu order, so they line up with the labels: 0 copies the name,
  // 1 private chat, 2 friend, 3 duel, 4 block, 5 view cards.
  auto enabled = [&] {
    std::vector<bool> out;
    for (const auto& e : menu.entries(game::DownMenuManager::CHAT_TYPE)) out.push_back(e.enabled);
    return out;
  };
  view->showMenu(platform::Point{900, 600}, kMe, kMyName);
  ASSERT_TRUE(menu.isOpen());
  EXPECT_EQ(menu.labels(), (std::vector<std::string>{"复制名字", "私聊", "加为好友", "切磋", "屏蔽", "查看卡牌"}));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false, false, false, true})) << "on oneself";
  // The touch was at y 600, below this limit of 401, so the menu has to be moved up from the touch
  // point.
  EXPECT_LE(menu.menu()->y(), 640 - 239);
  menu.closeMenu();
  view->showMenu(std::nullopt, 9001, "星河");
  view->showMenu(platform::Point{10, 10}, 0, "星河");
  view->showMenu(platform::Point{10, 10}, 9001, "");
  EXPECT_FALSE(menu.isOpen()) << "no touch, no id or no name: nothing";

  view->showMenu(platform::Point{10, 10}, 9001, "星河");
  // Entry 4 is a toggle: it blocks here, and once its label has changed the same index unblocks.
  menu.choose(4);
  EXPECT_TRUE(model().isProhibited(9001));
  dispatch(284, recv(1, "被屏蔽的", 9001, "星河"));
  dispatch(284, recv(2, "屏蔽的私聊", 9001, "星河"));
  // Both blocked texts contain the searched word, so one search over the world, private and
  // synthesize stores covers the two lines.
  for (int store : {1, 2, 6})
    for (const auto& t : texts(*view, store)) EXPECT_EQ(t.find("屏蔽"), std::string::npos) << t;
  EXPECT_EQ(view->privateTarget(), "星河") << "a blocked sender still becomes the target";
  EXPECT_NE(model().chatContentArr().back()->msg.find("屏蔽的私聊"), std::string::npos) << "and is cached";
  view->showMenu(platform::Point{10, 10}, 9001, "星河");
  EXPECT_EQ(menu.labels()[4], "取消屏蔽");
  menu.choose(4);
  EXPECT_FALSE(model().isProhibited(9001));
  view->showMenu(platform::Point{10, 10}, 9001, "星河");
  menu.choose(2);
  ASSERT_TRUE(got(382, 1));
  view->showMenu(platform::Point{10, 10}, 9001, "星河");
  menu.choose(5);
  ASSERT_TRUE(got(398, 1));
}

TEST_F(ChatScreen, TheSendPipelineRunsInOrder) {
  auto view = openChat();
  ASSERT_TRUE(view);
  view->selectTab(2);
  EXPECT_FALSE(view->input()->visible()) << "the system tab has no input";
  EXPECT_FALSE(view->sendButton()->isEnabled());
  view->selectTab(0);
  // An empty input sends nothing; it is missing from the 281 list at the end.
  type(*view, "");
  // Escaped, masked and trimmed for a player without rights.
  type(*view, "  a<b>  ");
  // Lets the three-second cooldown of the previous world line run out, so the next line is stopped
  // by the filter and not by the cooldown.
  advance(3000);
  // Refused by the filter: shown only, as the player's own line.
  type(*view, "便宜销售");
  EXPECT_NE(texts(*view, 1).back().find("便宜销售"), std::string::npos);
  // Private: the target's brackets, oneself refused, no target refused.
  view->setText(kMyName);
  EXPECT_EQ(view->tabs()->selectedIndex(), game::ChatView::TAB_PRIVATE);
  EXPECT_TRUE(view->targetLabel()->visible());
  // Refusing a line to oneself also clears the target, so the next line fails for a different
  // reason, having no target at all.
  type(*view, "自言自语");
  EXPECT_NE(texts(*view, 2).back().find("自己和自己聊天"), std::string::npos);
  EXPECT_EQ(view->privateTarget(), "");
  type(*view, "无人");
  EXPECT_NE(texts(*view, 2).back().find("请选择好友进行私聊"), std::string::npos);
  EXPECT_EQ(view->input()->text(), "");
  view->setText("星河");
  type(*view, "cmd:gm");
  // A player with rights sends as typed.
  player().Player_Right = 1;
  view->selectTab(1);
  // With rights the outer spaces and the tags arrive unchanged, unlike the earlier line, which was
  // trimmed and escaped.
  type(*view, " <b>粗</b> ");
  ASSERT_TRUE(got(281, 3));
  EXPECT_EQ(sent281(),
            (std::vector<std::pair<int32_t, std::string>>{{1, "a&lt;b&gt;"}, {2, "[星河]cmd:gm"}, {1, " <b>粗</b> "}}));
  EXPECT_FALSE(ctrl().testModel) << "cmd:gm on the private tab is a private line";
}

TEST_F(ChatScreen, TheDebugAndPurchaseCommands) {
  std::vector<game::PayProduct> bought;
  // The hook stands in for the purchase and records the product, so the list tells whether the
  // command got through.
  game::SocialHooks::instance().buyItem = [&](const game::PayProduct& p) { bought.push_back(p); };
  auto view = openChat();
  ASSERT_TRUE(view);
  type(*view, "cmd:gm");
  EXPECT_TRUE(ctrl().testModel);
  EXPECT_TRUE(root->frontView()->debugListOpen());
  EXPECT_EQ(view->input()->text(), "");
  // The second use closes the debug list again, so the command is a toggle.
  type(*view, "cmd:gm");
  EXPECT_FALSE(root->frontView()->debugListOpen());
  // The purchase outside the recharge list needs rights; without them the input is only cleared.
  type(*view, "cmd:pay");
  EXPECT_TRUE(bought.empty());
  EXPECT_EQ(view->input()->text(), "");
  player().Player_Right = 1;
  type(*view, "cmd:pay");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].productid, "com.karvex.quor.coin_1");
  EXPECT_EQ(bought[0].coin, 10);
  EXPECT_EQ(bought[0].money, 1);
  // None of the commands typed on this tab leaves as a chat line, whether it was carried out or
  // refused.
  EXPECT_EQ(server.count(281), 0u);
}

TEST_F(ChatScreen, APrivateLineOpensThePrivateTabWithItsSender) {
  // The line arrives before the screen exists; the view finds it in the cache and from it gets the
  // fourth tab and the target.
  dispatch(284, recv(2, "在吗", 9003, "流云"));
  auto view = openChat();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->hasPrivateTab());
  EXPECT_EQ(view->tabs()->numTabs(), 4);
  EXPECT_EQ(view->privateTarget(), "流云");
  dispatch(284, ownPrivate("我在", kMe, 9003, "流云"));
  auto face = view->text()->store(2)->items().back().object<game::FaceTextField>();
  EXPECT_EQ(face->Player_ActorId, 9003) << "a tap on the own line opens the recipient's menu";
}

// The feedback form: its checks and the 115 it sends through the chat controller.
TEST_F(ChatScreen, TheFeedbackFormChecksAndSends) {
  auto view = openChat();
  ASSERT_TRUE(view);
  view->openGM();
  auto form = view->gmView();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->category(), 2) << "BUG is chosen at first";
  // Goes through the button's event to cover its listener; the later attempt calls send directly.
  form->sendButton()->dispatchEventWith(platform::Button::TRIGGERED);
  EXPECT_TRUE(view->gmView()) << "no description: the form stays";
  // Three spaces count as a description: the check refuses only empty text, and the spaces reach
  // the server untrimmed.
  form->description()->setText("   ");
  form->send();
  EXPECT_FALSE(form->parent()) << "sent: the form is gone";
  form.reset();
  ASSERT_TRUE(got(115, 1));
  game::Order o(server.received(115)[0].body);
  EXPECT_EQ(o.readInt(), 2);
  // Each string is a two-byte length followed by its bytes. The cast keeps a length above 32767
  // from turning negative. Of the three strings read, the middle one is the description.
  auto text = [&] {
    const size_t n = static_cast<uint16_t>(o.readShort());
    return o.readUTFBytes(n);
  };
  EXPECT_EQ(text(), "");
  EXPECT_EQ(text(), "   ");
  EXPECT_EQ(text(), "");
  view->openGM();
  // Choices are counted from zero while categories start at one, so index 2 gives category 3.
  view->gmView()->chooseType(2);
  EXPECT_EQ(view->gmView()->category(), 3);
  view->gmView()->close();
  EXPECT_FALSE(view->gmView());
  // Closing the second form sends nothing; the only 115 is still the first form's.
  EXPECT_EQ(server.count(115), 1u);
}

}  // namespace
}  // namespace chattest
