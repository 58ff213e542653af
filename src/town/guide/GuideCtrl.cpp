/*
 * Runs the tutorial: opens guides as the player progresses and lets one of them at a time draw
 * over the screen. Events from the model, the navigator, the player record and the item list open
 * guides or call check(), which delays a loop(); a timer repeats loop() while a guide holds the
 * pass. Steps draw through showMsg(), showCursor() and showMove(), whose shown flags tell loop()
 * what to take down. start() must run first, since it attaches the listeners that the destructor
 * removes.
 */
#include "town/guide/GuideCtrl.h"

#include <algorithm>
#include <vector>

#include "cards/CardPartModen.h"
#include "platform/controls/Control.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "tables/csv/CsvRow.h"
#include "town/TownHooks.h"

namespace game {

using platform::Listener;

namespace {
constexpr double W = GuideView::STAGE_W, H = GuideView::STAGE_H;

// Only the stage and the message layer are accepted as given; any other parent, or none, falls
// back to newPlayerLayer. The result can still be null, so callers test it.
platform::DisplayObjectContainer* drawingLayer(const platform::DisplayObjectPtr& parent) {
  auto* p = parent.get();
  if (p && (p == StageManager::gpuStage.get() || p == GameLayerMgr::msgLayer.get()))
    return dynamic_cast<platform::DisplayObjectContainer*>(p);
  return GameLayerMgr::newPlayerLayer.get();
}

// The points a hole (layer coordinates) is judged by: a grid over it, on the stage. None for an empty hole.
std::vector<platform::Point> holeGrid(platform::DisplayObjectContainer* layer, double x, double y, double w, double h) {
  std::vector<platform::Point> out;
  platform::Stage* stage = layer ? layer->stage() : nullptr;
  if (!stage || w <= 0 || h <= 0) return out;
  // Five cells a side give 25 points at the cell centres. Over a width of 100 they fall at 10, 30,
  // 50, 70 and 90, so none lies on the edge, where a neighbour might answer.
  constexpr int N = 5;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
      out.push_back(stage->globalToLocal(layer->localToGlobal({x + w * (i + 0.5) / N, y + h * (j + 0.5) / N})));
  return out;
}

// Whether a tap inside the hole reaches something that answers it: a point counts when its chain up to the stage
// holds a touch listener and no disabled control stands in between. The overlay's own skip button does not count.
bool holeTakesTap(platform::DisplayObjectContainer* layer, double x, double y, double w, double h,
                  const platform::DisplayObject* skip) {
  // One answering point is enough; a break below gives up only this point's chain. An empty grid
  // skips both loops, so the stage is not dereferenced when there is none, and the answer is
  // false.
  for (const auto& p : holeGrid(layer, x, y, w, h))
    for (auto* o = layer->stage()->hitTest(p); o && o != layer->stage(); o = o->parent()) {
      if (o == skip) break;
      if (auto* c = dynamic_cast<const platform::Control*>(o); c && !c->isEnabled()) break;
      if (o->hasEventListener(platform::TouchEvent::TOUCH)) return true;
    }
  return false;
}

// What lies under the hole: at each point of its grid, the object a tap would hit and where it stands on the
// stage. It changes while anything under the hole moves, grows or comes and goes.
std::vector<GuideCtrl::HoleSpot> holeContent(platform::DisplayObjectContainer* layer, double x, double y, double w,
                                             double h) {
  std::vector<GuideCtrl::HoleSpot> out;
  for (const auto& p : holeGrid(layer, x, y, w, h)) {
    auto* o = layer->stage()->hitTest(p);
    // A point that hits nothing is recorded too, so a control that appears there later changes the
    // comparison. The pointers are compared, not followed.
    out.push_back({o, o ? o->getBounds(layer->stage()) : platform::Rectangle{}});
  }
  return out;
}
}  // namespace

GuideCtrl& GuideCtrl::getInstance() { return platform::Singleton<GuideCtrl>::getInstance(); }

GuideCtrl::GuideCtrl() : model_(GuideModel::getInstance()) {}

GuideCtrl::~GuideCtrl() {
  cancelPass();
  // Singletons may already be gone at shutdown, so each is touched only if it still exists. model_
  // is a reference and would otherwise name a dead object.
  if (platform::Singleton<GuideModel>::exists()) {
    model_.removeEventListener(GuideModel::GUIDE_REMOVED, Listener::bind(this, &GuideCtrl::onGuideRemoved));
    model_.removeEventListener(GuideModel::GUIDE_UPDATED, Listener::bind(this, &GuideCtrl::onGuideUpdated));
  }
  if (auto nav = std::dynamic_pointer_cast<platform::EventDispatcher>(navigator_.lock())) {
    nav->removeEventListener(platform::ScreenNavigator::TRANSITION_START,
                             Listener::bind(this, &GuideCtrl::onTransitionStart));
    nav->removeEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE,
                             Listener::bind(this, &GuideCtrl::onTransitionComplete));
  }
  if (platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &GuideCtrl::onPlayerUpdate));
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &GuideCtrl::onItemList));
  }
}

