/*
 * Draws the life, portrait and buffs of one Attackable, held as a Ref so that a vanished target
 * reads as null. SetCurTarget refreshes everything at once; afterwards Update polls the life each
 * frame, while buffs are redrawn when buffChanged reports the target's object. Hits go through
 * glowHitOutline, which wakes the two HitOutline objects and starts their fade.
 */
#include "ui/display/health_bar.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_resources.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/display/health_bar_manager.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/parts/sprite_picker.h"

#include <algorithm>

namespace qg
{

void HitOutline::Awake()
{
    sprite.Reset(GetGameObject()->GetComponent<UiSprite>());
}

void HitOutline::Start()
{
    // Stays off until glowHitOutline activates it for the first hit.
    GetGameObject()->SetActive(false);
}

void HitOutline::hit()
{
    // Back to full white first, so a hit during an earlier fade shows at full strength again.
    if (UiSprite* s = sprite.Get())
        s->color = Color::White();
    UiTweenColor::Begin(*GetGameObject(), FADE_TIME, Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void HealthBar::Start()
{
    if (GameObject* placeholder = buffDisplay.Get())
        placeholder->SetActive(false);
}

void HealthBar::Update()
{
    actHealthBar();
}

HealthBarManager* HealthBar::Manager() const
{
    return GetGameObject()->GetComponent<HealthBarManager>();
}

// With null, the bar and portrait keep their last look, but the buff icons are cleared.
void HealthBar::SetCurTarget(Attackable* target)
{
    curTarget.Reset(target);
    actHealthBar();
    actPortrait();
    actBuffs();
}

void HealthBar::actHealthBar()
{
    Attackable* target = curTarget.Get();
    // The maximum is checked to avoid dividing by zero; 30 of 120 life fills 0.25.
    if (target && bar && target->MaxLife() > 0.0f)
        bar->fillAmount = target->CurLife() / target->MaxLife();
}

void HealthBar::actPortrait()
{
    Attackable* target = curTarget.Get();
    if (!target)
        return;
    if (SpritePicker* picker = target->icon.Get())
        changePortrait(picker->spriteName);
    else
        LogWarning("no SpritePicker on " + target->GetGameObject()->Name());
}

void HealthBar::changePortrait(const std::string& name)
{
    if (UiSprite* portrait = portraitSprite.Get())
        portrait->spriteName = name;
}

UiSprite* HealthBar::AddBuffIcon(std::shared_ptr<UiAtlas> atlas, const std::string& name)
{
    GameObject* placeholder = buffDisplay.Get();
    // Start deactivates the placeholder, so icons go under its parent, where they are not hidden
    // along with it.
    Transform* parent = placeholder ? placeholder->GetTransform().Parent() : nullptr;
    if (!parent)
        return nullptr;
    UiSprite* icon = UiSprite::Add(*parent, std::move(atlas), name);
    buffIcons.emplace_back(icon);
    actBuffIconPositions();
    return icon;
}

// Drops the icon from the row, along with entries whose sprite is gone, and closes the gap. The
// sprite object itself is not destroyed here, unlike in KillAllBuffIcons.
void HealthBar::RemoveBuffIcon(UiSprite* icon)
{
    std::erase_if(buffIcons, [icon](const Ref<UiSprite>& r) { return !r || r.Get() == icon; });
    actBuffIconPositions();
}

void HealthBar::KillAllBuffIcons()
{
    for (Ref<UiSprite>& icon : buffIcons)
        if (UiSprite* s = icon.Get())
            Destroy(s->GetGameObject());
    buffIcons.clear();
}

void HealthBar::buffChanged(BuffableObject& buffable)
{
    Attackable* target = curTarget.Get();
    if (target && target->GetGameObject() == buffable.GetGameObject())
        actBuffs();
}

void HealthBar::actBuffs()
{
    // The row is rebuilt from nothing, so no icon has to be matched to a buff; a target without
    // buffs ends up with an empty row.
    KillAllBuffIcons();
    Attackable* target = curTarget.Get();
    const BuffableObject* buffs = target ? target->GetGameObject()->GetComponent<BuffableObject>() : nullptr;
    if (!buffs)
        return;
    for (const auto& buff : buffs->ActiveBuffs())
        if (!buff->IconName().empty())
            AddBuffIcon(LoadAtlas(buff->IconAtlas()), buff->IconName());
}

void HealthBar::actBuffIconPositions()
{
    GameObject* placeholder = buffDisplay.Get();
    if (!placeholder)
        return;
    Vec3 first = placeholder->GetTransform().LocalPosition();
    // Counts live icons, not list places, so a vanished sprite leaves no hole: from x = 10 at the
    // default distance they stand at 10, 40 and 70.
    float i = 0.0f;
    for (Ref<UiSprite>& icon : buffIcons)
        if (UiSprite* s = icon.Get())
        {
            s->GetTransform()->SetLocalPosition(first + Vec3(buffIconDistance * i++, 0.0f, 0.0f));
            s->MakePixelPerfect();
        }
}

void HealthBar::glowHitOutline()
{
    for (HitOutline* outline : {hitOutline.Get(), hitBox.Get()})
        if (outline)
        {
            // Activated before hit, because Start left the object switched off.
            outline->GetGameObject()->SetActive(true);
            outline->hit();
        }
}

void HealthBar::RemapReferences(const ObjectMap& map)
{
    map.Remap(bar);
    map.Remap(portraitSprite);
    map.Remap(hitOutline);
    map.Remap(hitBox);
    map.Remap(buffDisplay);
    map.Remap(curTarget);
}

} // namespace qg
