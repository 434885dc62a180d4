/*
 * Leads from the splash to the next scene by whichever comes first, a timed routine or a tap. Both
 * ways end in loadMainMenu, where the loading flag lets one request through.
 */
#include "game/splash_intro.h"

#include "core/screens/fading_sequence.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

void SplashIntro::Start()
{
    if (auto* fader = GetComponent<FadingSequence>())
    {
        fader->Init();
        fader->FadeIn(1.0f);
    }
    StartRoutine(waitAndLoad());
}

Routine SplashIntro::waitAndLoad()
{
    co_await WaitForSeconds{1.0f};
    loadMainMenu();
}

void SplashIntro::Update()
{
    const Input& input = Input::Global();
    // Mouse and touches are merged into one flag, so several in the same frame still count as one
    // tap.
    bool tapped = input.GetMouseButtonDown(0);
    for (const Touch& t : input.Touches())
        tapped = tapped || t.phase == TouchPhase::Began;
    if (tapped)
        Tap();
}

void SplashIntro::Tap()
{
    // Drops the pending wait, so the timer doesn't ask for the load after the tap has.
    StopAllRoutines();
    loadMainMenu();
}

void SplashIntro::loadMainMenu()
{
    // A tap while the load is pending must not load the menu a second time.
    if (loading)
        return;
    loading = true;
    if (World* world = GetGameObject()->GetWorld())
        world->LoadScene(NextScene);
}

} // namespace qg