// Each entry fills one of the two slots of Step. A plain step claims the pass whenever it is
// reached; a boolean one may return false, which lets loop() try the next open guide. A type not
// listed here is passed over.
const std::map<std::string, GuideCtrl::Step>& GuideCtrl::steps() {
  static const std::map<std::string, Step> table = {
      {"fight", {&GuideCtrl::guide_fight, nullptr}},
      {"deploy", {&GuideCtrl::guide_deploy, nullptr}},
      {"strength", {&GuideCtrl::guide_strength, nullptr}},
      {"tower", {&GuideCtrl::guide_tower, nullptr}},
      {"badge", {nullptr, &GuideCtrl::guide_badge}},
      {"selteam", {&GuideCtrl::guide_selteam, nullptr}},
      {"fullwar", {&GuideCtrl::guide_fullwar, nullptr}},
      {"firstpay", {&GuideCtrl::guide_firstpay, nullptr}},
      {"limittimegift", {&GuideCtrl::guide_limittimegift, nullptr}},
      {"limitnumgift", {&GuideCtrl::guide_limitnumgift, nullptr}},
      {"advance", {&GuideCtrl::guide_advance, nullptr}},
      {"quest", {nullptr, &GuideCtrl::guide_quest}},
      {"advance2", {nullptr, &GuideCtrl::guide_advance2}},
      {"strength2", {nullptr, &GuideCtrl::guide_strength2}},
  };
  return table;
}

void GuideCtrl::start() {
  if (!repeat_) {
    // Created but not started: loop() starts the timer when a guide claims the pass and stops it
    // when none does.
    repeat_ = std::make_unique<platform::Timer>(REPEAT_MS);
    repeat_->addEventListener(platform::Timer::TIMER, [this](platform::Event&) { loop(); });
  }
  model_.addEventListener(GuideModel::GUIDE_REMOVED, Listener::bind(this, &GuideCtrl::onGuideRemoved));
  model_.addEventListener(GuideModel::GUIDE_UPDATED, Listener::bind(this, &GuideCtrl::onGuideUpdated));
  model_.context();
  if (auto nav = std::dynamic_pointer_cast<platform::EventDispatcher>(Global::navigator)) {
    nav->addEventListener(platform::ScreenNavigator::TRANSITION_START,
                          Listener::bind(this, &GuideCtrl::onTransitionStart));
    nav->addEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE,
                          Listener::bind(this, &GuideCtrl::onTransitionComplete));
    navigator_ = Global::navigator;
  }
  // These baselines are taken before the bus listeners go in, so the first update is compared with
  // the player's present level and progress and an unchanged value does not pass for news.
  const auto& p = PlayerCtrl::getInstance().playerData;
  lastLevel_ = p.Player_Level;
  lastBarrier_ = p.Player_Barrier;
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &GuideCtrl::onPlayerUpdate));
  bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &GuideCtrl::onItemList));
  cards_ = &ModenManager::getInstance().initCardPartModel();
  if (!model_.hasFinish(GuideIDs::ID_FIRSTFIGHT)) model_.add(GuideIDs::ID_FIRSTFIGHT);
  if (!model_.hasFinish(GuideIDs::ID_DEPLOY)) model_.add(GuideIDs::ID_DEPLOY);
  if (!model_.hasFinish(GuideIDs::ID_QUEST))
    model_.add(GuideIDs::ID_QUEST, std::nullopt, GuideProps{GuideIDs::ID_QUEST_PRIORITY, std::nullopt});
  checkBadge();
}

