#include "social/SocialWiring.h"

namespace game {

void SocialWiring::install() {}

}  // namespace game
