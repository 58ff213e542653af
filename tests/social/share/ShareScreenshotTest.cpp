// The invite screen drawn by the offscreen GL renderer over the dev pack: the tabs, the gift icons of the
// 80-level step, the code strip with the code, and the share pop-up with its three buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "DevPack.h"
#include "cards/FormationFixture.h"
#include "platform/ext/ScriptedExtension.h"
#include "platform/media/Image.h"
#include "social/friend/FriendWiring.h"
#include "social/share/ShareCtrl.h"
#include "social/share/ShareView.h"
#include "support/OffscreenGl.h"
#include "uikit/icons/GoodsItem.h"

namespace friendtest {
namespace {

using testsupport::colours;

class SharePack : public cardstest::FormationFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir =
        uikittest::writePackOnce("social-share", [](const std::filesystem::path& root) {
          return devpack::writeFormationFiles(root) && devpack::writeFriendFiles(root);
        });
    return dir;
  }
  void SetUp() override {
    FormationFixture::SetUp();
    game::FriendWiring::install();
    player().Player_ActorId = 1000001;
  }
};

class ShareScreenshot : public testsupport::OnOffscreenGl<SharePack> {
 protected:
  static platform::Rectangle on(const platform::DisplayObject& part) { return part.getBounds(nullptr); }
  std::optional<platform::media::Image> shoot(const char* name) {
    advance(16, 4);
    auto shot = runtime->screenshotStage();
    if (shot) testsupport::saveScreenshot(*shot, "social", name);
    return shot;
  }
};

TEST_F(ShareScreenshot, TheInviteScreenShowsTheCodeTheGiftsAndTheSharePopUp) {
  game::CtrlRegistry::open("ShareCtrl");
  waitFor("SHARE_SCREEN");
  auto view = screen<game::ShareView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->codeLabel()->text(), "001LFLT");
  ASSERT_TRUE(view->weiboButton()) << "the default channel links to the official accounts";
  view->tabs()->setSelectedIndex(4);
  advance(16);
  EXPECT_EQ(view->levelLabel()->text(), "如果您邀请的好友达到 80 级\n您将获得：");
  for (const auto& r : view->rewards()) EXPECT_TRUE(r->visible()) << "seven entries: the first five shown";
  EXPECT_EQ(view->rewards()[0]->type(), game::GoodsItem::IMG_CARD);
  press(view->shareButton());
  EXPECT_TRUE(view->sharePop()->visible());
  auto shot = shoot("share_screen.png");
  ASSERT_TRUE(shot);
  EXPECT_GT(colours(*shot, on(*view->codeStrip())), 4u) << "the code strip";
  EXPECT_GT(colours(*shot, on(*view->codeLabel())), 4u) << "the code";
  for (const auto& r : view->rewards()) EXPECT_GT(colours(*shot, on(*r)), 8u) << "a reward icon";
  for (const auto& b : view->targets()) EXPECT_GT(colours(*shot, on(*b)), 8u) << "a share button";

  // A touch that begins outside the pop-up and its button closes it; a target hides it and shares.
  auto t = std::make_shared<platform::Touch>();
  t->phase = platform::TouchPhase::Began;
  t->globalX = 100;
  t->globalY = 600;
  t->target = view->codeStrip();
  platform::TouchEvent outside({t});
  view->codeStrip()->dispatchEvent(outside);
  EXPECT_FALSE(view->sharePop()->visible());
  // With a window up the system clipboard takes the code.
  press(view->copyButton());
  EXPECT_TRUE(toasted("复制成功"));
  char* clip = SDL_GetClipboardText();
  EXPECT_EQ(std::string(clip ? clip : ""), "001LFLT");
  SDL_free(clip);
  auto sdk = platform::ext::ScriptedExtension::install(game::ShareCtrl::EXTENSION_ID);
  press(view->shareButton());
  press(view->targets()[1]);
  EXPECT_FALSE(view->sharePop()->visible());
  ASSERT_EQ(sdk->callsOf("showShareView").size(), 1u);
  EXPECT_EQ(sdk->callsOf("showShareView")[0].args.at(0).asInt(), game::ShareCtrl::WECHAT_TIMELINE);
}

}  // namespace
}  // namespace friendtest
