#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/log/Log.h"

namespace engine {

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
