/*
 * Fills the card side's outgoing calls with defaults that work before the owning subsystems exist:
 * some log, some answer nothing, some send a request themselves, and some open a screen by its
 * registry name. An owner replaces an entry by assigning it. The help selection, the shop's way
 * back and the mark of a campaign request live in this object and are shared by the lambdas that
 * capture it.
 */
#include "cards/CardsHooks.h"

#include "cards/CardPartModen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/records/Card.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"

namespace game {

namespace log = platform::log;

CardsHooks& CardsHooks::instance() { return platform::Singleton<CardsHooks>::getInstance(); }

// prefetchFight, singleEquipment, equipInfoView, createGodSkillIcon and createGodBuffIcon are not
// assigned here and stay empty. Calling an empty std::function throws, so go through fire, which
// skips it, or test the entry first when its result is needed.
CardsHooks::CardsHooks() {
  showEvolutionSucceed = [] { log::info("evolution succeeded (no strengthening screen)"); };
  playEvolveEff = [](bool succ) { log::info("evolution effect {} (no strengthening screen)", succ); };
  playChangeEff = [](bool succ) { log::info("change effect {} (no strengthening screen)", succ); };
  breakThroughCardRushSuccess = [](bool succ) { log::info("breakthrough {} (no strengthening screen)", succ); };
  skillBeginUpAnimation = [] { log::info("skill feeding accepted (no skill screen)"); };
  // A guid with no card in the collection answers false, the same as a card that wears nothing.
  checkCardHasEquip = [](double guid) {
    auto card = ModenManager::getInstance().initCardPartModel().getCardByGuid(guid);
    return card && CardPartModen::wearsEquipment(*card);
  };
  helpFriend = [] { return std::optional<HelpFriend>(); };

  // Without the battle router the campaign request goes out as is, once: the answer would clear the mark.
  requestReport = [this](CsvRowPtr stage, int kind) {
    if (kind != 0) {
      log::info("a fight of kind {} asked for (no battle playback)", kind);
      return;
    }
    if (!stage) {
      log::info("a campaign fight asked for without a stage; nothing sent");
      return;
    }
    if (reportAsked_) {
      log::info("a campaign fight is asked for already; stage {} not sent", stage->getInt32("Csv_Id"));
      return;
    }
    // Marked before the send, so a repeated request is logged and dropped while the mark stands.
    reportAsked_ = true;
    Order body;
    // The id goes before the type; the body carries no field names, so order and width are the
    // format.
    body.writeInt(stage->getInt32("Csv_Id"));
    body.writeInt(stage->getInt32("Csv_Type"));
    Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleBarrier, body);
  };
  getSelectBarrier = [] { return CsvRowPtr(); };
  checkCooling = [] { return false; };
  requestUseAssist = [this] {
    // Without a chosen help friend there is no actor to name, so no message goes out.
    if (!helpSelection_) return;
    Order body;
    body.writeInt(helpSelection_->actorId);
    // One byte here, but a full int in the assist-position request below; the two bodies are not
    // interchangeable.
    body.writeByte(helpSelection_->pos);
    Connection::getInstance().sendOrder(MsgKey::MsgId_Friend_UseAssist, body);
  };
  requestChangeAssistPos = [](int32_t actorId, int32_t pos, bool) {
    Order body;
    body.writeInt(actorId);
    body.writeInt(pos);
    Connection::getInstance().sendOrder(MsgKey::MsgId_Formation_SetAssist, body);
  };
  // Captures this object, so a copy of the struct would still read and write the selection of the
  // original.
  setSelectHelpInfo = [this](std::optional<HelpSelection> info) { helpSelection_ = std::move(info); };
  getSelectHelpInfo = [this] { return helpSelection_; };
  getGodCardFlagsBattle = [] { return std::shared_ptr<Card>(); };
  guideCheck = [](int32_t trigger) {
    // The shell's hook is looked up on each call, so a tutorial installed after this constructor
    // ran is still reached.
    if (auto& check = ShellHooks::instance().guideCheck)
      check(trigger, {});
    else
      log::debug("tutorial check {} (no tutorial)", trigger);
  };

  // Card list and card detail.
  strengthSetSelectCard = [](const std::shared_ptr<Card>& card) {
    // A null card is logged as -1.
    log::info("strengthening card {} (no strengthening screen)", card ? card->Card_Guid : -1.0);
  };
  strengthSelectTabIndex = [](int32_t tab) { log::info("strengthening tab {} (no strengthening screen)", tab); };
  strengthPreScreen = [](const std::string& id) { CtrlRegistry::preScreen("CardStrengthCtrl", id); };
  strengthOpenView = [] { CtrlRegistry::open("CardStrengthCtrl"); };
  skillCardListData = [] { return ModenManager::getInstance().initCardPartModel().getSkillSystemNeedCardList(); };
  skillOpenView = [] { CtrlRegistry::open("SkillSystemCtrl"); };
  userEquipByCard = [](double) { return std::vector<std::shared_ptr<EquipmentInfo>>(); };

  // The handbook's shop avenue.
  shopPreScreen = [this](const std::string& ctrlName, const std::any& data) {
    // Each call overwrites the last, so only the latest way back is kept.
    shopReturn_ = ShopReturn{ctrlName, data};
  };
  shopOpenView = [](int32_t tab) { CtrlRegistry::open("SecretShopCtrl", tab); };
}

}  // namespace game
