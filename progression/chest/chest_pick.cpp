/*
 * Runs a round of reward cards from deal to exit. Start first builds the gold, trash and set-piece
 * records, then deals a deck of kinds, and applyDeck turns each kind into a card while using the
 * records up. After that the cards drive the screen through callbacks: a pick lowers picksLeft,
 * and when the last picked card has finished leaving, the game is saved and a routine changes the
 * screen. The static deal functions touch no member, so their result depends only on their
 * arguments and the global random source.
 */
#include "progression/chest/chest_pick.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/helpers/custom_time.h"
#include "core/helpers/general_helper.h"
#include "core/helpers/list_extensions.h"
#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/sound/sound_manager.h"
#include "core/state/screen_flow.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/widgets/ui_label.h"
#include "progression/forge/gold_bar.h"
#include "progression/sets/set_collection.h"
#include "progression/sets/set_collection_manager.h"
#include "ui/display/notification_manager.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
using Kind = ChestPickItem::PickType;

bool contains(const std::vector<Kind>& deck, Kind kind)
{
    return std::find(deck.begin(), deck.end(), kind) != deck.end();
}

// The text of an element below "menu"/"chestpick".
std::string chestNodeText(XpathHelper& xpath, const std::string& path)
{
    // The reader keeps its position between calls, so it must return to the root before walking
    // down. ChestPickText looks up a name with a slash from the root, so paths below chestpick
    // need this walk instead.
    xpath.Reset();
    xpath.GoToNext({"menu"});
    xpath.GoToNext({"chestpick"});
    return xpath.GetLang(path);
}

// The icon name is also the key of the description text. Without a reader no description is looked
// up.
ChestPick::Gold goldRecord(XpathHelper* xpath, int amount)
{
    ChestPick::Gold gold;
    gold.amount = amount;
    gold.icon = Props::GOLD_ICON_BY_AMOUNT(amount);
    if (xpath)
        gold.descr = chestNodeText(*xpath, "golditems/" + gold.icon);
    return gold;
}
} // namespace

ChestPick::Deck ChestPick::DealTutorialDeck()
{
    Deck deck;
    deck.pickTypes = {Kind::SetItem, Kind::Skillpoints, Kind::PreciousItem,
                      Kind::Gold,    Kind::Gold,        Kind::RuneFragment};
    GeneralHelper::Shuffle(deck.pickTypes);
    for (int i = 0; i < int(deck.pickTypes.size()); ++i)
        if (deck.pickTypes[size_t(i)] == Kind::Skillpoints)
            deck.lockedIndexes.push_back(i);
    // One pick more than a normal chest, spent on the rune fragment. HandleItemPicked and
    // UpdateHeadline recognise the tutorial's first pick by the number 4, so all three must change
    // together.
    deck.picksLeft = 4;
    return deck;
}

// Deals 3 to 5 special cards, then one gold card, then gold or trash up to CARDS. Gold is
// therefore present in each deck, as 5 + 1 fills the six places exactly.
ChestPick::Deck ChestPick::DealNormalDeck(float itemChance, int runeFragments, int setPoolSize, int keys)
{
    Random& random = Random::Global();
    Deck deck;
    std::vector<Kind>& cards = deck.pickTypes;
    float r = random.Value();
    // The square root leans t towards 0, so low counts are likelier, and itemChance lifts the low
    // end. With itemChance 0, r = 0.25 gives t = 0.5, then 2 + 3 * 0.5 = 3.5, rounded to 4 cards;
    // r = 0.81 gives t = 0.1 and 2.3, clamped to 3. From itemChance 3 on the target is 5 for any
    // r.
    float t = 1.0f - std::sqrt(r);
    float lerped = (itemChance + 2.0f) + (5.0f - (itemChance + 2.0f)) * t;
    size_t target = size_t(std::lround(std::clamp(lerped, 3.0f, 5.0f)));
    int setsDealt = 0;
    // Goes round the four kinds, adding at most one card a step, so it stops exactly at the
    // target. Fragments and set pieces can run out; skill points and precious items may repeat,
    // which is what lets the loop end.
    for (int step = 0; cards.size() < target; step = (step + 1) % 4)
    {
        switch (step)
        {
        case 0:
            if (!contains(cards, Kind::RuneFragment) && runeFragments < Props::LEVELRUNES_MAX())
                cards.push_back(Kind::RuneFragment);
            break;
        case 1:
            // Counting the dealt pieces keeps set cards within the pool, so applyDeck has a piece
            // for each. With a pool of 1, a second set card is never dealt.
            if (setPoolSize > setsDealt && random.Value() < 0.6f)
            {
                cards.push_back(Kind::SetItem);
                ++setsDealt;
            }
            break;
        case 2:
            if (random.Value() < 0.6f)
                cards.push_back(Kind::Skillpoints);
            break;
        default:
            if (random.Value() < 0.5f)
                cards.push_back(Kind::PreciousItem);
            break;
        }
    }
    cards.push_back(Kind::Gold);
    while (cards.size() < size_t(CARDS))
        cards.push_back(random.Value() < 0.3f ? Kind::Trash : Kind::Gold);
    GeneralHelper::Shuffle(cards);

    // Collected after the shuffle because locks refer to final positions. Plain gold and trash are
    // left out, but a precious item can be locked.
    std::vector<int> lockable;
    for (int i = 0; i < int(cards.size()); ++i)
    {
        Kind kind = cards[size_t(i)];
        if (kind == Kind::RuneFragment || kind == Kind::PreciousItem || kind == Kind::SetItem ||
            kind == Kind::Skillpoints)
            lockable.push_back(i);
    }
    // The upper bound is exclusive, so more than one key allows 0 to 2 locks and fewer keys 0 or
    // 1. A lock can therefore appear even when the player holds no key.
    int locks = keys > 1 ? random.Range(0, 3) : random.Range(0, 2);
    ListExtensions::Shuffle(lockable);
    for (int i = 0; i < locks && i < int(lockable.size()); ++i)
        deck.lockedIndexes.push_back(lockable[size_t(i)]);
    deck.picksLeft = 3;
    return deck;
}

