/*
 * Shows the selected goddess in full and turns taps into server requests for levelling, activation
 * and battle. updata takes the card from the shared GoddessModel and requests her picture, then
 * upCardObj redraws what depends on the card and shows either the level-up controls or the
 * activation conditions. Spar stock and coefficients live in the model, so its events and the
 * button handlers work on the same numbers. The constructor builds and starts listening;
 * removedata ends the listeners, picture request, timer and tween that refer to this object.
 */
#include "goddess/GoddShow.h"

#include <algorithm>
#include <charconv>

#include "goddess/GoddessModel.h"
#include "goddess/GoddessParts.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "goddess/SingleBuff.h"
#include "goddess/SingleSkill.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ColorUtil.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/FitText.h"

namespace game {

namespace {

constexpr const char* kAtlas = "goddness_head";
constexpr const char* kScreenPos = "GoddnessSys_show";
constexpr const char* kSparCoef = "Goddess_SparForValue";
// The name on the ribbon "godNameDi" (240 wide, its ends notched 12 deep).
constexpr double NAME_W = 216;
constexpr float NAME_SIZE = 20;

GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
void toast(const std::string& text) { MessageCtrl::getInstance().showMessage(text); }
// A card without a table row reads as 0 in every column, which callers take as none.
int32_t rowInt(const Card& c, const char* column) { return c.pCsv ? c.pCsv->getInt32(column) : 0; }

// The six requirements of a goddessConfig row with their labels, in the order of the activation scores.
struct Need {
  const char* column;
  int32_t label;
};
// The index into this table is also the one passed to activeScore and the position in
// activeNeedInfo, so an entry cannot move on its own.
constexpr Need kNeeds[6] = {{"Csv_NeedPEquipScore", 773}, {"Csv_NeedOEquipScore", 774}, {"Csv_NeedPCardScore", 775},
                            {"Csv_NeedTCardScore", 710},  {"Csv_NeedSCardScore", 711},  {"Csv_NeedTower", 712}};

// The layout table wins; x and y are used only when it has no entry for the item.
platform::Point place(const char* item, double x, double y) {
  if (auto r = Assets::getPosition(kScreenPos, item)) return {r->x, r->y};
  return {x, y};
}

std::shared_ptr<platform::Image> skin(const std::string& name, double x, double y) {
  auto img = ComponentsFactory::skinImage(name, kAtlas);
  // Looks in the screen's own atlas first, then in the default skins. If neither has the name, the
  // image is still returned, placed but without a texture, so callers can add it without a test.
  if (!img->texture()) img = ComponentsFactory::skinImage(name);
  if (img->texture()) img->readjustSize();
  img->setPosition(x, y);
  return img;
}

std::string font(const std::string& colour, const std::string& text) {
  return "<font color='" + colour + "'>" + text + "</font>";
}

}  // namespace

GoddShow::GoddShow() {
  build();
  listen(true);
  // Null when the tables are not loaded or lack the row. sparPerItem and sparItemId then give 0.
  model().coef2 = CsvManager::Instance().isCsvInit() ? CsvManager::Instance().coefCsv().getRecord(kSparCoef) : nullptr;
}

GoddShow::~GoddShow() { listen(false); }

void GoddShow::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  // At teardown the manager may be destroyed before this view. The flag is already cleared by
  // then, and returning here keeps model() from being called on a singleton that no longer exists.
  if (!on && !platform::Singleton<ModenManager>::exists()) return;
  auto& m = model();
  auto& bus = GameDispatcher::getInstance();
  // Adding and removing share these four listeners, so each event is removed with the same object
  // and method it was added with.
  const auto bag = platform::Listener::bind(this, &GoddShow::onBag);
  const auto god = platform::Listener::bind(this, &GoddShow::onUpdateGod);
  const auto skill = platform::Listener::bind(this, &GoddShow::onUpdateSkill);
  const auto info = platform::Listener::bind(this, &GoddShow::onActiveInfo);
  if (on) {
    bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, bag);
    m.addEventListener(GoddessModel::UPDATE_GOD, god);
    m.addEventListener(GoddessModel::UPDATE_SKILL, skill);
    m.addEventListener(GoddessModel::UPDATE_ACTIVEINFO, info);
  } else {
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, bag);
    m.removeEventListener(GoddessModel::UPDATE_GOD, god);
    m.removeEventListener(GoddessModel::UPDATE_SKILL, skill);
    m.removeEventListener(GoddessModel::UPDATE_ACTIVEINFO, info);
  }
}

