#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/Animatable.h"

namespace tweentest {

// A model with named numeric properties; anything not preset is unknown.
class FakeTarget : public platform::TweenTarget {
 public:
  FakeTarget() : props{{"x", 0}, {"y", 0}, {"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}} {}
  bool getTweenProperty(std::string_view name, double& out) const override {
    auto it = props.find(std::string(name));
    if (it == props.end()) return false;
    out = it->second;
    return true;
  }
  bool setTweenProperty(std::string_view name, double value) override {
    auto it = props.find(std::string(name));
    if (it == props.end()) return false;
    it->second = value;
    ++writes;
    return true;
  }
  double operator[](const std::string& name) const { return props.at(name); }
  std::map<std::string, double> props;
  int writes = 0;
};

// A display-object-like class whose TweenTarget base is not its first base.
class Base {
 public:
  virtual ~Base() = default;
  int tag = 0;
};
class Sprite : public Base, public FakeTarget {};

}  // namespace tweentest
