#pragma once

#include "engine/core/color.h"

#include <cairo.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace qg
{

// Icons of an Iconify JSON set (a 512 by 512 view box of paths in
// "currentColor"), drawn with librsvg.
class PaintTable;

class IconSet
{
public:
    // Empty, with one warning naming the file, when it cannot be read; only
    // the icons named in only, when given.
    static std::shared_ptr<const IconSet> Load(const std::filesystem::path& file,
                                               const std::set<std::string>* only = nullptr);
    // The set the build fetched, loaded once; empty when there was none.
    static const IconSet& Default();
    // The icons of the fetched set that the table names, which are all a
    // painter of it draws: a small part of the set. Kept for the last table.
    static std::shared_ptr<const IconSet> ForTable(const std::shared_ptr<const PaintTable>& table);
    // From the text of the JSON file (tests); only the icons named in only,
    // when given.
    static std::shared_ptr<const IconSet> FromJson(const std::string& json,
                                                   const std::set<std::string>* only = nullptr);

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
