/*
 * Holds the one RenderSettings object, built on the first call to Current().
 */
#include "engine/render/gpu/render_settings.h"

namespace qg
{

RenderSettings& RenderSettings::Current()
{
    static RenderSettings settings;
    return settings;
}

} // namespace qg
