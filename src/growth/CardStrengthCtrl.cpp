/*
 * Keeps the card picked for strengthening, works out previews and success rates from the tables,
 * and passes requests on to the card protocol and card controller. Each selected card is mirrored
 * into the card model, where the feeding lists come from. evolveCard() notes the id the card will
 * turn into before it sends, and showEvolutionSucceed() uses up that id to move the selection
 * before it tells the screen. The screen is held weakly, so an outcome that arrives after it has
 * gone plays no effect.
 */
#include "growth/CardStrengthCtrl.h"

#include <cmath>

#include "battle/play/SkillManager.h"
#include "cards/CardCtrl.h"
#include "cards/CardPartModen.h"
#include "cards/ProtocalCardInfo.h"
#include "growth/CardStrengthScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/audio/SoundEffectKey.h"
#include "shell/audio/SoundManager.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/info/CoefInfo.h"
#include "tables/info/RushInfo.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {

// Indexed by the evolution type, so 1 and 2 agree with T and S in CardCastView. Both readers check
// for 0 to 2 first.
constexpr const char* kTargets[] = {"Csv_EvolveCardId", "Csv_TEvolveCardId", "Csv_SEvolveCardId"};

// Index into paramArr and _luckyArr for an evolvable quality code; -1 for the others.
std::pair<int, int> keysOf(int32_t quality) {
  // The first number picks the base key, the second the lucky key: quality 12 gives {3, 1}. Codes
  // such as 9 and 14 have neither.
  switch (quality) {
    case 5:
    case 6:
      return {0, 0};
    case 7:
    case 8:
      return {1, 0};
    case 10:
    case 11:
      return {2, 1};
    case 12:
    case 13:
      return {3, 1};
    case 15:
      return {4, 2};
    default:
      return {-1, -1};
  }
}

// An empty prefix is a valid answer for style 0 and differs from no value, which stops the lookup.
// Style 3 puts "T" in front of the base key.
std::optional<std::string> stylePrefix(int32_t style) {
  if (style == 0) return std::string();
  if (style >= 1 && style <= 4) return std::string("T");
  if (style == 11) return std::string("S1");
  if (style == 12) return std::string("S2");
  return std::nullopt;
}

}  // namespace

CardStrengthCtrl& CardStrengthCtrl::getInstance() { return platform::Singleton<CardStrengthCtrl>::getInstance(); }

CardStrengthCtrl::CardStrengthCtrl() { m_moduleName = SCREEN_ID; }

void CardStrengthCtrl::openView(std::any data) {
  m_moduleName = SCREEN_ID;
  AModuleCtrl::openView(std::move(data));
}

void CardStrengthCtrl::moduleViewInitSucceed() {
  // If the view is of another type the cast gives null, and screen() then returns null like it
  // does with no view.
  screen_ = std::dynamic_pointer_cast<CardStrengthScreen>(m_moduleview);
}

void CardStrengthCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

std::shared_ptr<CardStrengthScreen> CardStrengthCtrl::screen() const { return screen_.lock(); }

CardPartModen& CardStrengthCtrl::getModel() const { return ModenManager::getInstance().initCardPartModel(); }

// --- selection -----------------------------------------------------------------------------------------------

void CardStrengthCtrl::setSelectCardId(const CardPtr& card) {
  // A null card clears card_ but leaves the stored ids at the earlier selection, so a positive
  // selectCardId() does not prove that there is a card.
  card_ = card;
  if (!card) return;
  _selectCardId = card->Card_Guid;
  getModel().selCardGuid = card->Card_Guid;
  getModel().setEatHandlerCard(card);
}

void CardStrengthCtrl::setSelectCardId(int32_t tableId) { setSelectCardId(getModel().getCardById(tableId)); }

void CardStrengthCtrl::gotoPreScreen() {
  if (!pre_.empty()) {
    // The name is taken out before the controller opens, so it serves for one return; the next
    // call goes by the dialog origin.
    const std::string name = std::exchange(pre_, std::string());
    CtrlRegistry::open(name);
    return;
  }
  // The pointer form of any_cast gives null for a value of another type where the reference form
  // would throw. The name then stays empty and the main screen opens.
  const auto* origin = std::any_cast<std::string>(&Alert::alertFormTheCtrl);
  const std::string name = origin ? *origin : std::string();
  const std::any value = Alert::alertValue;
  if (Alert::alertFormTheCtrl.has_value() && name.empty())
    platform::log::warn("card strengthening: the dialog origin is no controller name; back to the main screen");
  // The name and value were copied above, so both globals can be cleared before a controller opens
  // and no later return finds this origin again.
  Alert::alertFormTheCtrl.reset();
  Alert::alertValue.reset();
  if (!name.empty())
    CtrlRegistry::open(name, value);
  else
    CtrlRegistry::open("MainUICtrl");
}

