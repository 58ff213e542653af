#pragma once

namespace game {

// The camp choice and the camp war: their handler class, hooks, controllers and screens.
void installCampBattle();

}  // namespace game
