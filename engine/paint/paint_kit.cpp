#include "engine/paint/paint_kit.h"

#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/paint/icon_set.h"
#include "engine/paint/kit_painter.h"

#include <atomic>
#include <mutex>

namespace qg
{

namespace
{
std::atomic<bool> labels{false};
std::mutex tableMutex;
std::shared_ptr<const PaintTable> table;
} // namespace

void PaintKit::SetLabels(bool on)
{
    labels = on;
}

bool PaintKit::Labels()
{
    return labels;
}

std::shared_ptr<const PaintTable> PaintKit::Table()
{
    // The lock also covers loading, so simultaneous first callers load it once. A failed load
    // yields an empty table, not null, and is therefore not retried.
    std::lock_guard lock(tableMutex);
    if (!table)
    {
        if (auto file = ResourceStore::Instance().ResolveFile("ui/paint_kit", {".xml"}))
            table = PaintTable::Load(file->string());
        else
        {
            LogWarning("No paint table ui/paint_kit.xml: sprites are painted as plain faces");
            table = std::make_shared<PaintTable>();
        }
    }
    return table;
}

void PaintKit::SetTable(std::shared_ptr<const PaintTable> value)
{
    std::lock_guard lock(tableMutex);
    table = std::move(value);
}

std::shared_ptr<Image> PaintKit::PaintPicture(const std::string& path, int width, int height)
{
    if (Labels())
        return Image::LabelledStandIn(path, width, height);
    std::shared_ptr<const PaintTable> t = Table();
    // These local owners keep the table and icons alive while painting, even if SetTable swaps the
    // table meanwhile.
    std::shared_ptr<const IconSet> icons = IconSet::ForTable(t);
    KitPainter painter(*t, *icons);
    PaintedSprite painted;
    // A listed picture is painted from its style; the requested width and height count only for a
    // plain face.
    if (const PaintStyle* style = t->Picture(path))
        painted = painter.Paint(path, *style);
    else
        painted = painter.PaintPlain(path, width, height);
    return std::make_shared<Image>(std::move(painted.image));
}

void PaintKit::Install()
{
    Image::SetStandInPainter([](const std::string& path, int w, int h) { return PaintPicture(path, w, h); });
}

} // namespace qg
