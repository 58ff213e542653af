#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tables/csv/CsvRow.h"

namespace game {

class IActiveObject;

// A test effect object over a skill row, as the image test builds it: it keeps the row and its four effect
// names and plays nothing.
class TestSkillObject {
 public:
  TestSkillObject(CsvRowPtr row, IActiveObject* src, std::vector<IActiveObject*> targets,
                  std::function<void()> callback = {});
  virtual ~TestSkillObject() = default;

  virtual void play() {}
  // "skip", "0" and "" name no effect.
  static bool isEffectNull(const std::string& name);

  const CsvRowPtr& row() const { return row_; }
  const std::string& myEffect() const { return myEffect_; }
  const std::string& middleEffect() const { return middleEffect_; }
  const std::string& struckEffect() const { return struckEffect_; }
  const std::string& rangeEffect() const { return rangeEffect_; }

 protected:
  CsvRowPtr row_;
  IActiveObject* src_;
  std::vector<IActiveObject*> targets_;
  std::function<void()> callback_;
  std::string myEffect_, middleEffect_, struckEffect_, rangeEffect_;
};

}  // namespace game
