// The steps of the guides: one member per guide type, each testing in order what decides the pass.
#include <cmath>

#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "session/records/PlayerCtrl.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/sidemenu/MainHandIconItem.h"
#include "shell/sidemenu/MainRightBtnBarCont.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "town/TownHooks.h"
#include "town/guide/GuideCtrl.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {

using SM = ScreenManager;
using Msg = GuideCtrl::MsgArgs;

// Keys into the entry's flags. A SHOWTALK mark is set as a tap-to-continue talk goes up, and the
// TOUCHED mark with the same number is set when a later pass sees the tap, so a tap counts only
// after its talk was shown. The badge guide uses SHOWTALK1 differently: there it marks that the
// shop entry was pointed at.
constexpr const char* SHOWTALK1 = "__showtalk1";
constexpr const char* SHOWTALK2 = "__showtalk2";
constexpr const char* TOUCHED1 = "__touched1";
constexpr const char* TOUCHED2 = "__touched2";
constexpr const char* BOXPICKED = "__boxpicked";
constexpr const char* TEAMSELECTED = "__teramSelected";
constexpr const char* BUYED = "__buyed";
// Unlike the other keys this one holds a number, the id of the card bought in the badge shop, so
// guide_badge reads it from flags directly and not through flag().
constexpr const char* CARDID = "__cardid";
constexpr const char* CRDSELED = "__crdseled";
constexpr const char* UPED = "__uped";
constexpr const char* UPEDSELF = "__upedself";

// The last level at which the pointer guides (guide_quest, guide_strength2, guide_advance2) still
// run: at level 20 they point, at 21 they complete.
constexpr int32_t QUEST_MAX_LEVEL = 20;

std::string screenId() { return Global::navigator ? Global::navigator->activeScreenID() : std::string(); }
platform::DisplayObjectPtr screen() { return Global::navigator ? Global::navigator->activeScreen() : nullptr; }
// A screen can be the active one and not yet be attached to the stage. Steps that need its
// controls in place test this as well as the screen id.
bool screenOnStage() {
  auto s = screen();
  return s && s->stage();
}
// Null when there is no active screen or when it does not implement T, so each caller tests the
// result. The pointer does not keep the screen alive: use it within the pass and do not store it.
template <class T>
T* hooks() {
  return dynamic_cast<T*>(screen().get());
}
IMainUIScreenHooks* town() { return hooks<IMainUIScreenHooks>(); }

const Player& player() { return PlayerCtrl::getInstance().playerData; }
CardLayoutModel& layout() { return ModenManager::getInstance().initCardLayoutModel(); }
CardPartModen& cards() { return ModenManager::getInstance().initCardPartModel(); }
// Without an installed hook no barrier counts as passed, so the guides that wait for one neither
// advance nor complete by it.
bool passBarrier(int32_t index) {
  const auto& f = TownHooks::instance().isPassBarrier;
  return f && f(1, index);
}
// The default is the opposite of passBarrier: without a hook the battle counts as failed, which
// makes guide_fight complete at the report.
bool battleFailed() {
  const auto& f = TownHooks::instance().isFailed;
  return !f || f();
}

// Pairs a control with the active screen. A null control becomes an empty target, which pointAt
// and cursorAt turn down, so callers can pass a getter's result straight in.
GuideTarget withScreen(const platform::DisplayObjectPtr& control) {
  if (!control) return std::nullopt;
  return std::make_pair(control, screen());
}
// The second half of the pair comes from the menu itself and not from screen(), because the menu
// names the object that goes with its button.
GuideTarget fromMenu(const std::shared_ptr<MainRightBtnBarCont>& menu, const char* name) {
  if (!menu) return std::nullopt;
  auto found = menu->getBtnByName(name);
  if (!found || !found->first) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(found->first), platform::DisplayObjectPtr(found->second));
}
BaseModuleView* frame() { return hooks<BaseModuleView>(); }

// Trigger arguments arrive as std::any, and any_cast matches only the exact type, so each number
// type is tried in turn. A double is cut towards zero (7.9 gives 7). Anything else, NaN and
// infinity included, gives 0, which guide_badge reads as no card.
int32_t anyInt(const std::any& v) {
  if (auto* i = std::any_cast<int32_t>(&v)) return *i;
  if (auto* l = std::any_cast<int64_t>(&v)) return static_cast<int32_t>(*l);
  if (auto* d = std::any_cast<double>(&v); d && std::isfinite(*d)) return static_cast<int32_t>(*d);
  return 0;
}

