#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One fight as a test, the replay or the dev server plays it: how it starts (a router request of a kind with
// its parameter, or a report the server sends unasked), then the server's frames and the client messages
// expected between them, in order.
//
// Source form (the pack's battle sources):
//   start kind=0 param=10001                or   start   (a report sent unasked)
//   client id=141 body=i32:10001,i32:1       (no body: an empty one)
//   server id=145                            followed by report lines (BattleReportWriter) up to "end"
//   server id=149                            followed by loot lines (BattleLootWriter) up to "end"
//   server id=153 body=i32:-3,i32:12000      a frame written inline (i8, i16, i32 fields)
// Written form ("battles/<name>.battle"): "start request <kind> <param>" or "start unasked", then one
// "server <id> <hex>" or "client <id> <hex>" line per frame ("-" for an empty body).
struct BattleFile {
  static constexpr int32_t UNASKED = -2;

  struct Frame {
    bool fromServer = true;
    int32_t id = 0;
    std::vector<uint8_t> body;
  };

  int32_t startKind = UNASKED;
  int32_t startParam = 0;
  std::vector<Frame> frames;

  // Both throw std::invalid_argument naming the line of a malformed input.
  static BattleFile fromSource(std::string_view text);
  static BattleFile read(std::string_view text);
  std::string write() const;
};

}  // namespace game
