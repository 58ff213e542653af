/*
 * Shows the model's heroes list in the overlay, once from whatever is held at construction and
 * again on each UPDATA_HEROESLIST. The constructor subscribes before it sends its request, so the
 * answer finds the listener in place. Unsubscribing happens in dispose(), not in the destructor.
 */
#include "arena/ArenaBattleRankScreen.h"

#include "arena/ArenaModel.h"
#include "arena/ArenaRankItemRenderer.h"
#include "arena/ProtocalArenaInfo.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"

namespace game {

using platform::Listener;

namespace {
ArenaModel& model() { return ModenManager::getInstance().initArenaModel(); }
}  // namespace

ArenaBattleRankScreen::ArenaBattleRankScreen()
    : ArenaOverlay(
          "英雄榜", [] { return std::make_shared<ArenaRankItemRenderer>(); }, GAP) {
  showList();
  model().addEventListener(ArenaModel::UPDATA_HEROESLIST, Listener::bind(this, &ArenaBattleRankScreen::onHeroes));
  listening_ = true;
  ProtocalArenaInfo::getInstance().send_UpdateWorldHeroes();
}

ArenaBattleRankScreen::~ArenaBattleRankScreen() = default;

void ArenaBattleRankScreen::dispose() {
  if (isDisposed()) return;
  if (listening_) {
    listening_ = false;
    model().removeEventListener(ArenaModel::UPDATA_HEROESLIST, Listener::bind(this, &ArenaBattleRankScreen::onHeroes));
  }
  ArenaOverlay::dispose();
}

void ArenaBattleRankScreen::onHeroes(platform::Event&) { showList(); }

// Replaces the whole collection rather than editing it. When no heroes list has been set yet, the
// list control gets an empty collection.
void ArenaBattleRankScreen::showList() {
  std::vector<platform::DataItem> items;
  if (const auto& heroes = model().heroesList())
    for (const auto& h : *heroes) items.emplace_back(h);
  list()->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

}  // namespace game
