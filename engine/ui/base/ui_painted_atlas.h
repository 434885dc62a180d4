#pragma once

#include "engine/ui/base/ui_atlas.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class IconSet;
class PaintTable;

// The stand-in atlas of the painted kit: one sprite per cell, painted as the
// paint table says (a plain face for a name it does not list), packed into
// one texture. Large pictures get textures of their own, painted when shown:
// table and icons must outlive the atlas.
std::shared_ptr<UiAtlas> CreatePaintedAtlas(const std::string& name, const std::vector<UiStandInCell>& cells,
                                            const PaintTable& table, const IconSet& icons);

// The painted atlas with the game's table and icons, or the labelled one
// when stand-ins wear their names. Atlases of the same cells share one
// painted sheet, painted on first use, and the same pictures.
std::shared_ptr<UiAtlas> CreateStandInAtlas(const std::string& name, const std::vector<UiStandInCell>& cells);

// Bytes of the shared painted sheets.
size_t PaintedAtlasBytes();

} // namespace qg
