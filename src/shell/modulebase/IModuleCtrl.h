/*
 * Lets callers open a feature's screen with data of any type, close it and tear it down through
 * one base type.
 */
#pragma once
#include <any>
#include <memory>
#include <string>

namespace game {

class AModuleView;

// What every feature controller offers.
class IModuleCtrl {
 public:
  virtual ~IModuleCtrl() = default;
  virtual void openView(std::any data = {}) = 0;
  virtual void closeView() = 0;
  virtual void uninit() = 0;
  virtual std::shared_ptr<AModuleView> getView() const = 0;
  virtual std::string getScreenName() const = 0;
};

}  // namespace game
