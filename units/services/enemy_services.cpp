/*
 * Keeps one shared set of links, built on the first call.
 */
#include "units/services/enemy_services.h"

namespace qg
{

EnemyServices& EnemyServices::Links()
{
    static EnemyServices links;
    return links;
}

} // namespace qg
