#include "units/services/level_services.h"

namespace qg
{

LevelServices& LevelServices::Links()
{
    static LevelServices links;
    return links;
}

} // namespace qg