void GoddShow::build() {
  built_ = true;
  pic_ = std::make_shared<platform::Image>();
  pic_->setPosition(PIC_X, PIC_Y);
  pic_->setTouchable(false);
  addChild(pic_);

  addChild(skin("godNameDi", 500, 56));
  // On the ribbon's plate, inside its notched ends.
  name_ = std::make_shared<MyLabel>("", NAME_W, 0xFFFFFF, "center", 30, NAME_SIZE);
  name_->setPosition(512, 60);
  addChild(name_);

  addChild(skin("godInfoBackGround", 770, 110));
  for (size_t i = 0; i < stats_.size(); ++i) {
    const double y = 120 + 40 * static_cast<double>(i);
    addChild(skin("prodi", 778, y));
    // The physical icons are a starting choice; upCardObj replaces them once a card tells which
    // attack she uses.
    statIconImages_[i] = skin(goddessparts::statAt(i, true).icon, 782, y + 2);
    addChild(statIconImages_[i]);
    stats_[i] = std::make_shared<MyLabel>("", 110, 0xFFFFFF, "left", 30, 16);
    stats_[i]->setPosition(820, y + 6);
    addChild(stats_[i]);
  }

  halo_ = std::make_shared<SingleBuff>(false, true);
  const auto haloAt = place("nvGuanghuan", 400, 110);
  halo_->setPosition(haloAt.x, haloAt.y);
  addChild(halo_);
  skill_ = std::make_shared<SingleSkill>(false, 0);
  const auto skillAt = place("nvskill", 400, 200);
  skill_->setPosition(skillAt.x, skillAt.y);
  addChild(skill_);

  // Nearly all of the lower half hangs on this point: the experience bar, spar row, buttons and
  // condition box are placed relative to it, so one table entry moves them together.
  const auto frame = place("expGuaDi", 400, 480);
  activated_ = std::make_shared<platform::Sprite>();
  addChild(activated_);
  maxLevel_ = std::make_shared<MyLabel>("", 300, 0xFFE070, "left", 26, 16);
  maxLevel_->setPosition(frame.x, frame.y - 30);
  activated_->addChild(maxLevel_);
  activated_->addChild(skin("expdi", frame.x, frame.y));
  const auto bar = place("expGua", frame.x + 4, frame.y + 4);
  exp_ = ComponentsFactory::createGauge("exp");
  // Either gauge can be missing, so each later use of exp_ and preview_ is guarded in the same
  // way.
  if (exp_) {
    exp_->setPosition(bar.x, bar.y);
    activated_->addChild(exp_);
  }
  preview_ = ComponentsFactory::createGauge("exp");
  if (preview_) {
    // Both gauges share one spot. showPreview hides exp_ while the grey one is up, and stopPreview
    // swaps them back.
    preview_->setPosition(bar.x, bar.y);
    preview_->setFilter(DisplayFilters::gray());
    preview_->setVisible(false);
    activated_->addChild(preview_);
  }
  const auto lab = place("expLab", frame.x, frame.y);
  expLab_ = std::make_shared<MyLabel>("", 360, 0xFFFFFF, "center", 24, 14);
  expLab_->setPosition(lab.x, lab.y);
  activated_->addChild(expLab_);
  previewLab_ = std::make_shared<MyLabel>("", 120, 0x1FFF01, "left", 26, 18);
  previewLab_->setPosition(frame.x + 250, frame.y - 30);
  previewLab_->setVisible(false);
  activated_->addChild(previewLab_);

  sparRow_ = std::make_shared<platform::Sprite>();
  sparRow_->setPosition(frame.x, frame.y + 30);
  activated_->addChild(sparRow_);
  sparIcon_ = skin("Energy_Spar1", 0, 0);
  auto sparTip = TipsBag::ensure(sparIcon_.get());
  sparTip->set(TipsManager::PROP_TYPE, TipsManager::GOODS_TIPS);
  sparTip->set(TipsManager::PROP_DATA, SPAR_ITEM);
  TipsManager::getIns().setUpTips(sparIcon_, "right");
  sparRow_->addChild(sparIcon_);
  sparCount_ = std::make_shared<MyLabel>("", 60, 0xFFFFFF, "left", 26, 16);
  sparCount_->setPosition(40, 8);
  sparRow_->addChild(sparCount_);
  auto minus = ComponentsFactory::createButton("minus1", "minus2", "", "", [this](platform::Event&) { minusSpar(); });
  minus->setPosition(100, 2);
  sparRow_->addChild(minus);
  field_ = ComponentsFactory::createTextInput("0", false, 9, "0-9", 0xFFFFFF, 16);
  field_->setPosition(140, 4);
  field_->setSize(70, 28);
  // Each edit passes through typeSpar, which may write a corrected number back into this same
  // field.
  field_->addEventListener(platform::TextInput::CHANGE, [this](platform::Event&) {
    if (field_) typeSpar(field_->text());
  });
  sparRow_->addChild(field_);
  auto plus = ComponentsFactory::createButton("adds1", "adds2", "", "", [this](platform::Event&) { plusSpar(); });
  plus->setPosition(216, 2);
  sparRow_->addChild(plus);
  auto max = ComponentsFactory::createButton("maxs1", "maxs2", "", "", [this](platform::Event&) { maxSpar(); });
  max->setPosition(256, 2);
  sparRow_->addChild(max);

  levelUp_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", LEVELUP_LABEL,
                                             [this](platform::Event&) { levelUp(); });
  levelUp_->setPosition(frame.x, frame.y + 76);
  activated_->addChild(levelUp_);
  promote_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(735),
                                             [this](platform::Event&) { promote(); });
  // Shares its place with the level-up button. upCardObj shows one or the other, never both.
  promote_->setPosition(frame.x, frame.y + 76);
  promote_->setVisible(false);
  activated_->addChild(promote_);
  refine_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "提炼晶石",
                                            [this](platform::Event&) { refine(); });
  refine_->setPosition(frame.x + 160, frame.y + 76);
  activated_->addChild(refine_);

  conditions_ = std::make_shared<platform::Sprite>();
  conditions_->setPosition(frame.x - 6, frame.y - 50);
  conditions_->setVisible(false);
  addChild(conditions_);
  conditions_->addChild(skin("activeInfoBg", 0, 0));
  auto heading = std::make_shared<MyLabel>(lan(764), 100, 0xFFB70A, "left", 26, 16);
  heading->setPosition(10, 8);
  conditions_->addChild(heading);
  levelLine_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 26, 16);
  levelLine_->setPosition(110, 8);
  conditions_->addChild(levelLine_);
  scoreLines_ = std::make_shared<MyLabel>("", 360, 0xFFFFFF, "left", 110, 14);
  scoreLines_->setPosition(10, 32);
  conditions_->addChild(scoreLines_);
  fullLevel_ = std::make_shared<MyLabel>("", 360, 0xFFFFFF, "left", 70, 14);
  fullLevel_->setPosition(10, 100);
  conditions_->addChild(fullLevel_);

  setBattleFace("openBtn");
}

