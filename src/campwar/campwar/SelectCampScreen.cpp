/*
 * Lays out the camp choice from a table of pictures and three buttons, each placed by its item
 * name in the LAYOUT description. A press leaves the screen and passes the button's camp code to
 * SelectCampCtrl.
 */
#include "campwar/campwar/SelectCampScreen.h"

#include "campwar/campwar/SelectCampCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

void SelectCampScreen::place(const platform::DisplayObjectPtr& d, const char* item) {
  // A picture that couldn't be made is skipped, and the rest of the screen is still built.
  if (!d) return;
  Assets::positionDisplay(d.get(), LAYOUT, item);
  addChild(d);
}

std::shared_ptr<platform::Button> SelectCampScreen::button(const char* up, const char* down, const char* label,
                                                           int32_t code, const char* item) {
  // The handler captures the code alone and not the screen, because close asks for the main scene
  // before setCamp runs and the screen may be gone by then.
  auto b = ComponentsFactory::createButton(up, down, "", label, [code](platform::Event&) {
    auto& ctrl = SelectCampCtrl::getInstance();
    ctrl.close();
    ctrl.setCamp(code);
  });
  place(b, item);
  return b;
}

void SelectCampScreen::configUI() {
  if (built_) return;
  built_ = true;
  addChild(
      ComponentsFactory::createCommonInstanceImg(FLOOR_PICTURE, 0, 0, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT));
  if (auto panel = ComponentsFactory::createCommonInstance9Img("panel_bg5", 900, 560, 30, 50)) addChild(panel);
  // Pairs of texture and layout item. Their order is the drawing order, so a background must stand
  // before the text that lies on it.
  const std::pair<const char*, const char*> pictures[] = {
      {"campSelect_title", "titile"},    {"campSelect_DesBg", "desBg"}, {"campSelect_LmDesBg", "lmDesBg"},
      {"main_lm_btn", "lmqz"},           {"campSelect_LmDes", "lmDes"}, {"campSelect_DesBg", "desBg1"},
      {"campSelect_blDesBg", "blDesBg"}, {"main_buluo_btn", "blqz"},    {"campSelect_blDes", "blDes"},
      {"campSelect_Des", "des1"},
  };
  for (const auto& [texture, item] : pictures) place(ComponentsFactory::createCommonInstanceImg(texture), item);
  alliance_ = button("campSelect_LmBtn1", "campSelect_LmBtn2", "选择联盟", SelectCampCtrl::ALLIANCE, "selectlmBtn");
  random_ = button("campSelect_random1", "campSelect_random2", "随机阵营", SelectCampCtrl::RANDOM, "selrandomBtn");
  tribe_ = button("campSelect_blBtn1", "campSelect_blBtn2", "选择部落", SelectCampCtrl::TRIBE, "selectblBtn");
  AModuleView::configUI();
}

}  // namespace game
