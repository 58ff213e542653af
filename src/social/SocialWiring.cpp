#include "social/SocialWiring.h"

#include "social/mail/MailWiring.h"

namespace game {

void SocialWiring::install() { MailWiring::install(); }

}  // namespace game
