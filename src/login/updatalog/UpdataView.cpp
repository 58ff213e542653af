/*
 * Shows the change log over a mask and loads its pictures step by step. The constructor puts up
 * the mask and an empty panel and requests the background; its arrival fills the panel, requests
 * the figure and starts the opening tween. Closing runs the reverse tween and then detaches the
 * view without disposing it. Callbacks capture a raw this, so each of them first checks the shared
 * alive_ flag, which both dispose() and the destructor clear.
 */
#include "login/updatalog/UpdataView.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
// The size the figure is scaled to, whatever the size of its texture.
constexpr double kFigureWidth = 253;
constexpr double kFigureHeight = 312;
}  // namespace

UpdataView::UpdataView(std::optional<std::string> text) : text_(text.value_or("")) {
  mask_ = ComponentsFactory::createCommonInstance9Img("mask_bg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  if (!mask_) {
    // Without its picture the mask still keeps the screen below from being used.
    auto clear = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x000000);
    clear->setAlpha(0);
    mask_ = clear;
  }
  addChild(mask_);
  panel_ = std::make_shared<platform::Sprite>();
  panel_->setPosition(PANEL_X, PANEL_Y);
  // Stays off until onBackground() has built the content.
  panel_->setTouchable(false);
  addChild(panel_);
  // Tells releasePictures() that there is a request to cancel.
  bgRequested_ = true;
  // Held weakly, so the lock fails once the view is destroyed; the value covers a view that is
  // disposed but still referenced.
  std::weak_ptr<bool> alive = alive_;
  CacheMgr::getInstance().requestAtlas(this, BACKGROUND, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         if (auto a = alive.lock(); a && *a) onBackground(t);
                                       });
}

UpdataView::~UpdataView() {
  *alive_ = false;
  releasePictures();
}

void UpdataView::onBackground(const platform::TexturePtr& texture) {
  // A second delivery must not add the content twice.
  if (bg_) return;
  bg_ = std::make_shared<platform::Image>(texture);
  // Without a texture the panel still opens with its text and close button; only the sizing is
  // skipped.
  if (texture) {
    bg_->setWidth(PANEL_WIDTH);
    bg_->setHeight(PANEL_HEIGHT);
  }
  panel_->addChild(bg_);

  close_ = ComponentsFactory::createButton("logCloseBtn2", "logCloseBtn1", "", "",
                                           Listener::bind(this, &UpdataView::onClose));
  close_->setPosition(765, 26);
  panel_->addChild(close_);

  area_ = std::make_shared<platform::ScrollContainer>();
  area_->setSize(700, 430);
  area_->setPosition(76, 103);
  area_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  area_->setVerticalScrollPolicy(platform::ScrollPolicy::Auto);
  area_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  area_->setHasElasticEdges(false);
  label_ = std::make_shared<MyLabel>("", 700, 0xFFFFFF, "left", 430, 25);
  label_->setWordWrap(true);
  label_->setHtmltext(text_);
  area_->addContent(label_);
  panel_->addChild(area_);

  // Requested only now, so the figure always joins the panel after the background and the text and
  // lies on top of them.
  figureRequested_ = true;
  std::weak_ptr<bool> alive = alive_;
  CacheMgr::getInstance().requestAtlas(this, FIGURE, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         if (auto a = alive.lock(); a && *a) onFigure(t);
                                       });

  // Grows from its top-left corner, which stays in place.
  opened_ = true;
  panel_->setTouchable(true);
  // Set before the tween starts, as the tween runs from the current scale: 0.1 to 1 in 0.3
  // seconds, with the ease overshooting 1 shortly before it settles.
  panel_->setScale(0.1);
  platform::Juggler::main().tween(panel_, OPEN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, platform::Ease::EaseOutBack);
}

void UpdataView::onFigure(const platform::TexturePtr& texture) {
  // The size check also guards the divisions below. A missing figure leaves the panel usable
  // without it.
  if (figure_ || !texture || texture->width() <= 0 || texture->height() <= 0) return;
  figure_ = std::make_shared<platform::Image>(texture);
  // Mirrored left to right: it stands from x 707 to 960 of the panel.
  figure_->setScaleX(-kFigureWidth / texture->width());
  figure_->setScaleY(kFigureHeight / texture->height());
  // A negative x scale draws to the left of the position, so x is the right edge: 707 + 253 = 960.
  // A texture 506 wide gets the scale -0.5.
  figure_->setPosition(707 + kFigureWidth, 326);
  panel_->addChild(figure_);
}

void UpdataView::onClose(platform::Event&) {
  // Keeps the close button from being pressed again while the panel shrinks.
  panel_->setTouchable(false);
  // An opening tween that is still running would work on the same scale properties.
  platform::Juggler::main().removeTweens(panel_.get());
  auto tween = platform::Juggler::main().tween(panel_, OPEN_SECONDS, {{"scaleX", 0.1}, {"scaleY", 0.1}},
                                               platform::Ease::EaseInBack);
  std::weak_ptr<bool> alive = alive_;
  tween->onComplete = [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    // isOpened() therefore stays true while the panel shrinks.
    opened_ = false;
    // Comes last because leaving the parent may drop the final reference to the view.
    removeFromParent();
  };
}

void UpdataView::releasePictures() {
  // At shutdown the cache may already be gone, and getInstance() is not to be called then.
  if (!platform::Singleton<CacheMgr>::exists()) return;
  if (bgRequested_) CacheMgr::getInstance().cancelAtlas(this, BACKGROUND);
  if (figureRequested_) CacheMgr::getInstance().cancelAtlas(this, FIGURE);
  // Cleared so that the destructor cancels nothing again after dispose().
  bgRequested_ = figureRequested_ = false;
}

void UpdataView::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  // Needs panel_, so it has to run before the references are reset below.
  if (panel_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().removeTweens(panel_.get());
  releasePictures();
  removeChildren(0, -1, true);
  platform::Sprite::dispose();
  mask_.reset();
  panel_.reset();
  bg_.reset();
  figure_.reset();
  close_.reset();
  area_.reset();
  label_.reset();
}

}  // namespace game
