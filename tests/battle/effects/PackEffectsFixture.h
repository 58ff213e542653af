#pragma once
#include <memory>
#include <string>
#include <vector>

#include "DevPack.h"
#include "EffectsFixture.h"
#include "FakeFigure.h"
#include "battle/BattlePack.h"
#include "battle/effects/SkillEffectsWiring.h"
#include "platform/core/ByteArray.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"
#include "uikit/UiKitFixture.h"

namespace effectstest {

// The effects on the dev pack's clips and the dev tables, with a field of fake figures: a caster at 3 and three
// targets of the other side.
class PackEffectsFixture : public EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    platform::ByteArray bytes(uikittest::tableArchive());
    game::CsvManager::Instance().configData(bytes);
    game::SkillEffectsWiring::install();
    caster = figure(3, 120, 250);
    for (int i = 0; i < 3; ++i) targets.push_back(figure(12 + i, 700, 60 + 190 * i));
  }
  std::filesystem::path appFolder() override { return battletest::battlePack(); }
  std::vector<game::IActiveObject*> all() const { return figures(targets); }
  // The non-empty values of columns of a dev table source.
  static std::vector<std::string> devValues(const std::string& table, std::initializer_list<const char*> columns) {
    std::vector<std::string> out;
    auto source = game::TableSource::load(std::filesystem::path(QUOR_TABLES_DATA_DIR) / (table + ".csv"));
    EXPECT_TRUE(source) << table;
    if (!source) return out;
    for (size_t c = 0; c < source->columns.size(); ++c)
      for (const char* name : columns)
        if (source->columns[c].name == name)
          for (const auto& row : source->rows)
            if (c < row.size() && !row[c].empty() && row[c] != "0") out.push_back(row[c]);
    return out;
  }

  std::shared_ptr<FakeFigure> caster;
  std::vector<std::shared_ptr<FakeFigure>> targets;
};

}  // namespace effectstest
