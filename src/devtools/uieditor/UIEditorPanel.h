#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class PackerCon;

// The layout editor's info bar: the forced id, the step and the layer fields, and the line of the current
// wrapper, which also goes to the clipboard.
class UIEditorPanel : public platform::Sprite {
 public:
  UIEditorPanel();
  ~UIEditorPanel() override;

  int32_t curId = 0;

  // Shows the wrapper's line, copies it to the clipboard and makes the wrapper current.
  void setInfo(const PackerCon& wrapper);
  std::string getForceId() const;
  // The step field as an integer, at least 1.
  int32_t getAddSize() const;
  void clear();
  void dispose() override;

  // "id=3 x=120.0 y=45.5 w=200.0 h=30.0"
  static std::string infoLine(int32_t id, double x, double y, double w, double h);

  const std::shared_ptr<platform::TextInput>& forceIdField() const { return force_; }
  const std::shared_ptr<platform::TextInput>& stepField() const { return step_; }
  const std::shared_ptr<platform::TextInput>& layerField() const { return layer_; }
  const std::shared_ptr<MyLabel>& infoLabel() const { return info_; }

 private:
  void onLayerText(platform::Event&);

  std::shared_ptr<platform::TextInput> force_, step_, layer_;
  std::shared_ptr<MyLabel> info_;
};

}  // namespace game
