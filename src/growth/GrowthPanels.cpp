#include "growth/GrowthPanels.h"

#include "growth/CardUpEvolutionHandlerView.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game::growthpanels {

void playOnce(std::shared_ptr<EffectObject>& fx, platform::Sprite& panel, const char* sheet, double x, double y) {
  if (!fx) {
    fx = std::make_shared<EffectObject>(sheet);
    fx->setPosition(x, y);
  } else {
    fx->reset();
  }
  if (!fx->parent()) panel.addChild(fx);
  fx->setLoopTimes(1);
  fx->play();
}

void playOutcome(bool succ, platform::Sprite& panel, double x, double y, std::shared_ptr<EffectObject>& glow,
                 std::shared_ptr<EffectObject>& burst, std::shared_ptr<EffectObject>& fail) {
  if (succ) {
    playOnce(glow, panel, "cardeffbg.png", x, y);
    playOnce(burst, panel, "cardex.png", x, y);
  } else {
    playOnce(fail, panel, "cardfail.png", x, y);
  }
}

std::shared_ptr<platform::Button> helpIcon(platform::Sprite& panel, const std::string& text, double tipWidth,
                                           double tipHeight, double x, double y) {
  auto help = ComponentsFactory::createButton("helpIcon01", "helpIcon02");
  help->setPosition(x, y);
  auto bag = TipsBag::ensure(help.get());
  bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
  bag->set(TipsManager::PROP_DATA, TextTipData(text, tipWidth, tipHeight));
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
  bag->set(TipsManager::PROP_DELAY, 0);
  TipsManager::getIns().setUpTips(help, "left");
  panel.addChild(help);
  return help;
}

void buildPair(platform::Sprite& panel, const std::string& mode, std::shared_ptr<CardUpEvolutionHandlerView>& left,
               std::shared_ptr<CardUpEvolutionHandlerView>& right, std::shared_ptr<MyLabel>& message) {
  left = std::make_shared<CardUpEvolutionHandlerView>(CardStrengthCtrl::CARD_TYPE_LEFT, mode);
  left->setPosition(70, 0);
  panel.addChild(left);
  panel.addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.arrow", 320, 110));
  right = std::make_shared<CardUpEvolutionHandlerView>(CardStrengthCtrl::CARD_TYPE_RIGHT, mode);
  right->setPosition(430, 0);
  panel.addChild(right);
  message = std::make_shared<MyLabel>("", 700, 0xFF0000, "center", 30, 20, true);
  message->setPosition(10, 296);
  panel.addChild(message);
}

void disposeEffects(std::initializer_list<std::shared_ptr<EffectObject>*> effects) {
  for (auto* fx : effects) {
    if (!*fx) continue;
    (*fx)->stop();
    (*fx)->dispose();
    fx->reset();
  }
}

}  // namespace game::growthpanels