// --- asking for passes ---------------------------------------------------------------------------------

void GuideCtrl::check(int32_t trigger, std::vector<std::any> args) {
  // A trigger above 0 replaces the last one and its arguments. A call with 0 or less leaves both
  // in place, so an event that arrives before the pass does not lose what a step is waiting for.
  if (trigger > 0) {
    trigger_ = trigger;
    args_ = std::move(args);
  }
  // Something happened (a tap through the hole, a screen on its way, a feature's news): what lies under the hole
  // may change with it, so the hole is judged once it has stood still again.
  forgetHole();
  // Dropping the waiting pass starts the delay afresh, so a burst of calls ends in one delayed
  // loop().
  cancelPass();
  pending_ = platform::App::instance().timers().setTimeout(
      [this] {
        // The timer has fired, so its id is dropped before cancelPass() inside loop() could try to
        // clear it.
        pending_ = 0;
        loop();
      },
      CHECK_DELAY_MS);
}

void GuideCtrl::cancelPass() {
  if (pending_ && platform::App::exists()) platform::App::instance().timers().clear(pending_);
  pending_ = 0;
}

bool GuideCtrl::passPending() const {
  return pending_ && platform::App::exists() && platform::App::instance().timers().isPending(pending_);
}

void GuideCtrl::consumeTrigger() {
  // A trigger outlives the pass that reads it. Until it is consumed or replaced, later passes see
  // the same value and arguments again.
  trigger_ = 0;
  args_.clear();
}

// An index past the end gives an empty std::any, so a step has to test the value before casting
// it.
std::any GuideCtrl::getTriggerArgs(size_t i) const { return i < args_.size() ? args_[i] : std::any(); }

// --- the pass ------------------------------------------------------------------------------------------

void GuideCtrl::loop() {
  // A repeat tick can come while a delayed pass is waiting; this run then stands in for it.
  cancelPass();
  // The draw functions set these again. What a step does not draw in this pass is taken down
  // below, so a step must repeat its drawing each time.
  shownMsg_ = shownMove_ = shownCursor_ = false;
  active_.reset();
  bool claimed = false;
  // A copy: a step may open or close guides.
  const std::vector<GuideEntryPtr> open = model_.openGuides();
  for (const auto& entry : open) {
    if (!GuideInfo::getInstance().getGuide(entry->id)) continue;
    auto it = steps().find(entry->type());
    if (it == steps().end()) continue;
    // The skip goes to the first open guide with a record and a known type, before its step is
    // asked, so it also closes a guide whose boolean step would have declined.
    if (trigger_ == GuideTrigger::SKIP_GUIDE) {
      consumeTrigger();
      complete(entry);
      claimed = true;
      break;
    }
    if (!view_) view_ = std::make_unique<GuideView>();
    const Step& step = it->second;
    // On false the guide stays open and the next one gets its chance in the same pass, so the
    // order of openGuides() decides who wins.
    if (step.boolean && !(this->*step.boolean)(entry)) continue;
    if (step.plain) (this->*step.plain)(entry);
    active_ = entry;
    claimed = true;
    break;
  }
  if (view_) {
    // With no message in this pass, the stuck reason and the settling times belong to an old hole
    // and must not carry over to the next.
    if (!shownMsg_) {
      view_->removeMsg();
      view_->removeMask();
      stuckReason_.clear();
      forgetHole();
    }
    if (!shownMove_) view_->removeMove();
    if (!shownCursor_) view_->removeCursor();
  }
  // Once the timer stops, loop() runs again only when check() asks for it.
  if (!claimed) {
    if (repeat_) repeat_->stop();
    clearView();
  } else if (repeat_ && !repeat_->running()) {
    repeat_->start();
  }
}

