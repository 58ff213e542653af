#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../figures/FiguresFixture.h"
#include "platform/display/Stage.h"
#include "shell/resources/GameLoadinMan.h"

namespace screenstest {

// The dev pack with the battle figures' and the battle screens' files, written once per test binary.
inline const std::filesystem::path& screensPack() {
  static const std::filesystem::path dir =
      uikittest::writePackOnce("battlescreens", [](const std::filesystem::path& root) {
        return devpack::writeBattleFigureFiles(root) && devpack::writeBattleScreenFiles(root);
      });
  return dir;
}

// The figures' fixture on that pack, with the module list "SCREEN_BATTLE" loaded as the battle screen loads it.
class ScreensFixture : public figurestest::FiguresFixture {
 protected:
  void SetUp() override {
    FiguresFixture::SetUp();
    auto doc = game::Assets::getXml("ResourceConfig");
    game::GameLoadinMan::getIns().setupXml(doc);
  }
  std::filesystem::path packFolder() override { return screensPack(); }

  void loadBattleModule() { load({game::GameLoadinMan::getIns().getModuleResFile("SCREEN_BATTLE")}); }
  // Steps the manual clock in frames of 16 ms.
  void run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 16) advance(16, 1);
  }
};

}  // namespace screenstest
