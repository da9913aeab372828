#pragma once
// A value or the error that prevented it (the standard one is not available in C++20).

#include <optional>
#include <utility>
#include <variant>

namespace engine {

// Wraps an error so that Expected can be built from it unambiguously.
template <class E>
struct Unexpected {
    E error;
};

template <class E>
Unexpected<std::decay_t<E>> unexpected(E&& error) {
    return {std::forward<E>(error)};
}

// Holds either a T or an E; reading the side that is not held is a programming error (asserted).
template <class T, class E>
class Expected {
  public:
    Expected(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Expected(Unexpected<E> failure) : content_(std::in_place_index<1>, std::move(failure.error)) {}

    bool hasValue() const { return content_.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    const T& value() const& { return std::get<0>(content_); }
    T& value() & { return std::get<0>(content_); }
    T&& value() && { return std::get<0>(std::move(content_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const E& error() const { return std::get<1>(content_); }

    // The value, or the fallback when this holds an error.
    T valueOr(T fallback) const& { return hasValue() ? value() : std::move(fallback); }

  private:
    std::variant<T, E> content_;
};

}  // namespace engine
