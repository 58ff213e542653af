/*
 * Copies four effect names out of a skill row when constructed. The callback runs inside the
 * constructor if no caster is given, so it must not rely on the finished object.
 */
#include "devtools/testtool/TestSkillObject.h"

namespace game {

TestSkillObject::TestSkillObject(CsvRowPtr row, IActiveObject* src, std::vector<IActiveObject*> targets,
                                 std::function<void()> callback)
    : row_(std::move(row)), src_(src), targets_(std::move(targets)), callback_(std::move(callback)) {
  // Without a row the four names stay empty, which isEffectNull() counts as no effect.
  if (row_) {
    myEffect_ = row_->getString("Csv_MyEffect");
    middleEffect_ = row_->getString("Csv_MiddleEffect");
    struckEffect_ = row_->getString("Csv_StruckEffect");
    rangeEffect_ = row_->getString("Csv_RangeEffect");
  }
  // Without a caster there is nothing to wait for.
  if (!src_ && callback_) callback_();
}

bool TestSkillObject::isEffectNull(const std::string& name) { return name.empty() || name == "skip" || name == "0"; }

}  // namespace game
