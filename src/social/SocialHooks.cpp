/*
 * Fills each hook with a default that works before any other subsystem replaces it: a purchase is
 * just logged, a feedback report goes to the server.
 */
#include "social/SocialHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/Order.h"

namespace game {

SocialHooks& SocialHooks::instance() { return platform::Singleton<SocialHooks>::getInstance(); }

SocialHooks::SocialHooks() {
  buyItem = [](const PayProduct& product) {
    platform::log::info("purchase of {} not started: no recharge feature", product.productid);
  };
  sendGmBug = [](int32_t category, const std::string& summary, const std::string& description,
                 const std::string& contact) {
    // The write order is the message layout: category, summary, description, contact.
    Order body;
    body.writeInt(category);
    body.writeLength(summary);
    body.writeLength(description);
    body.writeLength(contact);
    Connection::getInstance().sendOrder(115, body);
  };
}

}  // namespace game
