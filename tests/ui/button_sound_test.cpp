/*
 * Counts the interface sounds that buttons play, using an audio backend that records calls. The
 * fixture installs that backend, gives the sound manager a set of options of its own, and clears
 * the records once the scene has settled. Each test then clicks buttons or taps keys and compares
 * the plays whose clip name contains a given fragment. Counts add up through a test, so an
 * unchanged number means that the last step was silent.
 */
#include "core/records/options.h"
#include "core/records/save_game.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/null_audio_backend.h"
#include "ui/button_manager.h"
#include "ui_test_fixture.h"

namespace qg::test
{
namespace
{

// Buttons with a null audio device that records what plays.
class ButtonSoundTest : public ScreenFixture
{
protected:
    ButtonSoundTest()
    {
        // The downcast holds because the object handed over here is a NullAudioBackend. Ownership
        // goes in with the unique_ptr, so this pointer must not be deleted.
        backend = static_cast<NullAudioBackend*>(&AudioDevice::Install(std::make_unique<NullAudioBackend>()));
        AudioDevice::Attach(world);
        world.CreateObject("Ears")->AddComponent<AudioListener>();
        options = std::make_unique<Options>(saveGame);
        SoundManager::Instance()->SetOptions(options.get());
        for (int i = 0; i < 45; ++i)
            Frame();
        // Cleared last, so nothing played during the frames above counts in a test.
        backend->ClearRecords();
    }
    // The options die with the fixture while the manager is reached through a static call, so the
    // pointer is taken back before the members are destroyed.
    ~ButtonSoundTest() override { SoundManager::Instance()->SetOptions(nullptr); }

    int plays(const std::string& fragment) const
    {
        int n = 0;
        // Each match adds 1, as the bool converts to an int.
        for (const auto& r : backend->Records())
            n += r.call == NullAudioBackend::Call::Play && r.clip.find(fragment) != std::string::npos;
        return n;
    }

    NullAudioBackend* backend = nullptr;
    SaveGame saveGame;
    std::unique_ptr<Options> options;
};

TEST_F(ButtonSoundTest, ClickAndDisabledSounds)
{
    ButtonHandler* button = AddButton("Play", {0, 0, 0});
    int clicks = 0;
    button->OnClickEvent = [&] { ++clicks; };
    button->OnClick();
    EXPECT_EQ(plays("page_turn"), 1);
    EXPECT_EQ(plays("disabled"), 0);
    button->SetEnable(false, true);
    button->OnClick();
    EXPECT_EQ(plays("page_turn"), 1);
    EXPECT_EQ(plays("disabled"), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonSoundTest, OnlyFocusMovedByInputSounds)
{
    GameObject* o = Add("Buttons", Vec3(0.0f));
    auto* manager = o->AddComponent<ButtonManager>();
    manager->useController = true;
    ButtonHandler* top = AddButton("Top", {0, 40, 0}, o);
    ButtonHandler* bottom = AddButton("Bottom", {0, 0, 0}, o);
    manager->buttonCol1 = {Ref<ButtonHandler>(top), Ref<ButtonHandler>(bottom)};
    manager->currentButton.Reset(top);
    Frame();
    manager->SetFocus(false);
    EXPECT_EQ(plays("hover"), 0);
    Tap(Key::Down);
    EXPECT_EQ(manager->currentButton.Get(), bottom);
    EXPECT_EQ(plays("hover"), 1);
    top->focusSound = SoundEffectClip::NONE;
    Tap(Key::Up);
    EXPECT_EQ(manager->currentButton.Get(), top);
    EXPECT_EQ(plays("hover"), 1);
}

} // namespace
} // namespace qg::test
