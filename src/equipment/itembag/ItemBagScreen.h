#pragma once
#include <memory>
#include <string>

#include "platform/controls/List.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class ItemInfoView;
class ItemBagRenderGoods;

// The item bag's screen: the panel frame with its top bar and return button, and the list of suit rows,
// rebuilt with fresh counts on every new item list. A tapped item opens its detail popup over the list.
class ItemBagScreen : public BaseModuleView {
 public:
  static constexpr const char* LAYOUT = "list_pos_info";
  static constexpr const char* LIST_POS = "ItemBagScreenGoodslist";

  ItemBagScreen();
  ~ItemBagScreen() override;

  const std::shared_ptr<platform::List>& list() const { return list_; }
  const std::shared_ptr<ItemInfoView>& infoView() const { return info_; }
  // The registry name the return button opens.
  std::string returnTarget() const;
  void saveLogV();
  void onReturn();

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void buildList();
  void onItemList(platform::Event&);
  void onSelectItem(platform::Event&);
  void onRowChange(platform::Event&);
  void closeInfo();

  bool built_ = false;
  bool listening_ = false;
  std::shared_ptr<platform::List> list_;
  std::shared_ptr<ItemInfoView> info_;
  int lastSelected_ = -1;
};

}  // namespace game
