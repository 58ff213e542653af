/*
 * Gives access to the first-recharge model that ModenManager provides.
 */
#include "shop/gift/FirstPayModel.h"

#include "session/models/ModenManager.h"

namespace game {

FirstPayModel& FirstPayModel::getInstance() { return ModenManager::getInstance().initFirstPayModel(); }

}  // namespace game
