#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <memory>
#include <vector>

namespace qg
{

class PlayerStats;
class UiAtlas;
class UiLabel;
class UiSprite;
class XpathHelper;

// Covers a level scene while it is built: a picture of the level's act,
// the act and level names, the level's win marks or a caption, and a
// progress bar whose x scale follows the build.
class LoadingScreen : public Component
{
public:
    QG_COMPONENT(LoadingScreen)

    Ref<UiSprite> loadingBar; // sliced
    Ref<UiLabel> processLabel;
    Ref<UiSprite> background;
    Ref<UiLabel> labelActName;
    Ref<UiLabel> labelLevelName;
    Ref<UiLabel> labelLevelNum;
    Ref<UiSprite> progressHolder;
    std::vector<Ref<UiSprite>> progress; // the win marks, in order
    std::shared_ptr<UiAtlas> levelBonusAtlas;
    bool panelEnabled = false;

    void Awake() override;
    void Start() override;

    // Remembers the bar's full length and empties the bar.
    void AwakeUnit();
    // The bar at the progress clamped to 0..1; the step is not shown.
    void showProcess(float process, int processStep);
    // Pictures and texts for a level.
    void Setup(int level, XpathHelper& xpath, const PlayerStats& stats);

    float OriginalLength() const { return originalLength; }

    void RemapReferences(const ObjectMap& map) override;

private:
    float originalLength = 1.0f;
    bool lengthKnown = false;
    bool setUp = false; // by Awake, with the scene
};

} // namespace qg