void GuideCtrl::clearView() {
  if (!view_) return;
  view_->removeMsg();
  view_->removeMask();
  view_->removeMove();
  view_->removeCursor();
}

void GuideCtrl::clearFor(const GuideEntryPtr& guide) {
  // active_ is dropped only if it is the guide being closed, but trigger and overlay go in any
  // case: a trigger left behind would be read by the next guide's step.
  if (guide && guide == active_) active_.reset();
  consumeTrigger();
  clearView();
}

void GuideCtrl::complete(const GuideEntryPtr& guide) {
  clearFor(guide);
  model_.completeGuide(guide);
}

void GuideCtrl::remove(const GuideEntryPtr& guide) {
  clearFor(guide);
  model_.removeGuide(guide);
}

void GuideCtrl::skipAll() { model_.skipAll(); }

bool GuideCtrl::ifGuideGodegg() const { return active_ && active_->id == GuideIDs::ID_GODEGG; }

// --- events --------------------------------------------------------------------------------------------

void GuideCtrl::onGuideRemoved(platform::Event& e) {
  if (auto* entry = e.dataAs<GuideEntryPtr>()) clearFor(*entry);
}

void GuideCtrl::onGuideUpdated(platform::Event&) {
  // With nothing open the overlay goes at once, without waiting for CHECK_DELAY_MS.
  if (model_.openGuides().empty()) {
    active_.reset();
    if (repeat_) repeat_->stop();
    clearView();
    return;
  }
  check();
}

// A screen change moves every target: the hole is judged anew once the new screen stands.
void GuideCtrl::onTransitionStart(platform::Event&) {
  transitioning_ = true;
  check();
}

void GuideCtrl::onTransitionComplete(platform::Event&) {
  // holeSettled() judges nothing while this flag stands, so it has to fall before the next pass.
  transitioning_ = false;
  if (Global::navigator && Global::navigator->activeScreenID() == ScreenManager::MAINUI_SCREEN) checkAdvance();
  check();
}

void GuideCtrl::onPlayerUpdate(platform::Event&) {
  checkFubenPass();
  checkLevel();
}

void GuideCtrl::onItemList(platform::Event&) { checkBadge(); }

// --- opening rules -------------------------------------------------------------------------------------

void GuideCtrl::checkFubenPass() {
  const int64_t now = PlayerCtrl::getInstance().playerData.Player_Barrier;
  const auto& passed = TownHooks::instance().isPassBarrier;
  // Fires on the update in which progress leaves the needed stage. If that stage were 10, going
  // from 10 to 11 counts, as 10 < 11 holds in the default isPassBarrier; falling from 10 to 9 does
  // not.
  if (lastBarrier_ == GuideIDs::ID_TOWER_NEED_BARRIER && now != lastBarrier_ && passed &&
      passed(1, GuideIDs::ID_TOWER_NEED_BARRIER))
    model_.add(GuideIDs::ID_TOWER);
  lastBarrier_ = now;
}

