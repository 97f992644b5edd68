// The consumer's own "random" library (see dice.h).
#include "dice.h"

namespace dice {
int faces() { return 6; }
}  // namespace dice
