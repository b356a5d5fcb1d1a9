// The fold of the main window's lower part (the phrase translator): which
// height the window takes when the drag bar asks for one, and when the fold
// button opens or closes it. Pure functions of the window's state, shared by
// the drag bar and the fold button so that the height, the fold state, the
// labels and the button's arrow can never disagree.
//
//   collapsed height ............ the window with the lower part folded away
//   + lower height / 2 .......... from here on the lower part is shown
//   + lower height .............. the fully expanded window (480 pixels)
//
// Between the collapsed height and the half-way mark the height snaps: to
// the collapsed height when the window was shrinking or open, to the
// half-way mark when it grows out of the folded state.

#ifndef QUILLON_APP_FOLD_RULES_H_
#define QUILLON_APP_FOLD_RULES_H_

namespace quillon {

struct FoldGeometry {
  int collapsed_height = 0;
  int lower_height = 0;

  int HalfWay() const { return collapsed_height + lower_height / 2; }
};

struct FoldState {
  int height = 0;         // the window's height now
  bool expanded = false;  // the lower part is shown
  int last_height = 0;    // the last height the drag left an open window at
};

// The state after the drag bar asked for `requested` pixels.
FoldState DragTo(const FoldGeometry& geometry, const FoldState& now, int requested);

// The state after the fold button opened the lower part: back to the
// height the drag last left it at, or fully open when that was less than
// half-way.
FoldState Expand(const FoldGeometry& geometry, const FoldState& now);

// The state after the fold button folded the lower part away.
FoldState Collapse(const FoldGeometry& geometry, const FoldState& now);

}  // namespace quillon

#endif  // QUILLON_APP_FOLD_RULES_H_
