// Status is what an engine operation returns when it can fail: OK, or a kind
// of failure with a message saying what was wrong and where. The engine never
// throws; callers test ok() and show or log ToString().
//
// Thread-safe: a Status is a plain value.

#ifndef QUILLON_ENGINE_STATUS_H_
#define QUILLON_ENGINE_STATUS_H_

#include <string>
#include <utility>

namespace quillon {

class Status {
 public:
  enum class Code { kOk, kNotFound, kCorruption, kInvalidArgument, kIOError };

  Status() = default;

  static Status OK() { return Status(); }
  static Status NotFound(std::string msg) { return Status(Code::kNotFound, std::move(msg)); }
  static Status Corruption(std::string msg) { return Status(Code::kCorruption, std::move(msg)); }
  static Status InvalidArgument(std::string msg) {
    return Status(Code::kInvalidArgument, std::move(msg));
  }
  static Status IOError(std::string msg) { return Status(Code::kIOError, std::move(msg)); }

  bool ok() const { return code_ == Code::kOk; }
  bool IsNotFound() const { return code_ == Code::kNotFound; }
  bool IsCorruption() const { return code_ == Code::kCorruption; }
  bool IsInvalidArgument() const { return code_ == Code::kInvalidArgument; }
  bool IsIOError() const { return code_ == Code::kIOError; }
  Code code() const { return code_; }
  const std::string& message() const { return message_; }

  // "OK", or the kind followed by the message, e.g. "Corruption: l1_key.bin: bad magic".
  std::string ToString() const;

  // Returns a copy whose message is prefixed with context + ": ".
  Status WithContext(const std::string& context) const;

 private:
  Status(Code code, std::string msg) : code_(code), message_(std::move(msg)) {}

  Code code_ = Code::kOk;
  std::string message_;
};

inline std::string Status::ToString() const {
  switch (code_) {
    case Code::kOk: return "OK";
    case Code::kNotFound: return "Not found: " + message_;
    case Code::kCorruption: return "Corruption: " + message_;
    case Code::kInvalidArgument: return "Invalid argument: " + message_;
    case Code::kIOError: return "IO error: " + message_;
  }
  return message_;
}

inline Status Status::WithContext(const std::string& context) const {
  if (ok()) return *this;
  return Status(code_, context + ": " + message_);
}

}  // namespace quillon

#endif  // QUILLON_ENGINE_STATUS_H_