// The modal dialog's OK button while it reads "强化" (the card-bag-full dialog), else nullptr.
std::shared_ptr<platform::Button> strengthenOk() {
  auto ok = Alert::getOKBtn();
  return ok && ok->label() == "强化" ? ok : nullptr;
}

// Level, money and material must all suffice. guide_advance2 asks this on each pass below its
// level limit and drops its guide as soon as one of them no longer holds.
bool evolves(const Card* card) {
  return CardPartModen::isEnoughLevelByCardData(card) && CardPartModen::isEnoughMoneyByCardData(card) &&
         cards().isEnoughMateriaByCardData(card);
}

}  // namespace

// --- shared shapes ---------------------------------------------------------------------------------------

bool GuideCtrl::pointAt(const GuideEntryPtr& e, const GuideTarget& target, const std::string& text, const Msg& a) {
  // False means nothing was shown, which lets a caller try the next target, as guide_selteam does
  // with the blank slot, the head and then the menu. Unlike cursorAt it does not ask whether the
  // control is on the stage; steps that care test screenOnStage() first.
  if (!target || !target->first) return false;
  showMsg(e, target->first, target->second, text, a);
  return true;
}

// Shows the bare cursor without a message. The control must be on the stage, and the result says
// whether the cursor was shown; the pointer guides often return it as their own result.
bool GuideCtrl::cursorAt(const GuideEntryPtr& e, const GuideTarget& target, double ox, double oy) {
  if (!target || !target->first || !target->first->stage()) return false;
  showCursor(e, target->first, target->second, ox, oy);
  return true;
}

// A message tied to no control: both the target and its companion are null, and only the text and
// the arguments in a count.
void GuideCtrl::talk(const GuideEntryPtr& e, const std::string& text, const Msg& a) {
  showMsg(e, nullptr, nullptr, text, a);
}

// Points at the way out of the current screen, without words. On a screen that is not a
// BaseModuleView it does nothing.
void GuideCtrl::wayBack(const GuideEntryPtr& e) {
  if (auto* f = frame()) pointAt(e, withScreen(f->getBackOrCloseBtn()), "", Msg().grow(0, 0, -29, -18));
}

// Leads to an icon of the right menu in up to two passes. While the screen has no right menu it
// points at the more button with menuText; once a pass finds the menu, it points at the icon with
// iconText.
void GuideCtrl::menuRoad(const GuideEntryPtr& e, const char* icon, const std::string& iconText,
                         const std::string& menuText) {
  auto* f = frame();
  if (!f) return;
  if (auto menu = f->getRightMenu())
    pointAt(e, fromMenu(menu, icon), iconText, Msg().toward("l"));
  else
    pointAt(e, withScreen(f->getMoreBtn()), menuText, Msg().toward("c"));
}

// Waits without drawing until the player is on the main screen, then opens the controller and
// completes in the same pass, so the entry needs no marks.
void GuideCtrl::openGift(const GuideEntryPtr& e, const char* ctrl, std::any data) {
  if (screenId() != SM::MAINUI_SCREEN) return;
  CtrlRegistry::open(ctrl, std::move(data));
  complete(e);
}

// --- guide 1: the first fight ----------------------------------------------------------------------------

