#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "DevPack.h"
#include "town/TownFixture.h"

namespace shoptest {

// The town's shell and root over a pack with the shops' pictures.
class ShopFixture : public towntest::TownFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("shop", [](const std::filesystem::path& root) {
      return devpack::writeTownFiles(root) && devpack::writeShopFiles(root) && devpack::writeGoddessFiles(root);
    });
    return dir;
  }

  // Every display object under the root whose type is T, depth first.
  template <class T>
  static std::vector<std::shared_ptr<T>> findAll(const std::shared_ptr<platform::DisplayObject>& root) {
    std::vector<std::shared_ptr<T>> out;
    walk(root, [&](const std::shared_ptr<platform::DisplayObject>& o) {
      if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
    });
    return out;
  }
  template <class F>
  static void walk(const std::shared_ptr<platform::DisplayObject>& o, const F& f) {
    if (!o) return;
    f(o);
    if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(o))
      for (int i = 0; i < c->numChildren(); ++i) walk(c->getChildAt(i), f);
  }
};

}  // namespace shoptest
