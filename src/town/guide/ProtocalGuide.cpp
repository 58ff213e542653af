/*
 * Sends the tutorial's progress to the server as one comma-separated text of guide ids. A save
 * starts from the text in the player record, adds the ids still held in sentSince_ and then the
 * new one, so the message carries the whole list. An id stays in sentSince_ until a later save
 * finds it in the record. Once the record holds GuideModel::ALL_DONE, saveFinishGuide sends
 * nothing.
 */
#include "town/guide/ProtocalGuide.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/records/PlayerCtrl.h"
#include "town/guide/GuideModel.h"

namespace game {

namespace {
bool listed(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

ProtocalGuide& ProtocalGuide::getInstance() { return platform::Singleton<ProtocalGuide>::getInstance(); }

std::string ProtocalGuide::progressText() const {
  std::string text = PlayerCtrl::getInstance().playerData.Player_Guide.value_or("");
  if (text == GuideModel::ALL_DONE) return text;
  // Without the closing comma, "1,2" and a new 3 would run together as "1,23,".
  if (!text.empty() && text.back() != ',') text += ',';
  const auto received = GuideModel::parseIds(text);
  for (int32_t id : sentSince_)
    if (!listed(received, id)) text += std::to_string(id) + ",";
  return text;
}

void ProtocalGuide::saveFinishGuide(int32_t id) {
  const std::string received = PlayerCtrl::getInstance().playerData.Player_Guide.value_or("");
  if (received == GuideModel::ALL_DONE) return;
  const auto receivedIds = GuideModel::parseIds(received);
  // Ids the server has echoed need no carrying any more.
  sentSince_.erase(
      std::remove_if(sentSince_.begin(), sentSince_.end(), [&](int32_t sent) { return listed(receivedIds, sent); }),
      sentSince_.end());
  if (listed(receivedIds, id) || listed(sentSince_, id)) return;
  // The text is built before the id joins sentSince_, or the id would be listed twice: "1,2," with
  // 3 pending and 4 new gives "1,2,3,4,".
  std::string text = progressText() + std::to_string(id) + ",";
  sentSince_.push_back(id);
  send192(text);
}

void ProtocalGuide::saveAll(const std::string& text) { send192(text); }

void ProtocalGuide::send192(const std::string& text) {
  Order body;
  body.writeLength(text, text.size());
  Connection::getInstance().sendOrder(MsgKey::MsgId_Entity_SetGuide, body);
}

void ProtocalGuide::getStaminaByHammer() {
  Order body;
  body.writeByte(0);
  body.writeByte(0);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Guide_GetStaminaByHammer, body);
}

}  // namespace game
