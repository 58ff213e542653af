/*
 * Installs the friend, mail and chat wiring in that order with one call.
 */
#include "social/SocialWiring.h"

#include "social/chat/ChatWiring.h"
#include "social/friend/FriendWiring.h"
#include "social/mail/MailWiring.h"

namespace game {

void SocialWiring::install() {
  FriendWiring::install();
  MailWiring::install();
  ChatWiring::install();
}

}  // namespace game
