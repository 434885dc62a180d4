#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>
#include <memory>
#include <string>

namespace qg
{

class ClipPlayer;
class Texture;
class UiTexture;

// The story picture: loads the slide's illustration, plays the slide's clip
// and fades the picture in and out; the clip's events are passed on.
class StoryCamController : public Component
{
public:
    QG_COMPONENT(StoryCamController)

    std::function<void()> OnUpdateScene;
    std::function<void()> OnUpdateText;
    std::function<void()> OnHideText;
    std::function<void()> OnFadeOut;

    Ref<UiTexture> storyDisplay;
    Ref<ClipPlayer> storyAnimation;
    float blend = 0.0f;
    float targetBlend = 0.0f;
    float blendAmount = 0.0f;
    float fadeTime = 1.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Play(const std::string& storyScene, const std::string& illustration);
    // Clip events.
    void FadeIn();
    void FadeOut();
    void Stop();
    void UpdateScene() { raise(OnUpdateScene); }
    void UpdateText() { raise(OnUpdateText); }
    void HideText() { raise(OnHideText); }

    void RemapReferences(const ObjectMap& map) override;

private:
    static void raise(const std::function<void()>& handler)
    {
        if (handler)
            handler();
    }
    void applyBlend();

    std::shared_ptr<Texture> startTexture;
    std::string shownPath;
};

} // namespace qg
