/*
 * Shows the combined help list as a three-column grid with a title image and two buttons that hand
 * over to HelpBattleFctrl. configUI takes the list from the model once, and both the grid and
 * getHelperItem work from that snapshot. The title texture is requested from the cache under this
 * view, so dispose has to cancel the request under the same view and name.
 */
#include "social/friend/HelpBattleFView.h"

#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "social/friend/FriendModel.h"
#include "social/friend/HelpBattleFctrl.h"
#include "social/friend/HelpListItemRenderer.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr const char* kTitle = "help_title";
constexpr double kTitleW = 260, kTitleH = 60;
}  // namespace

HelpBattleFView::HelpBattleFView() = default;
HelpBattleFView::~HelpBattleFView() = default;

void HelpBattleFView::configUI() {
  setTopView(false);
  setCloseBtn(false);
  setReturnBtn(true);
  initPanel4([] { CtrlRegistry::open("BarrierCtrl"); }, 952, 558, 2, 68);
  setViewBg("barrier_screen_bg", 960, 640);

  title_ = std::make_shared<platform::Image>(nullptr);
  title_->setPosition((960 - kTitleW) / 2, 40);
  addChild(title_);
  // The callback may run after the view has dropped its title, so it holds the image weakly and
  // does nothing when the image is gone or no texture came.
  std::weak_ptr<platform::Image> weakTitle = title_;
  CacheMgr::getInstance().requestAtlas(this, kTitle, GameConfig::CHACHE_BIG_IMG,
                                       [weakTitle](const platform::TexturePtr& t, const std::any&) {
                                         auto img = weakTitle.lock();
                                         if (!img || !t) return;
                                         img->setTexture(t);
                                         // Sized to the same constants that centre the image: (960
                                         // - 260) / 2 puts its left edge at 350.
                                         img->setWidth(kTitleW);
                                         img->setHeight(kTitleH);
                                       });

  auto& ctrl = HelpBattleFctrl::getInstance();
  layoutBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "布阵",
                                               [&ctrl](platform::Event&) { ctrl.layout(); });
  layoutBtn_->setPosition(130, 40);
  addChild(layoutBtn_);
  skipBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "跳过",
                                             [&ctrl](platform::Event&) { ctrl.skip(); });
  skipBtn_->setPosition(680, 40);
  addChild(skipBtn_);

  // A list taken once: the grid does not follow later changes in the model. The call also marks a
  // selected stranger used.
  friends_ = ctrl.getModen().helpList();
  std::vector<platform::DataItem> rows(friends_.begin(), friends_.end());
  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(GAP_X, GAP_Y);
  layout->setRequestedColumnCount(3);
  grid_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(rows), [] { return std::make_shared<HelpListItemRenderer>(); }, GRID_W,
      GRID_H, GAP_X, GAP_Y, {}, true, false, layout);
  grid_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  grid_->setVerticalScrollPolicy(platform::ScrollPolicy::On);
  grid_->setPosition(GRID_X, GRID_Y);
  addChild(grid_);
  BaseModuleView::configUI();
}

// Gives the first cell together with this view, or nothing when the grid is not built, the list is
// empty or the cell has no renderer.
GuideTarget HelpBattleFView::getHelperItem() {
  if (!grid_ || friends_.empty()) return std::nullopt;
  // Scrolled to the top first, so that the first cell is in view when its renderer is asked for.
  grid_->scrollToDisplayIndex(0);
  auto cell = grid_->itemRendererAt(0);
  if (!cell) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(cell), platform::DisplayObjectPtr(handle()));
}

void HelpBattleFView::dispose() {
  if (isDisposed()) return;
  // Keeps the view alive until the base class has finished its own dispose.
  auto keep = handle();
  // The exists() test keeps a late dispose from calling getInstance() on a cache that is not
  // there.
  if (platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(this, kTitle);
  title_.reset();
  layoutBtn_.reset();
  skipBtn_.reset();
  grid_.reset();
  // With the grid and the snapshot gone, getHelperItem returns nothing from here on.
  friends_.clear();
  BaseModuleView::dispose();
}

}  // namespace game
