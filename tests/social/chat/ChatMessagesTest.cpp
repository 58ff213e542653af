// The chat messages at a scripted server: each channel's 284 as the handler reads it, the receive filter, the
// routing to the screen, the strip or the cache alone, and the send rules with their cooldowns.
#include "ChatFixture.h"
#include "platform/display/StatsDisplay.h"
#include "session/protocal/ProtocalMessageInfo.h"
#include "social/chat/ProtocalChatInfo.h"

namespace chattest {
namespace {

using game::ChatModel;

// Feeds 284 bodies through the game controller's dispatch and reads the outcome from the chat
// model's cache, the strip or the open screen's stores. In the other direction, text enters
// through the chat controller or the view's input and is checked as the 281 and 282 messages the
// scripted server received. Controller and model are singletons, so the receive tests compare the
// cache with its size just before a step. A view's stores can be read only after openChat, and
// cooldown ticks pass when a test calls advance.
class ChatMessages : public ChatFixture {};

// The rows differ in body layout as well as in values. Channel 0 carries a server number after the
// text, channel 4 ends after the text, and the player's own private line gives recipient id and
// name where another's gives sender details, so its Player_Name stays empty.
TEST_F(ChatMessages, EachChannelsLineIsReadFieldByField) {
  struct Case {
    const char* what;
    Bytes body;
    int32_t channel, sender;
    std::string name;
    int32_t getId;
    std::string getName;
    int32_t server;
    bool right;
  };
  const std::vector<Case> cases = {
      {"cross-server", recv(0, "跨服好", 9001, "星河", 12), 0, 9001, "星河", 0, "", 12, false},
      {"world, a helper", recv(1, "世界好", 9002, "晨曦", 0, 0x10000000u), 1, 9002, "晨曦", 0, "", 0, true},
      {"another's private", recv(2, "私聊好", 9003, "流云"), 2, 9003, "流云", 0, "", 0, false},
      {"own private", ownPrivate("我说", kMe, 9004, "落雪"), 2, kMe, "", 9004, "落雪", 0, false},
      {"friend", recv(3, "好友好", 9005, "路人甲"), 3, 9005, "路人甲", 0, "", 0, false},
      {"system: text only", recv(4, "系统维护", 0, ""), 4, 0, "", 0, "", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = model().chatContentArr().size();
    dispatch(284, c.body);
    ASSERT_EQ(model().chatContentArr().size(), before + 1);
    const auto& line = *model().chatContentArr().back();
    EXPECT_EQ(line.channel, c.channel);
    EXPECT_EQ(line.Player_ActorId, c.sender);
    EXPECT_EQ(line.Player_Name, c.name);
    EXPECT_EQ(line.Get_ActorId, c.getId);
    EXPECT_EQ(line.Get_Name, c.getName);
    EXPECT_EQ(line.severNum, c.server);
    EXPECT_EQ(line.rightBool, c.right);
    EXPECT_EQ(line.color, "ffffff");
  }
  // The cache keeps the newest hundred of each channel however long the run: a flood of world lines leaves the
  // private line alone.
  for (int i = 0; i < 130; ++i) dispatch(284, recv(1, "刷屏" + std::to_string(i), 9001, "星河"));
  size_t world = 0, privates = 0;
  // Counts by channel, a true comparison adding one. World has received 131 lines, one from the
  // table and 130 from the flood, so the oldest are gone; the two private lines are the table's
  // own and another's.
  for (const auto& l : model().chatContentArr()) {
    world += l->channel == 1;
    privates += l->channel == 2;
  }
  EXPECT_EQ(world, game::ChatModel::CACHE_PER_CHANNEL);
  EXPECT_EQ(privates, 2u);
  EXPECT_EQ(model().chatContentArr().back()->msg, "刷屏129");
  // A line cut short is dropped whole.
  const size_t before = model().chatContentArr().size();
  // The body ends after the sender id, with no name or later fields. The unchanged cache size
  // shows that the channel and text already read do not leave a half-filled line behind.
  dispatch(284, Body().i32(1).str("半截").i32(9001).bytes());
  EXPECT_EQ(model().chatContentArr().size(), before);
}

TEST_F(ChatMessages, TheReceiveFilterWorksOnWorldSynthesizeAndCrossServerOnly) {
  struct Case {
    int32_t channel;
    std::string name, text;
    bool kept;
  };
  // The same name is refused on channels 1, 6 and 0 but kept on 3 and 2, so the channel decides
  // whether the filter applies. On channel 1 an ordinary name still falls with a refused text, so
  // name and text are both judged.
  const std::vector<Case> cases = {
      {1, "官方客服", "你好", false}, {6, "官方客服", "你好", false}, {0, "官方客服", "你好", false},
      {3, "官方客服", "你好", true},  {2, "官方客服", "你好", true},  {1, "星河", "便宜销售", false},
      {1, "星河", "你好", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.channel) + " " + c.name + " " + c.text);
    const size_t before = model().chatContentArr().size();
    dispatch(284, recv(c.channel, c.text, 9001, c.name, 3));
    EXPECT_EQ(model().chatContentArr().size(), before + (c.kept ? 1 : 0));
  }
  // A tip relayed by 103 bypasses the filter and keeps its colour.
  auto& relay = game::ProtocalMessageInfo::getInstance();
  game::Order tip(Body().i32(0).i32(2).str("官方客服公告").bytes());
  // The relay is called directly, without dispatch. Its text contains the very name refused in the
  // table above, yet the line reaches the cache.
  relay.backSystemTips(tip);
  EXPECT_EQ(model().chatContentArr().back()->channel, ChatModel::CHANNEL_TIP);
  EXPECT_EQ(model().chatContentArr().back()->color, "66ff00");
}

TEST_F(ChatMessages, LinesGoToTheScreenWhileItIsShownElseToTheStripOnceChatHasStarted) {
  dispatch(284, recv(1, "早到的", 9001, "星河"));
  EXPECT_FALSE(ctrl().strip()) << "before the town, a line is cached only";
  openTown();
  ASSERT_TRUE(ctrl().strip());
  // got waits for the first 288 and then requires exactly one, so a duplicate already received
  // fails too.
  ASSERT_EQ(got(288, 1), true);
  ASSERT_FALSE(ctrl().strip()->shownLabels().empty()) << "the town shows the cache";
  EXPECT_NE(ctrl().strip()->shownLabels().back()->text().find("早到的"), std::string::npos);

  dispatch(284, recv(1, "第二句", 9002, "晨曦"));
  EXPECT_NE(ctrl().strip()->shownLabels().back()->text().find("第二句"), std::string::npos);

  auto view = openChat();
  ASSERT_TRUE(view);
  EXPECT_FALSE(ctrl().strip()->parent()) << "the strip leaves on the chat screen";
  dispatch(284, recv(1, "屏幕上", 9003, "流云"));
  auto world = texts(*view, ChatModel::CHANNEL_WORLD);
  // The screen fills its world store from the cache on opening, so both earlier lines are there
  // although they arrived before the view existed.
  ASSERT_EQ(world.size(), 3u) << "the two cached lines, then the new one";
  EXPECT_NE(world.back().find("屏幕上"), std::string::npos);
  EXPECT_EQ(server.count(399), 1u) << "the screen asks for the same-level players";
  EXPECT_EQ(server.count(288), 1u) << "chat starts once";
}

// The send rules at the server: rights, the ":fps" toggle, the level and gold gates, the shared cooldown on the
// manual clock, and none for private lines.
TEST_F(ChatMessages, TheSendRulesDecideWhatGoesOut) {
  auto view = openChat();
  ASSERT_TRUE(view);
  auto& p = player();
  // Refusals appear as tips in the synthesize store, so its last line tells which gate stopped the
  // latest send.
  auto tips = [&] { return texts(*view, ChatModel::CHANNEL_SYNTHESIZE); };

  // Commands: nothing at all without rights.
  ctrl().sendMessage(1, ":reload");
  ctrl().sendMessage(1, ":fps");
  // The world channel's level gate, and its ":set" exception.
  p.Player_Level = 4;
  ctrl().sendMessage(1, "低级");
  EXPECT_NE(tips().back().find("等级达到5级"), std::string::npos);
  // Still at level 4, this line goes out because it contains \":set\", even in the middle of the
  // text. It is the first 281 expected below.
  ctrl().sendMessage(1, "please :set 1");
  // The cross-server gates.
  p.Player_Level = 9;
  // A world cooldown lasts three one-second ticks; it is started and run down here, so the
  // cross-server sends that follow are judged on level and gold.
  model().beginCDTimer(1);
  advance(3000);
  ctrl().sendMessage(0, "跨服");
  EXPECT_NE(tips().back().find("等级达到10级"), std::string::npos);
  p.Player_Level = 12;
  p.Player_Gold = 999;
  ctrl().sendMessage(0, "跨服");
  EXPECT_NE(tips().back().find("金币不足"), std::string::npos);
  // The gold gate lies between 999, refused above, and 1000, which passes.
  p.Player_Gold = 1000;
  ctrl().sendMessage(0, "跨服");
  // Rights: commands as 282, ":fps" only toggles.
  p.Player_Right = 1;
  ctrl().sendMessage(6, ":reload");
  ctrl().sendMessage(1, ":fps");
  ASSERT_TRUE(got(282, 1));
  ASSERT_TRUE(got(281, 2));
  // Two lines in order prove the refusals as well: neither the low-level text, the two gated
  // cross-server attempts nor any command was sent as 281.
  EXPECT_EQ(sent281(), (std::vector<std::pair<int32_t, std::string>>{{1, "please :set 1"}, {0, "跨服"}}));
  game::Order command(server.received(282)[0].body);
  EXPECT_EQ(command.readUTF().substr(0, 7), ":reload");
}

TEST_F(ChatMessages, AWorldSendBlocksWorldAndSynthesizeForThreeTicksAndPrivateNever) {
  auto view = openChat();
  ASSERT_TRUE(view);
  type(*view, "第一句");
  EXPECT_EQ(model().getCdTime(1), 3);
  EXPECT_EQ(model().getCdTime(6), 3);
  type(*view, "太快");
  EXPECT_NE(texts(*view, 6).back().find("您的发言过快"), std::string::npos);
  // Setting a target also switches to the private tab, so the next two lines go out back to back
  // as channel 2 while world is still cooling down.
  view->setText("星河");
  type(*view, "私聊不等");
  type(*view, "再私聊");
  EXPECT_EQ(model().getCdTime(2), 0);
  view->selectTab(1);
  type(*view, "cmd:gm");
  EXPECT_FALSE(ctrl().testModel) << "even cmd:gm waits for the cooldown";
  // Each advance is one tick, taking the world cooldown from 3 to 0.
  for (int i = 0; i < 3; ++i) advance(1000);
  EXPECT_EQ(model().getCdTime(1), 0);
  EXPECT_FALSE(model().cdTickerRunning() && model().getCdTime(1) > 0);
  type(*view, "第二句");
  ASSERT_TRUE(got(281, 4));
  EXPECT_EQ(sent281(), (std::vector<std::pair<int32_t, std::string>>{
                           {1, "第一句"}, {2, "[星河]私聊不等"}, {2, "[星河]再私聊"}, {1, "第二句"}}));
}

TEST_F(ChatMessages, FpsTogglesTheStatisticsReadoutForAPlayerWithRights) {
  player().Player_Right = 1;
  ASSERT_TRUE(runtime);
  game::GameConfig::gpuRuntime = runtime.get();
  ctrl().sendMessage(1, ":fps");
  auto shown = platform::StatsDisplay::of(*runtime);
  ASSERT_TRUE(shown);
  EXPECT_DOUBLE_EQ(shown->scaleX(), 2);
  // The readout is drawn at scale 2, so its width on the stage is twice readoutWidth.
  EXPECT_DOUBLE_EQ(shown->x() + shown->readoutWidth() * 2, stage().stageWidth()) << "the top right corner";
  EXPECT_DOUBLE_EQ(shown->y(), 0);
  for (int i = 0; i < 40; ++i) advance(16);
  EXPECT_GT(shown->fps(), 0);
  ctrl().sendMessage(1, ":fps");
  EXPECT_FALSE(platform::StatsDisplay::of(*runtime));
  // The configuration is static and would otherwise carry this test's runtime into the next one.
  game::GameConfig::gpuRuntime.reset();
  EXPECT_EQ(server.count(282), 0u);
}

}  // namespace
}  // namespace chattest
