/*
 * Lays out three input fields and an info line, and links them to the editor. The editor reads the
 * forced id and step when it needs them, while a change in the layer field is broadcast at once
 * through GameDispatcher. setInfo is the way back, and it also decides which wrapper the arrow
 * keys act on.
 */
#include "devtools/uieditor/UIEditorPanel.h"

#include <cstdio>

#include "devtools/DevFields.h"
#include "devtools/uieditor/PackerCon.h"
#include "devtools/uieditor/UIEditor.h"
#include "platform/device/Device.h"
#include "shell/events/GameDispatcher.h"

namespace game {

UIEditorPanel::UIEditorPanel() {
  double x = 0;
  // The forced id starts empty, meaning none, and the other two start at 1. Fields stand 56 apart,
  // which puts the info line at 168.
  for (auto* slot : {&force_, &step_, &layer_}) {
    *slot = DevFields::input(slot == &force_ ? "" : "1", 50, 30, 60, 30, "SourceSansPro", DevFields::INPUT_LINE);
    (*slot)->setPosition(x, 0);
    x += 56;
    addChild(*slot);
  }
  info_ = std::make_shared<MyLabel>("", 450, 0xFFFFFF, "left", 30, 20, false, "middle");
  info_->setPosition(x, 0);
  addChild(info_);
  layer_->addEventListener(platform::TextInput::CHANGE, platform::Listener::bind(this, &UIEditorPanel::onLayerText));
}

UIEditorPanel::~UIEditorPanel() = default;

std::string UIEditorPanel::infoLine(int32_t id, double x, double y, double w, double h) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "id=%d x=%.1f y=%.1f w=%.1f h=%.1f", id, x, y, w, h);
  return buf;
}

void UIEditorPanel::setInfo(const PackerCon& wrapper) {
  const std::string line = infoLine(wrapper.wndId, wrapper.x(), wrapper.y(), wrapper.width(), wrapper.height());
  platform::device::Device::getInstance().setClipboardText(line);
  info_->setText(line);
  curId = wrapper.wndId;
}

std::string UIEditorPanel::getForceId() const { return force_->text(); }

int32_t UIEditorPanel::getAddSize() const {
  const int32_t step = DevFields::toInt(step_->text());
  // Zero and negative numbers become 1, so an arrow key always moves something and never in
  // reverse.
  return step <= 1 ? 1 : step;
}

void UIEditorPanel::clear() {
  curId = 0;
  force_->setText("");
  step_->setText("1");
  layer_->setText("1");
  info_->setText("");
}

void UIEditorPanel::onLayerText(platform::Event&) {
  // PackerCon::onLayerChange reads the payload as int32_t, so the number has to be sent as that
  // type.
  GameDispatcher::getInstance().dispatch(UIEditor::UIEditor_LayerChange, DevFields::toInt(layer_->text()));
}

void UIEditorPanel::dispose() {
  if (isDisposed()) return;
  layer_->removeEventListener(platform::TextInput::CHANGE, platform::Listener::bind(this, &UIEditorPanel::onLayerText));
  platform::Sprite::dispose();
}

}  // namespace game
