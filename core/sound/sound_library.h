#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>
#include <unordered_map>

namespace qg
{

// Clips by path below "Sounds/", loaded once per scene.
class SoundLibrary : public Component
{
public:
    static constexpr const char* TEST_SOUND = "Sounds/testsound";

    const char* TypeName() const override { return "SoundLibrary"; }

    // The library of the scene, made on first use.
    static SoundLibrary* Instance();
    // The cached clip, else "Sounds/" + path from the resource store; a path
    // without a clip logs an error and gives the test sound (not cached).
    ClipPtr GetAudio(const std::string& path);

private:
    static Ref<SoundLibrary> instance;
    std::unordered_map<std::string, ClipPtr> hash;
};

} // namespace qg
