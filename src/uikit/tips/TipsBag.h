#pragma once
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace game {

// The tip bag of a display object (its "tipsData" property): what its tip shows and how a touch opens it.
// One bag may be shared by several objects; the tips service reads it afresh at every touch and opening.
//   auto bag = TipsBag::ensure(icon.get());
//   bag->set(TipsManager::PROP_TYPE, TipsManager::GOODS_TIPS);  bag->set("data", 10001);
class TipsBag {
 public:
  static constexpr const char* PROPERTY = "tipsData";

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  // nullptr when absent.
  const std::any* get(const std::string& key) const;
  // Texts given as character pointers are kept as std::string.
  void set(const std::string& key, std::any value);
  void set(const std::string& key, const char* text) { set(key, std::any(std::string(text ? text : ""))); }
  void erase(const std::string& key) { values_.erase(key); }
  const std::map<std::string, std::any>& values() const { return values_; }
  // Every key of `from` copied in; keys that `from` does not name keep their values.
  void mapping(const TipsBag& from);

  // Reads that tell absent, wrong-typed and present values apart.
  bool boolOr(const std::string& key, bool fallback) const;
  int intOr(const std::string& key, int fallback) const;

  // The bag of an object, or nullptr when it has none.
  static std::shared_ptr<TipsBag> of(const platform::DisplayObject* object);
  // Sets (or, with nullptr, removes) the object's bag.
  static void assign(platform::DisplayObject* object, std::shared_ptr<TipsBag> bag);
  // The object's bag, made empty when it has none.
  static std::shared_ptr<TipsBag> ensure(platform::DisplayObject* object);
  // The merge rule of icons: none removes the bag; without a bag the given one becomes it; otherwise its keys
  // are copied into the bag held.
  static void merge(platform::DisplayObject* object, const std::shared_ptr<TipsBag>& given);

  // A number of any arithmetic type as a double; nullopt for anything else.
  static std::optional<double> number(const std::any& value);

 private:
  std::map<std::string, std::any> values_;
};

using TipsBagPtr = std::shared_ptr<TipsBag>;

// The record of a text tip (tip type 3).
struct TextTipData {
  explicit TextTipData(std::string text_ = {}, double w_ = 200, double h_ = 30, std::string hAlign_ = {},
                       std::string vAlign_ = {})
      : text(std::move(text_)), w(w_), h(h_), hAlign(std::move(hAlign_)), vAlign(std::move(vAlign_)) {}
  std::string text;
  double w = 200;
  double h = 30;
  std::string hAlign;  // "" keeps "left"
  std::string vAlign;  // "" keeps "center"
};

}  // namespace game
