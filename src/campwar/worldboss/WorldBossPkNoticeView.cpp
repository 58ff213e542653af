/*
 * Lists kill notices in cells that grow with their text. The view listens for
 * UPDATE_PKNOTICE_LIST, trims the model's rows and hands them to a list as data items; each cell
 * then picks a text by the killer's streak and sets its own height. The list is created with the
 * first notices, so an empty panel holds none.
 */
#include "campwar/worldboss/WorldBossPkNoticeView.h"

#include <vector>

#include "campwar/worldboss/WorldBossLabel.h"
#include "platform/controls/ListCollection.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
WorldBossModel& model() { return WorldBossModel::getInstance(); }
}  // namespace

std::string WorldBossPkNoticeList::noticeText(const WorldBossNoticeRow& row) {
  switch (row.streak) {
    case 1:
      return lan(1167, row.killer, row.victim);
    case 2:
      return lan(1168, row.killer, row.victim);
    case 3:
      return lan(1121, row.killer, row.victim);
    case 4:
      return lan(1122, row.killer, row.victim);
    case 5:
      return lan(1123, row.killer, row.victim);
    default:
      break;
  }
  // Above five kills the text names a camp instead of the victim: a killer of camp 1 takes word
  // 1506, any other 1505. A streak of 0 or less falls through to the empty text.
  if (row.streak > 5) return lan(1124, row.killer, lan(row.camp == 1 ? 1506 : 1505));
  return "";
}

void WorldBossPkNoticeList::initialize() {
  setXlWidth(WIDTH);
  number_ = std::make_shared<MyLabel>("", 30, 0xFFFFFF, "left", 24, 16);
  text_ = std::make_shared<MyLabel>("", WIDTH - 30, 0xFFFFFF, "left", 24, 16);
  text_->setX(30);
  for (const auto& l : {number_, text_}) {
    l->setWordWrap(true);
    addChild(l);
  }
  // A notice wraps to as many lines as it needs, and the cell grows with it.
  text_->setAutoSize(platform::TextFieldAutoSize::Vertical);
}

void WorldBossPkNoticeList::commitData() {
  const auto* row = data().as<WorldBossNoticeRow>();
  // A cell may be asked to draw without a notice in it, or before initialize() has made the
  // labels.
  if (!row || !text_) return;
  WorldBossLabel::set(*number_, std::to_string(index() + 1) + ".");
  WorldBossLabel::set(*text_, noticeText(*row));
  // The height is read after the new text is set, because the label's box follows its lines; one
  // short line still gets 24.
  setXlHeight(std::max(24.0, text_->boxHeight()));
}

WorldBossPkNoticeView::WorldBossPkNoticeView() {
  model().addEventListener(WorldBossModel::UPDATE_PKNOTICE_LIST,
                           platform::Listener::bind(this, &WorldBossPkNoticeView::onNotices));
  platform::Event e(WorldBossModel::UPDATE_PKNOTICE_LIST);
  // The model may hold notices from before this panel was built, and no event would announce them,
  // so the handler is called once by hand.
  onNotices(e);
}

WorldBossPkNoticeView::~WorldBossPkNoticeView() = default;

void WorldBossPkNoticeView::onNotices(platform::Event&) {
  auto& rows = model().pkNoticeListRef();
  // An empty update leaves the notices already shown in place.
  if (rows.empty()) return;
  // rows refers to the model's own vector, so this cuts the stored notices too: of 12 rows the
  // first 10 remain for every reader.
  if (rows.size() > MAX_ROWS) rows.resize(MAX_ROWS);
  std::vector<platform::DataItem> items;
  for (const auto& r : rows) items.emplace_back(r);
  if (!list_) {
    list_ = ComponentsFactory::createList(
        std::make_shared<platform::ListCollection>(), [] { return std::make_shared<WorldBossPkNoticeList>(); }, 5, {},
        false);
    list_->setSize(WorldBossPkNoticeList::WIDTH, 200);
    // A notice of two lines takes two rows' room.
    if (auto layout = list_->layout()) layout->setHasVariableItemDimensions(true);
    addChild(list_);
  }
  // In place: cells whose notice is unchanged are not drawn again.
  list_->dataProvider()->setItems(std::move(items));
}

void WorldBossPkNoticeView::dispose() {
  if (isDisposed()) return;
  // The model lives on after the panel, so its listener is taken off before the sprite is
  // disposed.
  model().removeEventListener(WorldBossModel::UPDATE_PKNOTICE_LIST,
                              platform::Listener::bind(this, &WorldBossPkNoticeView::onNotices));
  platform::Sprite::dispose();
}

}  // namespace game
