#pragma once

#include "engine/core/color.h"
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
class SetCollectionItem;
class UiLabel;
class UiSprite;
class XpathHelper;

// A gold reward of the chest pick.
struct ChestPickGold
{
    int amount = 0;
    std::string descr;
    std::string icon;
};

// A worthless reward of the chest pick.
struct ChestPickTrash
{
    std::string name;
    std::string descr;
    std::string icon; // "trash_" + the entry's icon name
};

// One reward card of the chest pick: dealt face up with its reward, or
// hidden behind a lock that a key opens; taken with a click, it pays its
// reward at once and leaves the table.
class ChestPickItem : public Component
{
public:
    QG_COMPONENT(ChestPickItem)

    enum class PickType
    {
        Undefined = 0,
        RuneFragment = 1,
        SetItem = 2,
        Skillpoints = 3,
        Gold = 4,
        PreciousItem = 5,
        Locked = 6,
        Key = 7,
        Trash = 8
    };

    using ItemEvent = std::function<void(ChestPickItem&)>;

    ItemEvent OnPick;
    ItemEvent OnRemoved;
    ItemEvent OnPickLocked;
    ItemEvent OnPickSecret;

    Ref<UiLabel> nameLabel;
    Ref<UiLabel> descriptionLabel;
    Ref<UiSprite> icon;
    Ref<UiSprite> iconFrame;
    Ref<UiSprite> iconShadow;
    Ref<GameObject> iconContainer;
    Ref<UiLabel> skillpointsLabel;
    Ref<UiSprite> skillpointsSprite;
    Ref<GameObject> skillpointsContainer;
    Ref<UiLabel> goldLabel;
    Ref<UiSprite> goldSprite;
    Ref<GameObject> goldContainer;
    std::vector<Ref<UiSprite>> buttonBackgrounds; // the fourth is white while enabled
    Ref<ButtonHandler> button;

    PickType pickType = PickType::Undefined;
    SetCollectionItem* setItem = nullptr;
    int skillpoints = 0;
    int gold = 0;
    PickType lockedPickType = PickType::Undefined;
    std::string lockedIcon;
    ChestPickGold lockedGold;
    ChestPickTrash lockedTrash;
    bool isPicked = false;
    Color nameColor = Color::White();

    static constexpr Color COLOR_GOLDEN{1.0f, 174.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Color COLOR_TRASH{200.0f / 255.0f, 140.0f / 255.0f, 80.0f / 255.0f, 1.0f};
    static constexpr float REMOVE_OFFSET_VALUE = 80.0f;
    static constexpr float REMOVE_OFFSET_ICON = 150.0f;

    void Awake() override;
    void Start() override;

    void InitRuneFragment(bool locked);
    void InitSetItem(SetCollectionItem& item, bool locked);
    void InitSkillPoints(int points, const std::string& iconName, bool locked);
    void InitGold(const ChestPickGold& record, bool locked);
    void InitTrash(const ChestPickTrash& record, bool locked);
    void InitLocked(const std::vector<std::string>& icons);

    void UpdateAll();
    void Enable();
    void Disable(bool visualDisable);
    // Each channel a fifth of the way to white, alpha 1.
    static Color GetDescriptionColor(const Color& color);

    void ClickedItem();
    void RemoveItem();
    void StartTweenPos(GameObject* target, float duration, bool callFinished, float offset);
    void StartTweenA(GameObject* target, float delay);
    void FinishedRemove();

    // The scene's colours of the value labels, which the value cards and
    // the locks take their name colour from.
    Color SkillpointsColor() const { return skillpointsColor; }
    Color GoldColor() const { return goldColor; }

    void RemapReferences(const ObjectMap& map) override;

private:
    Color skillpointsColor = Color::White();
    Color goldColor = Color::White();

    void setBackgrounds(const Color& color, const Color& fourth);
    void pay();
};

// The text of a chest-pick element: a plain name below "menu"/"chestpick",
// a path with a slash from the document root; "{0}", "{1}" filled in.
std::string ChestPickText(XpathHelper& xpath, const std::string& name,
                          const std::vector<std::string>& values = {});

} // namespace qg
