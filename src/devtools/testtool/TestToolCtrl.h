#pragma once
#include <any>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The developer menu's controller ("test_tool").
class TestToolCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "TestToolCtrl";

  static TestToolCtrl& getInstance();
  TestToolCtrl();
};

}  // namespace game
