/*
 * Builds the formation screen once from the formation model, the player record and the functions
 * in CardsHooks. The transfer data picks the mode first, because it decides which button is made
 * and how the cells behave. The cells are then filled by position, followed by the figures, the
 * captain's skill and the goddess section. On disposal the screen tells the hooks whether the
 * friend may be dropped, which depends on the start button having been pressed.
 */
#include "cards/CardLayoutScreen.h"

#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardTeamCtrl.h"
#include "cards/CardsHooks.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

using platform::Event;
using platform::Listener;

namespace {

constexpr double kCellPitch = 118;
constexpr const char* kHintLow = "buzhentips";
constexpr const char* kHintHigh = "buzhentips1";

// Where a position's cell stands in the grid: column floor(p / 3) from the right (column 0 faces the enemy),
// row p mod 3 from the top.
platform::Point cellPlace(int pos) { return {(2 - pos / 3) * kCellPitch, (pos % 3) * kCellPitch}; }

}  // namespace

CardLayoutScreen::CardLayoutScreen() = default;

CardLayoutScreen::~CardLayoutScreen() = default;

std::shared_ptr<platform::Image> CardLayoutScreen::picture(const std::string& texture, const std::string& item,
                                                           double x, double y) {
  // The coordinates given by the caller are set first and the layout entry is applied after them.
  auto image = ComponentsFactory::createCommonInstanceImg(texture, x, y);
  Assets::positionDisplay(image.get(), LAYOUT, item);
  image->setTouchable(false);
  addChild(image);
  return image;
}

std::shared_ptr<MyLabel> CardLayoutScreen::label(const std::string& text, const std::string& item, double x, double y,
                                                 double width) {
  auto l = std::make_shared<MyLabel>(text, width, 0xFFFFFF, "left", 28, 20, true);
  l->setPosition(x, y);
  // An empty item name means the label has no layout entry and keeps the given coordinates.
  if (!item.empty()) Assets::positionDisplay(l.get(), LAYOUT, item);
  addChild(l);
  return l;
}

void CardLayoutScreen::configUI() {
  if (built_) return;
  built_ = true;
  // The pointer form of any_cast gives null for empty data or another type, so only a stored bool
  // that is true turns look mode on.
  const auto* lookData = std::any_cast<bool>(&m_CtrlTransData);
  look_ = lookData && *lookData;

  // 1. The frame without its close button and plain panel background; back leads where the controller says.
  setCloseBtn(false);
  setViewPanleBg(false);
  initPanel4([] { CardLayoutCtrl::getInstance().gotoPreScreen(); });

  // 2. The mode's button; before a fight its pictures start decoding while the player looks.
  if (look_) {
    auto& hooks = CardsHooks::instance();
    // Both hooks are needed here, since the prefetch takes the selected stage's row as its
    // argument.
    if (hooks.prefetchFight && hooks.getSelectBarrier) hooks.prefetchFight(hooks.getSelectBarrier());
    // Only one of the two buttons is ever created; the other pointer stays null, and the tutorial
    // getters rely on that to answer nullopt.
    startBtn_ =
        ComponentsFactory::createButton("btnStartBattle1", "btnStartBattle2", "", "", [this](Event&) { onStart(); });
    startBtn_->setPosition(700, 500);
    Assets::positionDisplay(startBtn_.get(), LAYOUT, "makesure");
    addChild(startBtn_);
  } else {
    teamBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "队伍设置", [](Event&) {
      CardTeamCtrl::getInstance().toggleMemberSelectView(0, true);
    });
    teamBtn_->setPosition(720, 500);
    Assets::positionDisplay(teamBtn_.get(), LAYOUT, "layoutBtn");
    addChild(teamBtn_);
  }

  // 3. The nine cells, each showing formation 0's card of its position.
  auto& model = ModenManager::getInstance().initCardLayoutModel();
  grid_ = std::make_shared<platform::Sprite>();
  grid_->setPosition(80, 134);
  Assets::positionDisplay(grid_.get(), LAYOUT, "itemContain");
  addChild(grid_);
  for (int i = 0; i < CELLS; ++i) {
    auto c = std::make_shared<LayoutItem>(i, 0);
    // Position 0 lands at x 236, y 0, and position 5 at x 118, y 236, both relative to the grid
    // sprite.
    const auto at = cellPlace(i);
    c->setPosition(at.x, at.y);
    Assets::positionDisplay(c.get(), LAYOUT, "item" + std::to_string(i));
    // A position without an entry, or whose entry has no card, leaves its cell as constructed.
    if (auto entry = model.getTeamCardByPos(0, i); entry && entry->card) c->update(entry);
    c->isLookCard(look_);
    grid_->addChild(c);
    cells_[static_cast<size_t>(i)] = c;
  }
  picture("layoutLine", "line", 462, 130);

  // 4. Leadership and fight power.
  picture("lingdaoli_icon", "", 496, 140);
  lead_ = label("", "", 534, 142, 300);
  // Set as rich text because the figure contains font tags when the leadership is over the limit.
  lead_->setHtmltext("领导力：" + model.getLeadershipByFormationType(0));
  picture("zdl_icon", "", 496, 184);
  power_ =
      label("战斗力：" + std::to_string(PlayerCtrl::getInstance().playerData.Player_FightPower), "", 534, 186, 300);

  // 5. The captain's skill.
  picture("layoutPlate", "teamSkillBg", 490, 232);
  label("队长技能", "teamSkillLabelT", 506, 246, 110);
  // This lookup also shows a toast when formation 0 has no lead or the lead's card is not found,
  // so opening the screen can raise one.
  auto skill = CardLayoutCtrl::getInstance().getCardLeadSkill();
  skill_ = label(skill ? skill->getString("Csv_Name") : std::string("无"), "cskillname", 626, 246, 240);

  // 6. The goddess section.
  picture("layoutGodBg", "godBg", 490, 300);
  label("女神技能", "godskillLabel", 506, 312, 110);
  label("女神光环", "godcircleLabel", 706, 312, 110);
  picture("layoutIconBg", "godSkillBg", 520, 350);
  picture("layoutIconBg", "goddessBg", 720, 350);
  fillGoddess();
  BaseModuleView::configUI();
}

