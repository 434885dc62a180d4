#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace qg
{

// Once, before its first frame, points each reference font at the HD font of
// the same index, in the current language's variant ("_chs" for Chinese), so
// a screen made after a language change keeps the fonts the change chose.
// The SD fonts and the cut-off are kept but never chosen.
class FontReplacer : public Component
{
public:
    QG_COMPONENT(FontReplacer)

    std::vector<std::string> referenceFonts;
    std::vector<std::string> SDFonts;
    std::vector<std::string> HDFonts;
    int HDResolutionCutOff = 960;
    // Tells the widget toolkit about a replacement (reference, replacement);
    // the toolkit's shared reference fonts when unset.
    std::function<void(const std::string& reference, const std::string& replacement)> ReplaceFont;

    void Start() override;
};

// Once, before its first frame, points the reference atlas at the HD atlas;
// the toolkit's atlases by name when no hook is set. An atlas never forwards
// to itself.
class AtlasReplacer : public Component
{
public:
    QG_COMPONENT(AtlasReplacer)

    std::string ReferenceAtlas;
    std::string HDAtlas;
    std::string SDAtlas;
    int HDResolutionCutOff = 960;
    std::function<void(const std::string& reference, const std::string& replacement)> ReplaceAtlas;

    void Start() override;
};

} // namespace qg
