/*
 * Fills one camp's column from CampWarModel. updataCampList fetches the members in display order,
 * replaces the list's items and rewrites the count from the same result, so the two agree. The
 * column does not listen to the model, so its owner has to call for each refresh.
 */
#include "campwar/campwar/CampListView.h"

#include <vector>

#include "campwar/campwar/CampItemView.h"
#include "campwar/campwar/CampWarModel.h"
#include "platform/controls/ListCollection.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

CampListView::CampListView(int32_t camp) : camp_(camp) {
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<CampItemView>(); }, 5, {}, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setSize(WIDTH, LIST_H);
  addChild(list_);
  count_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "center", 26, 16);
  count_->setY(LIST_H + 8);
  addChild(count_);
}

void CampListView::updataCampList() {
  const auto members = CampWarModel::getInstance().getCampList(camp_);
  std::vector<platform::DataItem> items;
  items.reserve(members.size());
  // The model edits its shared player records in place, so each item takes copies. The streak is
  // left out because it decides a row's position, not its look.
  for (const auto& p : members) items.emplace_back(CampItemData{p->actorId, p->camp, p->state, p->actorName});
  list_->dataProvider()->setItems(std::move(items));
  count_->setText((CampWarModel::isTribe(camp_) ? "部落人数：" : "联盟人数：") + std::to_string(members.size()));
}

void CampListView::dispose() {
  if (isDisposed()) return;
  platform::Sprite::dispose();
}

}  // namespace game
