// The invite code and its reading back at role creation, the gift of each invitation step, and sharing through
// a scripted share extension: the SDK made once, link and content by target, platform and device, the three
// answers, a missing extension and the retry.
#include <gtest/gtest.h>

#include "../friend/FriendFixture.h"
#include "login/createrole/CreateRoleCtrl.h"
#include "platform/codec/Json.h"
#include "platform/device/Device.h"
#include "platform/ext/ScriptedExtension.h"
#include "shell/config/GameConfig.h"
#include "social/share/ShareCtrl.h"
#include "social/share/ShareModel.h"

namespace friendtest {
namespace {

using game::ShareCtrl;
using game::ShareModel;
using platform::codec::Json;
using platform::ext::ScriptedExtension;

// In these pairs a code is the last three digits of the id, or all of them if it has fewer,
// followed by the id in upper-case base 36. For 12345 that is 345 and 9IX, since 9*1296 + 18*36 +
// 33 = 12345; for 42 it is 42 and 16.
TEST(InviteCode, TheCodeOfAnIdReadsBackAtRoleCreation) {
  const std::pair<int32_t, const char*> known[] = {{12345, "3459IX"}, {42, "4216"}, {1000001, "001LFLT"}};
  for (const auto& [id, code] : known) EXPECT_EQ(game::CreateRoleCtrl::inviteCode(id), code) << id;
  // Ids below 100 have a lead shorter than three digits, so reading back must find where the lead
  // ends. 2147483647 is the largest int32_t and would show an overflow on the way back.
  for (int32_t id : {1, 7, 10, 42, 99, 100, 1000, 1000001, 12345, 2147483647})
    EXPECT_EQ(game::CreateRoleCtrl::analyzingCode(game::CreateRoleCtrl::inviteCode(id)), id) << id;
  // 16 is 42 in base 36, but the lead 43 does not match it, so the result is 0 rather than an id.
  EXPECT_EQ(game::CreateRoleCtrl::analyzingCode("4316"), 0) << "a lead that is not the id's digits";
}

class Share : public FriendFixture {
 protected:
  void SetUp() override {
    FriendFixture::SetUp();
    // A coef row names its gift row in Param2, and an item cell reads type|id|number, with 0 for
    // no item. The coef row for 40 points at 1052, which the gift table does not have.
    loadMore({
        {"coef",
         "Name,Param1,Param2\nstr,i32,i32\nShop_BuyStamina,25,0\nInviteFriendSys_Gift_20,0,1050\n"
         "InviteFriendSys_Gift_30,0,1051\nInviteFriendSys_Gift_40,0,1052\n"},
        {"gift",
         "Id,Money,Gold,Stamina,Item1,Item2,Item3,Item4,Item5\nkey,i32,i32,i32,i32a,i32a,i32a,i32a,i32a\n"
         "1050,0,5000,0,1|20001|2,0|101|1,1|20002|3,0,0\n"
         "1051,20,5000,10,1|20001|2,0|101|1,1|20002|3,1|20001|4,0\n"},
    });
    player().Player_ActorId = 12345;
    game::GameConfig::configData = Json{{"downurl", "https://down.example/page"},
                                        {"share_sdk_key", "a1b2c3d4e5f6"},
                                        {"share_qzone_app_id", "100000001"},
                                        {"share_qzone_app_key", "qzkey"},
                                        {"share_weibo_app_key", "200000002"},
                                        {"share_weibo_app_secret", "wbsecret"},
                                        {"share_weibo_redirect_url", "https://sdk.example/redirect"},
                                        {"share_wechat_app_id", "wx0123456789abcdef"},
                                        {"share_ios_link", "https://s.example/ios"},
                                        {"share_image_url", "https://img.example/share.png"}};
  }
  void TearDown() override {
    // configData and Platform are static and outlive the fixture, so they are put back here;
    // otherwise the channel 6 set by one test would reach the next.
    game::GameConfig::configData = Json();
    game::GameConfig::Platform = 0;
    FriendFixture::TearDown();
  }
  static ShareCtrl& ctrl() { return ShareCtrl::getInstance(); }
  // The content record of the last share.
  static Json lastContent(const ScriptedExtension& sdk) {
    const auto shows = sdk.callsOf("showShareView");
    EXPECT_FALSE(shows.empty());
    // EXPECT_FALSE records the failure but lets the function run on, so this return keeps back()
    // off an empty list.
    if (shows.empty()) return {};
    return platform::codec::parseJson(shows.back().args.at(1).asString()).value_or(Json());
  }
};

TEST_F(Share, GiftsListItemsThenDiamondsGoldAndStamina) {
  auto& m = ShareModel::getInstance();
  EXPECT_EQ(m.getCode(), "3459IX");
  auto kinds = [](const std::vector<game::ShareGift>& gifts) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const auto& g : gifts) out.emplace_back(g.type, g.id, g.num);
    return out;
  };
  using T = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
  // Row 1050 has no Money and no Stamina, so its three items are followed by the gold alone. Row
  // 1051 below fills all three: 10004 carries Money 20, 10001 Gold 5000 and 10005 Stamina 10.
  EXPECT_EQ(kinds(m.getGift(0)), (T{{1, 20001, 2}, {0, 101, 1}, {1, 20002, 3}, {1, 10001, 5000}}));
  EXPECT_EQ(
      kinds(m.getGift(1)),
      (T{{1, 20001, 2}, {0, 101, 1}, {1, 20002, 3}, {1, 20001, 4}, {1, 10004, 20}, {1, 10001, 5000}, {1, 10005, 10}}));
  EXPECT_TRUE(m.getGift(2).empty()) << "a coef naming a missing gift row";
  EXPECT_TRUE(m.getGift(4).empty()) << "no coef row";
  EXPECT_TRUE(m.getGift(5).empty());
}

