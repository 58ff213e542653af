/*
 * Builds the division board once and refills it from the shared QualifyModel and QualifyMyData
 * each time UPDATA_RANK fires. The constructor lays out the parts and starts listening as its last
 * step, so no event can reach a half-built view; dispose stops listening before the base class is
 * disposed. A refresh replaces the rows as a whole, while the own row and the emblem change only
 * if there is a value for them.
 */
#include "arena/qualify/QualifyRankView.h"

#include <sstream>
#include <vector>

#include "arena/qualify/QualifyCtrl.h"
#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t TEXT_COUNT = 1169;
constexpr double LIST_X = 130, LIST_Y = 40;
}  // namespace

QualifyRankView::QualifyRankView() {
  emblem_ = std::make_shared<platform::Image>();
  emblem_->setPosition(16, 10);
  addChild(emblem_);
  emblemName_ = "qualifyIcon1";
  emblem_->setTexture(Assets::getTexture(emblemName_));
  emblem_->readjustSize();
  count_ = std::make_shared<MyLabel>("", 120, 0xFFE9B5, "left", 26, 16);
  count_->setPosition(10, 100);
  addChild(count_);
  // The header line's words stand over their columns, whatever the widths of the blanks between them.
  std::istringstream words(HEADER);
  // The COLUMNS test comes before columnX is used, so a surplus word in HEADER is dropped and
  // never indexes past the column table.
  for (std::string word; words >> word && header_.size() < RankItem::COLUMNS;) {
    const auto column = static_cast<RankItem::Column>(header_.size());
    auto label = std::make_shared<MyLabel>(word, 80, 0xFFD24A, "left", 28, 16, true);
    label->setPosition(LIST_X + RankItem::columnX(column), 10);
    addChild(label);
    header_.push_back(std::move(label));
  }
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<RankItem>(); }, ROW_GAP, {}, false);
  list_->setSize(RankItem::WIDTH, LIST_HEIGHT);
  list_->setSnapToPages(true);
  list_->setPosition(LIST_X, LIST_Y);
  addChild(list_);
  auto selfLabel = std::make_shared<MyLabel>(SELF_LABEL, 120, 0x00FF00, "left", 26, 16, true);
  selfLabel->setPosition(LIST_X + 8, LIST_Y + LIST_HEIGHT + 6);
  addChild(selfLabel);
  self_ = std::make_shared<RankItem>(true);
  self_->setPosition(LIST_X, LIST_Y + LIST_HEIGHT + 30);
  addChild(self_);
  // The own row is no part of the list, so the view validates it itself, here and after each new
  // record.
  self_->validate();
  progress_ = std::make_shared<MyLabel>("", 120, 0xFFE9B5, "left", 220, 14);
  progress_->setPosition(6, 140);
  addChild(progress_);
  listen(true);
}

void QualifyRankView::listen(bool on) {
  // A repeated call with the same state does nothing, so the listener is added once at most.
  // Without a model there is nothing to attach to, and listening_ keeps its value.
  if (listening_ == on || !platform::Singleton<QualifyModel>::exists()) return;
  listening_ = on;
  auto& m = QualifyModel::getInstance();
  if (on)
    m.addEventListener(QualifyModel::UPDATA_RANK, Listener::bind(this, &QualifyRankView::onRank));
  else
    m.removeEventListener(QualifyModel::UPDATA_RANK, Listener::bind(this, &QualifyRankView::onRank));
}

void QualifyRankView::onRank(platform::Event&) { refresh(); }

void QualifyRankView::refresh() {
  auto& m = QualifyModel::getInstance();
  const auto& my = QualifyMyData::Instance();
  count_->setHtmlText(lan(TEXT_COUNT) + "<font color='#ffffff'>" + std::to_string(m.totalSize) + "</font>");
  std::vector<platform::DataItem> rows;
  for (const auto& r : m.ranklist()) rows.emplace_back(r);
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(rows)));
  // Without an own record the row keeps what it showed before.
  if (auto own = m.getSelfRankData()) {
    self_->setData(platform::DataItem(own));
    self_->validate();
  }
  // Only areas 1 to 6 pick an emblem: area 3 gives qualifyIcon3, while area 10 leaves the last
  // emblem in place.
  if (my.whichArea >= 1 && my.whichArea <= 6) {
    emblemName_ = "qualifyIcon" + std::to_string(my.whichArea);
    emblem_->setTexture(Assets::getTexture(emblemName_));
    emblem_->readjustSize();
  }
  progress_->setHtmlText(QualifyCtrl::progressText(my, false));
}

void QualifyRankView::dispose() {
  listen(false);
  platform::Sprite::dispose();
}

}  // namespace game
