#pragma once

#include "engine/paint/paint_table.h"

#include <cairo.h>
#include <cstdint>
#include <string>
#include <string_view>

namespace qg
{

class IconSet;

// A seed of our own from a name (64-bit FNV-1a): the same on every run and
// every standard library.
uint64_t NameSeed(std::string_view name);

// Landscape pictures in an act's palette: sky, light, layered silhouettes of
// its land and a subject from the icon set, drawn the same for the same seed
// name every time.
void PaintIllustration(cairo_t* cr, double width, double height, const ActScheme& act,
                       const std::string& seedName, const std::string& subject, const IconSet& icons);

} // namespace qg
