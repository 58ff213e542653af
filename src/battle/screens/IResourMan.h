#pragma once

namespace game {

// An object that releases the textures it loaded itself.
class IResourMan {
 public:
  virtual ~IResourMan() = default;
  virtual void clearSeleUserTexture() = 0;
};

}  // namespace game
