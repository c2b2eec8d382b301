#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/log/Log.h"

namespace engine {
namespace {

using StackWalker = int (*)(void** frames, int capacity);

// libunwind's unw_backtrace reads the same unwind tables as glibc's
// backtrace() and gives the same return addresses, but keeps, per thread, what
// it worked out for each return address, so a call site seen before costs a
// table look-up instead of a fresh interpretation of its unwind rules. The
// library is opened privately rather than linked: linked, its own definitions
// of the _Unwind_* functions and of backtrace() would replace libgcc's and
// glibc's for the whole process, every C++ exception included. Without it,
// and under ThreadSanitizer (whose mutex interceptor fails in the destructor
// libunwind runs for that cache as a thread ends), backtrace() is used.
StackWalker FindStackWalker() {
#if defined(__SANITIZE_THREAD__)
  return &backtrace;
#else
  if (void* library = dlopen("libunwind.so.8", RTLD_NOW | RTLD_LOCAL)) {
    if (void* walker = dlsym(library, "unw_backtrace")) return reinterpret_cast<StackWalker>(walker);
    dlclose(library);
  }
  return &backtrace;
#endif
}

}  // namespace

[[gnu::noinline]] int Log::CaptureReturnAddresses(void** frames, int capacity) {
  static const StackWalker walker = FindStackWalker();
  constexpr int kMost = 64;
  capacity = std::min(capacity, kMost);
  if (capacity <= 0) return 0;
  // The walk starts inside this function (or, under a sanitizer, inside its
  // interceptor of backtrace()): the stack is given from where this call
  // returns to, the first frame that is the caller's.
  constexpr int kOwn = 2;
  void* all[kMost + kOwn];
  const int count = walker(all, capacity + kOwn);
  void* const caller = __builtin_extract_return_addr(__builtin_return_address(0));
  const auto first = std::find(all, all + std::min(count, kOwn + 1), caller);
  if (first == all + std::min(count, kOwn + 1)) return 0;
  const int taken = std::min(static_cast<int>(all + count - first), capacity);
  std::copy(first, first + taken, frames);
  return taken;
}

std::string Log::CurrentStack() {
  void* frames[48];
  const int count = backtrace(frames, 48);
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  if (!symbols) return {};
  std::string text;
  // Frame 0 is this function itself.
  for (int i = 1; i < count; ++i) {
    text += symbols.get()[i];
    text += '\n';
  }
  return text;
}

}  // namespace engine
