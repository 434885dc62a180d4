#pragma once

#include "ui/button_handler.h"

namespace qg
{

// The level menu's earlier button kind: a plain button under its own name.
class LevelButtonOld : public ButtonHandler
{
public:
    QG_COMPONENT(LevelButtonOld)
};

} // namespace qg
