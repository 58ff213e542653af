#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../cards/FormationFixture.h"
#include "DevPack.h"
#include "growth/CardEvolutionView.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardStrengthScreen.h"
#include "growth/CardUpView.h"
#include "growth/GrowthWiring.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "uikit/alert/Alert.h"

namespace growthtest {

using cardstest::CardSpec;
using peer::Block;
using peer::Body;
using peer::Bytes;

// The shell over the dev pack with the card and growth pictures, the dev tables, the card side and card growth
// wired, the client connected to the scripted game server; the main screen and the tower are recorded by name.
class GrowthFixture : public cardstest::FormationFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("growth", [](const std::filesystem::path& root) {
      return devpack::writeFormationFiles(root) && devpack::writeCardsFiles(root) && devpack::writeGrowthFiles(root);
    });
    return dir;
  }
  void SetUp() override {
    FormationFixture::SetUp();
    game::GrowthWiring::install();
    for (const char* name : {"TowerMoveCtrl", "BarrierCtrl"}) record(name);
    auto& ctrl = game::CardStrengthCtrl::getInstance();
    ctrl.selectTabIndex = 0;
    ctrl._selectCardId = -1;
    game::CardUpView::_logCheck = false;
    player().Player_Level = 60;
    player().Player_Gold = 100000;
  }
  void TearDown() override {
    game::Alert::close();
    FormationFixture::TearDown();
  }

  static game::CardStrengthCtrl& ctrl() { return game::CardStrengthCtrl::getInstance(); }
  static void cardsOf(const std::vector<CardSpec>& list) { dispatch(207, cardstest::cardListBody(list)); }
  // The bag as a full item list would leave it (its reader belongs to equipment and items).
  static void bag(const std::vector<std::pair<int32_t, int32_t>>& items) {
    game::ItemPartModen::ItemList list;
    for (auto [id, n] : items) list.push_back(std::make_shared<game::Item>(id, n));
    game::ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
  }
  // A card's entity update (188) with a new table id, level and exp.
  static Bytes cardUpdate(int32_t guid, int32_t id, int32_t level, int32_t exp = 0) {
    Body b;
    b.u32(1).u32(static_cast<uint32_t>(guid)).u32(1);
    b.raw(Block(33)
              .u32(game::Attr::Card_Id, static_cast<uint32_t>(id))
              .i32(game::Attr::Card_Level, level)
              .i32(game::Attr::Card_Exp, exp)
              .bytes());
    return b.bytes();
  }
  static Bytes guids(const std::vector<int32_t>& list) {
    Body b;
    for (int32_t g : list) b.i32(g).i32(0);
    return b.bytes();
  }

  // Opens the strengthening screen on a tab with a card (by guid, 0 for none), as the card list does.
  std::shared_ptr<game::CardStrengthScreen> open(int tab, double guid = 0) {
    if (guid) ctrl().setSelectCardId(card(guid));
    ctrl().selectTabIndex = tab;
    game::CtrlRegistry::open("CardStrengthCtrl");
    waitFor(game::ScreenManager::CARD_STRENGTH_SCREEN);
    auto s = screen<game::CardStrengthScreen>();
    EXPECT_TRUE(s);
    return s;
  }
  void pressOk() {
    advance(400);
    press(game::Alert::okButton());
  }
  void pressCancel() {
    advance(400);
    press(game::Alert::cancelButton());
  }
  static std::string dialog() { return game::Alert::isOpen() ? game::Alert::message()->text() : std::string(); }
};

}  // namespace growthtest