void GuideCtrl::guide_fight(const GuideEntryPtr& e) {
  // The tap is taken only once and only after the first talk was shown; a touch before that leaves
  // the marks alone.
  if (trigger_ == GuideTrigger::TOUCH_GUIDE && e->flag(SHOWTALK1) && !e->flag(TOUCHED1)) {
    e->setFlag(TOUCHED1);
    consumeTrigger();
  } else if (trigger_ == GuideTrigger::PICK_BOX) {
    e->setFlag(BOXPICKED);
    consumeTrigger();
  }
  const std::string id = screenId();
  // During the battle itself the guide shows nothing and changes no further state.
  if (id == SM::SCREEN_BATTLE_BARRIER) return;
  // The report has to be handled before the passBarrier test below. With the barrier already
  // passed, that test would complete the guide before the boxes and the close button were pointed
  // out.
  if (id == SM::SCREEN_BATTLE_REPORT) {
    if (!screenOnStage()) return;
    if (battleFailed()) {
      complete(e);
      return;
    }
    auto* report = hooks<IBattleReportViewHooks>();
    // Two stages on the report: until PICK_BOX has come in, a message with a hole is shown;
    // afterwards the close button is pointed at.
    if (e->flag(BOXPICKED)) {
      if (report) pointAt(e, withScreen(report->getCloseBtn()), "");
    } else if (!report || report->getCloseBtn()) {
      // The boxes come with the reward panel, once the screen's picture is in: until then the hole would lie over
      // the bare ground and offer the skip for nothing.
      talk(e, "", Msg().hole(492, 235, 386, 235));
    }
    return;
  }
  // Away from the report, a passed barrier is the goal reached, whichever way the player got
  // there.
  if (passBarrier(e->param("BarrierIndex"))) {
    complete(e);
    return;
  }
  // From here on the pass looks only at the screen the player is on. No mark records the road, so
  // someone who goes back a screen gets that screen's pointer again.
  if (id == SM::CARDLAYOUT_SCREEN) {
    if (auto* h = hooks<ICardLayoutScreenHooks>(); h && screenOnStage())
      pointAt(e, h->getOKBtn(), "开始战斗吧！", Msg().toward("l"));
    return;
  }
  if (id == SM::HELPLIST_SCREEN) {
    if (auto* h = hooks<IHelpBattleFViewHooks>(); h && screenOnStage())
      pointAt(e, h->getHelperItem(), "选择一个助战好友吧！", Msg().toward("lb"));
    return;
  }
  if (id == SM::BARRIER_SCREEN) {
    auto* h = hooks<IBarrierScreen2Hooks>();
    if (!h || !screenOnStage()) return;
    const int32_t mission = e->param("MissionID");
    // Narrows down in three steps, each click changing what the next pass finds: first tab 0, then
    // the mission, then the barrier. With MissionID 1 and mission 2 open on tab 0, the pointer
    // goes to mission 1 first and to the barrier item on a later pass.
    if (h->getCurTabIndex() != 0)
      pointAt(e, h->getTabBtn(0), "点击 普通副本");
    else if (h->getCurMissionID() == mission)
      pointAt(e, h->getSceneItem(e->param("BarrierIndex")), "点击这个关卡", Msg().cursorBy(-46, -158));
    else
      pointAt(e, h->getMissionItem(mission), "点击这个副本", Msg().cursorBy(-46, -168));
    return;
  }
  // After the tap the entry is pointed at only on the main screen; other screens not handled above
  // get nothing.
  if (e->flag(TOUCHED1)) {
    if (auto t = town(); t && id == SM::MAINUI_SCREEN && screenOnStage())
      pointAt(e, t->getHAZMEntry(), "点击【Orvenne】");
    return;
  }
  // Reached on each pass until the tap. The mark is what lets the TOUCH_GUIDE test at the top
  // accept that tap.
  e->setFlag(SHOWTALK1);
  talk(e, "欢迎来到Quorhold！让我们来学习一下怎么指挥Vantor卡战斗吧。\n(点击任意位置继续)");
}

// --- guide 2: members and formation ----------------------------------------------------------------------

