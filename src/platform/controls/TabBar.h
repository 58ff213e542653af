#pragma once
// A row (or column) of toggle buttons over a collection, exactly one of them selected. Items are texts (the
// label) or TabBar::Item records that also carry icons.
//
// Selection: an index set before the bar is first laid out stays and raises nothing at the time it is set; the
// first layout, which builds the tabs, then reports the selection once as a "change" (a handler attached
// after setting the index hears it). Afterwards every change of the index raises "change", whether from a tap
// or from code. Replacing the data keeps the index when it still exists, else the last tab (or -1 when empty).
//   auto bar = std::make_shared<TabBar>();
//   bar->setDataProvider(std::make_shared<ListCollection>(std::vector<DataItem>{"好友", "查找", "申请"}));
//   bar->setTabInitializer([](ToggleButton& tab, const DataItem&) { tab.setDefaultSkin(...); });
//   bar->setSelectedIndex(2);  bar->addEventListener(TabBar::CHANGE, ...);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/ToggleGroup.h"

namespace platform {

class TabBar : public Control {
 public:
  static constexpr const char* CHANGE = "change";
  // Style name of every tab, for themes.
  static constexpr const char* TAB_STYLE_NAME = "tabBar-tab";

  struct Item {
    std::string label;
    DisplayObjectPtr defaultIcon, downIcon, defaultSelectedIcon;
    bool isEnabled = true;
  };
  using TabFactory = std::function<std::shared_ptr<ToggleButton>()>;
  using TabInitializer = std::function<void(ToggleButton& tab, const DataItem& item)>;

  TabBar();
  ~TabBar() override;

  const ListCollectionPtr& dataProvider() const { return data_; }
  void setDataProvider(ListCollectionPtr data);
  void setTabFactory(TabFactory factory);
  // Runs for each tab each time it is given an item.
  void setTabInitializer(TabInitializer init);

  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  double gap() const { return gap_; }
  void setGap(double g);
  // With an explicit size along the bar, tabs share it equally.
  void setDistributeTabSizes(bool on);

  int selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int index);
  DataItem selectedItem() const;

  int numTabs() const { return static_cast<int>(tabs_.size()); }
  // After validating; nullptr when out of range.
  std::shared_ptr<ToggleButton> tabAt(int index);

  void dispose() override;

 protected:
  void draw() override;

 private:
  void onCollectionChange(Event& e);
  void onGroupChange(Event& e);
  void rebuildTabs();
  void clampSelection();

  ListCollectionPtr data_;
  TabFactory factory_;
  TabInitializer initializer_;
  Direction direction_ = Direction::Horizontal;
  double gap_ = 0;
  bool distribute_ = true;
  int selectedIndex_ = -1;
  bool built_ = false;  // the first layout has made the tabs
  bool ignoreGroup_ = false;
  std::vector<std::shared_ptr<ToggleButton>> tabs_;
  std::shared_ptr<ToggleGroup> group_;
};

}  // namespace platform
