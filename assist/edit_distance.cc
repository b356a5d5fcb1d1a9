// Bounded Damerau (optimal string alignment) distance. See edit_distance.h.

#include "assist/edit_distance.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quillon {

int BoundedEditDistance(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (std::abs(n - m) > limit) return limit + 1;
  // Three rows of the usual table: the one before last (for swaps), the
  // last and the current; on the stack for the short texts of typing.
  constexpr int kStackRow = 64;
  int stack[3][kStackRow];
  std::vector<int> heap;
  int* before = stack[0];
  int* last = stack[1];
  int* current = stack[2];
  if (m + 1 > kStackRow) {
    heap.resize(3 * static_cast<size_t>(m + 1));
    before = heap.data();
    last = before + m + 1;
    current = last + m + 1;
  }
  for (int j = 0; j <= m; ++j) last[j] = j;
  for (int i = 1; i <= n; ++i) {
    current[0] = i;
    int row_best = current[0];
    for (int j = 1; j <= m; ++j) {
      const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int d = std::min({last[j] + 1, current[j - 1] + 1, last[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, before[j - 2] + 1);
      current[j] = d;
      row_best = std::min(row_best, d);
    }
    if (row_best > limit) return limit + 1;
    std::swap(before, last);
    std::swap(last, current);
  }
  return std::min(last[m], limit + 1);
}

}  // namespace quillon
