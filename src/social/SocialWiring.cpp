#include "social/SocialWiring.h"

#include "social/friend/FriendWiring.h"

namespace game {

void SocialWiring::install() { FriendWiring::install(); }

}  // namespace game
