#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"

namespace game {

// One game server of the server list, read from its JSON entry. Integers may also be given as digit texts.
struct ServerEntry {
  int32_t id = 0;
  std::string name;
  bool is_new = false;  // JSON true or 1
  std::string ip;
  int32_t port = 0;
  int32_t worldid = 0;
  std::string maintain_begin;
  std::string maintain_end;

  // nullopt (with a reason) for an entry that is not an object or has no usable id.
  static std::optional<ServerEntry> fromJson(const platform::codec::Json& entry, std::string* error = nullptr);

  // The maintenance test of the server cell: in force when the device clock (ms since the epoch) lies in the
  // window, both ends included; an empty bound (or one that is not a date) means no window. The bounds are
  // "YYYY-MM-DD hh:mm:ss" in UTC.
  static bool serverIsMaintain(std::string_view begin, std::string_view end);
  static bool serverIsMaintain(std::string_view begin, std::string_view end, int64_t nowMs);
  bool inMaintenance() const { return serverIsMaintain(maintain_begin, maintain_end); }
  // "YYYY/MM/DD hh:mm:ss GMT" (the rewritten bound) to ms since the epoch.
  static std::optional<int64_t> parseUtc(std::string_view text);

  // Makes the entry the connection's target: GameConfig ip, port and world.
  void makeTarget() const;
  // The last-server panel's window text: "维护时间：" begin "至" and the end from its time on.
  std::string maintainText() const;
};

}  // namespace game
