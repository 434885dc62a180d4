#include "core/data/font_replacer.h"

#include "engine/core/log.h"

namespace qg
{

void FontReplacer::Start()
{
    if (HDFonts.size() < referenceFonts.size())
        LogWarning("FontReplacer has " + std::to_string(HDFonts.size()) + " HD fonts for " +
                   std::to_string(referenceFonts.size()) + " reference fonts");
    if (!ReplaceFont)
        return;
    for (size_t i = 0; i < referenceFonts.size() && i < HDFonts.size(); ++i)
        ReplaceFont(referenceFonts[i], HDFonts[i]);
}

void AtlasReplacer::Start()
{
    if (ReplaceAtlas)
        ReplaceAtlas(ReferenceAtlas, HDAtlas);
}

} // namespace qg
