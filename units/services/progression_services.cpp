/*
 * Keeps one shared set of links; Skills asks the provider anew on each call and stores nothing.
 */
#include "units/services/progression_services.h"

namespace qg
{

ProgressionServices& ProgressionServices::Links()
{
    static ProgressionServices links;
    return links;
}

EmblemSkills* ProgressionServices::Skills()
{
    const ProgressionServices& links = Links();
    return links.skills ? links.skills() : nullptr;
}

} // namespace qg
