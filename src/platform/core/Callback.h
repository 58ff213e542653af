#pragma once
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

template <class Sig>
class Callback;

namespace detail {
template <class T>
struct IsFunctionWrapper : std::false_type {};
template <class S>
struct IsFunctionWrapper<std::function<S>> : std::true_type {};
template <class S>
struct IsFunctionWrapper<Callback<S>> : std::true_type {};
}  // namespace detail

// True for a callable that holds nothing: a null pointer, an empty std::function or Callback of any signature.
// Wrappers test it before they wrap, so that an empty slot stays empty instead of turning into a call that throws.
template <class F>
bool isEmptyCallable(const F& f) {
  using T = std::decay_t<F>;
  if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T>) {
    return f == nullptr;
  } else if constexpr (std::is_null_pointer_v<T>) {
    return true;
  } else if constexpr (detail::IsFunctionWrapper<T>::value) {
    return !static_cast<bool>(f);
  } else {
    return false;
  }
}

// Identity of a callback, so that "remove this listener" can name it again later.
// Bound members are identified by owner + member function: adding the same member of the same object twice
// yields the same id. A caller may instead supply a key string with an owner. A bare lambda gets a fresh id.
class CallbackId {
 public:
  CallbackId() = default;

  template <class T, class M>
  static CallbackId member(const T* owner, M T::*fn) {
    CallbackId id;
    id.owner_ = owner;
    static_assert(sizeof(fn) <= sizeof(id.bits_), "member pointer too large");
    std::memcpy(id.bits_, &fn, sizeof(fn));
    id.kind_ = Kind::Member;
    return id;
  }
  static CallbackId keyed(const void* owner, std::string key) {
    CallbackId id;
    id.owner_ = owner;
    id.key_ = std::move(key);
    id.kind_ = Kind::Keyed;
    return id;
  }
  static CallbackId fresh() {
    static std::atomic<uint64_t> next{1};
    CallbackId id;
    id.serial_ = next++;
    id.kind_ = Kind::Fresh;
    return id;
  }

  const void* owner() const { return owner_; }
  bool valid() const { return kind_ != Kind::None; }
  bool operator==(const CallbackId& o) const {
    return kind_ == o.kind_ && owner_ == o.owner_ && serial_ == o.serial_ && key_ == o.key_ &&
           std::memcmp(bits_, o.bits_, sizeof(bits_)) == 0;
  }
  bool operator!=(const CallbackId& o) const { return !(*this == o); }

 private:
  enum class Kind { None, Member, Keyed, Fresh };
  Kind kind_ = Kind::None;
  const void* owner_ = nullptr;
  unsigned char bits_[2 * sizeof(void*)] = {};
  uint64_t serial_ = 0;
  std::string key_;
};

// A callable with an identity. Callback<void(int)>::bind(this, &Foo::onX) twice compares equal.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(CallbackId id, std::function<R(Args...)> fn) : id_(std::move(id)), fn_(std::move(fn)) {}

  // Any plain callable: a new identity each time. An empty one (see isEmptyCallable) makes an empty callback.
  template <class F,
            class = std::enable_if_t<std::is_invocable_v<F, Args...> && !std::is_same_v<std::decay_t<F>, Callback>>>
  Callback(F&& f) {
    if (isEmptyCallable(f)) return;
    id_ = CallbackId::fresh();
    fn_ = std::forward<F>(f);
  }

  template <class T, class M>
  static Callback bind(T* owner, M T::*member) {
    return Callback(CallbackId::member<T, M>(owner, member),
                    [owner, member](Args... a) -> R { return (owner->*member)(std::forward<Args>(a)...); });
  }
  template <class F>
  static Callback keyed(const void* owner, std::string key, F&& f) {
    return Callback(CallbackId::keyed(owner, std::move(key)), std::function<R(Args...)>(std::forward<F>(f)));
  }

  // An empty callback does nothing (and gives a default value where it has one to give).
  R operator()(Args... a) const {
    if constexpr (std::is_void_v<R>) {
      if (fn_) fn_(std::forward<Args>(a)...);
    } else if constexpr (std::is_default_constructible_v<R>) {
      return fn_ ? fn_(std::forward<Args>(a)...) : R{};
    } else {
      return fn_(std::forward<Args>(a)...);
    }
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  const CallbackId& id() const { return id_; }
  bool operator==(const Callback& o) const { return id_ == o.id_; }

 private:
  CallbackId id_;
  std::function<R(Args...)> fn_;
};

}  // namespace platform
