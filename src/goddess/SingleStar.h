#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// One star cell of the constellation; a touch calls back with its index in the sign and its state (2 lit, 1 not).
class SingleStar : public platform::Sprite {
 public:
  static constexpr const char* UNLIT = "Signs_Star1";
  static constexpr const char* LIT = "Signs_Star2";
  static constexpr double SIZE = 66;
  using Callback = std::function<void(int index, int state)>;

  SingleStar(Callback callback, int index);
  ~SingleStar() override;

  void setId(int32_t id) { id_ = id; }
  int32_t id() const { return id_; }
  void setIcons(const std::string& name);
  const std::string& icons() const { return icons_; }
  int index() const { return index_; }
  int state() const { return icons_ == LIT ? 2 : 1; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);

  Callback callback_;
  int index_ = 0;
  int32_t id_ = 0;
  std::string icons_;
  std::shared_ptr<platform::Image> pic_;
};

}  // namespace game
