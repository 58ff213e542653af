#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../cards/FormationFixture.h"
#include "DevPack.h"
#include "WorldBossFixture.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "campwar/worldboss/WorldBossView.h"
#include "uikit/alert/Alert.h"

namespace bosstest {

// The shell over the dev pack, camp war wired, a level-20 alliance player, the client connected to the scripted
// game server; the battlefield opened through its controller.
class BattlefieldFixture : public cardstest::FormationFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("campwar", [](const std::filesystem::path& root) {
      return devpack::writeFormationFiles(root) && devpack::writeCampWarFiles(root);
    });
    return dir;
  }
  void SetUp() override {
    FormationFixture::SetUp();
    game::BattleWiring::install();
    game::CampWarWiring::install();
    player().Player_Level = 20;
    player().Player_Camp = 1;
  }
  static game::WorldBossModel& model() { return game::WorldBossModel::getInstance(); }
  std::shared_ptr<game::WorldBossView> open() {
    game::CtrlRegistry::open("WorldBossCtrl");
    waitFor(game::ScreenManager::WORLDBOSS);
    auto s = screen<game::WorldBossView>();
    EXPECT_TRUE(s);
    return s;
  }
  // Leaves the battlefield for the entrance.
  void leave() {
    game::CtrlRegistry::open("WorldBossEntranceCtrl");
    waitFor(game::ScreenManager::WORLDBOSS_ENTRANCE);
  }
  // Ticks of the 1000 ms countdowns.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) advance(1000);
  }
  static std::string text(const std::shared_ptr<game::MyLabel>& l) { return l ? l->text() : "<none>"; }
};

}  // namespace bosstest