// The pointers are borrowed from the sets, which must outlive the pool and the cards made from it.
std::vector<SetCollectionItem*> ChestPick::BuildSetPool(const SetCollectionManager& sets,
                                                        const PlayerStats& stats)
{
    std::vector<SetCollectionItem*> pool;
    for (SetCollection* set : sets.Collections())
    {
        if (set->Unlocked())
            continue;
        for (const auto& piece : set->Items())
        {
            if (piece->unlocked)
                continue;
            // Pieces of a set whose level is not reached yet still get in with a 30% chance,
            // rolled for each piece. With unlockedLevel 5 and MinLevel 10, a set missing four
            // pieces adds about one on average.
            if (stats.unlockedLevel >= set->MinLevel() || Random::Global().Value() <= 0.3f)
                pool.push_back(piece.get());
        }
    }
    GeneralHelper::Shuffle(pool);
    return pool;
}

void ChestPick::Start()
{
    const Context& scope = ScopeOf(*this);
    PlayerStats* records = scope.Get<PlayerStats>();
    CharacterStatsManager* character = scope.Get<CharacterStatsManager>();
    SoundManager* sounds = scope.Get<SoundManager>();
    if (!records || !character || !sounds)
        return;
    PlayerStats& stats = *records;
    tutorialMode = stats.lastPlayedLevel == 0 && !stats.chestTutorialCompleted;
    // Must come before the deal, which needs the size of setItems, and before applyDeck, which
    // uses the records up.
    buildRecords();
    Deck deck = tutorialMode ? DealTutorialDeck()
                             : DealNormalDeck(character->ItemChance(), stats.runeFragments,
                                              int(setItems.size()), stats.keys);
    pickTypes = deck.pickTypes;
    lockedIndexes = deck.lockedIndexes;
    picksLeft = deck.picksLeft;
    applyDeck();
    for (const Ref<ChestPickItem>& ref : items)
        if (ChestPickItem* card = ref.Get())
        {
            // The callbacks hold a plain pointer to this screen, so it has to outlive the clicks
            // and exit tweens of its cards.
            card->OnPick = [this](ChestPickItem& c) { HandleItemPicked(c); };
            card->OnPickLocked = [this](ChestPickItem& c) { HandleSecretLocked(c); };
            card->OnRemoved = [this](ChestPickItem& c) { HandleItemRemoved(c); };
            card->OnPickSecret = [this](ChestPickItem& c) { HandleSecretOpened(c); };
        }
    UpdateHeadline();
    // Leaves only the rune fragment clickable, which forces the first pick. It follows applyDeck
    // because it compares the kinds set there.
    if (tutorialMode)
        DisableAll(Kind::RuneFragment);
    sounds->PlayMusic(SoundEffectClip::MUSIC_CHEST, false, 0.0f, true);
}

