#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ResourceFiles.h"
#include "shell/ShellHooks.h"
#include "shell/modulebase/AModuleCtrl.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace {

using game::Assets;
using game::GameConfig;
using game::GameLoadinMan;
using S = game::ScreenManager;

std::vector<std::string>* journal = nullptr;
void note(const std::string& s) {
  if (journal) journal->push_back(s);
}

class FeatureCtrl : public game::AModuleCtrl {
 public:
  explicit FeatureCtrl(std::string module) { m_moduleName = std::move(module); }
  void addEvent() override { note(m_moduleName + " ctrl.addEvent"); }
  void removeEvent() override { note(m_moduleName + " ctrl.removeEvent"); }
  void closeView() override { note(m_moduleName + " ctrl.closeView"); }
  void moduleViewInitSucceed() override { note(m_moduleName + " ctrl.ready"); }
};

class FeatureView : public game::BaseModuleView {
 public:
  void configUI() override {
    initPanel4();
    const std::string* d = std::any_cast<std::string>(&m_CtrlTransData);
    data = d ? *d : "";
    note(name() + " view.configUI");
    BaseModuleView::configUI();
  }
  void addEvent() override { note(name() + " view.addEvent"); }
  std::string name() const { return ctrl() ? ctrl()->getScreenName() : "?"; }
  std::string data;
};

const char* kModules = R"(<quorGametexture><mainui></mainui><moduleItems>
  <item name="shared" skinurl="textures/1x/game/shared.png" xmlurl="textures/1x/game/shared.xml"/>
  <item name="shopOnly" skinurl="textures/1x/game/shopOnly.png" xmlurl=""/>
  <item name="goodsOnly" skinurl="textures/1x/game/goodsOnly.png" xmlurl=""/>
</moduleItems><modules>
  <module id="SHOP_SCREEN"><item name="shared"/><item name="shopOnly"/></module>
  <module id="GOODS_SCREEN"><item name="shared"/><item name="goodsOnly"/></module>
</modules></quorGametexture>)";

class ModuleFrameworkTest : public shelltest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    journal = &log;
    for (const char* id : {S::SHOP_SCREEN, S::GOODS_SCREEN, S::MAIL_SCREEN})
      S::registerScreen(id, [] { return std::make_shared<FeatureView>(); });
    startGame();
  }
  void TearDown() override {
    journal = nullptr;
    GameFixture::TearDown();
  }
  // Module lists whose files take a few turns of the load queue.
  void withModuleFiles() {
    put(appDir, "res/textures/1x/game/shared.png", shelltest::pngBytes(4, 4));
    put(appDir, "res/textures/1x/game/shared.xml",
        shelltest::atlasXml("shared.png", R"(<SubTexture name="sharedPart" x="0" y="0" width="4" height="4"/>)"));
    put(appDir, "res/textures/1x/game/shopOnly.png", shelltest::pngBytes(4, 4));
    put(appDir, "res/textures/1x/game/goodsOnly.png", shelltest::pngBytes(4, 4));
    std::string error;
    auto doc = platform::codec::parseXml(kModules, &error);
    ASSERT_TRUE(doc) << error;
    GameLoadinMan::getIns().setupXml(std::shared_ptr<platform::codec::XmlDocument>(std::move(doc)));
  }
  std::shared_ptr<FeatureView> view() { return std::dynamic_pointer_cast<FeatureView>(nav().activeScreen()); }
  std::vector<std::string> log;
};