void GuideCtrl::guide_deploy(const GuideEntryPtr& e) {
  const int32_t barrier = e->param("BarrierIndex");
  const int32_t cardId = e->param("CardID");
  const int32_t deployAt = e->param("DeployIndex");
  // Waits for the barrier before its own and ends with its own: with BarrierIndex 3 nothing
  // happens until barrier 2 is passed, and the guide completes once 3 is passed, even if the card
  // was never moved.
  if (!passBarrier(barrier - 1)) return;
  if (passBarrier(barrier)) {
    complete(e);
    return;
  }
  // One tap answers every talk shown so far, so the tap on the closing talk may set both TOUCHED
  // marks.
  if (trigger_ == GuideTrigger::TOUCH_GUIDE && (e->flag(SHOWTALK1) || e->flag(SHOWTALK2))) {
    if (e->flag(SHOWTALK1)) e->setFlag(TOUCHED1);
    if (e->flag(SHOWTALK2)) e->setFlag(TOUCHED2);
    consumeTrigger();
  }
  const std::string id = screenId();
  // The goal is read from the layout and not from marks, so it also counts when the player moved
  // the card unprompted. What remains is the way back to the main screen, the closing talk and the
  // tap that completes.
  auto placed = layout().getTeamCardByPos(0, deployAt);
  if (placed && placed->card && placed->card->Card_Id == cardId) {
    if (id != SM::MAINUI_SCREEN) {
      wayBack(e);
    } else if (e->flag(TOUCHED2)) {
      complete(e);
    } else {
      e->setFlag(SHOWTALK2);
      talk(e, "好样的！\n你已经有了一支比较完整的团队了，再去【Orvenne】战斗一下吧！\n(点击任意位置继续)");
    }
    return;
  }
  // Two or more selected cards count as a team. The mark stays set even if the selection shrinks
  // later, and from then on the guide turns from choosing members to arranging them.
  if (id == SM::TEAMSELECT_SCREEN && layout().selectCardTeamList().size() >= 2) e->setFlag(TEAMSELECTED);
  if (e->flag(TEAMSELECTED)) {
    if (id == SM::CARDLAYOUT_SCREEN) {
      const int32_t from = layout().getCardTeamPos(0, cardId);
      // The card is not in team 0, so there is nothing to drag to the slot and the guide ends
      // here.
      if (from == -1) {
        complete(e);
        return;
      }
      if (auto* h = hooks<ICardLayoutScreenHooks>()) {
        auto a = h->getLayoutItem(from), b = h->getLayoutItem(deployAt);
        auto* layer = GameLayerMgr::newPlayerLayer.get();
        if (a && b && layer && a->stage() && b->stage()) {
          // Both rectangles are taken in the player layer's coordinates, because the same layer is
          // the parent given to showMove. The drag runs between points centred across each item
          // and 10 above its lower edge: an item at x 100, y 200, 80 wide and 120 high gives (140,
          // 310).
          auto ra = a->getBounds(layer), rb = b->getBounds(layer);
          showMove(layer, ra.x + ra.width / 2, ra.y + ra.height - 10, rb.x + rb.width / 2, rb.y + rb.height - 10);
        }
      }
      // The talk goes up even when the drag hint could not be drawn because an item or the layer
      // was missing.
      talk(e, "你的团队已经组建好了，拖动他们进行阵型调整，先把肉盾顶在前排！",
           Msg().toward("lb").hole(432, 113, 475, 479));
    } else if (id == SM::TEAMSELECT_SCREEN) {
      if (auto* f = frame()) pointAt(e, withScreen(f->getBackBtn()), "", Msg().grow(0, 0, -29, 18));
    }
    return;
  }
  // No team chosen yet: the player is led from the main screen through the layout screen to the
  // selection, and any other screen leads back to the main one.
  if (id == SM::TEAMSELECT_SCREEN) {
    if (auto* h = hooks<ITeamSelectScreenHooks>())
      pointAt(e, h->getBlankListItem(), "选两个强力的主角卡作为你的队员吧！");
    return;
  }
  if (id == SM::CARDLAYOUT_SCREEN) {
    if (auto* h = hooks<ICardLayoutScreenHooks>()) pointAt(e, h->getLayoutBtn(), "点击【队伍设置】");
    return;
  }
  if (id != SM::MAINUI_SCREEN) {
    wayBack(e);
    return;
  }
  // The menu is pointed at only after the tap on the opening talk; until then each pass on the
  // main screen shows that talk.
  if (e->flag(TOUCHED1)) {
    menuRoad(e, "btnCardlayout", "点击【布阵】", "点击右上角的【菜单】");
    return;
  }
  e->setFlag(SHOWTALK1);
  talk(e, "一张Vantor卡的能力还是有点弱，我们需要多上阵几张Vantor卡。\n(点击任意位置继续)");
}

// --- guide 4: the tower ----------------------------------------------------------------------------------

