#include "growth/GrowthPanels.h"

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

void disposeEffects(std::initializer_list<std::shared_ptr<EffectObject>*> effects) {
  for (auto* fx : effects) {
    if (!*fx) continue;
    (*fx)->stop();
    (*fx)->dispose();
    fx->reset();
  }
}

}  // namespace game::growthpanels
