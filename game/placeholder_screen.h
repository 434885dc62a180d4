#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Texture;

// Stands in for a screen whose controls are not built yet: shows the
// screen's name and its ways on, each chosen with a number key or a tap on
// its line.
class PlaceholderScreen : public Component
{
public:
    QG_COMPONENT(PlaceholderScreen)

    struct Choice
    {
        std::string label;
        std::function<void()> action;
    };

    std::string screenName;
    // Screen names this screen leads to (for the scene files).
    std::vector<std::string> leadsTo;
    // Drawn in the top-left corner instead of the centre (over a level).
    bool inCorner = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Choose(size_t index);
    const std::vector<Choice>& Choices() const { return choices; }
    // Extra ways on, for screens whose ways are not plain screen changes.
    void AddChoice(std::string label, std::function<void()> action);

private:
    void redraw();
    void draw() const;
    Vec2 pictureMin() const;

    std::vector<Choice> choices;
    std::shared_ptr<Texture> picture;
    int drawSystem = 0;
    static constexpr int lineHeight = 12;
    static constexpr int scale = 2;
};

} // namespace qg