// A button's skins are fixed at creation here, so a new face means a new button. The old one is
// removed and disposed first, or two would lie on the same spot and both take taps.
void GoddShow::setBattleFace(const std::string& face) {
  battleFace_ = face;
  if (battle_) {
    battle_->removeFromParent();
    battle_->dispose();
  }
  battle_ = ComponentsFactory::createButton(face + "1", face + "3", "", "", [this](platform::Event&) { battle(); });
  battle_->setPosition(800, 560);
  addChild(battle_);
}

// --- showing ---------------------------------------------------------------------------------------------------

void GoddShow::updata() {
  _card = model().seleCard;
  if (!_card) return;
  // The picture on show stays until the new one comes.
  auto& cache = CacheMgr::getInstance();
  // The request is cancelled under the old name, so this has to happen before picName_ is
  // overwritten. Otherwise a late reply could put the previous goddess's picture over the new one.
  if (!picName_.empty()) cache.cancelAtlas(this, picName_);
  // A row whose Csv_ResourceId is 1203 gives god_1203_di.
  picName_ = "god_" + (_card->pCsv ? _card->pCsv->getString("Csv_ResourceId") : std::string()) + "_di";
  // The callback can arrive after the view is released. A weak pointer neither keeps the image
  // alive nor touches it once it is gone.
  std::weak_ptr<platform::Image> weak = pic_;
  cache.requestAtlas(
      this, picName_, GameConfig::CHACHE_BIG_IMG,
      [weak](const platform::TexturePtr& texture, const std::any&) {
        auto img = weak.lock();
        if (!img || !texture) return;
        img->setTexture(texture);
        // The size is set after the texture so that the picture fills the same area whatever the
        // texture's own dimensions are.
        img->setWidth(PIC_W);
        img->setHeight(PIC_H);
      },
      std::string("noDelete"));
  maxLevel_->setText(lan(738, maxLevel()));
  upCardObj();
}