void GuideCtrl::checkLevel() {
  const int32_t level = PlayerCtrl::getInstance().playerData.Player_Level;
  // Only a change of level is looked at, so repeated player updates at the same level add nothing.
  if (level != lastLevel_) {
    if (level == GuideIDs::ID_FIRSTPAY_NEED_LV) model_.add(GuideIDs::ID_FIRSTPAY);
    if (level == GuideIDs::ID_LIMITTIMEGIFT_NEED_LV) model_.add(GuideIDs::ID_LIMITTIMEGIFT);
    if (level == GuideIDs::ID_LIMITNUMGIFT_NEED_LV) model_.add(GuideIDs::ID_LIMITNUMGIFT);
  }
  lastLevel_ = level;
}

void GuideCtrl::checkBadge() {
  // This runs on item list changes, so once the guide is finished the items are no longer counted.
  if (model_.hasFinish(GuideIDs::ID_BADGE)) return;
  const int32_t held =
      ModenManager::getInstance().initItemPartModen().getItemNumById(ItemPartModen::ItemId_Brand_White);
  if (held >= GuideIDs::ID_BADGE_NEED_COUNT) model_.add(GuideIDs::ID_BADGE);
}

void GuideCtrl::checkBagFull() {
  if (!model_.hasFinish(GuideIDs::ID_STRENGTH)) model_.add(GuideIDs::ID_STRENGTH);
  // Also held back while already open, so repeated calls do not ask for the second guide twice.
  if (!model_.hasFinish(GuideIDs::ID_STRENGTH2) && !model_.hasGuide(GuideIDs::ID_STRENGTH2))
    model_.add(GuideIDs::ID_STRENGTH2, std::nullopt, GuideProps{GuideIDs::ID_STRENGTH2_PRIORITY, std::nullopt});
}

void GuideCtrl::checkFulwar() { model_.add(GuideIDs::ID_FULLWAR); }

std::shared_ptr<Card> GuideCtrl::evolvableCard() const {
  // Returns the first match in list order. Null means that there is no card model or list yet, or
  // that no card meets all the conditions.
  if (!cards_ || !cards_->cardList()) return nullptr;
  for (const auto& card : *cards_->cardList()) {
    if (!card || !card->pCsv) continue;
    if (card->pCsv->getInt32("Csv_Type") != 0 || card->pCsv->getInt32("Csv_Quality") != 2) continue;
    if (CardPartModen::isEnoughLevelByCardData(card.get()) && CardPartModen::isEnoughMoneyByCardData(card.get()) &&
        cards_->isEnoughMateriaByCardData(card.get()))
      return card;
  }
  return nullptr;
}

void GuideCtrl::checkAdvance() {
  const bool want13 = !model_.hasFinish(GuideIDs::ID_ADVANCE) && !model_.hasGuide(GuideIDs::ID_ADVANCE);
  const bool want15 = !model_.hasFinish(GuideIDs::ID_ADVANCE2) && !model_.hasGuide(GuideIDs::ID_ADVANCE2);
  if (!want13 && !want15) return;
  auto card = evolvableCard();
  if (!card) return;
  // Both guides mean the same card but store it differently: this one Card_Id under CardID, the
  // next Card_Guid under CardGUID. A step has to read the key its own guide was opened with.
  if (want13) model_.add(GuideIDs::ID_ADVANCE, platform::codec::Json{{"CardID", card->Card_Id}});
  if (want15)
    model_.add(GuideIDs::ID_ADVANCE2, platform::codec::Json{{"CardGUID", card->Card_Guid}},
               GuideProps{GuideIDs::ID_ADVANCE2_PRIORITY, std::nullopt});
}

// --- drawing -------------------------------------------------------------------------------------------

std::string GuideCtrl::direction(double x, double y, double w, double h, double th) {
  // The first letter tells where showMsg() puts the text, left or right. The four quadrant tests
  // come first; the rest deals with holes that cross a centre line. One from 0.4 W to 0.6 W near
  // the top fails all four and gives "lb", as 0.4 W lies beyond W / 3.
  if (x + w < W / 2 && y + h < H / 2) return "rb";
  if (x > W / 2 && y + h < H / 2) return "lb";
  if (x + w < W / 2 && y > H / 2) return "rt";
  if (x > W / 2 && y > H / 2) return "lt";
  if (x > W / 2) return "l";
  if (y > H / 2) return "lt";
  if (y < H / 2 && x > W / 3) return "lb";
  // Asks whether a box of height th fits under the hole.
  if (H - (y + h) > th) return "lb";
  if (x + w < W / 2) return "rb";
  return "lb";
}