TEST_F(Share, TheSdkIsConfiguredOnceAndEachTargetCarriesItsLinkAndType) {
  auto sdk = ScriptedExtension::install(ShareCtrl::EXTENSION_ID);
  auto& device = platform::device::Device::getInstance();
  device.setManufacturer("Apple iOS 9");
  // The first share also opens the SDK, sends the platform settings and sets the listener, so the
  // extension has to be installed before it.
  ctrl().doshare("qz");
  ASSERT_EQ(sdk->callsOf("open").size(), 1u);
  EXPECT_EQ(sdk->callsOf("open")[0].args.at(0).asString(), "a1b2c3d4e5f6");
  EXPECT_FALSE(sdk->callsOf("open")[0].args.at(1).asBool(true)) << "statistics off";
  std::vector<int64_t> platforms;
  for (const auto& c : sdk->callsOf("setPlatformConfig")) platforms.push_back(c.args.at(0).asInt());
  EXPECT_EQ(platforms, (std::vector<int64_t>{6, 1, 22, 23}));
  // Reads the second configuration call, so it relies on the order checked above: index 1 is
  // platform 1.
  const auto weibo = platform::codec::parseJson(sdk->callsOf("setPlatformConfig")[1].args.at(1).asString());
  ASSERT_TRUE(weibo);
  EXPECT_EQ((*weibo)["app_secret"], "wbsecret");
  EXPECT_EQ((*weibo)["RedirectUrl"], "https://sdk.example/redirect");
  EXPECT_EQ(sdk->callsOf("setActionListener").size(), 1u);

  auto qz = lastContent(*sdk);
  EXPECT_EQ(sdk->callsOf("showShareView").back().args.at(0).asInt(), 6);
  // The short link needs three things at once: the qz target, an iOS device and Platform 0. The
  // checks for the download page below change one of them at a time.
  EXPECT_EQ(qz["titleUrl"], "https://s.example/ios") << "QZone from iOS on the default channel: the short link";
  EXPECT_EQ(qz["type"], 2);
  EXPECT_EQ(qz["title"], "Quorhold 分享拿好礼");
  EXPECT_EQ(qz["text"], "我正在玩《Quorhold》，快使用我的邀请码 3459IX 登录，一起拿礼包！https://s.example/ios");
  EXPECT_EQ(qz["description"], qz["text"]);
  EXPECT_EQ(qz["imageUrl"], "https://img.example/share.png");

  ctrl().doshare("wx");
  EXPECT_EQ(sdk->callsOf("showShareView").back().args.at(0).asInt(), 22);
  EXPECT_EQ(lastContent(*sdk)["siteUrl"], "https://down.example/page") << "WeChat: always the download page";
  ctrl().doshare("wxfriend");
  EXPECT_EQ(sdk->callsOf("showShareView").back().args.at(0).asInt(), 23);
  EXPECT_EQ(lastContent(*sdk)["type"], 0) << "the timeline takes plain text";
  EXPECT_EQ(sdk->callsOf("open").size(), 1u) << "one SDK object for the run";

  device.setManufacturer("Quor Linux");
  ctrl().doshare("qz");
  EXPECT_EQ(lastContent(*sdk)["titleUrl"], "https://down.example/page");
  device.setManufacturer("Apple iOS 9");
  game::GameConfig::Platform = 6;
  ctrl().doshare("qz");
  EXPECT_EQ(lastContent(*sdk)["titleUrl"], "https://down.example/page") << "another channel";
  // With downurl gone, getDownUrl() falls back to share_down_url. TearDown clears configData, so
  // the change stays in this test.
  game::GameConfig::configData.erase("downurl");
  game::GameConfig::configData["share_down_url"] = "https://fallback.example/";
  EXPECT_EQ(ctrl().getDownUrl(), "https://fallback.example/");
}