void GoddShow::readSpar() {
  // The count goes into the shared model, not a member. The steppers, levelUp and onUpdateGod all
  // compare against it, so it has to be read before any of them relies on it.
  model().itemNum = ModenManager::getInstance().initItemPartModen().getItemNumById(sparItemId());
  sparCount_->setText(Utils::getValueFormat(model().itemNum));
}

void GoddShow::upCardObj() {
  if (!_card) return;
  readSpar();
  const auto& c = *_card;
  const int32_t level = c.Card_Level;
  const std::string colour(ColorUtil::getGodColorByQuality(rowInt(c, "Csv_Quality")));
  name_->setHtmltext(
      font(colour, (c.pCsv ? c.pCsv->getString("Csv_Name") : std::string()) + "【Lv" + std::to_string(level) + "】"));
  // An awakened goddess's longer name stays on the plate, smaller.
  FitText::shrink(*name_, NAME_SIZE);
  const int64_t needHere = need(level);
  // A missing experience row gives a need of 0, so the division is skipped and the bar stays
  // empty. With 50 of 200 the ratio is 0.25.
  if (exp_) exp_->setRatio(needHere > 0 ? static_cast<double>(c.Card_Exp) / static_cast<double>(needHere) : 0);
  expLab_->setText(std::to_string(c.Card_Exp) + "/" + std::to_string(needHere));
  halo_->setData(_card);
  skill_->setData(_card);
  // Runs before the full-level branch below, which overwrites the experience text. In the other
  // order the final caption could be lost.
  showPreview();

  const bool physical = goddessparts::physicalAttack(c.pCsv);
  for (size_t i = 0; i < stats_.size(); ++i) {
    const auto& s = goddessparts::statAt(i, physical);
    stats_[i]->setText(std::to_string(goddessparts::statValue(c.pCsv, s, level)));
    // The texture is looked up only when the icon name changes, that is when the goddess's attack
    // kind differs from the last one drawn.
    if (statIcons_[i] != s.icon) {
      statIcons_[i] = s.icon;
      if (auto t = Assets::getTexture(s.icon)) statIconImages_[i]->setTexture(t);
    }
  }
  pic_->setFilter(nullptr);

  const bool active = c.CardLockFlags_Inherit > 0;
  activated_->setVisible(active);
  conditions_->setVisible(!active);
  promote_->setVisible(false);
  halo_->setSureHander(active);
  skill_->setSureHander(active);
  if (!active) {
    pic_->setFilter(DisplayFilters::gray());
    activationChecks();
    setBattleFace("openBtn");
    return;
  }
  // The same widgets serve every goddess, so whatever a full-level one left behind, such as the
  // grey filter, blocked touch or other caption, is undone before the level is tested.
  levelUp_->setVisible(true);
  levelUp_->setLabel(LEVELUP_LABEL);
  levelUp_->setTouchable(true);
  levelUp_->setFilter(nullptr);
  sparRow_->setTouchable(true);
  sparRow_->setFilter(nullptr);
  setBattleFace(c.CardLockFlags_Battle > 0 ? "notOutBtn" : "outBtn");
  if (level >= maxLevel()) {
    if (exp_) exp_->setRatio(1);
    expLab_->setText(lan(726));
    sparRow_->setTouchable(false);
    sparRow_->setFilter(DisplayFilters::gray());
    // At the top level a goddess with a further form gets the promote button. One without keeps
    // the level-up button, greyed and untouchable, as a caption only.
    if (rowInt(c, "Csv_EvolveCardId") > 0) {
      promote_->setVisible(true);
      levelUp_->setVisible(false);
    } else {
      levelUp_->setLabel(FULL_LABEL);
      levelUp_->setTouchable(false);
      levelUp_->setFilter(DisplayFilters::gray());
    }
  }
}

