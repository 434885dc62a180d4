#include "engine/ui/ui_texture.h"

namespace qg
{

void UiTexture::Fill(UiGeometry& out)
{
    if (!mainTexture)
        return;
    out.texture = mainTexture;
    out.AddRect(LocalMin(), LocalMax(), {0.0f, 0.0f}, {1.0f, 1.0f}, FinalColor());
}

} // namespace qg
