#pragma once
#include <cstdint>
#include <string_view>

#include "session/net/IProtocal.h"

namespace game {

// The table from message id to handler, built on the first lookup of the run by the registered protocol
// handler classes, in their fixed order, and never changed afterwards.
class SMsgNo {
 public:
  // The handler of the id, or nullptr. The first call builds the table.
  static const MsgHandler* getMsg(int32_t id);
  // Whether the table has been built in this run (tests).
  static bool built();
  // Number of ids in the table (tests).
  static size_t size();
  // Puts a feature's handler class in the slot of the pending class it replaces (same ids, same place in the
  // fixed order). Only at wiring: once the table is built the install is refused with an error line. The
  // handler must live for the run.
  static bool install(std::string_view slot, IProtocal& handler);

  SMsgNo();

 private:
  MsgMap map_;
};

}  // namespace game