// --- the level-up preview ----------------------------------------------------------------------------------------

void GoddShow::stopPreview() {
  // The tween's callbacks hold a bare pointer to this view, so it must leave the Juggler before
  // the view goes away.
  if (pulse_) platform::Juggler::main().remove(pulse_.get());
  pulse_.reset();
  if (preview_) {
    preview_->setVisible(false);
    // The pulse can stop halfway through a fade. Restoring full alpha keeps the next preview from
    // starting half transparent.
    preview_->setAlpha(1);
  }
  previewLab_->setVisible(false);
  previewLab_->setAlpha(1);
  if (exp_) exp_->setVisible(true);
}

void GoddShow::showPreview() {
  const int32_t level = _card ? _card->Card_Level : 0;
  const int32_t top = maxLevel();
  if (!_card || chooseNum <= 0 || level >= top || _card->CardLockFlags_Inherit <= 0) {
    stopPreview();
    // The pulse may have left the preview's numbers in the label. At the top level the text is
    // left alone because upCardObj writes its own caption there.
    if (_card && level < top) expLab_->setText(std::to_string(_card->Card_Exp) + "/" + std::to_string(need(level)));
    return;
  }
  // Everything is compared as experience counted from the beginning. With a total of 1000 at level
  // 10, 50 gained since and ten spars worth 20 each, t is 1250. The 64-bit factor keeps a large
  // count from overflowing.
  const int64_t t = total(level) + _card->Card_Exp + int64_t{sparPerItem()} * chooseNum;
  // The requirement is that of the exp row the walk ends on.
  previewNeed_ = need(level);
  // Beyond the top level's total the excess is dropped: the preview stops at top with nothing left
  // over. An exact match goes through the walk instead.
  if (t > total(top)) {
    previewLevel_ = top;
    surplus_ = 0;
  } else {
    previewLevel_ = level;
    surplus_ = 0;
    // Finds the first level whose total reaches t. With totals of 1000, 1200 and 1500 for levels
    // 10, 11 and 12, a t of 1250 stops at 12, so the preview is level 11 with a surplus of 50 and
    // the label reads +1. A t of exactly 1200 gives level 11 with surplus 0.
    for (int32_t l = level; l <= top; ++l) {
      previewNeed_ = need(l);
      if (t <= total(l)) {
        if (t == total(l)) {
          previewLevel_ = l;
          surplus_ = 0;
        } else {
          previewLevel_ = l - 1;
          surplus_ = t - total(l - 1);
        }
        break;
      }
    }
  }
  const int32_t gain = previewLevel_ - level;
  previewLab_->setText(gain > 0 ? "Lv：+" + std::to_string(gain) : "");
  previewLab_->setVisible(true);
  if (preview_) {
    preview_->setRatio(previewNeed_ > 0 ? static_cast<double>(surplus_) / static_cast<double>(previewNeed_) : 0);
    preview_->setVisible(true);
  }
  if (exp_) exp_->setVisible(false);
  // A running pulse is kept when the count changes. Its callbacks read the members, so the new
  // surplus appears at the next switch without the fade starting over.
  if (pulse_) return;
  // Fading out shows the current experience, fading in the preview's.
  pulseToSurplus_ = false;
  expLab_->setText(std::to_string(_card->Card_Exp) + "/" + std::to_string(need(level)));
  pulse_ = std::make_shared<platform::Tween>(PULSE_SECONDS, this);
  pulse_->animate([this] { return previewLab_ ? previewLab_->alpha() : 1.0; },
                  [this](double a) {
                    if (preview_) preview_->setAlpha(a);
                    if (previewLab_) previewLab_->setAlpha(a);
                  },
                  0);
  pulse_->setRepeatCount(0).setReverse(true);
  // Each repeat reverses the fade, so flipping the flag here changes the text at the ends of a
  // fade and not in the middle. The numbers are read anew each time.
  pulse_->onRepeat = [this] {
    if (!_card) return;
    pulseToSurplus_ = !pulseToSurplus_;
    expLab_->setText(pulseToSurplus_ ? std::to_string(surplus_) + "/" + std::to_string(previewNeed_)
                                     : std::to_string(_card->Card_Exp) + "/" + std::to_string(need(_card->Card_Level)));
  };
  platform::Juggler::main().add(pulse_);
}

