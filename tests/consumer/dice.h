// The consumer's own "random" library: its target has the same name as a
// toolkit part, to show that the toolkit's targets do not clash with it.
#pragma once

namespace dice {
int faces();
}
