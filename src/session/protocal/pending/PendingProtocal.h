#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "session/net/IProtocal.h"

namespace game {

// A protocol handler class whose feature is built by a later subsystem: it takes its place in the dispatch
// table with the ids it owns, and until the feature's handlers exist it logs and drops those messages.
class PendingProtocal : public IProtocal {
 public:
  PendingProtocal(std::string name, std::vector<int32_t> ids);

  void init(MsgMap& map) override;

  const std::string& name() const { return name_; }
  const std::vector<int32_t>& ids() const { return ids_; }
  // How many messages of the id reached this class.
  uint64_t received(int32_t id) const;

 protected:
  // Registers only these ids as pending (a class whose other handlers exist already).
  void initPending(MsgMap& map, const std::vector<int32_t>& ids);

 private:
  void onPending(Order& order);

  std::string name_;
  std::vector<int32_t> ids_;
  std::map<int32_t, uint64_t> received_;
};

}  // namespace game
