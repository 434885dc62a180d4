/*
 * Swaps reference fonts and atlases for their HD counterparts when the components start, through
 * the hook if one is set and otherwise directly in the toolkit.
 */
#include "core/data/font_replacer.h"

#include "core/data/props.h"
#include "engine/core/log.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/base/ui_resources.h"

namespace qg
{

void FontReplacer::Start()
{
    // Only pairs present in both lists are handled: 3 reference fonts with 2 HD fonts log a
    // warning and leave the third untouched.
    if (HDFonts.size() < referenceFonts.size())
        LogWarning("FontReplacer has " + std::to_string(HDFonts.size()) + " HD fonts for " +
                   std::to_string(referenceFonts.size()) + " reference fonts");
    const std::string suffix = Props::LANG_ATLAS_SUFFIX();
    for (size_t i = 0; i < referenceFonts.size() && i < HDFonts.size(); ++i)
    {
        if (ReplaceFont)
            ReplaceFont(referenceFonts[i], HDFonts[i] + suffix);
        else
            UiFont::ReplaceReference(referenceFonts[i], HDFonts[i] + suffix);
    }
}

void AtlasReplacer::Start()
{
    if (ReferenceAtlas.empty() || HDAtlas.empty() || ReferenceAtlas == HDAtlas)
        return;
    if (ReplaceAtlas)
    {
        ReplaceAtlas(ReferenceAtlas, HDAtlas);
        return;
    }
    std::shared_ptr<UiAtlas> reference = LoadAtlas(ReferenceAtlas);
    std::shared_ptr<UiAtlas> hd = LoadAtlas(HDAtlas);
    // Skipped when the HD atlas already resolves to the reference one, since linking them would
    // close a forwarding loop.
    if (reference && hd && &hd->Resolved() != reference.get())
        reference->SetReplacement(hd);
}

} // namespace qg
