#include "social/SocialWiring.h"

#include "social/friend/FriendWiring.h"
#include "social/mail/MailWiring.h"

namespace game {

void SocialWiring::install() {
  FriendWiring::install();
  MailWiring::install();
}

}  // namespace game
