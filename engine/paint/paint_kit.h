#pragma once

#include "engine/assets/image.h"
#include "engine/paint/paint_table.h"

#include <memory>
#include <string>

namespace qg
{

// The stand-in art's shared set-up: the game's paint table (resource
// "ui/paint_kit.xml"), and whether stand-ins wear their names (tooling).
namespace PaintKit
{
void SetLabels(bool on);
bool Labels();

// Loaded once through the resource store; empty (logged) when missing.
std::shared_ptr<const PaintTable> Table();
void SetTable(std::shared_ptr<const PaintTable> table); // tests; null reloads

// A stand-in picture for a texture path: the table's illustration for it,
// else a plain painted face; the labelled picture with labels on.
std::shared_ptr<Image> PaintPicture(const std::string& path, int width, int height);

// Makes PaintPicture the stand-in painter of every missing picture.
void Install();
} // namespace PaintKit

} // namespace qg
