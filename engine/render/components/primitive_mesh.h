#pragma once

#include "engine/core/color.h"
#include "engine/render/resources/mesh.h"

#include <memory>
#include <optional>
#include <string_view>

namespace qg
{

class GameObject;
class MeshRenderer;

// Unit primitives, centred on the origin: box 1 x 1 x 1; sphere of diameter
// 1; capsule and cylinder of radius 0.5 and height 2 along y; cone of base
// radius 0.5 and height 1 (base at y -0.5); quad 1 x 1 facing -z; plane
// 10 x 10 facing +y.
enum class PrimitiveType
{
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Quad,
    Plane
};

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name); // "box", "sphere", ...
const char* PrimitiveTypeName(PrimitiveType type);

// One shared mesh per type (do not modify; copy it first); the round ones
// have a simpler shape of their own (Mesh::LowDetail).
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);
// A new mesh of the type, free to change.
std::shared_ptr<Mesh> BuildPrimitiveMesh(PrimitiveType type);

// Adds a MeshRenderer with the primitive and a "VertexLit" material of the
// colour.
MeshRenderer* AddPrimitiveRenderer(GameObject& object, PrimitiveType type, const Color& color);

} // namespace qg
