#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevPack.h"
#include "battle/BattleWiring.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "devtools/DevtoolsWiring.h"
#include "devtools/testtool/TestToolScreen.h"
#include "town/TownFixture.h"

namespace devtoolstest {

// The town's shell and root over a pack with the test tool's module, the figures and the effect clips, the
// battle and the developer tools wired in.
class DevtoolsFixture : public towntest::TownFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir =
        uikittest::writePackOnce("devtools", [](const std::filesystem::path& root) {
          return devpack::writeTownFiles(root) && devpack::writeSkillEffectFiles(root) &&
                 devpack::writeBattleFigureFiles(root) && devpack::writeDevtoolsFiles(root);
        });
    return dir;
  }

  void SetUp() override {
    TownFixture::SetUp();
    game::BattleWiring::install();
    game::SkillEffectsWiring::install();
    game::DevtoolsWiring::install();
  }

  // Opens the menu as the overlay's square does and lets the curtain finish.
  std::shared_ptr<game::TestToolScreen> openMenu() {
    game::CtrlRegistry::open("TestToolCtrl");
    for (int i = 0; i < 200 && active() != "test_tool"; ++i) advance(16);
    advance(600);
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::TestToolScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  static void pressOn(const std::shared_ptr<game::TestToolScreen>& s, const char* caption) {
    ASSERT_TRUE(s);
    press(s->menuButton(caption));
  }
};

}  // namespace devtoolstest
