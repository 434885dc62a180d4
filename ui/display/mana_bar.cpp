#include "ui/display/mana_bar.h"

#include "core/records/energy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_sprite.h"

namespace qg
{

void ManaBar::AwakeUnit(Energy* energy)
{
    leave();
    mana = energy;
    if (mana)
    {
        valueChanged = mana->onValueChanged.Add([this] { OnManaValueChanged(); });
        gotFull = mana->onGotFull.Add([this] { OnManaGotFull(); });
    }
    UpdateElement();
}

void ManaBar::leave()
{
    if (mana)
    {
        mana->onValueChanged.Remove(valueChanged);
        mana->onGotFull.Remove(gotFull);
    }
    mana = nullptr;
}

void ManaBar::UpdateElement()
{
    if (bar && mana && mana->Max() > 0.0f)
        bar->fillAmount = mana->Current() / mana->Max();
}

void ManaBar::SetMarkersForSkill(int n, bool costsManaOverTime)
{
    if (marker)
        marker->SetActive(false);
    GameObject* parent = markerParent.Get();
    if (!parent)
        return;
    Transform* holder = &parent->GetTransform();
    for (size_t c = holder->ChildCount(); c-- > 1;)
    {
        GameObject* child = holder->GetChild(c)->GetGameObject();
        child->GetTransform().SetParent(nullptr, false);
        Destroy(child);
    }
    if (costsManaOverTime || !marker)
        return;
    for (int i = 1; i < n; ++i)
    {
        GameObject* copy = parent->GetWorld()->Instantiate(*marker, holder);
        copy->GetTransform().SetLocalPosition({BAR_LENGTH / float(n) * float(i), 0.0f, 0.0f});
        copy->GetTransform().SetLocalScale(marker->GetTransform().LocalScale());
        copy->SetActive(true);
    }
}

void ManaBar::RemapReferences(const ObjectMap& map)
{
    map.Remap(bar);
    map.Remap(markerParent);
    map.Remap(marker);
}

} // namespace qg
