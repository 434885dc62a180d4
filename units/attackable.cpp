#include "units/attackable.h"

namespace qg
{

void Attackable::killInstantly()
{
    if (!IsAlive())
        return;
    life = 0.0f;
    OnDeath.Raise(*this);
}

} // namespace qg
