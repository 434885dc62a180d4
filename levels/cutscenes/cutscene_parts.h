#pragma once

#include "engine/anim/clip_player.h"
#include "engine/core/handle.h"
#include "engine/scene/game_object.h"

#include <string_view>

namespace qg
{

// Small steps the cutscenes share on their scene objects.
namespace cutscene_parts
{

inline void Show(const Ref<GameObject>& object, bool visible)
{
    if (GameObject* o = object.Get())
        o->SetActive(visible);
}

template <class Part> void Show(const Ref<Part>& part, bool visible)
{
    if (Part* p = part.Get())
        p->GetGameObject()->SetActive(visible);
}

inline float ClipLength(const ClipPlayer* clips, std::string_view name)
{
    const ClipState* state = clips ? clips->GetState(name) : nullptr;
    return state ? state->Length() : 0.0f;
}

inline void PlayClip(const Ref<ClipPlayer>& clips, std::string_view name)
{
    if (ClipPlayer* c = clips.Get())
        c->Play(name);
}

// Plays the clips' first clip; its length, 0 without clips.
inline float PlayFirstClip(const Ref<ClipPlayer>& clips)
{
    ClipPlayer* c = clips.Get();
    if (!c || c->Clips().empty())
        return 0.0f;
    c->Play(c->Clips().front().Name());
    return c->Clips().front().Length();
}

// Sets the time scale to 1 at once, ending a running change.
void ResetTimeScale();
// Starts the level's music.
void StartLevelMusic(const Component& part);

} // namespace cutscene_parts

} // namespace qg