// When a service is missing it returns before filling any list, and applyDeck then relies on its
// branches for empty lists.
void ChestPick::buildRecords()
{
    const Context& scope = ScopeOf(*this);
    XpathHelper* texts = scope.Get<XpathHelper>();
    SetCollectionManager* sets = scope.Get<SetCollectionManager>();
    PlayerStats* stats = scope.Get<PlayerStats>();
    const CharacterStatsManager* character = scope.Get<CharacterStatsManager>();
    if (!texts || !sets || !stats || !character)
        return;
    XpathHelper& xpath = *texts;
    setItems = BuildSetPool(*sets, *stats);

    Random& random = Random::Global();
    // Rounding in hundreds gives a multiple of 100: a roll of 3.4 becomes 3 and pays 300. All
    // precious cards of a deck share this one record.
    int precious =
        100 *
        int(std::lround(random.Range(Props::GOLD_MINPRECIOUS / 100.0f, Props::GOLD_MAXPRECIOUS / 100.0f)));
    preciousItem = goldRecord(&xpath, precious);

    float dropFactor = character->GoldDropFactor();
    goldItems.clear();
    for (int i = 0; i < CARDS; ++i)
    {
        // The drop factor is added to the roll, not multiplied: a roll of 1.0 with a factor of
        // 0.25 gives 1.25 times the average. One record for each place is enough even if all cards
        // were gold.
        int amount = int(std::lround(Props::GOLD_AVERAGE * (random.Range(0.5f, 2.0f) + dropFactor)));
        goldItems.push_back(goldRecord(&xpath, amount));
    }
    GeneralHelper::Shuffle(goldItems);

    trashItems.clear();
    xpath.Reset();
    xpath.GoToNext({"menu"});
    xpath.GoToNext({"chestpick"});
    xpath.GoToNext({"trashitems"});
    std::vector<XpathHelper> entries = xpath.SelectChildren("trash");
    // Texts and icons are paired by position, so the order of the trash entries matters, and the
    // surplus of the longer list is ignored.
    for (size_t i = 0; i < entries.size() && i < Props::TRASH_ICONS.size(); ++i)
        trashItems.push_back({entries[i].GetLang("name"), entries[i].GetLang("description"),
                              "trash_" + Props::TRASH_ICONS[i]});
    if (trashItems.empty())
        LogError("The game data lists no trash for the chest pick");
}

// Returns a reference, so the stand-by record for an empty list is static. The same trash may be
// returned for several cards.
const ChestPick::Trash& ChestPick::anyTrash() const
{
    static const Trash none{"", "", "trash_" + Props::TRASH_ICONS[0]};
    if (trashItems.empty())
        return none;
    return trashItems[size_t(Random::Global().Range(0, int(trashItems.size())))];
}

void ChestPick::applyDeck()
{
    // Stops at the shortest of the three, so a scene with fewer card widgets simply shows fewer
    // cards.
    for (int i = 0; i < CARDS && i < int(items.size()) && i < int(pickTypes.size()); ++i)
    {
        ChestPickItem* card = items[size_t(i)].Get();
        if (!card)
            continue;
        bool locked = IsLocked(i);
        switch (pickTypes[size_t(i)])
        {
        case Kind::RuneFragment:
            card->InitRuneFragment(locked);
            break;
        case Kind::SetItem:
            // The tutorial deck holds a set card whatever the pool size, so the pool can be empty
            // here. The card then becomes trash and stays unlocked even at a locked position.
            if (setItems.empty())
                card->InitTrash(anyTrash(), false);
            else
            {
                card->InitSetItem(*setItems.front(), locked);
                // Each piece is taken out once dealt, so that two cards cannot offer the same one.
                setItems.erase(setItems.begin());
            }
            break;
        case Kind::Skillpoints:
            if (Random::Global().Value() < 0.3f)
                card->InitSkillPoints(3, "skillpoints_tome", locked);
            else
                card->InitSkillPoints(1, "skillpoints_scroll", locked);
            break;
        case Kind::Gold:
            if (goldItems.empty())
                card->InitGold(goldRecord(nullptr, 0), locked);
            else
            {
                card->InitGold(goldItems.front(), locked);
                goldItems.erase(goldItems.begin());
            }
            break;
        case Kind::PreciousItem:
            // The card's own pickType becomes Gold, so from here on it behaves like any other gold
            // card.
            card->InitGold(preciousItem, locked);
            break;
        case Kind::Trash:
            card->InitTrash(anyTrash(), locked);
            break;
        default:
            break;
        }
    }
}

bool ChestPick::IsLocked(int index) const
{
    return std::find(lockedIndexes.begin(), lockedIndexes.end(), index) != lockedIndexes.end();
}

void ChestPick::UpdateItems()
{
    for (const Ref<ChestPickItem>& ref : items)
        if (ChestPickItem* card = ref.Get())
            card->UpdateAll();
}

