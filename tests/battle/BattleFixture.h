#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/report/BattleReportInfo.h"
#include "battle/report/BattleReportWriter.h"
#include "cards/CardsFixture.h"
#include "platform/io/Files.h"
#include "session/net/Order.h"
#include "support/Paths.h"

namespace battletest {

// The card fixture's world (tables, cards, formations) on a storage folder of its own, plus report bodies
// written from text.
class BattleFixture : public cardstest::CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    // The settings the playback reads ("game_speed", "shut_shake") stay with the test.
    platform::Files::instance().setStorageDir(storage.path());
  }
  testsupport::TempDir storage;

  static game::Order body(const std::string& text) { return game::Order(game::BattleReportWriter::fromText(text)); }
  static std::shared_ptr<game::BattleReportInfo> read(const std::string& text) {
    auto report = std::make_shared<game::BattleReportInfo>();
    game::Order o = body(text);
    EXPECT_TRUE(report->readFromProtocal(o)) << text;
    return report;
  }
  // Formation 0 entry at a position holding the card of the guid.
  void placeAt(int32_t pos, double guid) {
    auto list = layout().getCardTeamList(0);
    auto t = std::make_shared<game::CardTeam>();
    t->pos = pos;
    t->card = card(guid);
    list.push_back(t);
    layout().setCardTeamList(0, list);
  }
};

}  // namespace battletest