TEST_F(ModuleFrameworkTest, OpenShowsBehindTheCurtainBindsInOrderAndRefusesTheLastModule) {
  FeatureCtrl shop(S::SHOP_SCREEN);
  shop.openView(std::string("first"));
  shop.openView(std::string("second"));  // a second tap while the first open runs
  EXPECT_TRUE(overlay().isClosing());
  EXPECT_TRUE(overlay().maskOn());
  advance(240, 10);
  EXPECT_NE(active(), "SHOP_SCREEN");  // the curtain is not fully closed yet
  advance(30, 10);
  ASSERT_EQ(active(), "SHOP_SCREEN");
  EXPECT_EQ(log, (std::vector<std::string>{"SHOP_SCREEN view.configUI", "SHOP_SCREEN ctrl.ready",
                                           "SHOP_SCREEN ctrl.addEvent", "SHOP_SCREEN view.addEvent"}));
  EXPECT_EQ(view()->data, "second");
  EXPECT_EQ(shop.getView(), view());
  EXPECT_TRUE(shop.isSetUpcom());
  EXPECT_FALSE(shop.isTranslating());
  EXPECT_FALSE(overlay().maskOn());
  advance(300, 10);
  EXPECT_FALSE(overlay().curtainShown());

  // The module shown is not opened again, with new data neither.
  log.clear();
  auto first = view();
  shop.openView(std::string("third"));
  advance(300, 10);
  EXPECT_EQ(view(), first);
  EXPECT_EQ(view()->data, "second");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(overlay().curtainShown());

  // A module without files and without the curtain is up before openView returns; leaving the first one
  // unbinds its controller once, without closeView.
  FeatureCtrl goods(S::GOODS_SCREEN);
  goods.openView();
  EXPECT_EQ(active(), "GOODS_SCREEN");
  EXPECT_FALSE(overlay().curtainShown());
  EXPECT_EQ(log, (std::vector<std::string>{"SHOP_SCREEN ctrl.removeEvent", "GOODS_SCREEN view.configUI",
                                           "GOODS_SCREEN ctrl.ready", "GOODS_SCREEN ctrl.addEvent",
                                           "GOODS_SCREEN view.addEvent"}));
  EXPECT_FALSE(shop.getView());
  EXPECT_FALSE(shop.isSetUpcom());
  EXPECT_TRUE(first->isDisposed());

  // Another module was opened since: the first is openable again.
  shop.openView();
  advance(300, 10);
  EXPECT_EQ(active(), "SHOP_SCREEN");
}

TEST_F(ModuleFrameworkTest, ResourcesOfTheModuleLeftAreReleasedButNotThoseTheIncomingOneLoaded) {
  withModuleFiles();
  FeatureCtrl shop(S::SHOP_SCREEN), goods(S::GOODS_SCREEN);
  shop.openView();
  advance(400, 10);
  ASSERT_EQ(active(), "SHOP_SCREEN");
  EXPECT_TRUE(Assets::getTexture("sharedPart"));
  EXPECT_TRUE(Assets::getTexture("shopOnly"));

  goods.openView();
  advance(400, 10);
  ASSERT_EQ(active(), "GOODS_SCREEN");
  EXPECT_FALSE(Assets::getTexture("shopOnly"));
  EXPECT_TRUE(Assets::getTexture("sharedPart"));
  EXPECT_TRUE(Assets::getTexture("goodsOnly"));

  shop.openView();
  advance(400, 10);
  ASSERT_EQ(active(), "SHOP_SCREEN");
  EXPECT_FALSE(Assets::getTexture("goodsOnly"));
  EXPECT_TRUE(Assets::getTexture("sharedPart"));
  EXPECT_EQ(GameLoadinMan::getIns().useCount("shared"), 1);
  EXPECT_EQ(GameLoadinMan::getIns().useCount("goodsOnly"), 0);
}

