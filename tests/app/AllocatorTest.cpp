// The process allocator: where the build links mimalloc, malloc, free, new and
// delete are mimalloc's in every executable, not glibc's. A link order that put
// the C library first would leave mimalloc loaded but unused, and this is the
// check that notices.
#include <gtest/gtest.h>

#if HOCKEY_USES_MIMALLOC
#include <mimalloc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(AllocatorTest, MallocAndNewAllocateFromMimallocsHeap) {
  void* raw = std::malloc(24);
  ASSERT_NE(raw, nullptr);
  EXPECT_TRUE(mi_is_in_heap_region(raw));
  std::free(raw);

  const auto record = std::make_shared<std::string>(100, 'x');
  EXPECT_TRUE(mi_is_in_heap_region(record.get()));
  EXPECT_TRUE(mi_is_in_heap_region(record->data()));

  std::vector<int> list(1000);
  EXPECT_TRUE(mi_is_in_heap_region(list.data()));
}
}  // namespace
#endif
