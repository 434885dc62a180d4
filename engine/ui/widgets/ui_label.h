#pragma once

#include "engine/ui/widgets/ui_text.h"
#include "engine/ui/base/ui_widget.h"

#include <memory>
#include <string>

namespace qg
{

class UiFont;

// Text in a font. The label's scale is its line height in parent units; the
// lines wrap at lineWidth (same units, 0 for no wrapping) and align to the
// pivot's side. Colour markup in the text is read unless supportEncoding
// is off; the label's alpha applies to coloured runs too.
class UiLabel : public UiWidget
{
public:
    QG_COMPONENT(UiLabel)

    UiLabel();

    std::shared_ptr<UiFont> font; // the Roboto reference font unless set
    float lineWidth = 0.0f;
    bool supportEncoding = true;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The printed size in line units (widest line, number of lines).
    Vec2 RelativeSize() const;
    // The printed size in parent units.
    Vec2 PrintedSize() const;
    // Laid out again only when the text, font, width or colour changed.
    const UiTextLayout& Layout() const;

    Vec2 LocalMin() const override;
    Vec2 LocalMax() const override;
    void Fill(UiGeometry& out) override;
    void MakePixelPerfect() override;

    // A new label object under parent, its line height in parent units.
    static UiLabel* Add(Transform& parent, const std::string& text, float height);

private:
    std::string text;
    struct Cache
    {
        bool valid = false;
        std::string text;
        const UiFont* font = nullptr;
        float maxWidth = 0.0f;
        Color color;
        bool encoding = true;
        UiTextLayout layout;
    };
    mutable Cache cache;
};

} // namespace qg