// --- spar --------------------------------------------------------------------------------------------------------

void GoddShow::writeChoice() {
  // The field is written only when its text differs. Typing 007 gives a count of 7 and the field
  // is rewritten as 7, while a field already showing 7 is left alone.
  if (field_ && field_->text() != std::to_string(chooseNum)) field_->setText(std::to_string(chooseNum));
  showPreview();
}

void GoddShow::plusSpar() {
  // At the stock limit the count stays put and the refining dialog opens instead, so a tap is
  // never without an answer.
  if (chooseNum < model().itemNum) {
    ++chooseNum;
  } else {
    sparDialog();
  }
  writeChoice();
}

void GoddShow::minusSpar() {
  if (chooseNum > 0) --chooseNum;
  writeChoice();
}

void GoddShow::typeSpar(const std::string& text) {
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text has to be a number: empty input, trailing characters or a value too large for
  // 64 bits all count as 0. A valid 250 with 80 in stock becomes 80.
  if (ec != std::errc() || p != text.data() + text.size()) v = 0;
  const auto stock = static_cast<int64_t>(model().itemNum);
  chooseNum = static_cast<int32_t>(v <= 0 ? 0 : std::min(v, stock));
  writeChoice();
}

void GoddShow::maxSpar() {
  const auto stock = static_cast<int32_t>(model().itemNum);
  int32_t n = stock;
  if (_card) {
    const int64_t have = total(_card->Card_Level) + _card->Card_Exp, goal = total(maxLevel());
    // Looks for the fewest spars that reach the top level. With 1050 experience, a goal of 1500
    // and 20 per spar, 22 give 1490 and 23 give 1510, so n is 23. If the stock runs out first, n
    // stays at the whole stock.
    for (int32_t i = 0; i <= stock; ++i)
      if (have + int64_t{sparPerItem()} * i >= goal) {
        n = i;
        break;
      }
  }
  // The first tap sets the count. The dialog appears only when the count was already at this
  // maximum and the stock is what limits it.
  if (chooseNum != n)
    chooseNum = n;
  else if (chooseNum >= stock)
    sparDialog();
  writeChoice();
}

void GoddShow::sparDialog() {
  // The confirm callback captures nothing and reaches the model through the helper, so it still
  // works if this view is closed while the dialog is open. It sends the same request as refine.
  Alert::show(
      SPAR_DIALOG, "提示", 0, [] { model().dispatchEventWith(GoddessModel::UNLOAD_SCREEN, false, 4); }, {}, lan(440),
      lan(437));
}

void GoddShow::levelUp() {
  if (!_card) return;
  // An empty stock is tested before the choice, so the player is pointed to refining rather than
  // told to choose a number that cannot be chosen.
  if (model().itemNum <= 0) {
    sparDialog();
  } else if (chooseNum > 0) {
    ProtocalGoddessSystem::getInstance().sendUpgrade(_card->Card_Guid, chooseNum);
  } else {
    toast(CHOOSE_TOAST);
  }
}

// The view does not open other panels itself. It sends the model's event with a number, 4 here and
// 2 for promotion, and leaves the switch to whoever listens.
void GoddShow::refine() { model().dispatchEventWith(GoddessModel::UNLOAD_SCREEN, false, 4); }
void GoddShow::promote() { model().dispatchEventWith(GoddessModel::UNLOAD_SCREEN, false, 2); }

// --- activation --------------------------------------------------------------------------------------------------

