#pragma once
#include <filesystem>

#include "DevPack.h"
#include "uikit/UiKitFixture.h"

namespace battletest {

// The dev pack the battle tests draw from: tables, the figures' pictures and the effect clips, written once per
// test binary. One writer for every fixture, since they share the folder.
inline const std::filesystem::path& battlePack() {
  static const std::filesystem::path dir = uikittest::writePackOnce("battle", [](const std::filesystem::path& root) {
    return devpack::writeTables(root) && devpack::writeSkillEffectFiles(root) &&
           devpack::writeBattleFigureFiles(root) && devpack::writeBattleResultFiles(root);
  });
  return dir;
}

}  // namespace battletest