// Opens that overlap must end with the later module on screen and with neither the curtain nor its touch
// blocker left up.
TEST_F(ModuleFrameworkTest, OverlappingOpensLeaveNoCurtainBehind) {
  withModuleFiles();
  FeatureCtrl shop(S::SHOP_SCREEN), goods(S::GOODS_SCREEN), mail(S::MAIL_SCREEN);

  // A later open that skips the curtain, while the earlier one's curtain closes and its files still load.
  shop.openView();
  goods.openView();
  advance(1000, 10);
  EXPECT_EQ(active(), "GOODS_SCREEN");
  EXPECT_FALSE(overlay().curtainShown());
  EXPECT_FALSE(overlay().maskOn());
  EXPECT_FALSE(shop.getView());
  // The shop's load that was not shown gave its use back.
  EXPECT_EQ(GameLoadinMan::getIns().useCount("shopOnly"), 0);
  EXPECT_FALSE(Assets::getTexture("shopOnly"));

  // The module on screen opened again behind another one still loading: its id is shown again, no new screen
  // comes up, and the curtain must still open.
  auto goodsView = view();
  shop.openView();
  goods.openView();
  advance(1000, 10);
  EXPECT_EQ(active(), "GOODS_SCREEN");
  EXPECT_EQ(view(), goodsView);
  EXPECT_FALSE(overlay().curtainShown());
  EXPECT_FALSE(overlay().maskOn());
  EXPECT_EQ(GameLoadinMan::getIns().useCount("goodsOnly"), 1);
  EXPECT_EQ(GameLoadinMan::getIns().useCount("shopOnly"), 0);

  // Two curtained opens: the later one is shown, once the curtain has closed.
  shop.openView();
  mail.openView();
  advance(1000, 10);
  EXPECT_EQ(active(), "MAIL_SCREEN");
  EXPECT_FALSE(overlay().curtainShown());
  EXPECT_FALSE(overlay().maskOn());
  EXPECT_EQ(GameLoadinMan::getIns().useCount("shopOnly"), 0);
  EXPECT_EQ(GameLoadinMan::getIns().useCount("shared"), 0);
}

TEST_F(ModuleFrameworkTest, PlaceholderOfAFeatureWithoutItsControllerOpensThroughItsStandIn) {
  game::CtrlRegistry::remove("MainUICtrl");
  game::ScreenManager::getInstance().gotoMainScene();
  advance(300, 10);
  ASSERT_EQ(active(), "MAINUI_SCREEN");
  auto main = std::dynamic_pointer_cast<game::BaseModuleView>(nav().activeScreen());
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->topBar());  // the main screen shows the top bar alone
  EXPECT_FALSE(main->panel());
  EXPECT_TRUE(main->getMoreBtn());
  advance(300, 10);
  EXPECT_FALSE(overlay().curtainShown());
}

// Views open by controller name: a registered controller gets the data and the calls made on it; an
// unregistered name opens its screen id's placeholder; a name the shell does not know opens nothing.
TEST_F(ModuleFrameworkTest, TheControllerRegistryOpensByNameOrFallsBackToThePlaceholder) {
  struct Strength : game::IViewCtrl {
    std::vector<std::string> calls;
    void openView(std::any data) override {
      const auto* tab = std::any_cast<int32_t>(&data);
      calls.push_back("open:" + std::to_string(tab ? *tab : -1));
    }
    void preScreen(const std::string& id) override { calls.push_back("pre:" + id); }
    void setSelectCardId(int32_t id) override { calls.push_back("card:" + std::to_string(id)); }
  };
  auto strength = std::make_shared<Strength>();
  game::CtrlRegistry::add("CardStrengthCtrl", strength);
  game::CtrlRegistry::preScreen("CardStrengthCtrl", S::CARDLIST_SCREEN);
  game::CtrlRegistry::setSelectCardId("CardStrengthCtrl", 1101);
  game::CtrlRegistry::open("CardStrengthCtrl", int32_t(1));
  EXPECT_EQ(strength->calls, (std::vector<std::string>{"pre:CARDLIST_SCREEN", "card:1101", "open:1"}));
  EXPECT_EQ(active(), "LOGIN_SCREEN") << "the registered controller decides what opens";

  game::CtrlRegistry::preScreen("ArenaCtrl", S::MAINUI_SCREEN);  // nobody registered: nothing to call
  game::CtrlRegistry::open("ArenaCtrl", int32_t(2));
  advance(600, 10);
  EXPECT_EQ(active(), "AREAN_SCREEN");
  EXPECT_EQ(game::CtrlRegistry::screenOf("MailCtrl"), S::MAIL_SCREEN);

  game::CtrlRegistry::open("NoSuchCtrl");
  advance(600, 10);
  EXPECT_EQ(active(), "AREAN_SCREEN");
  game::CtrlRegistry::add("CardStrengthCtrl", std::shared_ptr<game::IViewCtrl>());
  EXPECT_FALSE(game::CtrlRegistry::has("CardStrengthCtrl")) << "a null controller removes the name";
}

}  // namespace
