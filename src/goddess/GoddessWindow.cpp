/*
 * Assembles the window frame shared by goddess pop-ups and returns the two parts the caller still
 * needs. Cover, window picture and title are added to the owner in that order, so each lies above
 * the one before. The window picture starts empty and gets its texture when the cache answers.
 */
#include "goddess/GoddessWindow.h"

#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace goddesswindow {

double left() { return (GameConfig::GAME_WIDTH - WIDTH) / 2; }
double top() { return (GameConfig::GAME_HEIGHT - HEIGHT) / 2; }

Frame build(platform::Sprite& owner, const void* requester, const std::string& title, std::function<void()> onClose) {
  Frame f;
  if (auto cover = ComponentsFactory::createCommonInstance9Img("scale9BgBox6", GameConfig::GAME_WIDTH,
                                                               GameConfig::GAME_HEIGHT)) {
    cover->setAlpha(0);
    owner.addChild(cover);
  }
  f.window = std::make_shared<platform::Image>();
  f.window->setPosition(left(), top());
  owner.addChild(f.window);
  // The cache may answer after the window is gone, so the callback holds a weak pointer and does
  // nothing if the image no longer exists.
  std::weak_ptr<platform::Image> weak = f.window;
  CacheMgr::getInstance().requestAtlas(requester, WINDOW, GameConfig::CHACHE_BIG_IMG,
                                       [weak](const platform::TexturePtr& texture, const std::any&) {
                                         auto img = weak.lock();
                                         if (!img || !texture) return;
                                         img->setTexture(texture);
                                         // The size is set after the texture, so the picture fills
                                         // 498 x 581 whatever the texture measures.
                                         img->setWidth(WIDTH);
                                         img->setHeight(HEIGHT);
                                       });
  auto picture = ComponentsFactory::skinImage(title);
  if (picture->texture()) picture->readjustSize();
  picture->setPosition(left() + (WIDTH - picture->width()) / 2, top() + 12);
  owner.addChild(picture);
  // The button is returned but not added to the owner: the caller adds it, after its own content
  // if it is to lie on top.
  f.close = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                            [onClose = std::move(onClose)](platform::Event&) {
                                              if (onClose) onClose();
                                            });
  f.close->validate();
  // Puts the button's centre 10 left of the window's right edge and 10 below its top edge, so it
  // overhangs the corner.
  f.close->setPosition(left() + WIDTH - f.close->width() / 2 - 10, top() - f.close->height() / 2 + 10);
  return f;
}

}  // namespace goddesswindow

}  // namespace game
