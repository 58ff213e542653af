#pragma once
// The cells of lists. A list creates cells from its factory, gives each an owner, an index and a data item, and
// recycles them as the view scrolls: a recycled cell receives new data and a new index, maybe many times.
// Setting data invalidates "data" only when the item is a different one (DataItem ==); a new index or owner
// invalidates "data" as well; commitData() runs at the next validation. isSelected raises "change", by which
// the owner keeps its selection in step with the cell.
//   class MailCell : public ItemRenderer {
//     void initialize() override { ... build once ... }
//     void commitData() override { if (auto m = data().object<Mail>()) title_->setText(m->title); }
//   };
#include <memory>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/DataItem.h"
#include "platform/text/TextField.h"

namespace platform {

class List;

class ItemRenderer : public Control {
 public:
  ItemRenderer();
  ~ItemRenderer() override;

  const DataItem& data() const { return data_; }
  virtual void setData(const DataItem& data);
  int index() const { return index_; }
  virtual void setIndex(int index);
  List* owner() const { return owner_; }
  virtual void setOwner(List* owner);
  bool isSelected() const { return selected_; }
  virtual void setIsSelected(bool selected);

 protected:
  // Shows data(); called by draw() while "data" is invalid.
  virtual void commitData() {}
  void draw() override;

  DataItem data_;
  int index_ = -1;
  List* owner_ = nullptr;
  bool selected_ = false;
};

// The list's cell when no factory is given: the item's text on a plain background. A tap (ended on the cell,
// not taken by a scroll) toggles the selection.
class DefaultItemRenderer : public ItemRenderer {
 public:
  DefaultItemRenderer();
  ~DefaultItemRenderer() override;
  void setOwner(List* owner) override;
  TextField* labelField() const { return label_.get(); }

 protected:
  void initialize() override;
  void commitData() override;
  void draw() override;

 private:
  void onTouch(Event& e);
  void onOwnerScroll(Event& e);
  void onRemovedFromStage(Event& e);
  std::shared_ptr<TextField> label_;
  DisplayObjectPtr background_;
  int touchId_ = -1;
};

using ItemRendererPtr = std::shared_ptr<ItemRenderer>;

}  // namespace platform
