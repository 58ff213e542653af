#pragma once
#include <memory>
#include <string>

#include "cards/CardPartModen.h"
#include "growth/CardStrengthCtrl.h"
#include "platform/display/Sprite.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "session/records/Card.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/EffectObject.h"

namespace game {

// What the strengthening tabs share.
namespace growthpanels {

inline CardStrengthCtrl& ctrl() { return CardStrengthCtrl::getInstance(); }
inline CardPartModen& model() { return ModenManager::getInstance().initCardPartModel(); }
inline Player& player() { return PlayerCtrl::getInstance().playerData; }
// A column of the card's table row; 0 without a row.
inline int32_t rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }

// The question of a check with 确定 and 取消; 确定 goes on with `then` while the panel still stands.
template <class Panel>
void confirm(Panel& panel, const std::string& text, const std::string& title, void (Panel::*then)()) {
  std::weak_ptr<Panel> self = std::static_pointer_cast<Panel>(panel.shared_from_this());
  Alert::show(
      text, title, 0,
      [self, then] {
        if (auto p = self.lock(); p && !p->isDisposed()) ((*p).*then)();
      },
      {}, lan(440), lan(437));
}

// A one-shot effect sheet over a spot of the panel: made on first use, rewound and played again afterwards.
void playOnce(std::shared_ptr<EffectObject>& fx, platform::Sprite& panel, const char* sheet, double x, double y);
// Stops and releases the effects made.
void disposeEffects(std::initializer_list<std::shared_ptr<EffectObject>*> effects);

}  // namespace growthpanels

}  // namespace game
