#pragma once

#include <cstdint>

// Counts of the interface work that only a change should cause, since the
// process started. An unchanged frame adds to none of them, which tests and
// benchmarks check.
namespace engine::UiWorkCounters {

// Subtree layout rebuilds, the queued ones and the immediate ones (main thread).
std::uint64_t LayoutRebuilds();
// Text layouts built: lines broken and pieces measured (any thread).
std::uint64_t TextLayouts();

}  // namespace engine::UiWorkCounters