void GuideCtrl::showMsg(const GuideEntryPtr& guide, const platform::DisplayObjectPtr& focus,
                        const platform::DisplayObjectPtr& parent, const std::string& text, const MsgArgs& a) {
  if (!view_) view_ = std::make_unique<GuideView>();
  auto* layer = drawingLayer(parent);
  if (!layer) return;
  const bool pointed = focus && focus->stage();
  double x = 0, y = 0, w = 0, h = 0;
  // An explicit rectangle wins over the focus and ignores offset_x to offset_h. Focus bounds are
  // taken in the layer's coordinates because the mask is drawn there. On the last path w and h
  // stay 0, so no hole is cut.
  if (a.w != 0 && a.h != 0) {
    x = a.x, y = a.y, w = a.w, h = a.h;
  } else if (pointed) {
    auto b = focus->getBounds(layer);
    x = b.x + a.offset_x, y = b.y + a.offset_y, w = b.width + a.offset_w, h = b.height + a.offset_h;
  } else {
    x = (static_cast<int>(W) >> 1) - view_->head()->width();
    y = (static_cast<int>(H) >> 1) - view_->head()->height() / 2;
  }
  const bool hole = w != 0 && h != 0;
  // The mask goes up before the hole is examined, so the hit tests below run with it in place.
  view_->showMask(layer, x, y, hole ? w : 0, hole ? h : 0);
  // A mask over a target that cannot take a tap (absent, disabled, off the stage) would hold the player:
  // such a step offers the skip, as a talk does. The hole is judged once it stands still: while a screen slides
  // in or fills its lists the target moves under it and may not take a tap yet.
  const bool tapToContinue = !text.empty() && !pointed;
  const bool settled =
      holeSettled({x, y, hole ? w : 0, hole ? h : 0}, holeContent(layer, x, y, hole ? w : 0, hole ? h : 0));
  std::string stuck;
  if (!settled) {
    // Keeps the last verdict while the target moves, so the skip does not come and go between
    // passes.
    stuck = stuckReason_;
  } else if (!tapToContinue && !holeTakesTap(layer, x, y, hole ? w : 0, hole ? h : 0, view_->skipBtn().get()))
    stuck = focus && !pointed ? "its control is off the stage"
            : !hole           ? "nothing to point at"
                              : "nothing under the hole takes a tap";
  if (!text.empty()) {
    const double tw = view_->tip()->width(), th = view_->tip()->height();
    std::string dir = !a.dir.empty() ? a.dir : hole ? direction(x, y, w, h, th) : "l";
    // std::clamp needs an upper bound no lower than its lower one. Without the max, a box taller
    // than the stage would give a negative bound and undefined behaviour.
    const double hi = std::max(0.0, H - th);
    double tx = 50, ty = (static_cast<int>(H) >> 1) - th / 2;
    if (dir == "c") {
      tx = (static_cast<int>(W) >> 1) - tw / 2;
    } else if (dir == "lt") {
      tx = 0;
      // The box covers x from 0 to tw. If the hole starts beyond that, the box can stand at the
      // bottom; otherwise it goes to the top.
      ty = x > tw ? H - th : 0;
    } else if (dir == "lb") {
      // Leaves 20 between box and hole and stops at the left edge: with tw 300, x 700 gives 380
      // and x 200 gives 0 in place of -120.
      tx = std::max(0.0, x - tw - 20);
      ty = std::clamp(x > W / 2 ? y + h - th / 2 : H - th, 0.0, hi);
    } else if (dir == "rt" || dir == "rb") {
      // Starts 100 beyond the hole, so x 100 and w 80 give 280, but no further right than W - tw,
      // where the box still fits the stage.
      tx = std::min(x + w + 100, W - tw);
      ty = std::clamp(y + h - th / 2, 0.0, hi);
    }
    view_->showMsg(layer, text, tx, ty, !pointed);
  } else {
    view_->removeMsg();
    if (!stuck.empty()) view_->showSkip(layer);
  }
  // Compared before stuckReason_ is overwritten, so a reason is logged when it changes and not on
  // each repeated pass.
  if (settled && stuck != stuckReason_ && !stuck.empty())
    platform::log::warn("guide {}: {}; the skip is offered", guide ? guide->id : 0, stuck);
  if (settled) stuckReason_ = stuck;
  if (pointed) {
    // The cursor sits 40 in from the hole's lower right corner: x 100 and w 80 give 140 before the
    // step's own offset.
    view_->showCursor(layer, x + w - 40 + a.offset_cursor_x, y + h - 40 + a.offset_cursor_y);
    shownCursor_ = true;
  }
  shownMsg_ = true;
}

