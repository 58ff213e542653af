/*
 * Draws a goddess's skill icon on its backing and, when touch handling is switched on, turns a
 * touch into a request sent through the goddess model. A card leads to its skill id, the id to a
 * table row, and the row's icon name to a texture; a step that fails leaves the picture as it was.
 */
#include "goddess/SingleSkill.h"

#include "battle/play/SkillManager.h"
#include "goddess/GoddessModel.h"
#include "platform/display/TouchEvent.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

SingleSkill::SingleSkill(bool hander, int type) : BuffSkillBase(NoLook{}) {
  di_ = ComponentsFactory::skinImage(type == 0 ? "godSkillDi" : "godSkillDi1");
  if (di_->texture()) di_->readjustSize();
  addChild(di_);
  pic_ = ComponentsFactory::skinImage("skill_4002");
  pic_->setWidth(PICTURE_SIZE);
  pic_->setHeight(PICTURE_SIZE);
  pic_->setPosition(PICTURE_AT, PICTURE_AT);
  addChild(pic_);
  if (hander) setSureHander(true);
}

SingleSkill::~SingleSkill() = default;

std::string SingleSkill::iconName(const std::string& name) {
  std::string out = name;
  // For example "skill_4002" gives "Skill_4002"; a name with no lowercase "s" comes back
  // unchanged.
  if (auto at = out.find('s'); at != std::string::npos) out[at] = 'S';
  return out;
}

void SingleSkill::setData(const std::shared_ptr<Card>& card) {
  card_ = card;
  if (card) initSkill(card->CardGoddess_Skill);
}

void SingleSkill::initSkill(int32_t skillId) {
  if (skillId <= 0) return;
  tskill_ = SkillManager::getInstance().getSkillInfoById(skillId);
  if (!tskill_) return;
  if (auto t = Assets::getTexture(iconName(tskill_->getString("Csv_IconName")))) {
    // The size is set again after the texture changes, so the icon stays 65 by 65 in its frame.
    pic_->setTexture(t);
    pic_->setWidth(PICTURE_SIZE);
    pic_->setHeight(PICTURE_SIZE);
  }
}

void SingleSkill::setSureHander(bool on) {
  if (on == attached_) return;
  attached_ = on;
  // Removal passes a freshly bound listener, so it depends on two bindings of the same object and
  // method comparing equal.
  const auto l = platform::Listener::bind(this, &SingleSkill::onTouch);
  if (on)
    pic_->addEventListener(platform::TouchEvent::TOUCH, l);
  else
    pic_->removeEventListener(platform::TouchEvent::TOUCH, l);
}

void SingleSkill::onTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  if (!te.getTouch(pic_.get(), platform::TouchPhase::Began)) return;
  ModenManager::getInstance().initGoddessModel().dispatchEventWith(GoddessModel::UNLOAD_SCREEN, false, 3);
}

void SingleSkill::dispose() {
  if (isDisposed()) return;
  setSureHander(false);
  card_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
