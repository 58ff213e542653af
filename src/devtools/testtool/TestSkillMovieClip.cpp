/*
 * Offers the skill list behind a select button and turns a chosen row into a test effect object.
 * onChoose() builds and plays the object, and last_ keeps it until the next such row or dispose().
 */
#include "devtools/testtool/TestSkillMovieClip.h"

#include "devtools/DevFields.h"
#include "devtools/testtool/SkillListItemRenderer.h"
#include "devtools/testtool/TestFireSkillObject.h"
#include "tables/csv/CsvRow.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

TestSkillMovieClip::TestSkillMovieClip() {
  if (auto bg = ComponentsFactory::createCommonInstance9Img("playerinfobg", 960, 640)) addChild(bg);
  selectBtn_ = DevFields::button(
      "select", [this](platform::Event&) { list_->setVisible(true); }, 0.6);
  selectBtn_->setPosition(20, 20);
  addChild(selectBtn_);
  list_ = SkillListItemRenderer::createSkillList(platform::Listener::bind(this, &TestSkillMovieClip::onChoose));
  list_->setPosition(20, 60);
  addChild(list_);
}

void TestSkillMovieClip::onChoose(platform::Event&) {
  auto row = list_->selectedItem().object<CsvRow>();
  // A selection cleared to -1 has no row, so a change event for it ends here.
  if (!row) return;
  const std::string type = row->getString("Csv_MagicType");
  // A row without a type counts as a projectile. Other types build nothing and leave last_ as it
  // was.
  if (type.empty() || type == "skill_type_fire") {
    last_ = std::make_shared<TestFireSkillObject>(row, nullptr, std::vector<IActiveObject*>{});
    last_->play();
  }
  // The same row can be chosen again.
  list_->setSelectedIndex(-1);
}

void TestSkillMovieClip::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  last_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
