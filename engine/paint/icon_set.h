#pragma once

#include "engine/core/color.h"

#include <cairo.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qg
{

// Icons of an Iconify JSON set (a 512 by 512 view box of paths in
// "currentColor"), drawn with librsvg.
class IconSet
{
public:
    // Empty, with one warning naming the file, when it cannot be read.
    static std::shared_ptr<const IconSet> Load(const std::filesystem::path& file);
    // The set the build fetched, loaded once; empty when there was none.
    static const IconSet& Default();
    // From the text of the JSON file (tests).
    static std::shared_ptr<const IconSet> FromJson(const std::string& json);

    bool Empty() const { return bodies.empty(); }
    bool Has(const std::string& name) const { return bodies.count(name) != 0; }
    size_t Count() const { return bodies.size(); }
    // A standalone SVG document of the icon in one colour.
    std::optional<std::string> Svg(const std::string& name, const Color& colour) const;

    // The icon fitted into the box, centred; false when the icon is unknown
    // or its SVG cannot be read.
    bool Draw(cairo_t* cr, const std::string& name, const Color& colour, double x, double y, double w,
              double h) const;

private:
    std::map<std::string, std::string> bodies;
    int viewBox = 512;
};

// Draws an SVG document into the box; false when librsvg cannot read it.
bool DrawSvg(cairo_t* cr, const std::string& svg, double x, double y, double w, double h);

} // namespace qg
