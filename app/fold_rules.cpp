// Heights of the fold; see fold_rules.h.

#include "app/fold_rules.h"

#include <algorithm>

namespace quillon {

FoldState DragTo(const FoldGeometry& geometry, const FoldState& now, int requested) {
  FoldState next = now;
  // From the half-way mark on the lower part is open (at the mark itself
  // too: the edits show there, so the labels and the arrow must).
  if (requested >= geometry.HalfWay()) {
    next.height = requested;
    next.expanded = true;
    next.last_height = requested;
    return next;
  }
  // The snap zone; the window is never lower than collapsed.
  const int height = std::max(requested, geometry.collapsed_height);
  const bool shrinking = now.expanded || height <= now.height;
  next.height = shrinking ? geometry.collapsed_height : geometry.HalfWay();
  next.expanded = !shrinking;
  if (next.expanded) next.last_height = next.height;
  return next;
}

FoldState Expand(const FoldGeometry& geometry, const FoldState& now) {
  FoldState next = now;
  next.expanded = true;
  next.height = now.last_height < geometry.HalfWay() ? geometry.collapsed_height + geometry.lower_height
                                                     : now.last_height;
  return next;
}

FoldState Collapse(const FoldGeometry& geometry, const FoldState& now) {
  FoldState next = now;
  next.expanded = false;
  next.height = geometry.collapsed_height;
  return next;
}

}  // namespace quillon
