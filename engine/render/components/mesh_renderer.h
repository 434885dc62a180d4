#pragma once

#include "engine/render/components/renderer.h"

namespace qg
{

// Draws its mesh with its material where its object stands.
class MeshRenderer : public Renderer
{
public:
    QG_COMPONENT(MeshRenderer)
};

} // namespace qg
