#pragma once
// A value that must never reach a log, a screen or an error message. It prints as "***"; the value
// itself is only reachable through reveal(), so every use of it is explicit and easy to find.

#include <ostream>
#include <string>
#include <utility>

namespace engine {

inline constexpr const char* kRedacted = "***";

template <class T>
class Secret {
  public:
    Secret() = default;
    explicit Secret(T value) : value_(std::move(value)) {}

    // The protected value; call only where it is actually needed (digests, signatures).
    const T& reveal() const { return value_; }

    friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << kRedacted; }
    friend bool operator==(const Secret&, const Secret&) = default;

  private:
    T value_{};
};

// The printable form of any secret.
template <class T>
std::string toString(const Secret<T>&) {
    return kRedacted;
}

}  // namespace engine
