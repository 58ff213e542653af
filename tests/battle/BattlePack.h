#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DevPack.h"
#include "art/StyleTable.h"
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

// Every picture of the pack's style table, expanded, as the pack writers draw them.
inline const std::vector<devpack::Picture>& packPictures() {
  static const std::vector<devpack::Picture> all = [] {
    std::string why;
    auto table = devpack::loadStyleTable(QUOR_DEVPACK_ART_DIR, QUOR_TABLES_DATA_DIR, &why);
    EXPECT_TRUE(table) << why;
    return table ? *table : std::vector<devpack::Picture>{};
  }();
  return all;
}

// The style of one picture of the pack by name, nullopt when the pack has none.
inline std::optional<devpack::Style> packStyle(const std::string& name) {
  for (const auto& p : packPictures())
    if (p.style.name == name) return p.style;
  return std::nullopt;
}

}  // namespace battletest