void GuideCtrl::guide_tower(const GuideEntryPtr& e) {
  const std::string id = screenId();
  // Reaching this screen is the goal, so the guide completes without asking whether a floor was
  // won. The back button in the last branch serves the remaining screens that have a frame.
  if (id == SM::TOWER_MOVE) {
    complete(e);
  } else if (id == SM::TOWER_LIST) {
    if (auto* h = hooks<ITowerListViewHooks>()) pointAt(e, h->getFirstLayerAt(), "从第 1 层开始挑战吧！");
  } else if (id == SM::MAINUI_SCREEN) {
    if (auto t = town(); t && screenOnStage())
      pointAt(e, t->getTowerEntry(), "点击【试炼之塔】", Msg().grow(0, 20, 0, -20));
  } else if (auto* f = frame()) {
    pointAt(e, withScreen(f->getBackBtn()),
            "恭喜你，通关了第一个副本！现在我们去一个更高难度的地方战斗吧！\n（点击【返回】回到主城）");
  }
}

// --- guide 5: the badge shop -----------------------------------------------------------------------------

bool GuideCtrl::guide_badge(const GuideEntryPtr& e) {
  // True means the guide has dealt with this pass, even when a missing control left nothing to
  // draw; false means the current screen offers it no step.
  const std::string id = screenId();
  // The shop stage opens only after the main screen has pointed at the shop entry and set this
  // mark. A purchase made before that is not recorded here.
  if (e->flag(SHOWTALK1)) {
    if (e->flag(BUYED)) {
      if (id == SM::MAINUI_SCREEN) {
        // Hands over to guide_selteam, with the bought card as its CardID and this guide as its
        // master. Without a stored card the parameters stay empty, and guide_selteam then reads
        // CardID as 0.
        platform::codec::Json params = platform::codec::Json::object();
        if (e->flags.contains(CARDID)) params["CardID"] = e->flags[CARDID];
        model_.add(GuideIDs::ID_SELTEAM, params, GuideProps{std::nullopt, GuideIDs::ID_BADGE});
        // Has to be written before complete(e), which is given this same entry.
        if (e->INFOS) (*e->INFOS)["ClientOnly"] = true;
        complete(e);
      } else if (auto* f = frame()) {
        pointAt(e, withScreen(f->getCloseOrBackBtn()), "恭喜，兑换成功！现在去把新兑换到的卡牌加入到你的团队中吧！");
      }
      return true;
    }
    // The purchase is recorded here, but the BUYED branch above acts on it only from the next pass
    // on.
    if (trigger_ == GuideTrigger::BADGESHOP_BUY) {
      e->setFlag(BUYED);
      if (int32_t card = anyInt(getTriggerArgs(0)); card != 0) e->flags[CARDID] = card;
      consumeTrigger();
    }
    if (id == SM::SHOP_SCREEN) {
      if (auto* h = hooks<IShopMainScreenHooks>()) {
        if (h->getBadgeShopShown())
          pointAt(e, h->getBadgeFirstBuyBtn(), "点击【兑换】");
        else
          pointAt(e, h->getBadgeTabBtn(), "点击【徽章商店】");
      }
      return true;
    }
  }
  if (id == SM::MAINUI_SCREEN) {
    if (auto t = town(); t && screenOnStage()) {
      // When the town already offers the badge shop button, that is the pointer. Otherwise the
      // shop entry is pointed at, and this is where the mark that opens the shop stage is set.
      if (auto btn = t->getBadgeShopBtn()) {
        pointAt(e, btn, "点击【徽章商店】");
      } else {
        e->setFlag(SHOWTALK1);
        pointAt(e, t->getShopEntry(), "恭喜你，已经收集到足够的徽章！可以用来兑换强力的主角卡！\n点击【商店】",
                Msg().grow(0, 0, 0, -20));
      }
    }
    return true;
  }
  return false;
}

// --- guide 6: the new team member ------------------------------------------------------------------------

