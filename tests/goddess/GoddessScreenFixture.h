#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "../cards/FormationFixture.h"
#include "DevPack.h"
#include "GoddessFixture.h"
#include "goddess/GodItem.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoddessWiring.h"
#include "goddess/GoldnessSysCtrl.h"
#include "goddess/GoldnessSysScreen.h"

namespace goddesstest {

// The shell over the dev pack with the goddess pictures and the dev tables (goddesses 90011 to 90031), the card
// side and the goddess system wired, the client connected to the scripted game server.
class GoddessScreenFixture : public cardstest::FormationFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("goddess", [](const std::filesystem::path& root) {
      return devpack::writeFormationFiles(root) && devpack::writeGoddessFiles(root);
    });
    return dir;
  }
  void SetUp() override {
    FormationFixture::SetUp();
    game::GoddessWiring::install();
    player().Player_Level = 45;
    server.respond(829, [this](const peer::GamePeer::Received&) {
      Body b;
      b.i8(7);
      for (uint32_t v : scores) b.u32(v);
      return std::vector<Bytes>{peer::frame(829, b.bytes())};
    });
  }
  // What the server answers to 829.
  std::array<uint32_t, 6> scores{};

  static game::GoddessModel& model() { return game::ModenManager::getInstance().initGoddessModel(); }
  static game::GoldnessSysCtrl& ctrl() { return game::GoldnessSysCtrl::getInstance(); }
  static void gods(const std::vector<God>& list) { dispatch(821, listBody(list)); }

  std::shared_ptr<game::GoldnessSysScreen> open() {
    game::CtrlRegistry::open("GoldnessSysCtrl");
    waitFor(game::ScreenManager::GOLDNESSSYS_SCREEN);
    // The server's answer to the opening's 829, which also ends the client's wait for an answer.
    EXPECT_TRUE(peer::pumpUntil([] { return model().activeNeed.size() == 6; }));
    auto s = screen<game::GoldnessSysScreen>();
    EXPECT_TRUE(s);
    return s;
  }
  static std::shared_ptr<game::GodItem> cell(const game::GoldnessSysScreen& s, int row) {
    return s.list() ? std::dynamic_pointer_cast<game::GodItem>(s.list()->itemRendererAt(row)) : nullptr;
  }
};

}  // namespace goddesstest
