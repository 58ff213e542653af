/*
 * Draws one seven-day task row from the quest's state and, for an unfinished task, from the status
 * of the page shown. commitData sets the visibility of its parts in each state, so a row handed
 * another quest shows nothing left over from the last. A claim goes out through SevenDayGiftCtrl.
 */
#include "quests/sevenday/SevenDayGiftItemView.h"

#include "platform/core/Singleton.h"
#include "quests/achieve/AchieveModel.h"
#include "quests/sevenday/SevenDayGiftCtrl.h"
#include "session/models/ModenManager.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/widgets/Gauge.h"

namespace game {

using platform::Listener;

SevenDayGiftItemView::SevenDayGiftItemView() = default;
// Inside a destructor the virtual call stops at this class's listen, which is what takes the
// day-task listener off; the base destructor could no longer reach it.
SevenDayGiftItemView::~SevenDayGiftItemView() { listen(false); }

void SevenDayGiftItemView::initialize() {
  AchieveItem::initialize();
  status_ = std::make_shared<MyLabel>("", 140, 0xC8C8C8, "center", 30, 20, true);
  status_->setPosition(545, 44);
  layer_->addChild(status_);
}

void SevenDayGiftItemView::listen(bool on) {
  AchieveItem::listen(on);
  // A repeated call with the same value ends here, so the day-task listener is not added twice.
  if (on == dayListening_) return;
  dayListening_ = on;
  // The row may outlive the model manager at exit, and the model is then left alone.
  if (!platform::Singleton<ModenManager>::exists()) return;
  auto& model = AchieveModel::getInstance();
  if (on)
    model.addEventListener(AchieveModel::UPDATA_DAYTASK_ITEM,
                           Listener::bind(static_cast<AchieveItem*>(this), &SevenDayGiftItemView::onItemChange));
  else
    model.removeEventListener(AchieveModel::UPDATA_DAYTASK_ITEM,
                              Listener::bind(static_cast<AchieveItem*>(this), &SevenDayGiftItemView::onItemChange));
}

bool SevenDayGiftItemView::greyed() const { return layer_ && layer_->filter() != nullptr; }

void SevenDayGiftItemView::commitData() {
  quest_ = data().object<AchieveInfo>();
  // Without a quest, or before title_ exists, the row stays as it was.
  if (!quest_ || !title_) return;
  const bool drawn = drawCommon(*quest_);
  setVisible(drawn);
  if (!drawn) return;
  bool grey = false;
  switch (quest_->Achieve_QuestState) {
    // A finished task can be claimed on any page, an expired day's included: the page status is
    // asked for unfinished tasks only.
    case AchieveModel::ACHIEVE_FINISH:
      claim_->setVisible(true);
      claim_->setIsEnabled(true);
      claim_->setTouchable(true);
      claim_->setLabel(CLAIM_TEXT);
      barBox_->setVisible(false);
      progress_->setVisible(false);
      status_->setVisible(false);
      break;
    case AchieveModel::ACHIEVE_UN_FINISH: {
      claim_->setVisible(false);
      const int32_t page = SevenDayGiftCtrl::getInstance().getHappen();
      const bool today = page == SevenDayGiftCtrl::TODAY;
      barBox_->setVisible(today);
      progress_->setVisible(today);
      status_->setVisible(!today);
      status_->setText(page == SevenDayGiftCtrl::NOT_YET ? NOT_YET_TEXT : today ? "" : EXPIRED_TEXT);
      grey = !today;
      break;
    }
    // Every state but the two above is shown as claimed, with the button kept as a disabled label.
    default:
      barBox_->setVisible(false);
      progress_->setVisible(false);
      status_->setVisible(false);
      claim_->setVisible(true);
      claim_->setLabel(CLAIMED_TEXT);
      claim_->setIsEnabled(false);
      claim_->setTouchable(false);
      break;
  }
  // Set on each drawn pass, null included, so that grey from an earlier quest is cleared.
  layer_->setFilter(grey ? DisplayFilters::gray() : nullptr);
}

void SevenDayGiftItemView::onClaim() {
  if (quest_) SevenDayGiftCtrl::getInstance().submitActivity(quest_->Achieve_QuestId);
}

}  // namespace game
