#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/figures/IActiveObject.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace effectstest {

// A figure of 100 x 125 at a battle position that records what the effects ask of it.
template <class Interface>
class FakeFigureOf : public platform::Sprite, public Interface {
 public:
  explicit FakeFigureOf(int32_t pos, uint32_t colour = 0x607080) : pos_(pos) {
    // The picture is child 0, and TintedFigure sets its filter through that index, so it must be
    // added first.
    addChild(std::make_shared<platform::Quad>(100, 125, colour));
  }
  void isLock(bool) override {}
  bool mcIsFinished() const override { return true; }
  void addBuff(int32_t) override {}
  void back() override {}
  void flashCard(bool value) override { calls.push_back(value ? "flash" : "unflash"); }
  // Clears the shade but logs no "unflash"; that entry comes from flashCard(false).
  void normalCard() override {
    calls.push_back("normal");
    shade.clear();
  }
  void setDrop(std::shared_ptr<game::BattleActionInfo>) override {}
  std::shared_ptr<game::BattleCardInfo> getCardData() const override { return nullptr; }
  bool getDeath() const override { return false; }
  int32_t getPos() const override { return pos_; }
  void handlerHp(int32_t) override {}
  // The callback runs before this returns, so a move takes no clock time; an empty callback is
  // skipped.
  void moveToRangeAttack(game::IActiveObject*, std::function<void()> callback) override {
    if (callback) callback();
  }
  void moveToSingleAttack(game::IActiveObject*, std::function<void()> callback) override {
    if (callback) callback();
  }
  void removeAllBuff() override {}
  void removeBuff(int32_t) override {}
  void runAction(int32_t, bool) override {}
  void setDeath(bool) override {}
  void setPos(int32_t pos) override { pos_ = pos; }
  void shadeCard(const std::string& shadeType) override {
    calls.push_back("shade:" + shadeType);
    shade = shadeType;
  }
  void setCardData(std::shared_ptr<game::BattleCardInfo>) override {}
  platform::DisplayObject* asDisplayObject() override { return this; }

  // In call order and not cleared here: a red buff that runs out leaves "shade:obj_red", "normal",
  // "unflash".
  std::vector<std::string> calls;
  // The last shade asked for, empty again after normalCard.
  std::string shade;

 private:
  int32_t pos_;
};

using FakeFigure = FakeFigureOf<game::IActiveObject>;

class FakeGoddess : public FakeFigureOf<game::IGoddessObject> {
 public:
  using FakeFigureOf::FakeFigureOf;
  void moveToAttack(std::function<void()> callback, int32_t) override {
    if (callback) callback();
  }
};

}  // namespace effectstest
