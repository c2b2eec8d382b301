#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace data::json {

class ValueType;

// Limits of one read. A document or nesting beyond them fails with a clear
// error instead of exhausting memory or the stack.
struct ReadOptions {
  std::size_t MaxDocumentBytes = 64u * 1024u * 1024u;
  std::size_t MaxDepth = 64;
};

// The place the next JSON value goes into: a type that knows how to read it and
// the object it writes to. A slot without a type skips the value.
struct Slot {
  const ValueType* Type = nullptr;
  void* Object = nullptr;
  // The wire name of the member the value belongs to, for error messages.
  std::string_view Name;
};

// State shared by the handlers of one read: the limits and the first failure.
class ReadContext {
 public:
  explicit ReadContext(const ReadOptions& options) : options_(options) {}

  const ReadOptions& Options() const { return options_; }

  // Records a failure (the first one wins) and returns false so handlers can
  // write `return context.Fail(...)`.
  bool Fail(std::string message);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // Puts the path of members that led to the failure in front of its message;
  // the reader calls it once, as the failure leaves the value types.
  void PrefixPath(const std::string& path);

 private:
  ReadOptions options_;
  std::string error_;
  bool pathAdded_ = false;
};

}  // namespace data::json
