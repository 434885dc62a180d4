#pragma once

namespace qg
{

class ComponentRegistry;
class ResourceStore;

// Registers what the renderer loads by path: textures (*.png, *.jpg, a
// drawn stand-in otherwise), materials (materials/<path>.xml, a "VertexLit"
// stand-in of a colour of its own otherwise) and meshes (stand-ins only: the
// primitive the last part of the path names, else a box).
void RegisterRenderResources(ResourceStore& store);

// Registers the renderer's components for template files: MeshRenderer,
// SkinnedMeshRenderer, Camera, Light, ParticleSystem, WeaponTrail and
// VignetteEffect.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace qg
