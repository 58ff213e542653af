#pragma once
// Single-line text input (TextInput) and multi-line text area (TextArea) with real text entry: a tap gives focus
// (SDL text input and the IME start; an IME composition shows at the caret until it is committed), a touch
// elsewhere takes it away. Typed and pasted text passes the accepted-character set and the length limit; text
// set from code is taken as it is. Keys: arrows, Home/End, Backspace/Delete, Enter (input: "enter", then the
// form's main button when one is set; area: a new line), Ctrl+A/C/X/V (a password display copies nothing), Tab
// and Shift+Tab (the focus moves to the next or the previous input of the form: the inputs that can take text,
// in the order of the display tree, within the pop-up that holds this one or else the stage).
//
// Events: "focusIn", "focusOut", "change" (the text changed), "enter".
//   auto name = std::make_shared<TextInput>();
//   name->setMaxChars(12); name->setRestrict("0-9a-zA-Z"); name->setDisplayAsPassword(true);
//   name->setTextFormat(TextFormat{.size = 16, .color = 0xFFFFFF});
//   name->setBackgroundSkin(bg); name->setBackgroundFocusedSkin(bgFocused);
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/TextRestrict.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"

namespace platform {

class Button;
class Stage;

class TextInput : public Control {
 public:
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* ENTER = "enter";

  TextInput();
  ~TextInput() override;

  const std::string& text() const { return text_; }
  // From code: not filtered or cut; "change" when it differs.
  void setText(std::string text);
  bool displayAsPassword() const { return password_; }
  void setDisplayAsPassword(bool on);
  // 0: no limit. Counts characters, not bytes.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n);
  const std::string& restrict() const { return restrict_.pattern(); }
  void setRestrict(const std::string& pattern);
  bool isEditable() const { return editable_; }
  void setIsEditable(bool on);

  void setTextFormat(const TextFormat& format);
  const TextFormat& textFormat() const { return format_; }
  void setBackgroundSkin(DisplayObjectPtr skin);
  void setBackgroundFocusedSkin(DisplayObjectPtr skin);
  void setBackgroundDisabledSkin(DisplayObjectPtr skin);
  void setPadding(double all) { setPaddings(all, all, all, all); }
  void setPaddings(double top, double right, double bottom, double left);

  void setFocus();
  void clearFocus();
  bool hasFocus() const;
  // The input that has focus now, or nullptr.
  static TextInput* focusedInput();
  // The form's main button: Enter in this input presses it while it is on the stage, visible and enabled.
  void setSubmitButton(std::weak_ptr<Button> button) { submit_ = std::move(button); }
  // Whether Tab can bring the focus here: on the stage, shown, enabled and editable.
  bool canTakeFocus() const;
  // The inputs Tab walks, in order, under `scope`.
  static std::vector<TextInput*> tabOrder(DisplayObjectContainer& scope);

  // Character indices into text().
  void selectRange(int begin, int end);
  int selectionBeginIndex() const;
  int selectionEndIndex() const;
  int caretIndex() const { return caret_; }
  // The IME composition in progress (UTF-8), empty when none.
  std::string composition() const;
  TextField* textField() const { return field_.get(); }

  void setIsEnabled(bool enabled) override;
  void dispose() override;

 protected:
  explicit TextInput(bool multiline);
  void initialize() override;
  void draw() override;

 private:
  void onTouch(Event& e);
  void onStageTouch(Event& e);
  void onKeyDown(Event& e);
  void tabTo(bool back);
  void submit();
  void onTextInput(Event& e);
  void onTextEditing(Event& e);
  void onRemovedFromStage(Event& e);
  void listenToStage(bool on);
  void startBlink();
  void stopBlink();
  // Replaces the selection with `s` after the character set and the length limit.
  void typeText(std::u32string s);
  void replaceSelection(const std::u32string& s);
  void eraseSelection();
  void moveCaret(int to, bool extend);
  void textChanged();
  int caretAt(const Touch& t) const;
  void refreshField();
  void scrollToCaret();
  void setBackground(DisplayObjectPtr& slot, DisplayObjectPtr skin);

  const bool multiline_;
  std::string text_;
  std::u32string text32_;
  std::u32string composition_;
  int compositionCursor_ = 0;
  bool password_ = false, editable_ = true;
  int maxChars_ = 0;
  TextRestrict restrict_;
  TextFormat format_;
  DisplayObjectPtr bg_, bgFocused_, bgDisabled_, bgShown_;
  std::map<const DisplayObject*, std::pair<double, double>> bgSizes_;
  double padTop_ = 4, padRight_ = 4, padBottom_ = 4, padLeft_ = 4;
  std::shared_ptr<Sprite> view_;
  std::shared_ptr<TextField> field_;
  int caret_ = 0, anchor_ = 0;
  int touchId_ = -1;
  bool dragSelecting_ = false;
  Stage* listenedStage_ = nullptr;
  uint32_t blinkTimer_ = 0;
  bool blinkOn_ = true;
  std::weak_ptr<Button> submit_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A multi-line text area: wraps at its width, Enter starts a new line, and the view follows the caret.
class TextArea : public TextInput {
 public:
  TextArea() : TextInput(true) {}
};

}  // namespace platform