// --- feeding -------------------------------------------------------------------------------------------------

CardStrengthCtrl::CardList CardStrengthCtrl::getCanUpCardByGuidAndType() const {
  CardPartModen::CardParam param;
  param.Card_Lock = true;
  param.Card_Guid = getModel().selCardGuid;
  return getModel().getCardListWithParam(param);
}

CardStrengthCtrl::CardList CardStrengthCtrl::sorEatArray(CardList list) {
  // The list came in by value, so sorting it leaves the caller's list in its old order.
  CardPartModen::sortEatItem(&list);
  return list;
}

void CardStrengthCtrl::addEatCardList(const CardList& list) { getModel().addEatCardList(list); }

void CardStrengthCtrl::removeAllEatCard() { getModel().removeAllEatCard(); }

void CardStrengthCtrl::eatCard(double guid) { CardCtrl::getInstance().eatCard(guid); }

// --- previews and rates --------------------------------------------------------------------------------------

CsvRowPtr CardStrengthCtrl::getNextCard(const CardPtr& card, int32_t type) {
  if (!card) return nullptr;
  auto record = CardPartModen::getUpCardData(card.get(), type);
  if (!record) return nullptr;
  record->set("Card_HP", static_cast<int64_t>(record->getNumber("Card_Server_Hp")));
  const double level = card->Card_Level;
  const auto rush = RushInfo::getRecord(card->Card_RushLevel);
  const double equip = card->Card_Client_EquipAttack();
  // Growth is counted in hundredths for each level above the first. With a growth of 250, level
  // 21, base 300, rush bonus 40 and equipment 15 this gives 50 + 300 + 40 + 15 = 405. A missing
  // rush row adds 0, and the fraction is cut from the sum, not from each part.
  auto attack = [&](const char* grow, const char* base) {
    return std::trunc(record->getNumber(grow) * (level - 1) / 100 + record->getNumber(base) +
                      (rush ? rush->getNumber(base) : 0) + equip);
  };
  const double physical = attack("Csv_GrowPhysicalAttack", "Csv_PhysicalAttack");
  const double spell = attack("Csv_GrowSpellAttack", "Csv_SpellAttack");
  const auto skill = SkillManager::getInstance().getSkillInfoById(record->getInt32("Csv_ActiveSkill"));
  // A card whose active skill has no row counts as physical.
  const bool isPhysical = !skill || skill->getInt32("Csv_Attribute") == 0;
  record->set("Card_Attack", static_cast<int64_t>(isPhysical ? physical : spell));
  return record;
}

bool CardStrengthCtrl::getCsvDataParam(const Card& card) {
  // A card without its own key gets no rows: those of an earlier card are not reused for it.
  _coefItem.reset();
  luckyCoefItem.reset();
  if (!card.pCsv) return false;
  const auto [base, lucky] = keysOf(card.pCsv->getInt32("Csv_Quality"));
  const auto prefix = stylePrefix(card.pCsv->getInt32("Csv_Style"));
  if (base < 0 || !prefix) return false;
  auto coef = CoefInfo::getRecord(*prefix + paramArr[static_cast<size_t>(base)]);
  auto luck = CoefInfo::getRecord(std::string(_luckyArr[static_cast<size_t>(lucky)]));
  if (!coef || !luck) {
    platform::log::warn("card strengthening: no coef rows \"{}{}\"/\"{}\" for card {}", *prefix,
                        paramArr[static_cast<size_t>(base)], _luckyArr[static_cast<size_t>(lucky)], card.Card_Id);
    return false;
  }
  // Both rows are stored together, after both lookups have worked, so a false result leaves both
  // members empty and true means that both can be read.
  _coefItem = coef;
  luckyCoefItem = luck;
  return true;
}

std::optional<std::pair<int32_t, int32_t>> CardStrengthCtrl::materialHeld(const CardPtr& card) const {
  if (!card) return std::nullopt;
  auto materia = CardPartModen::getMateria(card.get(), 0);
  // A rate exists just for a card with exactly one material; any other list gives no value, which
  // the callers turn into 0. The test for need below also protects their division.
  if (!materia || materia->_materialId.size() != 1 || materia->_materialNum.size() != 1) return std::nullopt;
  const int32_t id = materia->_materialId[0], need = materia->_materialNum[0];
  if (need <= 0) return std::nullopt;
  // Item materials are counted in the bag; card materials among the free copies.
  const int32_t have = materia->_type == 1 ? ModenManager::getInstance().initItemPartModen().getItemNumById(id)
                                           : getModel().getCardNumById(id, card->Card_Guid);
  return std::make_pair(have, need);
}

