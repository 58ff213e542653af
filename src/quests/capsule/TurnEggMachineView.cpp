/*
 * Plays the result of a draw. TurnEggModel's two item events choose the path: one prize plays a
 * clip, shows the icon for SINGLE_SHOW_MS and then hides it, while several prizes play a clip and
 * open a grid over a looping light. Either path finishes with setIsEnd(true), and the prizes are
 * read from the model only when the clip completes. Clips are created once, and they join the
 * display and the juggler only while they play.
 */
#include "quests/capsule/TurnEggMachineView.h"

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Juggler.h"
#include "quests/capsule/LuckyEggInfo.h"
#include "quests/capsule/TurnEggModel.h"
#include "quests/lottery/LotteryText.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kCell = 90, kScale = 0.8;
constexpr int kColumns = 5;

std::shared_ptr<GoodsItem> prizeCell(const std::string& entry) {
  auto cell = std::make_shared<GoodsItem>();
  cell->setScale(kScale);
  lottery::showPrize(*cell, LuckyEggInfo::getRecord(TurnEggModel::rowIdOf(entry)));
  return cell;
}

// Returns null when createMC gives no clip, so users of the three clips test for it.
platform::MovieClipPtr doubled(const std::string& sheet, bool loop) {
  auto clip = ComponentsFactory::createMC(sheet);
  if (!clip) return nullptr;
  clip->setScale(2);
  clip->setLoop(loop);
  clip->setTouchable(false);
  return clip;
}
}  // namespace

TurnEggMachineMoreView::TurnEggMachineMoreView() {
  grid_ = std::make_shared<platform::Sprite>();
  addChild(grid_);
  ok_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(440), [this](platform::Event&) {
    if (onOk) onOk();
  });
  addChild(ok_);
}

void TurnEggMachineMoreView::show(const std::vector<std::string>& entries) {
  // Cells of the previous result go first, from the display and from cells_, so the two stay in
  // step.
  grid_->removeChildren(0, -1, true);
  cells_.clear();
  for (size_t i = 0; i < entries.size(); ++i) {
    auto cell = prizeCell(entries[i]);
    // Fills rows of five from the left: entry 7 lands in column 2 of row 1, at (180, 90).
    cell->setPosition(kCell * static_cast<double>(i % kColumns), kCell * static_cast<double>(i / kColumns));
    grid_->addChild(cell);
    cells_.push_back(cell);
  }
  // Adding kColumns - 1 rounds the row count up: 11 entries make (11 + 4) / 5 = 3 rows, which puts
  // the button at y = 280.
  ok_->setPosition(150, kCell * static_cast<double>((entries.size() + kColumns - 1) / kColumns) + 10);
  setVisible(true);
}

TurnEggMachineView::TurnEggMachineView() {
  if (auto pic = ComponentsFactory::createCommonInstanceImg("machineView")) addChild(pic);
  oneClip_ = doubled("turneggEffOne", false);
  moreClip_ = doubled("turneggEffOne", false);
  light_ = doubled("turnEggLight", true);
  single_ = std::make_shared<GoodsItem>();
  single_->setPosition(110, 150);
  single_->setVisible(false);
  addChild(single_);
  more_ = std::make_shared<TurnEggMachineMoreView>();
  more_->setPosition(-60, 60);
  more_->setVisible(false);
  more_->onOk = [this] { closeGrid(); };
  addChild(more_);
  auto& m = TurnEggModel::getInstance();
  m.addEventListener(TurnEggModel::UPDATE_ITEMID, Listener::bind(this, &TurnEggMachineView::onOne));
  m.addEventListener(TurnEggModel::UPDATE_ITEMID_MORE, Listener::bind(this, &TurnEggMachineView::onMore));
  listening_ = true;
}

TurnEggMachineView::~TurnEggMachineView() = default;

// Leaves the clip itself alive, so it can be played again. The juggler is asked for only if it
// still exists, which matters when this runs from dispose during shutdown.
void TurnEggMachineView::stopClip(platform::MovieClipPtr& clip) {
  if (!clip) return;
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(clip.get());
  clip->stop();
  clip->removeFromParent(false);
}

void TurnEggMachineView::playOnce(platform::MovieClipPtr& clip, std::function<void()> done) {
  if (!clip) {
    done();
    return;
  }
  stopClip(clip);
  // The clip is reused, so the handler of an earlier play must go, or its done would run again as
  // well.
  clip->removeEventListeners(platform::DisplayEvents::COMPLETE);
  // A plain pointer is captured because a shared one, held by the clip's own listener, would keep
  // the clip alive in a cycle.
  platform::MovieClip* raw = clip.get();
  clip->addEventListener(platform::DisplayEvents::COMPLETE, [this, raw, done](platform::Event&) {
    if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(raw);
    raw->removeFromParent(false);
    done();
  });
  addChild(clip);
  clip->play();
  platform::Juggler::main().add(clip);
}

void TurnEggMachineView::closeGrid() {
  more_->setVisible(false);
  stopClip(light_);
}

// A grid still open from the last draw is closed before the new clip starts.
void TurnEggMachineView::onOne(platform::Event&) {
  closeGrid();
  playOnce(oneClip_, [this] {
    const auto& ids = TurnEggModel::getInstance().itemIdArr();
    if (!ids.empty()) lottery::showPrize(*single_, LuckyEggInfo::getRecord(TurnEggModel::rowIdOf(ids.front())));
    single_->setVisible(true);
    auto& timers = platform::App::instance().timers();
    // A timer left from the previous draw would otherwise hide the new prize too early.
    timers.clear(hideTimer_);
    std::weak_ptr<platform::DisplayObject> alive = shared_from_this();
    hideTimer_ = timers.setTimeout(
        [this, alive] {
          // The timer may outlive the view, so nothing behind this is touched once the view is
          // gone.
          if (!alive.lock()) return;
          hideTimer_ = 0;
          single_->setVisible(false);
          // The display counts as ended only after the prize is hidden again, not when the clip
          // completes.
          TurnEggModel::getInstance().setIsEnd(true);
        },
        SINGLE_SHOW_MS);
  });
}

void TurnEggMachineView::onMore(platform::Event&) {
  closeGrid();
  playOnce(moreClip_, [this] {
    if (light_) {
      addChild(light_);
      light_->play();
      platform::Juggler::main().add(light_);
    }
    // Unlike the single prize, the grid has no timer and stays until its button or the next draw
    // closes it.
    more_->show(TurnEggModel::getInstance().itemIdArr());
    addChild(more_);
    TurnEggModel::getInstance().setIsEnd(true);
  });
}

// Listeners, the timer and the clips all lead back to this view through a plain pointer, so they
// are released before the base class disposes. Clearing listening_ and hideTimer_ lets a second
// call pass over those steps.
void TurnEggMachineView::dispose() {
  if (listening_) {
    listening_ = false;
    auto& m = TurnEggModel::getInstance();
    m.removeEventListener(TurnEggModel::UPDATE_ITEMID, Listener::bind(this, &TurnEggMachineView::onOne));
    m.removeEventListener(TurnEggModel::UPDATE_ITEMID_MORE, Listener::bind(this, &TurnEggMachineView::onMore));
  }
  if (hideTimer_ && platform::App::exists()) platform::App::instance().timers().clear(hideTimer_);
  hideTimer_ = 0;
  stopClip(oneClip_);
  stopClip(moreClip_);
  stopClip(light_);
  Sprite::dispose();
}

}  // namespace game
