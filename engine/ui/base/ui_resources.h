#pragma once

#include <memory>
#include <string>

namespace qg
{

class ResourceStore;
class UiAtlas;

// Atlases as resources: "atlases/<path>.atlas" in the asset folder or data/,
// a text file of lines
//   texture <picture file beside it>
//   sprite <name> <x> <y> <width> <height> [<left> <bottom> <right> <top>]
// with x and y in pixels from the picture's top-left corner and the border
// for slicing. An atlas nothing serves is the painted stand-in atlas of
// every name in "ui/standin_sprites.txt", drawn as "ui/paint_kit.xml" says.
void RegisterUiResources(ResourceStore& store);

// An atlas by name: one registered with UiAtlas::Register, else the resource.
std::shared_ptr<UiAtlas> LoadAtlas(const std::string& path);

// Reads an atlas description; null (logged) when it cannot be used.
std::shared_ptr<UiAtlas> ParseAtlas(const std::string& name, const std::string& text,
                                    const std::string& folder);

} // namespace qg
