/*
 * Stands in for handlers by counting and logging each registered message without reading its body.
 */
#include "session/protocal/pending/PendingProtocal.h"

#include "platform/core/Log.h"

namespace game {

PendingProtocal::PendingProtocal(std::string name, std::vector<int32_t> ids)
    : name_(std::move(name)), ids_(std::move(ids)) {}

void PendingProtocal::init(MsgMap& map) { initPending(map, ids_); }

void PendingProtocal::initPending(MsgMap& map, const std::vector<int32_t>& ids) {
  // The handler keeps a bare pointer to this object, which must therefore outlive the map's use of
  // it.
  for (int32_t id : ids) map[id] = [this](Order& order) { onPending(order); };
}

uint64_t PendingProtocal::received(int32_t id) const {
  // Looking up with find keeps an unseen id from gaining an entry.
  auto it = received_.find(id);
  return it == received_.end() ? 0 : it->second;
}

void PendingProtocal::onPending(Order& order) {
  ++received_[order.MsgId];
  platform::log::debug("message {} for {} dropped: its feature is not built yet", order.MsgId, name_);
}

}  // namespace game
