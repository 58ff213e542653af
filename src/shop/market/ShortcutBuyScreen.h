#pragma once
#include <memory>

#include "platform/controls/List.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// Quick-buy: the packs of the current kind, dearest first, rebuilt whenever bought or sold counts arrive.
class ShortcutBuyScreen : public BaseModuleView {
 public:
  ShortcutBuyScreen();
  ~ShortcutBuyScreen() override;

  void configUI() override;
  void dispose() override;
  const std::shared_ptr<platform::List>& list() const { return list_; }

 private:
  void rebuild();
  void onRefresh(platform::Event&);
  void unlisten();

  std::shared_ptr<platform::List> list_;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
