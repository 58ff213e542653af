/*
 * Wraps the component factory and the table number parser so that the tools' fields and buttons
 * are built and read in one way.
 */
#include "devtools/DevFields.h"

#include <cmath>

#include "tables/csv/CsvValue.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

double DevFields::toNumber(const std::string& text) {
  const double v = csv::textToNumber(text);
  // Catches infinity as well as NaN, so the caller always gets a finite number.
  return std::isfinite(v) ? v : 0;
}

// Makes no finite check of its own; text that is no number is left to csv::toInt32.
int32_t DevFields::toInt(const std::string& text) { return csv::toInt32(csv::textToNumber(text)); }

std::shared_ptr<platform::TextInput> DevFields::input(const std::string& text, double width, double height,
                                                      int maxChars, float fontSize, const std::string& font,
                                                      const std::string& background) {
  auto in = ComponentsFactory::createTextInput(text, false, maxChars, "", 0xFFFFFF, fontSize, font, background);
  in->setSize(width, height);
  return in;
}

std::shared_ptr<platform::Button> DevFields::button(const std::string& caption, platform::Listener onPress,
                                                    double scale) {
  // The pressed skin also fills the third slot, so two pictures serve all three.
  auto b = ComponentsFactory::createButton(BUTTON_UP, BUTTON_DOWN, BUTTON_DOWN, caption, std::move(onPress));
  b->setScale(scale);
  return b;
}

}  // namespace game
