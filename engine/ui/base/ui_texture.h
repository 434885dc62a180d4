#pragma once

#include "engine/ui/base/ui_widget.h"

#include <memory>

namespace qg
{

class Texture;

// A whole texture stretched over the widget's rectangle, tinted by its
// colour; without a texture, a plain rectangle of its colour.
class UiTexture : public UiWidget
{
public:
    QG_COMPONENT(UiTexture)

    std::shared_ptr<Texture> mainTexture;

    void Fill(UiGeometry& out) override;
};

} // namespace qg
