// The folding of typed texts and headwords lives in engine/fold.h, where the
// database writer (the stored fold keys) and the fallbacks both reach it.

#ifndef QUILLON_ASSIST_FOLD_H_
#define QUILLON_ASSIST_FOLD_H_

#include "engine/fold.h"

#endif  // QUILLON_ASSIST_FOLD_H_
