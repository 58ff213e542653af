/*
 * Draws one skill cell and keeps its mark in step with the current skill. The cell's data is a
 * skill id; the current skill is read from the icon the model holds in nowSkill, both when data
 * arrives and at each UPDATE_SKILL.
 */
#include "goddess/ChooseSkillItem.h"

#include "goddess/GoddessModel.h"
#include "goddess/SingleSkill.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
}  // namespace

ChooseSkillItem::ChooseSkillItem() {
  setXlWidth(SIZE);
  setXlHeight(SIZE);
  listen(true);
}

ChooseSkillItem::~ChooseSkillItem() { listen(false); }

// The flag makes repeated calls harmless, so dispose() and the destructor can both sign off. Once
// the manager is gone there is no model left to sign off from.
void ChooseSkillItem::listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (!on && !platform::Singleton<ModenManager>::exists()) return;
  const auto l = platform::Listener::bind(this, &ChooseSkillItem::onUpdateSkill);
  if (on)
    model().addEventListener(GoddessModel::UPDATE_SKILL, l);
  else
    model().removeEventListener(GoddessModel::UPDATE_SKILL, l);
}

void ChooseSkillItem::initialize() {
  if (built_) return;
  built_ = true;
  icon_ = std::make_shared<SingleSkill>(false, 1);
  addChild(icon_);
  mark_ = ComponentsFactory::skinImage("Skill_Battle");
  if (mark_->texture()) mark_->readjustSize();
  mark_->setTouchable(false);
  mark_->setVisible(false);
  addChild(mark_);
}

void ChooseSkillItem::commitData() {
  // Data of another type or none counts as skill 0.
  const auto* id = data().as<int32_t>();
  skillId_ = id ? *id : 0;
  if (!built_) return;
  icon_->initSkill(skillId_);
  showMark();
}

void ChooseSkillItem::showMark() {
  if (!mark_) return;
  const auto& now = model().nowSkill;
  const auto& row = now ? now->tskill() : CsvRowPtr();
  // With no current skill or no row for it, the mark stays hidden.
  mark_->setVisible(row && skillId_ == row->getInt32("Csv_Id"));
}

void ChooseSkillItem::onUpdateSkill(platform::Event&) { showMark(); }

void ChooseSkillItem::dispose() {
  if (isDisposed()) return;
  listen(false);
  ListItemRenderer::dispose();
}

}  // namespace game
