#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>
#include <string>
#include <vector>

namespace qg
{

class ButtonHandler;
class GameObject;
class PlayerStats;
class UiLabel;
class UiSprite;

// One level entry of the level menu: its name, a description or the wins
// so far, and a button that is open by wins and rune fragments.
class LevelButton : public Component
{
public:
    QG_COMPONENT(LevelButton)

    Ref<UiLabel> nameLabel;
    Ref<GameObject> description;
    Ref<UiLabel> descriptionLabel;
    Ref<UiSprite> descriptionHolder; // sliced
    Ref<GameObject> progress;
    std::vector<Ref<UiSprite>> progressRunes;
    Ref<ButtonHandler> button;
    int levelId = 0;
    bool isProgress = false;

    std::function<void(int levelId)> OnSelectLevel;
    std::function<void(int levelId)> OnFocusLevel;

    // A rune-locked entry's longer text gets a description box as wide as
    // its button, less this margin on each side.
    static constexpr float RUNE_LOCKED_HOLDER_MARGIN = 6.0f;

    void Init(int id, const std::string& name, const std::string& descr);
    void Init(int id, const std::string& name);
    void UpdateButton();
    void UpdateButton(const PlayerStats& stats);
    void ClickedButton();
    void HandleFocus();
    ButtonHandler* Button() const { return button.Get(); }

    // The level before it is won often enough (the prologue's first is always open).
    static bool IsOpenByWins(int id, const PlayerStats& stats);
    // A rune-locked level still lacks rune fragments.
    static bool IsRuneLocked(int id, const PlayerStats& stats);

    void RemapReferences(const ObjectMap& map) override;

private:
    void bindButton();
};

} // namespace qg
