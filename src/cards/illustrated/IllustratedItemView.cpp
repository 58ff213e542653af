/*
 * Draws the part of an evolution chain that follows its sixth member, as heads and arrows at fixed
 * places. The constructor sets up what stays, two background pictures and the previous button, and
 * asks the cache for the pictures' texture. setData then replaces heads, arrows and tips for each
 * chain it is given. The texture answer is tied to the view by an alive flag and a request key,
 * and dispose settles both.
 */
#include "cards/illustrated/IllustratedItemView.h"

#include "cards/illustrated/IllustratedChainParts.h"
#include "cards/illustrated/IllustratedCtrl.h"
#include "cards/illustrated/IllustratedScreen.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;
using Parts = IllustratedChainParts;

namespace {

// Place j holds chain entry 6 + j, counted from 0. The first six places run right, down, left,
// down, right; the last two lie on the right-hand picture.
constexpr double kHeads[IllustratedItemView::HEADS][2] = {{130, 150}, {330, 150}, {330, 290}, {130, 290},
                                                          {130, 430}, {330, 430}, {530, 150}, {730, 150}};
constexpr double kArrows[IllustratedItemView::HEADS][2] = {{50, 200},  {240, 200}, {360, 250}, {325, 340},
                                                           {160, 390}, {240, 480}, {440, 480}, {640, 200}};

// The arrows by the number of members after the sixth.
std::vector<Parts::Arrow> arrowsFor(size_t m) {
  // One look per step of the snake. The fourth carries the extra flag because it is the one step
  // that runs leftwards.
  std::vector<Parts::Arrow> six = {{"illustratedarrow2"},       {"illustratedarrow2"}, {"illustratedarrow1"},
                                   {"illustratedarrow2", true}, {"illustratedarrow1"}, {"illustratedarrow2"}};
  if (m == 1) return {{"illustratedarrow2"}};
  if (m == 6) return six;
  if (m == 8) {
    six.push_back({"illustratedarrow3"});
    six.push_back({"illustratedarrow2"});
    return six;
  }
  // Any other count, 0 included, gets no arrows, though setData still places its heads. The counts
  // 1, 6 and 8 are what chains of 7, 12 and 14 leave after the first six.
  return {};
}

}  // namespace

IllustratedItemView::IllustratedItemView() {
  for (double x : {120.0, 520.0}) {
    auto f = std::make_shared<platform::Image>();
    f->setPosition(x, 50);
    f->setTouchable(false);
    addChild(f);
    flowers_.push_back(f);
  }
  std::weak_ptr<bool> alive = alive_;
  requested_ = true;
  CacheMgr::getInstance().requestAtlas(&flowerReq_, Parts::FLOWER, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         // The flag is tested before isDisposed because the view
                                         // may already be destroyed: the weak pointer then fails
                                         // to lock, and short-circuiting keeps the members
                                         // untouched.
                                         if (auto a = alive.lock(); !a || !*a || isDisposed()) return;
                                         for (auto& f : flowers_) {
                                           f->setTexture(t);
                                           f->setWidth(Parts::FLOWER_W);
                                           f->setHeight(Parts::FLOWER_H);
                                         }
                                       });
  prev_ = ComponentsFactory::createButton("illustratedpreBtn1", "illustratedpreBtn2", "illustratedpreBtn3", "",
                                          Listener::bind(this, &IllustratedItemView::onPrev));
  prev_->setPosition(100, 530);
  addChild(prev_);
}

IllustratedItemView::~IllustratedItemView() = default;

void IllustratedItemView::setData(const std::vector<int32_t>& arr) {
  if (isDisposed()) return;
  Parts::clear(arrows_);
  Parts::clear(heads_);
  tips_.clear();
  chain_ = arr;
  // The size is compared before subtracting, as the unsigned difference would wrap for a chain
  // shorter than six.
  const size_t m = arr.size() > FIRST_PAGE ? arr.size() - FIRST_PAGE : 0;
  const auto looks = arrowsFor(m);
  // arrowsFor returns either nothing or exactly m looks, so the index stays inside arr: with 7
  // members j is 0 and the arrow starts at arr[5], the sixth.
  for (size_t j = 0; j < looks.size(); ++j) {
    // Arrow j leads into head j from the member before it.
    const int32_t from = arr[FIRST_PAGE - 1 + j];
    auto a = Parts::arrow(looks[j], kArrows[j][0], kArrows[j][1], from, "top");
    addChild(a);
    arrows_.push_back(a);
    tips_.push_back(from);
  }
  // A head that comes back null is skipped, so an index into heads_ need not equal the place j.
  for (size_t j = 0; j < m && j < static_cast<size_t>(HEADS); ++j)
    if (auto h = Parts::head(arr[FIRST_PAGE + j], kHeads[j][0], kHeads[j][1])) {
      addChild(h);
      heads_.push_back(h);
    }
}

void IllustratedItemView::onPrev(platform::Event&) {
  IllustratedCtrl::getInstance().setViewState(IllustratedScreen::State1);
}

void IllustratedItemView::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  // The address of flowerReq_ identifies the request, so the cancel passes the same address and
  // atlas name as the constructor did.
  if (requested_) CacheMgr::getInstance().cancelAtlas(&flowerReq_, Parts::FLOWER);
  requested_ = false;
  Parts::clear(arrows_);
  Parts::clear(heads_);
  removeChildren(0, -1, true);
  platform::Sprite::dispose();
}

}  // namespace game
