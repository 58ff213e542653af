#include "quests/QuestsWiring.h"

namespace game {

void QuestsWiring::install() {}

}  // namespace game
