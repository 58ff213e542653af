#pragma once
// One entry of a list or tab bar: any copyable value, with the identity rule the lists need. Two items are the
// same when they hold the same object (shared_ptr to one object) or equal values (texts, numbers, any type with
// ==); values of types without == never count as the same.
//   DataItem a = std::make_shared<Card>(...);   a.object<Card>();   // nullptr for another type
//   DataItem b = std::string("全部");            *b.as<std::string>();
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

class DataItem {
 public:
  DataItem() = default;
  DataItem(const char* text) : DataItem(std::string(text ? text : "")) {}
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, DataItem> &&
                                              !std::is_same_v<std::decay_t<T>, std::any>>>
  DataItem(T&& value) : value_(std::forward<T>(value)), equals_(&equalsOf<std::decay_t<T>>) {}

  bool empty() const { return !value_.has_value(); }
  const std::any& value() const { return value_; }
  // The held value when it is exactly a T, else nullptr.
  template <class T>
  const T* as() const {
    return std::any_cast<T>(&value_);
  }
  template <class T>
  T* as() {
    return std::any_cast<T>(&value_);
  }
  // The object held through a std::shared_ptr<T>, else nullptr.
  template <class T>
  std::shared_ptr<T> object() const {
    const auto* p = as<std::shared_ptr<T>>();
    return p ? *p : nullptr;
  }
  // A text for plain labels: the string itself, a number written out, else "".
  std::string toText() const;

  bool operator==(const DataItem& o) const;
  bool operator!=(const DataItem& o) const { return !(*this == o); }

 private:
  template <class T>
  static bool equalsOf(const std::any& a, const std::any& b) {
    const T* x = std::any_cast<T>(&a);
    const T* y = std::any_cast<T>(&b);
    if (!x || !y) return false;
    if constexpr (detail::IsSharedPtr<T>::value) {
      return x->get() == y->get();
    } else if constexpr (requires { bool(*x == *y); }) {
      return bool(*x == *y);
    } else {
      return false;
    }
  }
  std::any value_;
  bool (*equals_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace platform
