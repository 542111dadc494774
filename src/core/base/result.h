// Errors as values: bad input (a corrupt file, an unwritable folder) comes back
// to the caller as an Error that carries its context, never as an exception.
#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qx {

struct Error {
  std::string message;
};

// The messages of several errors, one per line.
inline std::string JoinErrorMessages(const std::vector<Error>& errors) {
  std::string text;
  for (const Error& error : errors) {
    if (!text.empty()) text += "\n";
    text += error.message;
  }
  return text;
}

// The value of an operation that may fail with an Error.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : content_(std::move(value)) {}
  Result(Error error) : content_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(content_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    assert(ok() && "value() of a failed Result");
    return std::get<T>(content_);
  }
  T& value() & {
    assert(ok() && "value() of a failed Result");
    return std::get<T>(content_);
  }
  T&& value() && {
    assert(ok() && "value() of a failed Result");
    return std::get<T>(std::move(content_));
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  const Error& error() const {
    assert(!ok() && "error() of a successful Result");
    return std::get<Error>(content_);
  }

 private:
  std::variant<T, Error> content_;
};

// The outcome of an operation that returns nothing but may fail.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)), failed_(true) {}
  static Status Ok() { return Status(); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const {
    assert(failed_ && "error() of a successful Status");
    return error_;
  }

 private:
  Error error_;
  bool failed_ = false;
};

}  // namespace qx
