/*
 * Runs the credits as a chain of timed pages. Start reads the entries and shows the first;
 * UpdateCredits fills in a page and starts Wait, which calls UpdateCredits again when the page's
 * time is up. A skip enters the same chain early. Update runs beside it and moves fadeVal towards
 * fadeTarget, which the overlay shows as its inverse. After the last entry ReturnToMain fades the
 * screen and changes to the main menu.
 */
#include "levels/story/credits_screen.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/options.h"
#include "core/screens/screen_fader.h"
#include "core/state/screen_flow.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_event_listener.h"
#include "engine/ui/base/ui_picture.h"
#include "engine/ui/base/ui_widget.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <algorithm>
#include <cctype>

namespace qg
{

namespace
{
// Ties a credit's type to its sprite in the atlas and to the x position of the label container.
struct Category
{
    const char* type;
    const char* sprite;
    float x;
};
constexpr Category CATEGORIES[] = {
    {"game", "game", 0.0f},         {"programming", "shaman", -185.0f},      {"art", "satyr", 130.0f},
    {"interface", "oger", -200.0f}, {"illustration", "dragonqueen", 150.0f}, {"sound", "rune", -166.0f},
};

std::string upperCase(std::string text)
{
    // The cast matters because toupper must not be given a negative value, which a plain char can
    // hold.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    // The break goes before each line but the first, so two names give "A\nB" with none trailing;
    // an empty list gives an empty string.
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\n" : "") + lines[i];
    return out;
}
} // namespace

std::vector<CreditsScreen::CreditEntry> CreditsScreen::ReadCredits() const
{
    std::vector<CreditEntry> entries;
    XpathHelper* xpath = ScopeOf(*this).Find<XpathHelper>().Get();
    if (!xpath)
        return entries;
    xpath->Reset();
    xpath->GoToNext({"credits"});
    for (const XpathHelper& credit : xpath->SelectChildren("credit"))
    {
        CreditEntry entry{credit.GetAttribute("type"), credit.GetLang("headline"), {}};
        // An empty name element still adds an empty string, so it counts in the page's stay and
        // height.
        for (pugi::xml_node name : credit.Nav().children("name"))
            entry.names.push_back(name.text().get());
        entries.push_back(std::move(entry));
    }
    return entries;
}

void CreditsScreen::Awake()
{
    // Every page's picture is painted as the scene loads, so that none waits
    // for its page.
    if (UiSprite* illustration = backgroundIllu.Get(); illustration && illustration->atlas)
    {
        std::vector<UiPicture*> pictures;
        // Types whose sprite or picture is missing from the atlas are passed over, so the list may
        // be shorter than the table.
        for (const Category& c : CATEGORIES)
            if (illustration->atlas->HasSprite(c.sprite))
                if (const std::shared_ptr<UiPicture>& picture =
                        illustration->atlas->GetSprite(c.sprite)->picture)
                    pictures.push_back(picture.get());
        pagePictures = UiPicture::Textures(pictures);
    }
}

void CreditsScreen::Start()
{
    credits = ReadCredits();
    // Only the z of this position is used later; showCategory sets x and y anew for each page.
    if (GameObject* container = labelContainer.Get())
        containerPos = container->GetTransform().LocalPosition();
    if (GameObject* button = skipButton.Get())
        UiEventListener::Get(*button)->onClick = [this] { ClickedSkip(); };
    UpdateCredits();
}

float CreditsScreen::StayTime(const CreditEntry& entry) const
{
    // Each name short of four takes a second off. With the default values four or more names stay
    // 8 - 0.5 = 7.5 seconds, and a single name 8 - 0.5 - 3 = 4.5.
    return float(waitTime) - fadeOutTime - float(std::max(0, 4 - int(entry.names.size())));
}

void CreditsScreen::UpdateCredits()
{
    // Once on the way back, nothing stops or repeats it.
    if (leaving)
        return;
    // Ends the Wait of the page being left; after a skip its timer would otherwise cut the new
    // page short.
    StopAllRoutines();
    // An empty credits list also ends up here on the first call and goes straight back to the
    // menu.
    if (currentCreditsIndex >= int(credits.size()))
    {
        skipEnabled = false;
        leaving = true;
        StartRoutine(ReturnToMain());
        return;
    }
    const CreditEntry& entry = credits[size_t(currentCreditsIndex)];
    fadeTarget = 1.0f;
    // The overlay closes fully before the labels change, so the swap is hidden; a skipped page
    // therefore goes dark at once, without its fade-out.
    fadeVal = 0.0f;
    ApplyFade();
    if (UiLabel* headline = labelHeadline.Get())
        headline->SetText(upperCase(entry.headline));
    if (UiLabel* names = labelNames.Get())
        names->SetText(joinLines(entry.names));
    if (GameObject* container = labelContainer.Get())
        container->GetTransform().SetLocalScale(Vec3(0.9f));
    // At least 1, so that a maxLines of 1 does not divide by zero.
    float lines = float(std::max(1, maxLines - 1));
    // More names move the labels from minY towards maxY. By default one name gives t = 0 and y =
    // -135, three give 2 / 5 = 0.4 and y = -74.2, and six or more give y = 17.
    float t = std::clamp((float(entry.names.size()) - 1.0f) / lines, 0.0f, 1.0f);
    // Must follow the label texts and the scale set above: for the "game" page it appends to the
    // headline, empties the names label and resets the scale.
    showCategory(entry, float(minY) + (float(maxY) - float(minY)) * t);
    StartRoutine(Wait(StayTime(entry)));
    ++currentCreditsIndex;
}

void CreditsScreen::showCategory(const CreditEntry& entry, float y)
{
    const Category* category = nullptr;
    for (const Category& c : CATEGORIES)
        if (entry.type == c.type)
            category = &c;
    UiSprite* illustration = backgroundIllu.Get();
    if (illustration && category)
        illustration->spriteName = category->sprite;
    else if (illustration)
        illustration->GetGameObject()->SetActive(false);
    float x = category ? category->x : 0.0f;
    GameObject* container = labelContainer.Get();
    // This page shows everything in the headline label, at full scale and at a fixed height that
    // replaces the one worked out from the number of names.
    if (entry.type == "game")
    {
        if (container)
            container->GetTransform().SetLocalScale(Vec3(1.0f));
        // The names in the page's light ink, readable on the dimmed illustration.
        if (UiLabel* headline = labelHeadline.Get())
            headline->SetText(headline->Text() + "\n[f3e6c8]" + joinLines(entry.names));
        if (UiLabel* names = labelNames.Get())
            names->SetText("");
        y = -320.0f;
    }
    if (container)
        container->GetTransform().SetLocalPosition(Vec3(x, y, containerPos.z));
}

Routine CreditsScreen::Wait(float stay)
{
    co_await WaitForSeconds{stay};
    // The index already points at the next page, so this asks whether one follows. The last page
    // skips its own fade-out, as ReturnToMain darkens the screen instead.
    if (currentCreditsIndex < int(credits.size()))
    {
        fadeTarget = 0.0f;
        // Lasts as long as Update needs to close the overlay, so the next page starts from black.
        co_await WaitForSeconds{fadeOutTime};
    }
    UpdateCredits();
}

Routine CreditsScreen::ReturnToMain()
{
    if (ScreenFader* fader = ScopeOf(*this).Find<ScreenFader>().Get())
        fader->FadeOut(2.0f);
    // Matches the length of the fade, so the screen changes once it is dark; without a fader the
    // wait still runs.
    co_await WaitForSeconds{2.0f};
    if (ScreenFlow* screens = ScopeOf(*this).Find<ScreenFlow>().Get())
        screens->ChangeScreen(ScreenFlow::Screens::MainMenu);
}

void CreditsScreen::ClickedSkip()
{
    if (skipEnabled)
        UpdateCredits();
}

void CreditsScreen::Update()
{
    if (Options::UseController && skipEnabled)
    {
        GamepadDevice* pad = Input::Global().ActiveGamepad();
        if (pad && pad->WasPressed(GamepadDevice::ACTION1))
            ClickedSkip();
    }
    if (fadeVal != fadeTarget)
    {
        // The rate is per second: a fadeOutTime of 0.5 gives 2, so a frame of 0.1 seconds moves
        // fadeVal by 0.2.
        float rate = fadeTarget > fadeVal ? 1.0f / fadeInTime : 1.0f / fadeOutTime;
        float step = Time::DeltaTime() * rate;
        // Stopping exactly at the target lets the comparison above end the fade.
        fadeVal = fadeTarget > fadeVal ? std::min(fadeTarget, fadeVal + step)
                                       : std::max(fadeTarget, fadeVal - step);
        fadeVal = std::clamp(fadeVal, 0.0f, 1.0f);
        ApplyFade();
    }
}

void CreditsScreen::ApplyFade()
{
    if (UiWidget* cover = overlay.Get())
        cover->SetAlpha(1.0f - fadeVal);
}

void CreditsScreen::RemapReferences(const ObjectMap& map)
{
    map.Remap(labelHeadline);
    map.Remap(labelNames);
    map.Remap(backgroundIllu);
    map.Remap(labelContainer);
    map.Remap(overlay);
    map.Remap(skipButton);
}

} // namespace qg
