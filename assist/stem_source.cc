#include "assist/stem_source.h"

namespace quillon {

StemSource::~StemSource() = default;

}  // namespace quillon
