#pragma once

namespace qg
{

class Input;

// The back action of a screen or window: the Escape key or the gamepad's
// second action button, with or without controller navigation; true on the
// frame the press begins, and only to the first caller of that frame, so
// one press closes one window, not also the one it opens.
bool BackPressed(const Input& input);
// Whether a back press of this frame has been taken already.
bool BackTaken(const Input& input);

} // namespace qg
