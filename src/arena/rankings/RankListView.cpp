/*
 * Builds the row list and the own-place label once, in the constructor, and afterwards only swaps
 * their contents. The two are updated separately, so new rows can arrive while the own-place text
 * stays.
 */
#include "arena/rankings/RankListView.h"

#include <vector>

#include "arena/rankings/RankItemView.h"
#include "platform/controls/ListCollection.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr const char* LAYOUT = "rankings";
}

RankListView::RankListView() {
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<RankItemView>(); }, GAP, {}, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setSize(LIST_W, LIST_H);
  Assets::positionDisplay(list_.get(), LAYOUT, "ranklistdown");
  addChild(list_);
  myRank_ = std::make_shared<MyLabel>("", TEXT_W, 0xFFFFFF, "left", 30, 20);
  // The plain position comes first and the layout entry second, so whatever the layout sets wins.
  myRank_->setPosition(0, LIST_H + 8);
  Assets::positionDisplay(myRank_.get(), LAYOUT, "ranktext");
  addChild(myRank_);
}

RankListView::~RankListView() = default;

void RankListView::updateList(const RankList& rows) {
  std::vector<platform::DataItem> items(rows.begin(), rows.end());
  // The whole collection is replaced rather than edited; empty rows give an empty collection and
  // so clear the list.
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

void RankListView::setMyRankText(const std::string& text) { myRank_->setText(text); }

}  // namespace game
