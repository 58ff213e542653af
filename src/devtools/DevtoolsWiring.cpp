/*
 * Hands creation functions for the developer tools to the registry, the screen manager and two
 * hooks, so that those can open the tools by name or through a hook. Nothing is built during
 * install; each function makes its object when it is called.
 */
#include "devtools/DevtoolsWiring.h"

#include <any>
#include <memory>

#include "devtools/testtool/BuildingAnimationPlacer.h"
#include "devtools/testtool/DebugListItemRenderer.h"
#include "devtools/testtool/TestToolCtrl.h"
#include "devtools/testtool/TestToolScreen.h"
#include "shell/root/frontViews.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"

namespace game {

void DevtoolsWiring::install() {
  // The controller is looked up inside the function, so registering it does not yet create it.
  CtrlRegistry::add(TestToolCtrl::NAME, [](const std::any& data) { TestToolCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::TEST_TOOL, [] { return std::make_shared<TestToolScreen>(); });
  frontViews::createDebugCell = [] { return std::make_shared<DebugListItemRenderer>(); };
  // The written return type turns the placer's pointer into a display object pointer; the town is
  // passed on as a bare pointer.
  TownHooks::instance().createAnimationPlacer = [](MainUIScreen* town) -> platform::DisplayObjectPtr {
    return std::make_shared<BuildingAnimationPlacer>(town);
  };
}

}  // namespace game
