/*
 * Shows the skills a goddess can use, lets the player pick one and displays the current one with
 * its description. The constructor builds the window and shares its current-skill icon through the
 * model, updata() fills it for the selected card, and removedata() takes it all down. A choice
 * only sends a request; the display changes when the model raises UPDATE_SKILL. updata() needs the
 * grid, so it belongs before removedata().
 */
#include "goddess/ChooseSkillView.h"

#include "goddess/ChooseSkillItem.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoddessWindow.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "goddess/SingleSkill.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr const char* kWindow = goddesswindow::WINDOW;
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
}  // namespace

ChooseSkillView::ChooseSkillView() {
  const double wx = goddesswindow::left(), wy = goddesswindow::top();  // the window's corner
  // Before the cells exist, so that the current skill is shown again before they compare with it.
  listen(true);
  auto frame = goddesswindow::build(*this, this, "skillTitle", [this] {
    // The close button is a child of this view, and leaving the parent may drop the last
    // reference; keep holds the view until removedata() is done.
    auto keep = handle();
    removeFromParent();
    removedata();
  });
  window_ = frame.window;
  // Notes that the window's atlas is on request under this view, so that removedata() cancels it
  // once.
  requested_ = true;

  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(GRID_GAP, GRID_GAP);
  layout->setPaging(platform::LayoutPaging::Horizontal);
  layout->setHorizontalAlign(platform::LayoutAlign::Center);
  layout->setTileHorizontalAlign(platform::LayoutAlign::Center);
  grid_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<ChooseSkillItem>(); }, GRID_W, GRID_H,
      GRID_GAP, GRID_GAP, platform::Listener::bind(this, &ChooseSkillView::onChoose), true, false, layout);
  grid_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  grid_->setVerticalScrollPolicy(platform::ScrollPolicy::On);
  // Centred in the window: (498 - 392) / 2 puts the grid 53 in from the left edge.
  grid_->setPosition(wx + (WINDOW_W - GRID_W) / 2, wy + 60);
  addChild(grid_);

  auto hint = std::make_shared<MyLabel>(HINT, WINDOW_W, 0xFEAA00, "center", 24, 16);
  hint->setPosition(wx, wy + 356);
  addChild(hint);
  auto nowTitle = ComponentsFactory::skinImage("nowSkill");
  if (nowTitle->texture()) nowTitle->readjustSize();
  nowTitle->setPosition(wx + (WINDOW_W - nowTitle->width()) / 2, wy + 384);
  addChild(nowTitle);
  if (auto panel = ComponentsFactory::createCommonInstance9Img("scale9BgBox2", 430, 94, wx + 34, wy + 424))
    addChild(panel);
  now_ = std::make_shared<SingleSkill>(false, 1);
  now_->setPosition(wx + 44, wy + 431);
  addChild(now_);
  // The cells compare their skill with this shared icon, so it has to be in the model before
  // updata() creates rows for them.
  model().nowSkill = now_;
  auto descTitle = std::make_shared<MyLabel>(lan(718), 300, 0xFEAA00, "left", 24, 16);
  descTitle->setPosition(wx + 134, wy + 430);
  addChild(descTitle);
  desc_ = std::make_shared<MyLabel>("", 300, 0xFFEEEE, "left", 56, 18);
  desc_->setWordWrap(true);
  desc_->setPosition(wx + 134, wy + 454);
  addChild(desc_);
  // Added last, so the button lies above everything else in the window.
  close_ = frame.close;
  addChild(close_);
}

ChooseSkillView::~ChooseSkillView() { listen(false); }

void ChooseSkillView::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (!on && !platform::Singleton<ModenManager>::exists()) return;
  const auto l = platform::Listener::bind(this, &ChooseSkillView::onUpdateSkill);
  if (on)
    model().addEventListener(GoddessModel::UPDATE_SKILL, l);
  else
    model().removeEventListener(GoddessModel::UPDATE_SKILL, l);
}

// Reads the skill again from the card. An icon without a skill row gives an empty description, so
// no text of an earlier skill remains.
void ChooseSkillView::showCurrent() {
  if (!now_ || !card_) return;
  now_->setData(card_);
  desc_->setText(now_->tskill() ? now_->tskill()->getString("Csv_Desc") : std::string());
}

// The index in skills_ is also the index in the grid, which is how onChoose() finds the skill;
// both are rebuilt here together.
void ChooseSkillView::updata() {
  card_ = model().seleCard;
  if (!card_) return;
  showCurrent();
  skills_.clear();
  if (card_->pCsv) skills_.push_back(card_->pCsv->getInt32("Csv_ActiveSkill"));
  const auto lastStar = static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_GoddessStarId);
  auto& tables = CsvManager::Instance();
  // Star ids run without gaps from FIRST_STAR to the player's star: 1002 reads the rows 1000, 1001
  // and 1002, and an id below 1000 reads none. Stars without a row or without an active skill add
  // nothing.
  for (int32_t star = FIRST_STAR; star <= lastStar && tables.isCsvInit(); ++star)
    if (auto row = tables.goddessConstellationCsv().getRecord(star); row && row->getInt32("Csv_ActiveSkill") > 0)
      skills_.push_back(row->getInt32("Csv_ActiveSkill"));
  std::vector<platform::DataItem> rows(skills_.begin(), skills_.end());
  grid_->setDataProvider(std::make_shared<platform::ListCollection>(rows));
}

void ChooseSkillView::onChoose(platform::Event&) {
  if (!grid_ || !card_) return;
  const int at = grid_->selectedIndex();
  // A selection can be empty, which gives a negative index, so the index is checked against
  // skills_ first.
  if (at < 0 || static_cast<size_t>(at) >= skills_.size()) return;
  const int32_t chosen = skills_[static_cast<size_t>(at)];
  const auto& row = now_ ? now_->tskill() : CsvRowPtr();
  // Choosing the current skill again sends nothing.
  if (row && chosen == row->getInt32("Csv_Id")) return;
  ProtocalGoddessSystem::getInstance().sendFittleSkill(card_->Card_Guid, chosen);
}

void ChooseSkillView::onUpdateSkill(platform::Event&) { showCurrent(); }

// Can run twice, as it does when the view is closed and later disposed: the flags and the empty
// references turn the second run into a no-op.
void ChooseSkillView::removedata() {
  listen(false);
  if (requested_) CacheMgr::getInstance().cancelAtlas(this, kWindow);
  requested_ = false;
  // Cleared only while it is still this view's icon, so one that another view has put there since
  // is kept.
  if (platform::Singleton<ModenManager>::exists() && model().nowSkill == now_) model().nowSkill.reset();
  removeChildren(0, -1, true);
  grid_.reset();
  now_.reset();
  desc_.reset();
  close_.reset();
  window_.reset();
  card_.reset();
}

void ChooseSkillView::dispose() {
  if (isDisposed()) return;
  removedata();
  platform::Sprite::dispose();
}

}  // namespace game
