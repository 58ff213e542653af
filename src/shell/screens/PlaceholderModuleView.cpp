/*
 * Builds a labelled substitute for a module screen: configUI() picks the frame by screen kind,
 * adds a centred label, then lets the base class finish.
 */
#include "shell/screens/PlaceholderModuleView.h"

#include "platform/text/TextField.h"
#include "shell/config/GameConfig.h"

namespace game {

PlaceholderModuleView::PlaceholderModuleView(std::string id, std::string className, ScreenKind kind)
    : id_(std::move(id)), className_(std::move(className)), kind_(kind) {}

void PlaceholderModuleView::configUI() {
  switch (kind_) {
    case ScreenKind::Framed:
      initPanel4();
      break;
    case ScreenKind::Main:
      setTopView(true);
      break;
    // Takes Module. Plain would land here as well, but ScreenManager::placeholder() gives that
    // kind a PlaceholderScreen instead.
    default:
      setTopView(false);
      setReturnBtn(true);
      break;
  }
  platform::TextFormat f;
  f.size = 24;
  f.color = 0xFFFFFF;
  f.hAlign = platform::HAlign::Center;
  f.vAlign = platform::VAlign::Center;
  auto label = std::make_shared<platform::TextField>(GameConfig::GAME_WIDTH, 80, className_ + "\n" + id_, f);
  // Centres the 80-high label; dividing by 2.0 keeps the half that integer division would lose.
  label->setY((GameConfig::GAME_HEIGHT - 80) / 2.0);
  label->setTouchable(false);
  addChild(label);
  BaseModuleView::configUI();
}

}  // namespace game
