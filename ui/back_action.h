#pragma once

#include "core/records/options.h"

namespace qg
{

class Input;

// The back action of a screen or window: the Escape key, and with
// controller navigation the gamepad's second action button; true on the
// frame the press begins, and only to the first caller of that frame, so
// one press closes one window, not also the one it opens.
bool BackPressed(const Input& input, bool useController = Options::UseController);
// Whether a back press of this frame has been taken already.
bool BackTaken(const Input& input);

} // namespace qg
