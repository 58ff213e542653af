/*
 * Boots the shell on a manual clock for the town tests and gives them the means to enter and leave
 * the town, press its buttons and read what came of it. SetUp installs the wiring, creates the
 * Game and turns the clock until it has started; after that a list of feature controllers is
 * replaced by recorders that append to one shared list. Entering and leaving go through the real
 * controllers and advance the clock until the navigator shows the wanted screen. The player,
 * formation and toast helpers work on singletons, so they can be used before a town exists.
 */
#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../uikit/UiKitFixture.h"
#include "DevPack.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardsWiring.h"
#include "platform/controls/Button.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"
#include "town/MainUICtrl.h"
#include "town/MainUIScreen.h"
#include "town/TownWiring.h"
#include "uikit/UiKitWiring.h"
#include "uikit/notify/MessageBox.h"
#include "uikit/notify/MessageCtrl.h"

namespace towntest {

// The shell's root with its navigator over the dev pack (the town's pictures included) on the manual clock,
// with the town wired in. Feature controllers that the town opens are recorded by name.
class TownFixture : public uikittest::UiKitFixture {
 protected:
  // The local static is filled on the first call, so the tests of one process share a single
  // folder.
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("town", devpack::writeTownFiles);
    return dir;
  }

  void SetUp() override {
    UiKitFixture::SetUp();
    game::UiKitWiring::install();
    game::CardsWiring::install();
    game::TownWiring::install();
    root = std::make_shared<game::Game>();
    stage().addChild(root);
    // The loop is bounded, so a start that never finishes ends at the assertion below instead of
    // hanging the run.
    for (int i = 0; i < 500 && !root->started(); ++i) advance(2, 2);
    ASSERT_TRUE(root->started());
    // A controller missing from this list keeps its own registration and leaves no trace in the
    // record, so a newly tested destination has to be added here.
    for (const char* name :
         {"BarrierCtrl",     "MailCtrl",         "TowerMoveCtrl",   "FullWarCtrl",     "GoldenEggCtrl",
          "GoldnessSysCtrl", "GoddessStarCtrl",  "BlackMarketCtrl", "EquipmentCtrl",   "ArenaCtrl",
          "SecretShopCtrl",  "FriendCtrl",       "RankCtrl",        "IllustratedCtrl", "ChatCtrl",
          "FirstPayCtrl",    "WeekGiftCtrl",     "ActivityCtrl",    "AchieveCtrl",     "BlessTreesCtrl",
          "ColorfulCtrl",    "SevenDayGiftCtrl", "LimitationCtrl"})
      record(name);
  }
  // The root can still be null when SetUp stopped early. The game leaves the stage and the global
  // and local references go before the base fixture takes down what lies beneath them.
  void TearDown() override {
    if (root) root->removeFromParent();
    game::Global::currentGame.reset();
    game::Global::navigator.reset();
    root.reset();
    UiKitFixture::TearDown();
  }

  // The controller name opens nothing and is written down, with an int argument when it gets one.
  void record(const std::string& name) {
    game::CtrlRegistry::add(name, [this, name](const std::any& d) {
      // The pointer form of any_cast gives null for an empty or differently typed value instead of
      // throwing, so such an open is recorded by its bare name; an int32_t 2 sent to
      // SecretShopCtrl becomes "SecretShopCtrl:2".
      const auto* n = std::any_cast<int32_t>(&d);
      opened.push_back(n ? name + ":" + std::to_string(*n) : name);
    });
  }

  std::string active() const { return game::Global::navigator ? game::Global::navigator->activeScreenID() : ""; }
  // Null while another screen is active, so callers assert the result before using it.
  std::shared_ptr<game::MainUIScreen> town() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::MainUIScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  // Opens the town through its controller and lets the curtain finish.
  std::shared_ptr<game::MainUIScreen> openTown(std::any data = {}) {
    game::MainUICtrl::getInstance().openView(std::move(data));
    // Waits for the map scroller as well as the screen, for at most 200 steps of 16 ms. With a
    // town already showing, the loop ends at once and the existing screen comes back.
    for (int i = 0; i < 200 && !(town() && town()->mapScroller()); ++i) advance(16);
    advance(600);
    return town();
  }
  // Leaves the town for another screen id (its placeholder).
  void leaveTown(const char* id = "MAIL_SCREEN") {
    // The recorder would swallow the open and leave the town in place, so it is taken out for this
    // one call and put back once the other screen is up.
    game::CtrlRegistry::remove("MailCtrl");
    game::CtrlRegistry::open("MailCtrl");
    for (int i = 0; i < 100 && active() != id; ++i) advance(16);
    advance(600);
    record("MailCtrl");
  }

  static game::Player& player() { return game::PlayerCtrl::getInstance().playerData; }
  static void press(const std::shared_ptr<platform::Button>& b) {
    ASSERT_TRUE(b);
    // The event goes straight to the button, with no touch or hit test involved; tests that depend
    // on where a tap lands use tap or tapOn.
    platform::Event e(platform::Button::TRIGGERED);
    b->dispatchEvent(e);
  }
  // Every toast asked for so far, without its mark-up.
  static std::vector<std::string> toasts() {
    // Toasts already shown come before those still queued, so back() is the one asked for last.
    auto box = game::MessageCtrl::getInstance().messageBox();
    std::vector<std::string> all(box->shown().begin(), box->shown().end());
    all.insert(all.end(), box->queue().begin(), box->queue().end());
    for (auto& t : all) {
      std::string plain;
      bool tag = false;
      for (char ch : t) {
        // The flag is set before the character is appended and cleared after it, which drops both
        // brackets along with the tag: "<b>5</b>" becomes "5".
        if (ch == '<') tag = true;
        if (!tag) plain += ch;
        if (ch == '>') tag = false;
      }
      t = plain;
    }
    // One empty string stands in for no toasts, so that back() is valid and a comparison fails
    // cleanly.
    if (all.empty()) all.emplace_back();
    return all;
  }
  static std::shared_ptr<game::Card> card(int32_t id, double guid, int32_t level = 1) {
    auto c = std::make_shared<game::Card>();
    c->Card_Id = static_cast<uint32_t>(id);
    c->Card_Guid = guid;
    c->Card_Level = level;
    c->pCsv = game::Card::getRecord(id);
    return c;
  }
  // Formation 0 from (position, card) pairs.
  static void formation(const std::vector<std::pair<int32_t, std::shared_ptr<game::Card>>>& places) {
    // The pairs keep their given order in the list, which matters because the first card, not the
    // lowest position, becomes the captain. The whole of formation 0 is replaced.
    game::CardLayoutModel::TeamList list;
    for (const auto& [pos, c] : places) {
      auto t = std::make_shared<game::CardTeam>();
      t->pos = pos;
      t->card = c;
      list.push_back(t);
    }
    game::ModenManager::getInstance().initCardLayoutModel().setCardTeamList(0, std::move(list));
  }

  std::shared_ptr<game::Game> root;
  // Grows in the order of the opens until a test clears it, so tests clear it just before the
  // press they examine.
  std::vector<std::string> opened;
};

}  // namespace towntest