void GoddShow::activationChecks() {
  activateCondition = ACTIVATE_OK;
  fullLevel_->setHtmltext("");
  auto& m = model();
  // Cleared on every check, since the loop below appends one entry per requirement and would
  // otherwise add to the previous goddess's list.
  m.activeNeedInfo.clear();
  // Every form of a goddess keeps the conditions of her base form's row.
  auto config = _card ? goddessparts::configOf(*_card) : nullptr;
  if (!config) {
    levelLine_->setHtmltext("");
    scoreLines_->setHtmltext("");
    return;
  }
  const int32_t needLevel = config->getInt32("Csv_NeedLevel");
  const bool low = PlayerCtrl::getInstance().playerData.Player_Level < needLevel;
  // Later failures overwrite earlier ones, so a missing score replaces a missing level and battle
  // reports only the last reason set.
  if (low) activateCondition = ACTIVATE_LEVEL;
  levelLine_->setHtmltext(font("#FFB70A", lan(580) + "：") +
                          font(low ? "#FF0000" : "#1FFF01", std::to_string(needLevel)));
  std::string lines;
  for (size_t i = 0; i < std::size(kNeeds); ++i) {
    // A negative table value becomes 0 before the unsigned conversion, where it would turn into a
    // huge requirement. Zero means no requirement: it is still recorded in activeNeedInfo to keep
    // the positions aligned, but gets no line.
    const auto req = static_cast<uint32_t>(std::max(0, config->getInt32(kNeeds[i].column)));
    m.activeNeedInfo.push_back({req, lan(kNeeds[i].label)});
    if (req == 0) continue;
    const uint32_t have = m.activeScore(i);
    const std::string label = font("#FFB70A", lan(kNeeds[i].label));
    // A met score is capped at the requirement in the text: 720 against 500 reads 500/500 in
    // green, while 320 reads 320/500 in red.
    if (have >= req) {
      lines += label + font("#1FFF01", std::to_string(req) + "/" + std::to_string(req));
    } else {
      activateCondition = ACTIVATE_SCORE;
      lines += label + font("#FF0000", std::to_string(have) + "/" + std::to_string(req));
    }
    lines += "<br/>";
  }
  scoreLines_->setHtmltext(lines);
  // The full-level block is not drawn here. showFullLevel fills it when UPDATE_ACTIVEINFO is
  // dispatched, from the godLock values in the model.
  ProtocalGoddessSystem::getInstance().sendActiveGodLock(_card->Card_Guid);
}

void GoddShow::showFullLevel() {
  // The event can come after another goddess was selected or this one was activated, so the card
  // is tested again before anything is drawn.
  if (!_card || _card->CardLockFlags_Inherit > 0) return;
  auto config = goddessparts::configOf(*_card);
  auto& m = model();
  if (!config || m.godLock == 2) {
    fullLevel_->setHtmltext("");
    return;
  }
  std::string block = font("#FFB70A", lan(713)) + "<br/>";
  int entries = 0;
  auto entry = [&](const CsvRowPtr& row, bool met) {
    const std::string colour(ColorUtil::getGodColorByQuality(row->getInt32("Csv_Quality")));
    block += font(colour, row->getString("Csv_Name")) + "：" +
             font(met ? "#1FFF01" : "#FF0000", lan(met ? 759 : 760, row->getInt32("Csv_Level")));
    // Two entries share a line: the first is followed by spaces, the second by a break.
    block += ++entries % 2 == 0 ? "<br/>" : "    ";
  };
  // With godLock at 1 the names come from the model's list and are drawn as met. Any other value
  // apart from 2 falls back to the table's list, drawn as unmet.
  if (m.godLock == 1) {
    for (uint32_t id : m.godLockArr)
      if (auto row = Card::getRecord(static_cast<int32_t>(id))) entry(row, true);
  } else {
    const auto pairs = config->getList("Csv_NeedCardLevel");
    // Only the odd positions, 1, 3, 5 and so on, are read as card ids; the elements between them
    // are skipped.
    for (size_t i = 1; i < pairs.size(); i += 2) {
      int32_t id = 0;
      const std::string v(pairs[i]);
      std::from_chars(v.data(), v.data() + v.size(), id);
      if (auto row = Card::getRecord(id)) {
        // Set only when the id has a card row, and it replaces a level or score failure, so battle
        // then shows the full-level message.
        activateCondition = ACTIVATE_FULL_LEVEL;
        entry(row, false);
      }
    }
  }
  fullLevel_->setHtmltext(block);
}

// --- battle ------------------------------------------------------------------------------------------------------