void GuideCtrl::guide_selteam(const GuideEntryPtr& e) {
  const int32_t cardId = e->param("CardID");
  // Nothing to do if the card is not owned or team 0 already has five members. This is tested
  // before all else, so the guide also ends midway when the team fills up.
  if (!cards().getCardById(cardId) || layout().getCardTeamListNum(0) >= 5) {
    complete(e);
    return;
  }
  if (trigger_ == GuideTrigger::TOUCH_GUIDE && e->flag(SHOWTALK1)) {
    e->setFlag(TOUCHED1);
    consumeTrigger();
  }
  // SHOWTALK1 is set only by the closing talk, so its tap can complete the guide at once.
  if (e->flag(TOUCHED1)) {
    complete(e);
    return;
  }
  const std::string id = screenId();
  if (e->flag(CRDSELED)) {
    if (id == SM::MAINUI_SCREEN) {
      e->setFlag(SHOWTALK1);
      talk(e, "恭喜！你的团队又壮大了，现在去战斗一下，体验强力的感觉吧！\n(点击任意位置继续)");
    } else {
      wayBack(e);
    }
    return;
  }
  if (id == SM::TEAMSELECT_SCREEN) {
    auto* h = hooks<ITeamSelectScreenHooks>();
    auto target = h ? h->getListItemByID(cardId) : std::nullopt;
    if (!target || !target->first) return;
    // Whether the card is ticked is read from its list cell. Once it is, the pass only sets the
    // mark, and the next one starts the way back. A target that is not an ItemRenderer counts as
    // not ticked and is pointed at.
    auto cell = std::dynamic_pointer_cast<platform::ItemRenderer>(target->first);
    if (cell && cell->isSelected())
      e->setFlag(CRDSELED);
    else
      pointAt(e, target, "勾选该卡牌作为你的队员");
    return;
  }
  if (id == SM::CARDLAYOUT_SCREEN) {
    if (auto* h = hooks<ICardLayoutScreenHooks>()) pointAt(e, h->getLayoutBtn(), "点击【队伍设置】");
    return;
  }
  if (id != SM::MAINUI_SCREEN) {
    wayBack(e);
    return;
  }
  auto t = town();
  if (!t) return;
  // Three roads to the layout in order of preference. pointAt returns false for a missing control,
  // so the next one is tried, and the menu is the last resort.
  if (pointAt(e, t->getBlankCardItem(), "点击【卡牌位】", Msg().grow(0, 0, 26, 26))) return;
  if (pointAt(e, t->getHead(), "点击【主角头像】", Msg().grow(0, 0, 26, 26))) return;
  menuRoad(e, "btnCardlayout", "点击【布阵】", "点击右上角的【菜单】");
}

// --- guide 7: the full war, guides 8, 10, 11: the level gifts ------------------------------------------------

void GuideCtrl::guide_fullwar(const GuideEntryPtr& e) {
  const std::string id = screenId();
  // Entering the battlefield screen is enough; no fight is needed to complete.
  if (id == SM::FULL_WAR_SCREEN) {
    complete(e);
  } else if (auto t = town(); t && id == SM::MAINUI_SCREEN && screenOnStage()) {
    pointAt(e, t->getBattlefieldEntry(), "是时候来一场真正的较量了！点击雕像，进入全服战场挑战其他玩家");
  }
}

void GuideCtrl::guide_firstpay(const GuideEntryPtr& e) { openGift(e, "FirstPayCtrl", {}); }
// The type is spelled out because std::any_cast finds a value only under the exact type it was
// stored with.
void GuideCtrl::guide_limittimegift(const GuideEntryPtr& e) { openGift(e, "LimitationCtrl", int32_t(1)); }
void GuideCtrl::guide_limitnumgift(const GuideEntryPtr& e) { openGift(e, "LimitationCtrl", int32_t(3)); }

// --- guide 14: the campaign pointer --------------------------------------------------------------------------

bool GuideCtrl::guide_quest(const GuideEntryPtr& e) {
  if (player().Player_Level > QUEST_MAX_LEVEL) {
    complete(e);
    return true;
  }
  const std::string id = screenId();
  if (id == SM::BARRIER_SCREEN && screenOnStage()) {
    if (auto* h = hooks<IBarrierScreen2Hooks>()) {
      // Only the two named gates get a cursor. The result is true for any gate, and also when the
      // item is not on the stage.
      const std::string gate = h->logGate();
      if (gate == "gate_small")
        cursorAt(e, h->getNewSceneItem(), -46, -160);
      else if (gate == "gate_big")
        cursorAt(e, h->getNewMissionItem(), -46, -160);
    }
    return true;
  }
  if (auto t = town(); t && id == SM::MAINUI_SCREEN && screenOnStage()) {
    // With less than 6 stamina the cursor goes to the tower instead of the campaign entry: at 5 it
    // points at the tower, at 6 at the campaign.
    if (player().Player_Stamina < 6) return cursorAt(e, t->getTowerEntry(false), -60, -140);
    return cursorAt(e, t->getHAZMEntry(false), -103, -65);
  }
  return false;
}

