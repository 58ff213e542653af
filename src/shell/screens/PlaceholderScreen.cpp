/*
 * Fills the stage with one flat colour and writes the class name and screen id in the middle, as
 * the substitute for screens of the Plain kind.
 */
#include "shell/screens/PlaceholderScreen.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "shell/config/GameConfig.h"

namespace game {

PlaceholderScreen::PlaceholderScreen(std::string id, std::string className)
    : id_(std::move(id)), className_(std::move(className)) {}

void PlaceholderScreen::initialize() {
  // Added before the label so that it is drawn beneath it.
  addChild(std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x202830));
  platform::TextFormat f;
  f.size = 24;
  f.color = 0xFFFFFF;
  f.hAlign = platform::HAlign::Center;
  f.vAlign = platform::VAlign::Center;
  auto label = std::make_shared<platform::TextField>(GameConfig::GAME_WIDTH, 80, className_ + "\n" + id_, f);
  label->setY((GameConfig::GAME_HEIGHT - 80) / 2.0);
  label->setTouchable(false);
  addChild(label);
}

}  // namespace game
