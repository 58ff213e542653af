#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevPack.h"
#include "battle/BattleSceneModel.h"
#include "battle/BattleWiring.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/report/BattleCardInfo.h"
#include "battle/report/BattleReportInfo.h"
#include "battle/report/BattleReportWriter.h"
#include "cards/CardsWiring.h"
#include "platform/display/Sprite.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"
#include "session/records/Card.h"
#include "uikit/UiKitFixture.h"

namespace figurestest {

// The dev pack with the battle figures' pictures, written once per test binary.
inline const std::filesystem::path& figuresPack() {
  static const std::filesystem::path dir = uikittest::writePackOnce(
      "battle", [](const std::filesystem::path& root) { return devpack::writeBattleFigureFiles(root); });
  return dir;
}

// A headless stage on the manual clock with the dev pack's pictures and tables, a field layer on the stage,
// and the battle model at speed level 1.
class FiguresFixture : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    UiKitFixture::SetUp();
    game::CardsWiring::install();
    game::BattleWiring::install();
    field = std::make_shared<platform::Sprite>();
    stage().addChild(field);
    setLevel(1);
  }
  void TearDown() override {
    game::SceneCardObject::dropDestination = nullptr;
    field.reset();
    UiKitFixture::TearDown();
  }
  std::filesystem::path packFolder() override { return figuresPack(); }

  static game::BattleSceneModel& model() { return game::ModenManager::getInstance().initBattleSceneModel(); }
  static void setLevel(int level) { model().setCurFrameMultiple(level); }

  // A layout record of a card of the dev tables (no table row for an unknown id), at a position.
  static std::shared_ptr<game::BattleCardInfo> record(int32_t cardId, int32_t pos, int32_t hp = 100,
                                                      int32_t maxHp = 100) {
    auto info = std::make_shared<game::BattleCardInfo>(0);
    info->pos = pos;
    info->card = std::make_shared<game::Card>();
    info->card->Card_Id = static_cast<uint32_t>(cardId);
    info->card->pCsv = game::Card::getRecord(cardId);
    info->card->Card_CurHP = hp;
    info->card->Card_MaxHP = maxHp;
    info->card->Card_Level = 10;
    return info;
  }
  // Holds a report written from text (see BattleReportWriter) as the current one, its pointer at the start.
  static void holdReport(const std::string& text) {
    auto report = std::make_shared<game::BattleReportInfo>();
    game::Order o(game::BattleReportWriter::fromText(text));
    ASSERT_TRUE(report->readFromProtocal(o)) << text;
    model().setBattleReport(report);
    model().setCurPlayAction(-1);
  }
  // The playback at the end of the held report.
  static void playToEnd() { model().setPlayActionEnd(); }

  std::shared_ptr<platform::Sprite> field;
};

}  // namespace figurestest
