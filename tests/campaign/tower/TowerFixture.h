#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CampaignFixture.h"
#include "campaign/ProtocalTowerInfo.h"
#include "peer/GamePeer.h"
#include "platform/tween/Juggler.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"

namespace towertest {

using campaigntest::CampaignFixture;

// Monsters 501 (type 5: card drops 10101 20001 10002, item drops 20002 20001 9000), 502 (type 0: its card drop
// 10201 is not shown, item drop 20003), 503 (type 5: card drop 20003, already an item) and 504 (type 5, card
// drop 10501), beside the player's cards of the card side's table.
inline std::string towerCardTable() {
  std::string t = cardstest::kCardTable;
  // The card side's columns, then the drop lists of the monsters.
  const auto header = t.find('\n');
  const auto types = t.find('\n', header + 1);
  std::string rows = t.substr(types + 1);
  std::string out =
      t.substr(0, header) + ",CardDropInfo,ItemDropInfo\n" + t.substr(header + 1, types - header - 1) + ",str,str\n";
  for (size_t at = 0; at < rows.size();) {
    const auto end = rows.find('\n', at);
    const std::string line = rows.substr(at, end - at);
    if (!line.empty()) out += line + ",,\n";
    at = end == std::string::npos ? rows.size() : end + 1;
  }
  out += "501,石魔,2,5,1,1,40,1,100,10,400,0,100,0,80,0,201,,0,0,0,0,,,,,10101|20001|10002,20002|20001|9000\n";
  out += "502,木魔,2,0,1,1,40,1,100,10,400,0,100,0,80,0,201,,0,0,0,0,,,,,10201,20003\n";
  out += "503,火魔,2,5,1,1,40,1,100,10,400,0,100,0,80,0,201,,0,0,0,0,,,,,20003,\n";
  out += "504,冰魔,2,5,1,1,40,1,100,10,400,0,100,0,80,0,201,,0,0,0,0,,,,,10501,\n";
  return out;
}

// Trial floors 1-400 and purgatory floors 1031-1080; floors 1-3 and 1031 name the monsters above, trial floors
// 151-160 (layer 4) name 502.
inline std::string towerFloors() {
  std::string t = "Id,MapId,MonsterGroup1,MonsterGroup3\nkey,i32,i32a,i32a\n";
  for (int id = 1; id <= 400; ++id) {
    std::string third = id == 1                 ? "501|0|501"
                        : id == 2               ? "502"
                        : id == 3               ? "503|999"
                        : id > 150 && id <= 160 ? "502"
                                                : "";
    t += std::to_string(id) + ",1000,110," + third + "\n";
  }
  for (int id = 1031; id <= 1080; ++id) t += std::to_string(id) + ",1001,110," + (id == 1031 ? "504" : "") + "\n";
  return t;
}

// The campaign's world with the tower tables, spend prices, reward boxes and a connection to the scripted game
// server, which records what the client sends.
class TowerFixture : public CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    std::string coef = "Name,Param1\nstr,i32\nShop_BuyStamina,25\nTower_BuyReviveTimes,20\n";
    for (int l = 1; l <= 8; ++l) coef += "Tower_ResetMoney" + std::to_string(l) + "," + std::to_string(50 * l) + "\n";
    loadTables({
        {"card", towerCardTable()},
        {"exp", "Level,BagSize\nkey,i16\n1,3\n34,3\n"},
        {"coef", coef},
        {"barrier", campaigntest::barrierTable()},
        {"tower", towerFloors()},
        {"secretbox", "Id,ObjType,ObjId,Num\nkey,i8,i32,i32\n7,1,20002,3\n"},
        {"secretboxPerfect", "Id,ObjType,ObjId,Num\nkey,i8,i32,i32\n7,1,20003,9\n"},
    });
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  void TearDown() override {
    platform::Juggler::main().purge();
    CampaignFixture::TearDown();
  }

  // Progress of both towers: totals, the layers' cleared floors, resets and revives used.
  void progress(int32_t total, std::vector<int32_t> layers, int32_t resets = 0, int32_t revives = 0,
                int32_t total1 = 30, std::vector<int32_t> layers1 = {}) {
    auto list = [&](int32_t t, std::vector<int32_t> l) {
      std::vector<int32_t> v{t};
      l.resize(8, 0);
      v.insert(v.end(), l.begin(), l.end());
      v.push_back(resets);
      v.push_back(revives);
      return v;
    };
    tower().setMessageTower(list(total, std::move(layers)));
    tower().setMessageTower_1(list(total1, std::move(layers1)));
  }
  // No confirmation for any price (the spend setting's third choice), or always one.
  static void spendWithoutAsking(bool on) {
    game::CookiesManager::getInstance().setObject(game::CookiesType::PROMPT_THREE, platform::Value(on));
  }
  // The tower requests (161, 164, 167, 168) the client sent since the last call, in order, once they have
  // arrived (a marker request closes the batch).
  std::vector<int32_t> sent() {
    game::ProtocalTowerInfo::getInstance().resetLayer(99, 9);
    auto isMarker = [](const peer::GamePeer::Received& r) { return r.id == 167 && !r.body.empty() && r.body[0] == 99; };
    EXPECT_TRUE(peer::pumpUntil([&] {
      const auto all = server.received();
      for (size_t i = seen_; i < all.size(); ++i)
        if (isMarker(all[i])) return true;
      return false;
    }));
    std::vector<int32_t> ids;
    const auto all = server.received();
    for (size_t i = seen_; i < all.size(); ++i)
      if (!isMarker(all[i]) && (all[i].id == 161 || all[i].id == 164 || all[i].id == 167 || all[i].id == 168))
        ids.push_back(all[i].id);
    seen_ = all.size();
    return ids;
  }
  std::vector<peer::GamePeer::Received> sentBodies(int32_t id) { return server.received(id); }
  void bagFull() { fill({{1, 101}, {2, 102}, {3, 103}}); }

  peer::GamePeer server;
  size_t seen_ = 0;
};

}  // namespace towertest