// --- guide 3: the first level-up, guide 16: the strengthen pointer -------------------------------------------

void GuideCtrl::guide_strength(const GuideEntryPtr& e) {
  if (trigger_ == GuideTrigger::TOUCH_GUIDE && (e->flag(SHOWTALK1) || e->flag(SHOWTALK2))) {
    if (e->flag(SHOWTALK1)) e->setFlag(TOUCHED1);
    if (e->flag(SHOWTALK2)) e->setFlag(TOUCHED2);
    consumeTrigger();
  } else if (trigger_ == GuideTrigger::STRENGTH_CARD && !e->flag(UPED)) {
    e->setFlag(UPED);
    consumeTrigger();
  }
  const std::string id = screenId();
  if (e->flag(UPED)) {
    if (!e->flag(TOUCHED2)) {
      e->setFlag(SHOWTALK2);
      talk(e, "试着自己来操作一遍吧！\n(点击任意位置继续)");
      return;
    }
    // Returning to the main screen ends the guide even if the player made no second attempt.
    if (id == SM::MAINUI_SCREEN) {
      complete(e);
      return;
    }
    if (trigger_ == GuideTrigger::STRENGTH_CARD && !e->flag(UPEDSELF)) {
      e->setFlag(UPEDSELF);
      consumeTrigger();
    }
    if (e->flag(UPEDSELF))
      if (auto* f = frame())
        pointAt(e, withScreen(f->getBackBtn()), "恭喜你强化成功，去试试卡牌强化后的效果吧！\n（点击【返回】回到主城）");
    return;
  }
  if (id == SM::CARDLIST_SCREEN) {
    // Only the first card of the list is pointed at, and nothing is shown once it is selected.
    if (auto* h = hooks<ICardListScreenHooks>())
      if (auto cell = h->getCardAt(0); cell && !cell->isSelected()) pointAt(e, withScreen(cell), "选择要强化的卡牌");
    return;
  }
  if (id == SM::CARD_STRENGTH_SCREEN) {
    auto* h = hooks<ICardStrengthScreenHooks>();
    if (!h) return;
    const int32_t tab = h->getTabIndex();
    // With a card to strengthen in place, the first card of the material list decides the rest:
    // not selected, it is pointed at; selected, the preview talk comes first and the button after
    // the tap.
    if (tab == 0 && h->getCurUpCard()) {
      auto cell = h->getUpCardFrom(0);
      if (!cell) return;
      if (cell->isSelected()) {
        if (!e->flag(TOUCHED1)) {
          e->setFlag(SHOWTALK1);
          talk(e, "这里可以预览到此卡将带给你的好处\n(点击任意位置继续)", Msg().toward("c").hole(31, 404, 196, 206));
        } else {
          pointAt(e, h->getStrengthUpBtn(), "点击【升级】");
        }
      } else {
        // Unticking the material card starts the preview over, and both marks must go. If
        // SHOWTALK1 stayed, the touch that ticks the card again could count as the tap on the
        // talk, and the preview would be skipped.
        e->setFlag(TOUCHED1, false);
        e->setFlag(SHOWTALK1, false);
        pointAt(e, withScreen(cell), "选择被吞噬的卡牌");
      }
    } else if (tab == 0) {
      pointAt(e, h->getSelCardBtn(), "点击左上角【选择卡牌】");
    } else {
      pointAt(e, h->getTabBtn(0), "选择右边的【升级】标签");
    }
    return;
  }
  // On the other screens only the card-bag-full dialog is of interest. Its button is paired with
  // the message layer instead of the active screen.
  if (auto ok = strengthenOk())
    pointAt(e, std::make_pair(platform::DisplayObjectPtr(ok), platform::DisplayObjectPtr(GameLayerMgr::msgLayer)),
            "点击【强化】");
}

