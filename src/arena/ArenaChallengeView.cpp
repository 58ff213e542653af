/*
 * Builds the ladder tab and keeps its own-info labels in step with AreanSelfInfo. The labels are
 * filled once during construction and again on each UPDATA_SELFINFO from the arena model, until
 * dispose() removes the listener. The two buttons open overlays as children of this view, on top
 * of what is already there.
 */
#include "arena/ArenaChallengeView.h"

#include "arena/AreanSelfInfo.h"
#include "arena/ArenaBattleRankScreen.h"
#include "arena/ArenaBattleRewardScreen.h"
#include "arena/ArenaModel.h"
#include "arena/ChallengeListView.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "tables/utils/Utils.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr const char* LAYOUT = "ArenaChallengeView";
constexpr uint32_t INFO_COLOUR = 0xFFE9B5;

std::shared_ptr<MyLabel> label(platform::Sprite& parent, double x, double y, double w = 220) {
  auto l = std::make_shared<MyLabel>("", w, INFO_COLOUR, "left", 26, 18);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}
}  // namespace

ArenaChallengeView::ArenaChallengeView() {
  auto& m = ModenManager::getInstance().initArenaModel();
  // Records the ladder as the arena tab shown last.
  m.type = 0;
  if (auto panel = ComponentsFactory::createCommonInstance9Img("arena_infoBg", 875, 100)) {
    panel->setPosition(40, 115);
    // A layout entry, when there is one, overrides the default position. The labels and buttons
    // keep their fixed coordinates either way.
    if (auto r = Assets::getPosition(LAYOUT, "info_panel")) panel->setPosition(r->x, r->y);
    addChild(panel);
  }
  auto title = label(*this, 60, 120);
  title->setText("我的信息");
  level_ = label(*this, 60, 150, 160);
  order_ = label(*this, 230, 150, 160);
  streak_ = label(*this, 400, 150, 160);
  auto caption = label(*this, 60, 180, 100);
  caption->setText("排名奖励:");
  gold_ = label(*this, 170, 180, 150);
  honour_ = label(*this, 330, 180, 150);
  rankBtn_ = ComponentsFactory::createButton("btn_arena1", "btn_arena2", "", "查看英雄榜",
                                             [this](platform::Event&) { openRankList(); });
  rankBtn_->setPosition(600, 135);
  addChild(rankBtn_);
  recordBtn_ = ComponentsFactory::createButton("btn_arena1", "btn_arena2", "", "查看战报",
                                               [this](platform::Event&) { openRecords(); });
  recordBtn_->setPosition(760, 135);
  addChild(recordBtn_);
  list_ = std::make_shared<ChallengeListView>();
  list_->setPosition(22, 225);
  addChild(list_);
  // Needs all five labels to exist, since it uses them without a null check.
  refreshSelfInfo();
  m.addEventListener(ArenaModel::UPDATA_SELFINFO, Listener::bind(this, &ArenaChallengeView::onSelfInfo));
  listening_ = true;
}

ArenaChallengeView::~ArenaChallengeView() = default;

void ArenaChallengeView::dispose() {
  // A repeated call ends here, so the listener is removed and the base disposed only once.
  if (isDisposed()) return;
  if (listening_) {
    listening_ = false;
    ModenManager::getInstance().initArenaModel().removeEventListener(
        ArenaModel::UPDATA_SELFINFO, Listener::bind(this, &ArenaChallengeView::onSelfInfo));
  }
  platform::Sprite::dispose();
}

void ArenaChallengeView::onSelfInfo(platform::Event&) { refreshSelfInfo(); }

// Reads the level from the player record and the rank and streak from the ladder state. Both
// rewards are worked out here from rank and level, so a level change shows only at the next
// refresh.
void ArenaChallengeView::refreshSelfInfo() {
  const auto& self = AreanSelfInfo::Instance();
  level_->setText("等  级：" + std::to_string(PlayerCtrl::getInstance().playerData.Player_Level));
  order_->setText("排  名：" + std::to_string(self.order));
  streak_->setText("连胜次数：" + std::to_string(self.cw));
  gold_->setText("金币" + Utils::getValueFormat(ArenaModel::getGoldByRank(self.order)));
  honour_->setText("荣誉" + Utils::getValueFormat(ArenaModel::getHorourByRank(self.order)));
}

// The display list is what keeps the overlay alive, as overlay_ is only a weak reference. Once a
// closed overlay has been released, overlay() gives null without any call back to this view.
void ArenaChallengeView::showOverlay(const std::shared_ptr<platform::DisplayObject>& view) {
  addChild(view);
  overlay_ = view;
}

void ArenaChallengeView::openRankList() { showOverlay(std::make_shared<ArenaBattleRankScreen>()); }
void ArenaChallengeView::openRecords() { showOverlay(std::make_shared<ArenaBattleRewardScreen>()); }

}  // namespace game