// Shows either the hint picture or up to two icons for the goddess chosen for battle. A missing
// hook counts as no goddess, and both icon pointers then stay null.
void CardLayoutScreen::fillGoddess() {
  auto& hooks = CardsHooks::instance();
  auto goddess = hooks.getGodCardFlagsBattle ? hooks.getGodCardFlagsBattle() : nullptr;
  if (!goddess) {
    // The comparison is strict: level 42 still gets the first picture, level 43 the second.
    const bool high = PlayerCtrl::getInstance().playerData.Player_Level > HINT_LEVEL;
    hint_ = picture(high ? kHintHigh : kHintLow, "goddessBg2", 506, 346);
    return;
  }
  if (hooks.createGodSkillIcon) godSkill_ = hooks.createGodSkillIcon(goddess);
  if (godSkill_) {
    godSkill_->setPosition(526, 356);
    Assets::positionDisplay(godSkill_.get(), LAYOUT, "godSkillBg");
    // The tip's type, data and delay are put in the icon's bag before setUpTips registers the
    // icon. dispose undoes the registration.
    auto bag = TipsBag::ensure(godSkill_.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::GOD_TIPS);
    bag->set(TipsManager::PROP_DATA, goddess);
    bag->set(TipsManager::PROP_DELAY, 0);
    TipsManager::getIns().setUpTips(godSkill_, "top");
    addChild(godSkill_);
  }
  if (hooks.createGodBuffIcon) godBuff_ = hooks.createGodBuffIcon(goddess, GodBuffView{});
  if (godBuff_) {
    godBuff_->setPosition(726, 356);
    Assets::positionDisplay(godBuff_.get(), LAYOUT, "goddessBg");
    addChild(godBuff_);
  }
}

void CardLayoutScreen::onStart() {
  // The mark keeps the help-battle friend on leaving; it is set even when the cooldown refuses the start.
  started_ = true;
  CardLayoutCtrl::getInstance().postData();
}

// Answers the button only while it is on the stage and visible, paired with this screen.
// shared_from_this requires the screen to be owned by a shared_ptr.
CardLayoutScreen::Target CardLayoutScreen::getOKBtn() {
  if (!startBtn_ || !startBtn_->stage() || !startBtn_->visible()) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(startBtn_), shared_from_this());
}

CardLayoutScreen::Target CardLayoutScreen::getLayoutBtn() {
  if (!teamBtn_ || !teamBtn_->stage() || !teamBtn_->visible()) return std::nullopt;
  return std::make_pair(platform::DisplayObjectPtr(teamBtn_), shared_from_this());
}

// An index outside 0 to 8 gives null, and so does a valid one before configUI has filled the
// cells.
platform::DisplayObjectPtr CardLayoutScreen::getLayoutItem(int32_t index) {
  if (index < 0 || index >= CELLS) return nullptr;
  return cells_[static_cast<size_t>(index)];
}

void CardLayoutScreen::dispose() {
  // A second call must stop here, or the hooks below would fire again.
  if (isDisposed()) return;
  auto& hooks = CardsHooks::instance();
  // Leaving without pressing start sends the assist position request; after a press it is skipped
  // and the friend stays.
  if (!started_) CardsHooks::fire(hooks.requestChangeAssistPos, 0, 0, true);
  // The selected helper is cleared in either case.
  CardsHooks::fire(hooks.setSelectHelpInfo, std::nullopt);
  if (godSkill_) TipsManager::getIns().removeEvent(godSkill_);
  // The cells are still null if the screen is disposed before configUI ran.
  for (auto& c : cells_)
    if (c) c->dispose();
  BaseModuleView::dispose();
}

}  // namespace game