void GuideCtrl::forgetHole() {
  judgedHole_.reset();
  judgedContent_.clear();
  movingSince_ = -1;
}

bool GuideCtrl::holeSettled(const platform::Rectangle& hole, std::vector<HoleSpot> content) {
  // Two clocks run: holeSince_ from the last change, movingSince_ from the first change of a
  // restless stretch. With limits of, say, 300 and 2000 ms, a hole still since 500 is judged from
  // 800, and one that keeps changing from 0 on is judged from 2000 all the same, so an endless
  // animation cannot put off the verdict for ever.
  const int64_t now = platform::App::instance().now();
  // While the curtain covers a screen change, or the navigator swaps the screens, nothing is where it will be.
  const auto& game = Global::currentGame;
  const bool curtain = game && game->frontView() && game->frontView()->curtainShown();
  if (transitioning_ || curtain) {
    // Restarts both clocks, so time spent behind the curtain does not count as standing still.
    forgetHole();
    return false;
  }
  if (!judgedHole_ || !(*judgedHole_ == hole) || content != judgedContent_) {
    judgedHole_ = hole;
    judgedContent_ = std::move(content);
    holeSince_ = now;
    // Set only at the first change; renewing it each time would keep a moving hole from ever
    // reaching HOLE_WAIT_MS.
    if (movingSince_ < 0) movingSince_ = now;
  }
  if (now - holeSince_ >= HOLE_SETTLE_MS) movingSince_ = -1;
  return movingSince_ < 0 || now - movingSince_ >= HOLE_WAIT_MS;
}

void GuideCtrl::showCursor(const GuideEntryPtr&, const platform::DisplayObjectPtr& focus,
                           const platform::DisplayObjectPtr& parent, double offset_x, double offset_y) {
  if (!focus || !focus->stage()) return;
  auto* container = dynamic_cast<platform::DisplayObjectContainer*>(parent.get());
  // The bounds below are taken in whichever container is chosen here, so position and parent
  // agree.
  if (!container) container = focus->parent();
  if (!container) return;
  if (!view_) view_ = std::make_unique<GuideView>();
  auto b = focus->getBounds(container);
  view_->showCursor(container, b.x + offset_x + b.width - 40, b.y + offset_y + b.height - 40);
  shownCursor_ = true;
}

void GuideCtrl::showMove(platform::DisplayObjectContainer* parent, double x1, double y1, double x2, double y2) {
  if (!parent) return;
  if (!view_) view_ = std::make_unique<GuideView>();
  view_->showMove(parent, x1, y1, x2, y2);
  // Without this flag loop() would take the movement down at the end of the same pass.
  shownMove_ = true;
}

}  // namespace game
