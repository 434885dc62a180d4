/*
 * Turns a request for a screen into a scene load hidden by a fade. ChangeScreen records the
 * request and asks the state machine to test its bridges; a bridge opens when its target's name
 * equals that of the requested screen. The machine's StateChanged callback then loads the scene
 * named after the state entered. ReloadScreen runs the same load without touching the machine.
 */
#include "game/screen_manager.h"

#include "core/screens/fading_sequence.h"
#include "engine/core/log.h"
#include "engine/platform/screensaver.h"
#include "engine/scene/world.h"

namespace qg
{

namespace
{
using S = ScreenManager::Screens;

// One allowed step; the constructor builds a bridge from it. Both ends need a state, so None and
// Splash can't be used here.
struct Transition
{
    S from;
    S to;
};

// From each screen in this order; LevelMenu to MainMenu appears twice.
const Transition transitions[] = {
    {S::MainMenu, S::LevelMenu}, {S::MainMenu, S::Story},     {S::MainMenu, S::Forge},
    {S::MainMenu, S::Options},   {S::MainMenu, S::Credits},   {S::LevelMenu, S::Game},
    {S::LevelMenu, S::MainMenu}, {S::LevelMenu, S::Story},    {S::LevelMenu, S::MainMenu},
    {S::Story, S::Game},         {S::Story, S::MainMenu},     {S::Story, S::LevelMenu},
    {S::Story, S::Statistic},    {S::Story, S::Credits},      {S::Game, S::ChestPick},
    {S::Game, S::Statistic},     {S::Game, S::LevelMenu},     {S::Game, S::Story},
    {S::ChestPick, S::Statistic}, {S::ChestPick, S::Story},   {S::Statistic, S::MainMenu},
    {S::Statistic, S::Game},     {S::Statistic, S::LevelMenu}, {S::Statistic, S::Forge},
    {S::Forge, S::MainMenu},     {S::Forge, S::LevelMenu},    {S::Forge, S::Game},
    {S::Options, S::MainMenu},   {S::Options, S::Credits},    {S::Credits, S::MainMenu},
};
} // namespace

std::string ScreenManager::ScreenName(Screens screen)
{
    switch (screen)
    {
    case S::None:
        return "None";
    case S::MainMenu:
        return "MainMenu";
    case S::LevelMenu:
        return "LevelMenu";
    case S::Forge:
        return "Forge";
    case S::Options:
        return "Options";
    case S::Credits:
        return "Credits";
    case S::Game:
        return "Game";
    case S::ChestPick:
        return "ChestPick";
    case S::Statistic:
        return "Statistic";
    case S::Story:
        return "Story";
    case S::Splash:
        return "Splash";
    }
    return "None";
}

namespace
{
std::vector<std::shared_ptr<State>> makeStates()
{
    // Sized for the eleven screens so that a Screens value is its own index. The loop fills
    // MainMenu to Story, leaving the slots of None and Splash null, which is why startState tests
    // the pointer.
    std::vector<std::shared_ptr<State>> states(11);
    for (int s = int(S::MainMenu); s <= int(S::Story); ++s)
        states[size_t(s)] = std::make_shared<State>(ScreenManager::ScreenName(S(s)));
    return states;
}

// The state named after the scene loaded now; with any other scene (the
// splash, a test) the main menu's state.
std::shared_ptr<State> startState(const World& world, const std::vector<std::shared_ptr<State>>& states)
{
    for (auto& st : states)
        if (st && st->Name() == world.ActiveScene())
            return st;
    return states[size_t(S::MainMenu)];
}
} // namespace

// The machine's start state comes from the states member, so states must stay declared before
// stateMachine in the class. The callback and the bridge conditions capture this, so the manager
// has to keep its address while the machine lives.
ScreenManager::ScreenManager(World& world, FadingSequence* fader)
    : world(world), fader(fader), states(makeStates()), stateMachine(startState(world, states))
{
    stateMachine.StateChanged = [this](State&) { onStateChanged(); };
    for (const Transition& t : transitions)
    {
        auto bridge = std::make_shared<StateBridge>(state(t.from), state(t.to), false);
        std::string targetName = ScreenName(t.to);
        bridge->AddCondition([this, targetName](StateBridge&) { return ScreenName(currentScreen) == targetName; });
        stateMachine.AddBridge(bridge);
    }
    ApplyScreenTimeout();
}

std::shared_ptr<State> ScreenManager::state(Screens screen) const
{
    return states[size_t(screen)];
}

void ScreenManager::ChangeScreen(Screens newScreen)
{
    lastScreen = currentScreen;
    // The bridge conditions read currentScreen, so it must be set before the machine is asked.
    // From MainMenu, a request for Forge makes the MainMenu to Forge condition true and leaves the
    // other MainMenu conditions false.
    currentScreen = newScreen;
    if (const auto& current = stateMachine.CurrentState())
        current->proofStateChanges(false);
}

void ScreenManager::ReloadScreen()
{
    onStateChanged();
}

void ScreenManager::onStateChanged()
{
    const auto& entered = stateMachine.CurrentState();
    if (!entered)
        return;
    // ChestPick fades through white, the other screens through black.
    bool chestPick = entered->Name() == ScreenName(S::ChestPick);
    Color color = chestPick ? Color::White() : Color::Black();
    if (fader)
    {
        // The fader is given its colour and put on hold before the load, and the fade in follows
        // the load. Entering Game takes 0.35 s, other screens 0.5 s. With a null fader the scene
        // loads without a fade.
        fader->SetColor(color);
        fader->WaitForNextLevel();
    }
    world.LoadScene(entered->Name());
    if (fader)
        fader->FadeIn(currentScreen == S::Game ? fadingDurationToGame : fadingDuration, color);
    ApplyScreenTimeout();
}

void ScreenManager::ApplyScreenTimeout()
{
    Screensaver::SetSleepTimeoutNever();
}

void ScreenManager::EnsureAndroidFullscreen()
{
    // Immersive full screen exists only on Android; desktop windows keep
    // their own mode.
}

} // namespace qg
