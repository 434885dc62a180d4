#pragma once

#include "core/records/options.h"

namespace qg
{

class Input;

// The back action of a screen or window: the Escape key, and with
// controller navigation the gamepad's second action button; true on the
// frame the press begins, so each press acts once.
bool BackPressed(const Input& input, bool useController = Options::UseController);

} // namespace qg