void GoddShow::battle() {
  if (!_card) return;
  auto& proto = ProtocalGoddessSystem::getInstance();
  // For a goddess not yet activated the same button means activation. This path returns before the
  // repeat guard, which covers only the battle switch.
  if (_card->CardLockFlags_Inherit <= 0) {
    switch (activateCondition) {
      case ACTIVATE_OK:
        proto.sendActiveGod(_card->Card_Guid);
        break;
      case ACTIVATE_LEVEL:
        toast(lan(754));
        break;
      case ACTIVATE_SCORE:
        toast(lan(755));
        break;
      default:
        toast(lan(756));
        break;
    }
    return;
  }
  if (times > 0) {
    toast(GUARD_TOAST);
    return;
  }
  // The first tap raises times to 1 and starts the timer; further taps get the toast until a tick
  // brings it back to 0. The old timer is stopped before being replaced so that it cannot count
  // down for the new one.
  ++times;
  if (guard_) guard_->stop();
  guard_ = std::make_unique<platform::Timer>(GUARD_MS);
  guard_->addEventListener(platform::Timer::TIMER, platform::Listener::bind(this, &GoddShow::onGuardTick));
  guard_->start();
  if (_card->CardLockFlags_Battle > 0)
    proto.sendCloseGod(_card->Card_Guid);
  else
    proto.sendOpenGod(_card->Card_Guid);
}

void GoddShow::onGuardTick(platform::Event&) {
  --times;
  // The timer is stopped at 0, otherwise further ticks would push times below zero and let several
  // taps through in a row.
  if (times <= 0 && guard_) guard_->stop();
}

// --- events ------------------------------------------------------------------------------------------------------

void GoddShow::onBag(platform::Event&) {
  if (_card) readSpar();
}

void GoddShow::onUpdateGod(platform::Event&) {
  readSpar();
  const auto stock = static_cast<int32_t>(model().itemNum);
  // Spending shrinks the stock under the current choice: with 20 chosen and 12 left, the choice
  // becomes 12. writeChoice then brings the field and preview into line.
  if (chooseNum > stock) chooseNum = stock;
  writeChoice();
}

void GoddShow::onUpdateSkill(platform::Event&) {
  // The card pointer is unchanged, but handing it over again makes the skill widget take in the
  // updated record.
  if (_card && skill_) skill_->setData(_card);
}

void GoddShow::onActiveInfo(platform::Event&) { showFullLevel(); }

// --- tables ------------------------------------------------------------------------------------------------------

int64_t GoddShow::total(int32_t level) const {
  // Returns 0 for a level without a row and while the tables are not loaded, so callers need no
  // null test.
  auto row = CsvManager::Instance().isCsvInit() ? CsvManager::Instance().expCsv().getRecord(level) : nullptr;
  return row ? row->getInt("Csv_GoddessTotalExp") : 0;
}

int64_t GoddShow::need(int32_t level) const {
  auto row = CsvManager::Instance().isCsvInit() ? CsvManager::Instance().expCsv().getRecord(level) : nullptr;
  return row ? row->getInt("Csv_GoddessExp") : 0;
}

// Read from the goddess's own row, so each form has its own limit. Without a row it is 0, every
// level counts as full and no preview is shown.
int32_t GoddShow::maxLevel() const { return _card ? rowInt(*_card, "Csv_Level") : 0; }
int32_t GoddShow::sparPerItem() const { return model().coef2 ? model().coef2->getInt32("Csv_Param1") : 0; }
int32_t GoddShow::sparItemId() const { return model().coef2 ? model().coef2->getInt32("Csv_Param4") : 0; }

// --- release -----------------------------------------------------------------------------------------------------

void GoddShow::removedata() {
  // Listeners go first so that no event can redraw the view while its parts are being taken down.
  listen(false);
  if (sparIcon_) TipsManager::getIns().removeEvent(sparIcon_.get());
  // The name is the key of the pending request, so it is cancelled before being cleared. Clearing
  // it also makes a second call, as from dispose, skip this step.
  if (!picName_.empty()) CacheMgr::getInstance().cancelAtlas(this, picName_);
  picName_.clear();
  if (guard_) guard_->stop();
  guard_.reset();
  // Comes before the children are removed because it still sets the gauges and the preview label.
  stopPreview();
  if (pic_) pic_->setFilter(nullptr);
  removeChildren(0, -1, true);
  // With the card gone, handlers that test _card return at once if something still calls them.
  _card.reset();
}

void GoddShow::dispose() {
  if (isDisposed()) return;
  removedata();
  platform::Sprite::dispose();
}

}  // namespace game
