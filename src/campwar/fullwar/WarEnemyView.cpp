/*
 * Shows past and future opponents in two lists built from the same cell type. Both are filled from
 * the model at construction and replaced whole on each WAR_UPDATE.
 */
#include "campwar/fullwar/WarEnemyView.h"

#include <vector>

#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/FullWarPanel.h"
#include "campwar/fullwar/WarItemRender.h"
#include "platform/controls/ListCollection.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }

platform::ListCollectionPtr itemsOf(const WarNodeList& nodes) {
  std::vector<platform::DataItem> items(nodes.begin(), nodes.end());
  return std::make_shared<platform::ListCollection>(std::move(items));
}
}  // namespace

WarEnemyView::WarEnemyView() {
  close_ = fullwarpanel::frame(*this, [this] { close(); });
  auto cell = [] { return std::make_shared<WarItemRender>(); };
  pass_ = fullwarpanel::list(*this, "手下败将", fullwarpanel::LEFT_X, cell, GAP, WarItemRender::WIDTH);
  future_ = fullwarpanel::list(*this, "将来对手", fullwarpanel::RIGHT_X, cell, GAP, WarItemRender::WIDTH);
  model().addEventListener(FullWarModel::WAR_UPDATE, platform::Listener::bind(this, &WarEnemyView::onUpdate));
  // onUpdate ignores its event, so a made-up one serves to show the lists the model already has.
  platform::Event e("build");
  onUpdate(e);
}

void WarEnemyView::onUpdate(platform::Event&) {
  pass_->setDataProvider(itemsOf(model().pass_data()));
  future_->setDataProvider(itemsOf(model().future_data()));
}

void WarEnemyView::close() {
  // Copied first because closing disposes the panel and may drop its last owner; after that the
  // member must not be read.
  auto after = onClosed;
  fullwarpanel::close(*this);
  if (after) after();
}

void WarEnemyView::dispose() {
  if (isDisposed()) return;
  // The model is shared and can outlive the panel, so the listener has to go before the panel
  // does.
  model().removeEventListener(FullWarModel::WAR_UPDATE, platform::Listener::bind(this, &WarEnemyView::onUpdate));
  platform::Sprite::dispose();
}

}  // namespace game
