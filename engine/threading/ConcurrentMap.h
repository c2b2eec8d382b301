#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map shared between threads. Values are copied out, never referenced, so
// no caller holds a reference into the map while another thread changes it.
template <typename K, typename V, typename Hash = std::hash<K>>
class ConcurrentMap {
 public:
  ConcurrentMap() = default;
  ConcurrentMap(const ConcurrentMap&) = delete;
  ConcurrentMap& operator=(const ConcurrentMap&) = delete;

  std::optional<V> TryGet(const K& key) const {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second;
  }

  // Answers true when the key was new.
  bool Set(const K& key, V value) {
    std::lock_guard lock(mutex_);
    return map_.insert_or_assign(key, std::move(value)).second;
  }

  // Answers false when the key is already present; the held value stays.
  bool TryAdd(const K& key, V value) {
    std::lock_guard lock(mutex_);
    return map_.try_emplace(key, std::move(value)).second;
  }

  // Returns the held value, or adds the one `make` builds. `make` runs under
  // the lock and must not touch this map.
  template <typename Make>
  V GetOrAdd(const K& key, Make&& make) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) it = map_.emplace(key, make()).first;
    return it->second;
  }

  std::optional<V> TryRemove(const K& key) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    std::optional<V> value(std::move(it->second));
    map_.erase(it);
    return value;
  }

  bool Contains(const K& key) const {
    std::lock_guard lock(mutex_);
    return map_.count(key) != 0;
  }
  std::size_t Size() const {
    std::lock_guard lock(mutex_);
    return map_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    map_.clear();
  }
  std::vector<std::pair<K, V>> Snapshot() const {
    std::lock_guard lock(mutex_);
    return {map_.begin(), map_.end()};
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<K, V, Hash> map_;
};

}  // namespace engine
