/*
 * Fills one shared table of callbacks with working defaults, so a caller can fire the stamina
 * purchase or the daily-count refresh before another subsystem has put in its own entry.
 */
#include "campaign/CampaignHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"

namespace game {

CampaignHooks& CampaignHooks::instance() { return platform::Singleton<CampaignHooks>::getInstance(); }

CampaignHooks::CampaignHooks() {
  sendBuyBodyForce = [](int32_t count) {
    Order body;
    body.writeInt(count);
    Connection::getInstance().sendOrder(MsgKey::MsgId_Shop_BuyStamina, body);
  };
  updateDailyCount = [] { platform::log::info("tower resets changed; no daily counters list to refresh"); };
}

}  // namespace game