int32_t CardStrengthCtrl::getCardCurrentSuessRate(const CardPtr& card) {
  const auto held = materialHeld(card);
  if (!held) return 0;
  // Holding 3 of 8 gives 37.5, cut to 37; holding 10 of 8 gives 125, capped at 100.
  const double rate = std::trunc(static_cast<double>(held->first) / held->second * 100);
  return static_cast<int32_t>(std::min(100.0, rate));
}

std::string CardStrengthCtrl::getSucessRate(const CardPtr& card, int32_t stones) {
  const auto held = materialHeld(card);
  // The sum runs in tenths of a percent. Holding 1 of 4 gives base 25, or 250 tenths. With a coef
  // of 200 and a lucky value of 10, a stone adds 10 * 1000 / 200 / 4 = 12.5, cut to 12, so three
  // stones make 286 and the text "28.6". Without coef rows stones add nothing, and a negative
  // count is taken as 0.
  const int64_t base =
      held ? static_cast<int64_t>(std::trunc(static_cast<double>(held->first) / held->second * 100)) : 0;
  int64_t per = 0;
  if (held && card && getCsvDataParam(*card)) {
    const double c = std::trunc(_coefItem->getNumber("Csv_Param1"));
    const double l = std::trunc(luckyCoefItem->getNumber("Csv_Param1"));
    if (c != 0) per = static_cast<int64_t>(std::trunc(l * 1000 / c / held->second));
  }
  const int64_t total = base * 10 + per * std::max(0, stones);
  // base is not capped above, so a surplus of materials is caught here; a whole percentage is
  // written without a decimal.
  if (total >= 1000) return "100";
  std::string text = std::to_string(total / 10);
  if (total % 10 != 0) text += "." + std::to_string(total % 10);
  return text;
}

// --- requests and answers ------------------------------------------------------------------------------------

void CardStrengthCtrl::evolveCard(double guid, int32_t type, int32_t count) {
  evolveType = type;
  // The evolved id comes from the row of the card as it is now: the server may change the card in place
  // before its answer arrives.
  evolvedId_ = 0;
  // An unknown guid or a type outside 0 to 2 leaves the id at 0, which showEvolutionSucceed()
  // takes as not noted.
  if (auto c = getModel().getCardByGuid(guid); c && c->pCsv && type >= 0 && type <= 2)
    evolvedId_ = c->pCsv->getInt32(kTargets[type]);
  SoundManager::getInstance().playUIEffectSound(SoundEffectKey::EVOLUTION);
  ProtocalCardInfo::getInstance().evolveCard(guid, type, count);
}

void CardStrengthCtrl::changeCard() { ProtocalCardInfo::getInstance().changeCard(); }

void CardStrengthCtrl::breakThroughCard(double guid, int32_t isStone) {
  ProtocalCardInfo::getInstance().breakThroughCard(guid, isStone != 0);
}

void CardStrengthCtrl::showEvolutionSucceed() {
  // Used when no id was noted at sending: the row of the selected card is read instead, under the
  // type of the last request.
  if (evolvedId_ == 0 && card_ && card_->pCsv && evolveType >= 0 && evolveType <= 2)
    evolvedId_ = card_->pCsv->getInt32(kTargets[evolveType]);
  if (evolvedId_ == 0) {
    platform::log::warn("card strengthening: an evolution succeeded with no evolved id known");
    return;
  }
  // The id is a table id, so this looks up the owned card. It is emptied as it is used, and the
  // selection moves first so that the screen finds the evolved card when it is told.
  setSelectCardId(std::exchange(evolvedId_, 0));
  if (auto s = screen()) s->evolutionSucceeded(evolveType);
}

void CardStrengthCtrl::playEvolveEff(bool succ) {
  if (auto s = screen()) s->playEvolveEff(succ);
}

void CardStrengthCtrl::playChangeEff(bool succ) {
  if (auto s = screen()) s->playChangeEff(succ);
}

void CardStrengthCtrl::breakThroughCardRushSuccess(bool succ) {
  if (auto s = screen()) s->rushSuccess(succ);
}

}  // namespace game
