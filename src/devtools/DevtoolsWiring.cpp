#include "devtools/DevtoolsWiring.h"

namespace game {

void DevtoolsWiring::install() {}

}  // namespace game