// Cards of the given kind are turned off and all others on. Enable ignores locks and keys, so an
// UpdateItems call has to follow.
void ChestPick::EnableAll(PickType exceptPickType)
{
    for (const Ref<ChestPickItem>& ref : items)
        if (ChestPickItem* card = ref.Get())
        {
            if (card->pickType == exceptPickType)
                card->Disable(true);
            else
                card->Enable();
        }
}

void ChestPick::DisableAll(PickType exceptPickType)
{
    for (const Ref<ChestPickItem>& ref : items)
        if (ChestPickItem* card = ref.Get())
        {
            if (card->pickType == exceptPickType)
                card->Enable();
            else
                card->Disable(true);
        }
}

// Runs after the card has paid but before it starts to leave. picksLeft and lastPicked must be set
// by then, because HandleItemRemoved decides by them whether the round is over.
void ChestPick::HandleItemPicked(ChestPickItem& card)
{
    UpdateItems();
    lastPicked.Reset(&card);
    int before = picksLeft;
    picksLeft -= 1;
    if (before == 4)
    {
        // The forced fragment pick is done, so the other cards open up. The update afterwards
        // turns a locked card off again if no key is held.
        EnableAll(Kind::RuneFragment);
        UpdateItems();
    }
    if (before == 1)
        DisableAll(Kind::Undefined);
    UpdateHeadline();
    if (goldBar)
        goldBar->UpdateAll();
}

void ChestPick::HandleSecretOpened(ChestPickItem&)
{
    // Opening a lock used up a key, so the other locked cards may have to show that they can no
    // longer be opened.
    UpdateItems();
}

void ChestPick::HandleItemRemoved(ChestPickItem& card)
{
    const Context& scope = ScopeOf(*this);
    PlayerStats* records = scope.Get<PlayerStats>();
    SaveGame* saves = scope.Get<SaveGame>();
    if (!records || !saves)
        return;
    PlayerStats& stats = *records;
    // The fragment is already counted when its card leaves, so a total of 1 means the first one
    // ever. It is noted before the return below because the fragment need not be the last pick.
    if (card.pickType == Kind::RuneFragment && stats.runeFragments == 1)
        pickedFirstRune = true;
    // Earlier cards may still be leaving when the last pick is made. Only the end of the last
    // picked card's exit closes the round, so the save and the screen change happen once.
    if (picksLeft != 0 || lastPicked.Get() != &card)
        return;
    // Set before the save so that the finished tutorial can be part of it.
    if (tutorialMode)
        stats.chestTutorialCompleted = true;
    saves->Save();
    StartRoutine(LeaveChestpick());
}

Routine ChestPick::LeaveChestpick()
{
    co_await CustomTime::WaitForRealSeconds(LEAVE_DELAY);
    ScreenFlow* screens = ScopeOf(*this).Get<ScreenFlow>();
    if (!screens)
        co_return;
    if (pickedFirstRune)
    {
        // The level is selected before the change, so that it is in place when the story screen
        // opens.
        screens->SetSelectedLevel(Props::LEVEL_LEGENDFROMCHEST);
        screens->ChangeScreen(ScreenFlow::Screens::Story);
    }
    else
        screens->ChangeScreen(ScreenFlow::Screens::Statistic);
}

void ChestPick::UpdateHeadline()
{
    XpathHelper* texts = ScopeOf(*this).Get<XpathHelper>();
    if (!headline || !texts)
        return;
    XpathHelper& xpath = *texts;
    std::string text;
    // The order follows the count: 4 asks for the fragment, 3 shows the plain headline, also after
    // the tutorial's first pick, 2 and 1 name the picks left, and 0 chooses one of four closing
    // texts.
    if (picksLeft == 3)
        text = ChestPickText(xpath, "headline");
    else if (picksLeft == 4)
        text = ChestPickText(xpath, "runeTutorial");
    else if (picksLeft == 0)
        text = ChestPickText(xpath, "noteNoMorePicks" + std::to_string(Random::Global().Range(1, 5)));
    else
        text = ChestPickText(xpath, "notePicksLeft", {std::to_string(picksLeft)});
    headline->SetText(text);
}

void ChestPick::ShowNotification(const std::string& text)
{
    if (NotificationManager* box = NotificationManager::Instance())
        box->ShowMessage(text, "");
    else
        LogWarning("No notification box for: " + text);
}

// Covers the scene references only; setItems points at pieces owned by the sets. A new Ref member
// needs a line here.
void ChestPick::RemapReferences(const ObjectMap& map)
{
    map.Remap(headline);
    map.Remap(goldBar);
    for (Ref<ChestPickItem>& card : items)
        map.Remap(card);
    map.Remap(lastPicked);
}

} // namespace qg
