// Enter is swallowed program-wide so that it can never end a dialog (see
// app/key_filter.h). A control that acts on Enter itself (a link opens, a
// row is looked up, the input field searches) marks itself with
// SetTakesEnter, and the filter lets Enter through to it alone: when the
// control ignores the key, its parents still never see it.

#ifndef QUILLON_CONTROLS_TAKES_ENTER_H_
#define QUILLON_CONTROLS_TAKES_ENTER_H_

#include <QObject>
#include <QVariant>

namespace quillon {

// The dynamic property that marks a control.
inline constexpr char kTakesEnterProperty[] = "quillonTakesEnter";

inline void SetTakesEnter(QObject* control) { control->setProperty(kTakesEnterProperty, true); }

inline bool TakesEnter(const QObject* object) {
  return object != nullptr && object->property(kTakesEnterProperty).toBool();
}

}  // namespace quillon

#endif  // QUILLON_CONTROLS_TAKES_ENTER_H_
