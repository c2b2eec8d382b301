#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Storage for secrets (the stored login and password). Values never reach a
// log line or an error text. An implementation on an OS keyring can replace
// the file-backed one without the callers changing.
class IProtectedStorage {
 public:
  virtual ~IProtectedStorage() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // Each change is stored at once; false when it could not be stored.
  virtual bool Set(std::string_view key, std::string_view value) = 0;
  virtual bool Delete(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
};

}  // namespace engine