bool GuideCtrl::guide_strength2(const GuideEntryPtr& e) {
  if (player().Player_Level > QUEST_MAX_LEVEL) {
    complete(e);
    return true;
  }
  auto ok = strengthenOk();
  // False while no such dialog is open. The stage is the second half of the target here, where
  // guide_strength uses the message layer.
  return ok && cursorAt(e, std::make_pair(platform::DisplayObjectPtr(ok),
                                          platform::DisplayObjectPtr(StageManager::gpuStage)));
}

// --- guide 13: the first evolution, guide 15: the evolve pointer -----------------------------------------------

void GuideCtrl::guide_advance(const GuideEntryPtr& e) {
  if (trigger_ == GuideTrigger::TOUCH_GUIDE && e->flag(SHOWTALK1)) {
    e->setFlag(TOUCHED1);
    consumeTrigger();
  }
  // An evolution completes the guide on any screen and at any stage, even if the preview talk was
  // never shown.
  if (trigger_ == GuideTrigger::ADVANCE) {
    complete(e);
    return;
  }
  const std::string id = screenId();
  if (id == SM::CARDLIST_SCREEN) {
    if (auto* h = hooks<ICardListScreenHooks>()) pointAt(e, h->getCardBy(e->param("CardID")), "选择要进化的卡牌");
  } else if (id == SM::CARD_STRENGTH_SCREEN) {
    auto* h = hooks<ICardStrengthScreenHooks>();
    if (!h) return;
    const int32_t tab = h->getTabIndex();
    // The order on the strengthen screen is tab 1, then a chosen card, then the preview talk, and
    // only after its tap the evolve button.
    if (tab == 1 && h->getCurAdvanceCard()) {
      if (!e->flag(TOUCHED1)) {
        e->setFlag(SHOWTALK1);
        talk(e, "这里可以预览到进化后的属性\n(点击任意位置继续)", Msg().toward("lb").hole(468, 116, 217, 311));
      } else {
        pointAt(e, h->getAdvanceDoneBtn(), "点击【进化】");
      }
    } else if (tab == 1) {
      pointAt(e, h->getAdvanceSelCardBtn(), "点击【选择卡牌】");
    } else {
      pointAt(e, h->getTabBtn(1), "选择右边的【进化】标签");
    }
  } else if (id == SM::MAINUI_SCREEN) {
    menuRoad(e, "btnStrength", "点击【强化】", "你有可以进化的卡牌了，点击右上角的【菜单】");
  }
}

bool GuideCtrl::guide_advance2(const GuideEntryPtr& e) {
  if (player().Player_Level > QUEST_MAX_LEVEL) {
    complete(e);
    return true;
  }
  const double guid = e->paramNumber("CardGUID");
  auto card = cards().getCardByGuid(guid);
  // The card may have been used up, or its level, money or material may no longer do. The guide
  // then leaves through remove() instead of complete(), the one step here to do so.
  if (!card || !evolves(card.get())) {
    remove(e);
    return false;
  }
  const std::string id = screenId();
  if (id == SM::CARDLIST_SCREEN) {
    if (auto* h = hooks<ICardListScreenHooks>()) cursorAt(e, h->getCardByGUID(guid, false));
    return true;
  }
  if (id == SM::CARD_STRENGTH_SCREEN) {
    auto* h = hooks<ICardStrengthScreenHooks>();
    if (!h) return false;
    if (h->getTabIndex() == 1) {
      auto chosen = h->getCurAdvanceCard();
      // The evolve button is pointed at only when the chosen card is the one this guide is about.
      // With another card, or with the button off the stage, the cursor falls back to the card
      // selection and then to the tab button.
      if (chosen && chosen->Card_Guid == guid && cursorAt(e, h->getAdvanceDoneBtn())) return true;
      if (cursorAt(e, h->getAdvanceSelCardBtn())) return true;
    }
    return cursorAt(e, h->getTabBtn(1));
  }
  if (id == SM::MAINUI_SCREEN) {
    auto* f = frame();
    if (!f) return false;
    // The same two-pass road as menuRoad, but with the cursor alone, so it reports whether
    // anything was shown.
    if (auto menu = f->getRightMenu()) return cursorAt(e, fromMenu(menu, "btnStrength"));
    return cursorAt(e, withScreen(f->getMoreBtn()), -45, 0);
  }
  return false;
}

}  // namespace game
