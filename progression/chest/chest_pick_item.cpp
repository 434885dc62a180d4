/*
 * Shows one reward card and carries it from deal to payout. An Init method fills the widgets and
 * sets pickType; for a locked card InitLocked then hides the reward behind a crate or stash and
 * remembers it. A click on a locked card spends a key and runs the same Init method again
 * unlocked, while a click on an open card pays, tells the screen through OnPick and starts the
 * exit tweens. One of those tweens ends in FinishedRemove, which reports through OnRemoved.
 */
#include "progression/chest/chest_pick_item.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/chest/chest_pick.h"
#include "progression/chest/chest_pick_rewards.h"
#include "progression/forge/gold_bar.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_item.h"
#include "ui/button_handler.h"

namespace qg
{

namespace
{
using Kind = ChestPickItem::PickType;

constexpr Color grey(float g)
{
    return {g, g, g, 1.0f};
}

// This and the helpers below accept unset widgets, so a card laid out without some of them still
// works.
void show(GameObject* object, bool visible)
{
    if (object)
        object->SetActive(visible);
}

template <class W> void show(const Ref<W>& widget, bool visible)
{
    if (widget)
        widget->GetGameObject()->SetActive(visible);
}

template <class W> void tint(const Ref<W>& widget, const Color& color)
{
    if (widget)
        widget->color = color;
}

void setText(const Ref<UiLabel>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void setSprite(const Ref<UiSprite>& sprite, const std::string& name)
{
    if (sprite)
        sprite->spriteName = name;
}

// Searches the world at each call and gives null when there is no world or no bar, so callers test
// the result.
GoldBar* sceneGoldBar(const GameObject& card)
{
    return card.GetWorld() ? card.GetWorld()->FindObjectOfType<GoldBar>() : nullptr;
}

ChestPick* screenOf(const GameObject& card)
{
    return card.GetWorld() ? card.GetWorld()->FindObjectOfType<ChestPick>() : nullptr;
}
} // namespace

// A plain name is looked up below menu and chestpick, a name with a slash from the root. The
// values are filled into the text, such as the number of picks left.
std::string ChestPickText(XpathHelper& xpath, const std::string& name, const std::vector<std::string>& values)
{
    xpath.Reset();
    if (name.find('/') == std::string::npos)
    {
        xpath.GoToNext({"menu"});
        xpath.GoToNext({"chestpick"});
    }
    return XpathHelper::ReplaceText(xpath.GetLang(name), values);
}

void ChestPickItem::Start()
{
    if (button)
        button->OnClickEvent = [this] { ClickedItem(); };
}

void ChestPickItem::Awake()
{
    // Taken before any look update recolours the labels.
    if (skillpointsLabel)
        skillpointsColor = skillpointsLabel->color;
    if (goldLabel)
        goldColor = goldLabel->color;
}

// Moves each channel a fifth of the way to white: 0.5 becomes 0.6, 0 becomes 0.2 and 1 stays 1.
// The result is opaque whatever the alpha of the input.
Color ChestPickItem::GetDescriptionColor(const Color& c)
{
    auto lighten = [](float v) { return v + (1.0f - v) * 0.2f; };
    return {lighten(c.r), lighten(c.g), lighten(c.b), 1.0f};
}

// Like the other Init methods it sets pickType and the widgets first, then hides them if locked,
// and calls UpdateAll last, which reads the final pickType.
void ChestPickItem::InitRuneFragment(bool locked)
{
    pickType = Kind::RuneFragment;
    const Context& scope = ScopeOf(*this);
    XpathHelper* texts = scope.Get<XpathHelper>();
    const PlayerStats* stats = scope.Get<PlayerStats>();
    if (texts && stats)
    {
        XpathHelper& xpath = *texts;
        setText(nameLabel, ChestPickText(xpath, "rune"));
        setText(descriptionLabel,
                ChestPickText(xpath, "runeDescription",
                              std::vector<std::string>{std::to_string(stats->runeFragments + 1),
                                                       std::to_string(Props::LEVELRUNES_MAX())}));
    }
    setSprite(icon, "runefragment");
    tint(descriptionLabel, Color::White());
    nameColor = COLOR_GOLDEN;
    if (locked)
        InitLocked({"secret_crate", "secret_stash"});
    UpdateAll();
}

void ChestPickItem::InitSetItem(SetCollectionItem& item, bool locked)
{
    pickType = Kind::SetItem;
    // Kept for the payout and for opening a locked card. The piece is borrowed, so it must outlive
    // the card.
    setItem = &item;
    setText(nameLabel, item.name);
    setSprite(icon, item.Icon());
    // Numbers the piece as the next of its set: 2 collected out of 5 gives 3 and 5.
    if (XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>(); xpath && item.collection)
        setText(descriptionLabel, ChestPickText(*xpath, "setitem",
                                                {std::to_string(item.collection->NumCollected() + 1),
                                                 std::to_string(item.collection->Items().size())}));
    tint(descriptionLabel, Color::White());
    nameColor = COLOR_GOLDEN;
    if (locked)
        InitLocked({"secret_crate", "secret_stash"});
    UpdateAll();
}

void ChestPickItem::InitSkillPoints(int points, const std::string& iconName, bool locked)
{
    pickType = Kind::Skillpoints;
    // Survives locking, so ClickedItem can run this method again with the same points and with the
    // icon name saved by InitLocked.
    skillpoints = points;
    setText(skillpointsLabel, std::to_string(points));
    setSprite(icon, iconName);
    if (XpathHelper* xpath = ScopeOf(*this).Get<XpathHelper>())
        setText(descriptionLabel, ChestPickText(*xpath, "skillpoints"));
    tint(descriptionLabel, GetDescriptionColor(SkillpointsColor()));
    nameColor = SkillpointsColor();
    if (locked)
        InitLocked({"secret_crate", "secret_stash"});
    UpdateAll();
}

// Serves plain and precious gold alike. The whole record is kept for a locked card, because
// opening it calls this method again with lockedGold.
void ChestPickItem::InitGold(const ChestPickGold& record, bool locked)
{
    pickType = Kind::Gold;
    gold = record.amount;
    setText(goldLabel, std::to_string(record.amount));
    setSprite(icon, record.icon);
    setText(descriptionLabel, record.descr);
    tint(descriptionLabel, GetDescriptionColor(GoldColor()));
    nameColor = GoldColor();
    if (locked)
    {
        lockedGold = record;
        // Gold hides only behind a stash and trash only behind a crate, while the other kinds use
        // either, so the picture gives the player a hint.
        InitLocked({"secret_stash"});
    }
    UpdateAll();
}

void ChestPickItem::InitTrash(const ChestPickTrash& record, bool locked)
{
    pickType = Kind::Trash;
    setText(nameLabel, record.name);
    tint(nameLabel, COLOR_TRASH);
    setSprite(icon, record.icon);
    setText(descriptionLabel, record.descr);
    tint(descriptionLabel, GetDescriptionColor(COLOR_TRASH));
    nameColor = COLOR_TRASH;
    if (locked)
    {
        lockedTrash = record;
        InitLocked({"secret_crate"});
    }
    UpdateAll();
}

// Must run after the reward has been filled in, because it saves pickType and the icon name before
// overwriting both.
void ChestPickItem::InitLocked(const std::vector<std::string>& icons)
{
    lockedPickType = pickType;
    pickType = Kind::Locked;
    lockedIcon = icon ? icon->spriteName : std::string();
    if (XpathHelper* texts = ScopeOf(*this).Get<XpathHelper>())
    {
        XpathHelper& xpath = *texts;
        setText(nameLabel, ChestPickText(xpath, "secret"));
        setText(descriptionLabel, ChestPickText(xpath, "secretDescription"));
    }
    nameColor = GoldColor();
    tint(nameLabel, nameColor);
    tint(descriptionLabel, GetDescriptionColor(nameColor));
    // Replaces the icon, so this has to come after lockedIcon is stored.
    if (!icons.empty())
        setSprite(icon, icons[size_t(Random::Global().Range(0, int(icons.size())))]);
}

void ChestPickItem::setBackgrounds(const Color& color, const Color& fourth)
{
    // The background at index 3 gets its own colour, so the order of the list in the scene
    // matters.
    for (size_t i = 0; i < buttonBackgrounds.size(); ++i)
        tint(buttonBackgrounds[i], i == 3 ? fourth : color);
}

void ChestPickItem::UpdateAll()
{
    // A picked card is on its way out; showing its labels again would spoil the exit.
    if (isPicked)
        return;
    // Skill points and gold show a number instead of a name. A locked card counts as neither, so
    // its hidden amount stays invisible.
    show(nameLabel, pickType != Kind::Skillpoints && pickType != Kind::Gold);
    show(skillpointsLabel, pickType == Kind::Skillpoints);
    show(skillpointsSprite, pickType == Kind::Skillpoints);
    show(goldContainer.Get(), pickType == Kind::Gold);
    if (pickType == Kind::Locked)
    {
        const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
        bool hasKey = stats && stats->keys >= 1;
        if (hasKey)
        {
            setBackgrounds(grey(154.0f / 255.0f), Color::White());
            tint(iconFrame, Color::White());
            tint(icon, Color::White());
            tint(nameLabel, GoldColor());
        }
        else
        {
            // Without a key the card turns off and red. With two locked cards and one key, opening
            // the first brings the second here through the screen's update. The branch above
            // restores colours only and does not switch the button back on.
            if (button)
                button->SetEnable(false, true);
            setBackgrounds(grey(0.5f), grey(0.5f));
            tint(iconFrame, Color{0.5f, 0.2f, 0.2f, 1.0f});
            tint(nameLabel, Color{1.0f, 0.0f, 0.0f, 1.0f});
        }
        // Derived from the name's current colour, so it must follow the tints above.
        if (nameLabel)
            tint(descriptionLabel, GetDescriptionColor(nameLabel->color));
    }
    if (pickType == Kind::SetItem)
        tint(nameLabel, nameColor);
    if (pickType == Kind::RuneFragment)
    {
        const Context& scope = ScopeOf(*this);
        XpathHelper* xpath = scope.Get<XpathHelper>();
        const PlayerStats* stats = scope.Get<PlayerStats>();
        if (xpath && stats)
            setText(descriptionLabel,
                    ChestPickText(*xpath, "runeDescription",
                                  std::vector<std::string>{std::to_string(stats->runeFragments + 1),
                                                           std::to_string(Props::LEVELRUNES_MAX())}));
        tint(nameLabel, nameColor);
    }
}

void ChestPickItem::Enable()
{
    if (button)
        button->SetEnable(true, true);
    setBackgrounds(grey(154.0f / 255.0f), Color::White());
    for (const Ref<UiSprite>* sprite : {&iconFrame, &icon, &skillpointsSprite, &goldSprite})
        tint(*sprite, Color::White());
    // All three labels take nameColor, which the Init method chose for the kind; the description
    // below is a lighter shade of it.
    for (const Ref<UiLabel>* label : {&skillpointsLabel, &goldLabel, &nameLabel})
        tint(*label, nameColor);
    if (nameLabel)
        tint(descriptionLabel, GetDescriptionColor(nameLabel->color));
}

// The button always goes off. The grey look is optional, and a picked card never gets it, so its
// exit keeps its colours.
void ChestPickItem::Disable(bool visualDisable)
{
    if (button)
        button->SetEnable(false, true);
    if (!visualDisable || isPicked)
        return;
    setBackgrounds(grey(0.3f), grey(0.3f));
    for (const Ref<UiSprite>* sprite : {&iconFrame, &skillpointsSprite, &goldSprite})
        tint(*sprite, grey(0.3f));
    // The icon and the labels stay lighter than the rest, so that a disabled card can still be
    // read.
    tint(icon, grey(0.5f));
    for (const Ref<UiLabel>* label : {&skillpointsLabel, &goldLabel, &nameLabel, &descriptionLabel})
        tint(*label, grey(0.5f));
}

// Opening a lock and taking the reward are two separate clicks: the first costs a key but no pick,
// the second costs a pick.
void ChestPickItem::ClickedItem()
{
    PlayerStats* records = ScopeOf(*this).Get<PlayerStats>();
    if (!records)
        return;
    PlayerStats& stats = *records;
    if (pickType == Kind::Locked)
    {
        if (stats.keys <= 0)
        {
            if (OnPickLocked)
                OnPickLocked(*this);
            return;
        }
        // Taken before the Init call, and the other cards are updated only through OnPickSecret
        // below, when they already see the lower key count.
        stats.TakeKey();
        switch (lockedPickType)
        {
        case Kind::RuneFragment:
            InitRuneFragment(false);
            break;
        case Kind::SetItem:
            if (setItem)
                InitSetItem(*setItem, false);
            break;
        case Kind::Skillpoints:
            InitSkillPoints(skillpoints, lockedIcon, false);
            break;
        case Kind::Gold:
            // A locked precious item also comes back here, as InitGold had already made its kind
            // Gold.
            InitGold(lockedGold, false);
            break;
        case Kind::Trash:
            InitTrash(lockedTrash, false);
            break;
        default:
            LogError("A locked chest card hides no reward");
            break;
        }
        if (GoldBar* bar = sceneGoldBar(*GetGameObject()))
            bar->UpdateKeys();
        if (OnPickSecret)
            OnPickSecret(*this);
        return;
    }
    if (isPicked)
        return;
    // Off before paying, so that a further click cannot pay a second time. The look is left alone
    // because the card is about to leave.
    Disable(false);
    pay();
    // Must come before RemoveItem, which can finish at once if a container is missing. The screen
    // would then get OnRemoved before it had counted the pick.
    if (OnPick)
        OnPick(*this);
    RemoveItem();
}

// Goes by the current pickType, so a locked card must have been opened first. If any one of the
// six services is missing, nothing is paid or saved.
void ChestPickItem::pay()
{
    ChestPick* screen = screenOf(*GetGameObject());
    auto notify = [screen](const std::string& text)
    {
        if (screen && !text.empty())
            screen->ShowNotification(text);
    };
    const Context& scope = ScopeOf(*this);
    XpathHelper* texts = scope.Get<XpathHelper>();
    PlayerStats* records = scope.Get<PlayerStats>();
    AchievementManager* achievements = scope.Get<AchievementManager>();
    Statistic* totals = scope.Get<Statistic>();
    SoundManager* sounds = scope.Get<SoundManager>();
    SaveGame* saves = scope.Get<SaveGame>();
    if (!texts || !records || !achievements || !totals || !sounds || !saves)
        return;
    XpathHelper& xpath = *texts;
    PlayerStats& stats = *records;
    switch (pickType)
    {
    case Kind::RuneFragment:
        // Raised before the notice is built, so that the text sees the new total.
        stats.runeFragments += 1;
        notify(ChestPickRewards::RuneNotice(xpath, stats));
        break;
    case Kind::SetItem:
        if (setItem)
            notify(ChestPickRewards::PaySetItem(xpath, *setItem, *achievements));
        break;
    case Kind::Skillpoints:
        stats.AddSkillpoints(skillpoints);
        if (GoldBar* bar = sceneGoldBar(*GetGameObject()))
            bar->UpdateAll();
        break;
    case Kind::Gold:
        ChestPickRewards::PayGold(gold, stats, *totals);
        if (GoldBar* bar = sceneGoldBar(*GetGameObject()))
            bar->UpdateAll();
        sounds->PlayClip(SoundEffectClip::GOLDDROP, 0.8f);
        break;
    case Kind::Trash:
        // Recognised by the sprite name, which buildRecords makes from "trash_" and the icon's
        // name. Renaming that icon would stop the counter.
        if (icon && icon->spriteName == "trash_pumpkin")
            achievements->AddValue("pumpkin", 1);
        break;
    default:
        break;
    }
    // Kept at once: a game closed before the last card leaves keeps it.
    saves->Save();
}

void ChestPickItem::RemoveItem()
{
    if (isPicked)
        return;
    // Set before the tweens start, so that updates from other cards no longer touch this one.
    isPicked = true;
    if (button)
        show(button.Get()->GetGameObject(), false);
    show(descriptionLabel, false);
    show(nameLabel, false);
    show(iconShadow, false);
    // These kinds have a second container with the amount, which moves longer than the icon.
    // Exactly one position tween must report the end: the amount's for these kinds, the icon's for
    // all others.
    bool valueCard = pickType == Kind::Gold || pickType == Kind::Skillpoints;
    if (pickType == Kind::Gold)
    {
        StartTweenPos(goldContainer.Get(), 1.2f, true, REMOVE_OFFSET_VALUE);
        // Starts after 0.3 seconds and lasts 0.6, so the amount has faded at 0.9, before the 1.2
        // second move ends and hides the card.
        StartTweenA(goldLabel ? goldLabel->GetGameObject() : nullptr, 0.3f);
        StartTweenA(goldSprite ? goldSprite->GetGameObject() : nullptr, 0.3f);
    }
    else if (pickType == Kind::Skillpoints)
    {
        StartTweenPos(skillpointsContainer.Get(), 1.2f, true, REMOVE_OFFSET_VALUE);
        StartTweenA(skillpointsLabel ? skillpointsLabel->GetGameObject() : nullptr, 0.3f);
        StartTweenA(skillpointsSprite ? skillpointsSprite->GetGameObject() : nullptr, 0.3f);
    }
    // Takes 0.8 seconds, longer than the 0.6 second icon fade, so the fade is complete when this
    // tween ends the exit.
    StartTweenPos(iconContainer.Get(), 0.8f, !valueCard, REMOVE_OFFSET_ICON);
    StartTweenA(icon ? icon->GetGameObject() : nullptr, 0.0f);
    StartTweenA(iconFrame ? iconFrame->GetGameObject() : nullptr, 0.0f);
}

void ChestPickItem::StartTweenPos(GameObject* target, float duration, bool callFinished, float offset)
{
    if (!target)
    {
        // A missing container must still end the exit, otherwise the screen would wait for this
        // card and never leave.
        if (callFinished)
            FinishedRemove();
        return;
    }
    UiTweenPosition* tween = UiTweenPosition::Begin(*target, duration, Vec3(0.0f, offset, 0.0f));
    // Starts from zero rather than the container's present position, so the offset is the full
    // distance moved.
    tween->from = Vec3(0.0f);
    tween->method = UiTweenMethod::EaseIn;
    // The tween may end after the card is gone, so it holds a Ref and checks it instead of
    // capturing this.
    Ref<ChestPickItem> self(this);
    if (callFinished)
        tween->onFinished = [self](UiTweener&)
        {
            if (ChestPickItem* card = self.Get())
                card->FinishedRemove();
        };
    else
        tween->onFinished = nullptr;
}

// Fades from opaque to invisible in 0.6 seconds after the delay. A missing target is skipped,
// since no fade reports the end of the exit.
void ChestPickItem::StartTweenA(GameObject* target, float delay)
{
    if (!target)
        return;
    UiTweenAlpha* tween = UiTweenAlpha::Begin(*target, 0.6f, 0.0f);
    tween->from = 1.0f;
    tween->delay = delay;
}

void ChestPickItem::FinishedRemove()
{
    // The card goes inactive before the callback. The exit routine that may follow is started on
    // the screen, not on this card.
    GetGameObject()->SetActive(false);
    if (OnRemoved)
        OnRemoved(*this);
}

// Covers the widget references. The callbacks and setItem are not remapped: ChestPick assigns the
// callbacks in its Start, and InitSetItem sets the piece.
void ChestPickItem::RemapReferences(const ObjectMap& map)
{
    map.Remap(nameLabel);
    map.Remap(descriptionLabel);
    map.Remap(icon);
    map.Remap(iconFrame);
    map.Remap(iconShadow);
    map.Remap(iconContainer);
    map.Remap(skillpointsLabel);
    map.Remap(skillpointsSprite);
    map.Remap(skillpointsContainer);
    map.Remap(goldLabel);
    map.Remap(goldSprite);
    map.Remap(goldContainer);
    for (Ref<UiSprite>& sprite : buttonBackgrounds)
        map.Remap(sprite);
    map.Remap(button);
}

} // namespace qg
