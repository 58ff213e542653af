#include "shop/ShopWiring.h"

namespace game {

void ShopWiring::install() {}

}  // namespace game