TEST_F(Share, EachAnswerOfTheSdkEndsTheShareItsWay) {
  auto sdk = ScriptedExtension::install(ShareCtrl::EXTENSION_ID);
  sdk->answer("showShareView", {}, {{"complete", R"({"platform":22,"action":1})"}});
  ctrl().doshare("wx");
  advance(16);
  EXPECT_TRUE(toasted("分享成功"));

  sdk->answer("showShareView", {}, {{"cancel", R"({"platform":6,"action":1})"}});
  // The success toast of the first share may still be listed, so a cancelled share is checked by
  // an unchanged count, not by the absence of a text.
  const size_t before = toasts().size();
  ctrl().doshare("qz");
  advance(16);
  EXPECT_EQ(toasts().size(), before);
  EXPECT_TRUE(sdk->callsOf("toast").empty());

  sdk->answer("showShareView", {}, {{"error", R"({"platform":6,"action":9,"error":{"code":-3,"msg":"x"}})"}});
  ctrl().doshare("qz");
  advance(16);
  ASSERT_EQ(sdk->callsOf("toast").size(), 1u);
  // The message goes to the extension's own toast call, not to the game's toasts, and carries the
  // error member as compact JSON. When the answer has no error member, as in the next script,
  // nothing follows res=.
  EXPECT_EQ(sdk->callsOf("toast")[0].args.at(0).asString(), " Platform=6, action=9\nres={\"code\":-3,\"msg\":\"x\"}");
  sdk->answer("showShareView", {}, {{"error", R"({"platform":23,"action":1})"}});
  ctrl().doshare("wxfriend");
  advance(16);
  EXPECT_EQ(sdk->callsOf("toast").back().args.at(0).asString(), " Platform=23, action=1\nres=");
}

// A build without the SDK says plainly that it cannot share; an SDK that refuses to start says it failed.
TEST_F(Share, AMissingExtensionToastsAndTheNextShareTriesAgain) {
  auto& registry = platform::ext::ExtensionRegistry::getInstance();
  registry.remove(ShareCtrl::EXTENSION_ID);
  ctrl().doshare("wx");
  EXPECT_TRUE(toasted("当前版本不支持分享"));
  EXPECT_FALSE(toasted("初始化ssdk失败"));
  EXPECT_FALSE(ctrl().sdk());
  // Now an entry is registered but its factory returns null, a different failure from having no
  // entry at all, with its own toast.
  registry.add(ShareCtrl::EXTENSION_ID,
               [](const std::string&) -> std::shared_ptr<platform::ext::Extension> { return nullptr; });
  ctrl().doshare("wx");
  EXPECT_TRUE(toasted("初始化ssdk失败"));
  EXPECT_FALSE(ctrl().sdk());
  registry.remove(ShareCtrl::EXTENSION_ID);
  auto sdk = ScriptedExtension::install(ShareCtrl::EXTENSION_ID);
  ctrl().doshare("wx");
  // A failed start leaves sdk() empty and is not remembered, so the same controller starts the SDK
  // once the extension is there.
  EXPECT_TRUE(ctrl().sdk());
  EXPECT_EQ(sdk->callsOf("showShareView").size(), 1u);
}

}  // namespace
}  // namespace friendtest
