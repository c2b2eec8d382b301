/*
 * Compares, hashes and names delegate identities. Equality and Hash read the same stored fields,
 * and neither looks at the watch or at whether the receiver is alive, so a dead delegate can still
 * be found and removed. The naming methods build text for log lines from type information and ids,
 * without touching the receiver.
 */
#include "engine/events/DelegateIdentity.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

bool SameType(const std::type_info* a, const std::type_info* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  // One type may have several type_info objects, for instance across shared libraries, so
  // differing addresses don't settle it.
  return *a == *b;
}

std::string Demangle(const std::type_info* type) {
  if (type == nullptr) return "?";
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

void Mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

std::uint64_t DelegateIdentity::NextCallableSerial() {
  static std::atomic<std::uint64_t> next{1};
  // Relaxed order suffices: serials need only be unique, and they order no other memory.
  return next.fetch_add(1, std::memory_order_relaxed);
}

bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == DelegateIdentity::Kind::Empty) return SameType(a.signature, b.signature);
  // The id also tells apart a new receiver placed at a destroyed one's address. Operation bytes
  // beyond the copied pointer or serial stay zero, so comparing the whole array works.
  return a.receiver == b.receiver && a.receiverId == b.receiverId && a.operation == b.operation &&
         SameType(a.operationType, b.operationType) && SameType(a.signature, b.signature);
}

std::size_t DelegateIdentity::Hash() const {
  std::size_t seed = static_cast<std::size_t>(kind);
  Mix(seed, std::hash<const void*>{}(receiver));
  Mix(seed, std::hash<ObjectId>{}(receiverId));
  Mix(seed, std::hash<std::string_view>{}(
                std::string_view(reinterpret_cast<const char*>(operation.data()), operation.size())));
  if (operationType != nullptr) Mix(seed, operationType->hash_code());
  if (signature != nullptr) Mix(seed, signature->hash_code());
  return seed;
}

std::string DelegateIdentity::OperationName() const {
  switch (kind) {
    case Kind::Empty: return "(empty)";
    case Kind::Callable: return "lambda " + Demangle(operationType);
    default: return Demangle(operationType);
  }
}

std::string DelegateIdentity::ReceiverName() const {
  // Only a callable given an owner has an id here; free functions give "(none)".
  if (kind != Kind::Member)
    return receiverId ? fmt::format("owner #{}.{}", receiverId.slot, receiverId.generation)
                      : std::string("(none)");
  if (receiverId)
    return fmt::format("{} #{}.{}", Demangle(receiverType), receiverId.slot, receiverId.generation);
  return fmt::format("{} at {}", Demangle(receiverType), receiver);
}

}  // namespace engine
