/*
 * Builds the ring of goddess cells over a large background and fills it from the goddess list when
 * updata is called or UPDATE_ENERGY is dispatched. A touch on a cell comes back through its
 * callback to openPanel, which keeps one refining panel at a time. The constructor subscribes to
 * the model and requests the background, and removedata undoes both; listening_ and requested_
 * keep a second teardown from undoing either twice.
 */
#include "goddess/GoddessEnergy.h"

#include "goddess/GetEnergyView.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoddessParts.h"
#include "goddess/GoldnessSysCtrl.h"
#include "goddess/SingleEnergyGoddess.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using goddessparts::model;

GoddessEnergy::GoddessEnergy() {
  goddessparts::addCover(*this);
  bg_ = std::make_shared<platform::Image>();
  bg_->setTouchable(false);
  addChild(bg_);
  requested_ = true;
  goddessparts::bigPicture(this, BACKGROUND, bg_, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  for (const auto& [x, y] : GoddessModel::Energy_Goddess_Point) {
    auto place = std::make_shared<SingleEnergyGoddess>([this](const std::shared_ptr<Card>& c) { openPanel(c); });
    // The points are offsets from the ring's origin: the first, (35, 201), lands at (45, 241).
    place->setPosition(RING_X + x, RING_Y + y);
    addChild(place);
    places_.push_back(place);
  }
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [this](platform::Event&) { close(); });
  close_->validate();
  close_->setPosition(GameConfig::GAME_WIDTH - close_->width() - 6, 6);
  addChild(close_);
  listen(true);
}

GoddessEnergy::~GoddessEnergy() { listen(false); }

void GoddessEnergy::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  // model() goes through ModenManager, so at shutdown, once that singleton is gone, there is no
  // listener left to remove.
  if (!on && !platform::Singleton<ModenManager>::exists()) return;
  const auto l = platform::Listener::bind(this, &GoddessEnergy::onEnergy);
  if (on)
    model().addEventListener(GoddessModel::UPDATE_ENERGY, l);
  else
    model().removeEventListener(GoddessModel::UPDATE_ENERGY, l);
}

void GoddessEnergy::updata() {
  if (!model().seleCard) return;
  const auto& gods = GoldnessSysCtrl::getInstance().getGonessList();
  // Cell i shows goddess i, up to the shorter of the two lists; a null entry leaves its cell as it
  // was.
  for (size_t i = 0; i < places_.size() && i < gods.size(); ++i)
    if (gods[i]) places_[i]->setData(gods[i]);
}

void GoddessEnergy::onEnergy(platform::Event&) { updata(); }

void GoddessEnergy::openPanel(const std::shared_ptr<Card>& card) {
  if (!card) return;
  if (panel_) panel_->dispose();
  panel_ = std::make_shared<GetEnergyView>();
  addChild(panel_);
  panel_->setData(card);
}

void GoddessEnergy::close() {
  // Keeps the view alive to the end of the call, since a LOAD_SCREEN listener or removeFromParent
  // may drop the last other reference while removedata still uses members.
  auto keep = handle();
  model().dispatchEventWith(GoddessModel::LOAD_SCREEN);
  removedata();
}

void GoddessEnergy::removedata() {
  listen(false);
  if (requested_ && platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(this, BACKGROUND);
  requested_ = false;
  if (panel_) panel_->dispose();
  panel_.reset();
  for (auto& p : places_) p->dispose();
  places_.clear();
  removeFromParent();
  removeChildren(0, -1, true);
  bg_.reset();
  close_.reset();
}

void GoddessEnergy::dispose() {
  if (isDisposed()) return;
  removedata();
  platform::Sprite::dispose();
}

}  // namespace game
