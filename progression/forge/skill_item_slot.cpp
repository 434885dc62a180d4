/*
 * Fills and refreshes the rows of a list of skills and handles their buy, rank-up and equip
 * clicks. SkillsSlotManager sizes the list from the SkillManager, and Init ties a row to the skill
 * at its index. UpdateSlot then derives the look and the buttons from that skill, the equipped one
 * and the player's gold. The click handlers change the skill and PlayerStats first and refresh the
 * panel afterwards, so what is drawn follows the records. A row without a skill ignores updates
 * and clicks.
 */
#include "progression/forge/skill_item_slot.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/gold_bar.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "ui/button_handler.h"

namespace qg
{

namespace
{
void activate(GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Null both for a null component and for one at the top of its hierarchy; activate() accepts
// either, so callers need no check of their own.
GameObject* parentOf(Component* c)
{
    Transform* parent = c ? c->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}
} // namespace

// The handlers capture a bare this, so the buttons must not fire once the slot is gone.
void SkillItemSlot::Start()
{
    if (upgradeButton)
        upgradeButton->OnClickEvent = [this] { ClickedUpgrade(); };
    if (equipButton)
        equipButton->OnClickEvent = [this] { ClickedEquip(); };
}

// An early return leaves skill as it was, null on a fresh row, and UpdateSlot and both click
// handlers then do nothing.
void SkillItemSlot::Init(int slotIndex)
{
    ItemSlot::Init(slotIndex);
    const Context& scope = ScopeOf(*this);
    const SkillManager* manager = scope.Get<SkillManager>();
    XpathHelper* xpath = scope.Get<XpathHelper>();
    if (!manager || !xpath)
        return;
    const auto& skills = manager->Skills();
    if (slotIndex < 0 || slotIndex >= int(skills.size()))
        return;
    // Borrowed from the manager's list, so the manager must keep the entry alive as long as the
    // row uses it.
    skill = skills[size_t(slotIndex)].get();
    // Icon, name and description depend on discovered here, while UpdateSlot sets only their
    // colours. A skill discovered later shows its real texts once Init runs again.
    if (icon)
        icon->spriteName = skill->discovered ? skill->Icon() : "notYetDiscovered";
    if (nameLabel)
        nameLabel->SetText(skill->discovered ? skill->name : xpath->GetLangRoot("labels/notYetDiscovered"));
    if (descrLabel)
        descrLabel->SetText(skill->discovered ? skill->description : std::string());
    if (progressBar)
        progressBar->spriteName = "progress_" + skill->category;
    InitMarker(*skill);
}

void SkillItemSlot::UpdateSlot()
{
    const Context& scope = ScopeOf(*this);
    const SkillManager* manager = scope.Get<SkillManager>();
    XpathHelper* xpath = scope.Get<XpathHelper>();
    const PlayerStats* stats = scope.Get<PlayerStats>();
    if (!skill || !manager || !xpath || !stats)
        return;
    const Skill* current = manager->CurrentSkill();
    bool learned = skill->Learned();
    // Compared by Id; with no current skill no row counts as equipped.
    bool equipped = current && current->Id() == skill->Id();
    bool met = skill->RequirementsMet();

    // 1-3. State objects, look and name colour.
    activate(unlockedGo.Get(), learned);
    activate(lockedGo.Get(), !learned);
    // Learned skills are white when equipped and slightly dimmed otherwise, and a discovered but
    // unlearned one is nearly black. An undiscovered skill stays white because its placeholder
    // icon needs no dimming.
    if (icon)
        icon->color = learned             ? (equipped ? Color::White() : Color{0.85f, 0.85f, 0.85f, 1.0f})
                      : skill->discovered ? Color{0.25f, 0.25f, 0.25f, 1.0f}
                                          : Color::White();
    ApplyOwnedLook(learned, equipped, nullptr);
    if (nameLabel)
        nameLabel->color = skill->SkillColor();

    // Requirements.
    if (UiLabel* label = requirementsLabel.Get())
    {
        // Text appears only while it helps: the skill is discovered, not yet learned, and its
        // requirements are unmet. Otherwise the label is emptied.
        label->SetText(!learned && skill->discovered && !met
                           ? xpath->GetLangRoot("labels/requires") + " " + skill->Requirements()
                           : std::string());
        label->color = met ? Color{0.0f, 1.0f, 0.0f, 1.0f} : Props::COLOR_RED;
    }

    // Rank.
    if (progressBar)
        progressBar->fillAmount = skill->UpgradeProgress();
    if (upgradeDescription)
        upgradeDescription->SetText(skill->upgradeDescription);
    if (descrLabel)
        descrLabel->color = Color{0.6f, 0.6f, 0.6f, 1.0f};

    // Buy or rank-up button with its price.
    ButtonHandler* button = upgradeButton.Get();
    // With a maximum of 3, level 2 is still offered and level 3 is not. An undiscovered skill is
    // never offered.
    bool offered = skill->UpgradeLevel() < skill->MaxUpgradeLevel() && skill->discovered;
    // The parents are switched, not the widgets themselves, so whatever else sits under them
    // disappears too.
    activate(parentOf(button), offered);
    activate(parentOf(priceLabel.Get()), offered);
    if (offered && button)
    {
        if (upgradeSprite)
        {
            upgradeSprite->spriteName = learned ? "buttonicon_study" : "buttonicon_buy";
            upgradeSprite->MakePixelPerfect();
        }
        if (UiSprite* face = button->Target())
            face->color = learned ? Props::COLOR_BUTTON_UPGRADE : Props::COLOR_BUTTON_BUY;
        if (priceLabel)
            priceLabel->SetText(std::to_string(skill->Price()));
        bool gold = stats->HasMoney(skill->Price());
        // Gold alone is not enough: at a price of 50 with 80 gold but unmet requirements, the
        // price is red and the button disabled.
        Color priceColor = gold && met ? Props::COLOR_GOLDPRICE : Props::COLOR_RED;
        if (upgradeSprite)
            upgradeSprite->color = priceColor;
        if (priceLabel)
            priceLabel->color = priceColor;
        bool enabled = gold && met;
        button->SetEnable(enabled, enabled);
    }

    // Equip button.
    if (equipButton)
        equipButton->GetGameObject()->SetActive(learned && !equipped);
}

void SkillItemSlot::ClickedUpgrade()
{
    PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!skill || !records || !upgradeButton || !upgradeButton->IsEnabled())
        return;
    PlayerStats& stats = *records;
    // Checked again here: the button's state may be stale, or something
    // other than a click may press it.
    if (!skill->discovered || skill->UpgradeLevel() >= skill->MaxUpgradeLevel() ||
        !skill->RequirementsMet() || !stats.HasMoney(skill->Price()))
        return;
    // Paid before the level changes, so the price taken is the one just checked even if Price()
    // depends on the level.
    stats.TakeMoney(skill->Price());
    if (skill->Learned())
        skill->upgradeLevel += 1;
    else
        skill->Buy();
    // Refreshed after payment and rank-up, so that the new level and gold are shown. A world
    // without a GoldBar is fine.
    UpdatePanel();
    if (GoldBar* bar = GetGameObject()->GetWorld()->FindObjectOfType<GoldBar>())
        bar->UpdateGold();
}

void SkillItemSlot::ClickedEquip()
{
    if (!skill || !skill->Learned())
        return;
    skill->Equip();
    UpdatePanel();
}

// Each Ref added to this class needs a line here, or it keeps its old target after a remap. skill
// is a plain pointer that Init sets, so it is left out.
void SkillItemSlot::RemapReferences(const ObjectMap& map)
{
    ItemSlot::RemapReferences(map);
    map.Remap(descrLabel);
    map.Remap(requirementsLabel);
    map.Remap(equipButton);
    map.Remap(upgradeButton);
    map.Remap(upgradeSprite);
    map.Remap(priceLabel);
    map.Remap(unlockedGo);
    map.Remap(lockedGo);
    map.Remap(progressBar);
    map.Remap(upgradeDescription);
}

void SkillsSlotManager::Init()
{
    const SkillManager* manager = ScopeOf(*this).Get<SkillManager>();
    // One row per skill keeps slot indices within the range that SkillItemSlot::Init accepts;
    // without a manager the list is empty.
    CreateSlots(manager ? int(manager->Skills().size()) : 0);
    ItemSlotManager::Init();
}

} // namespace qg
