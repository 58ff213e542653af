#pragma once
#include <cstdint>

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

  SMsgNo();

 private:
  MsgMap map_;
};

}  // namespace game
