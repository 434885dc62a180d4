/*
 * Emits one quad with UVs 0 to 1, with white standing in for a missing texture.
 */
#include "engine/ui/base/ui_texture.h"

#include "engine/render/gpu/texture.h"

namespace qg
{

void UiTexture::Fill(UiGeometry& out)
{
    out.texture = mainTexture ? mainTexture : Texture::White();
    out.AddRect(LocalMin(), LocalMax(), {0.0f, 0.0f}, {1.0f, 1.0f}, FinalColor());
}

} // namespace qg
