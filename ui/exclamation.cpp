/*
 * Lights a marker while at least one of its viewables is unseen, then clears it once the player
 * has had the marker on screen. Init() and Start() set the marker at once; Update() watches its
 * position, calls View() on the viewables and leaves the rest to UpdateMarker(), whose viewed flag
 * ends the watching.
 */
#include "ui/exclamation.h"

#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/tweens/ui_tweens.h"

namespace qg
{

void Exclamation::Init(std::vector<IViewable*> viewables)
{
    viewable = std::move(viewables);
    UpdateMarker(true);
}

bool Exclamation::unseen() const
{
    for (const IViewable* v : viewable)
        if (v && !v->Viewed())
            return true;
    return false;
}

void Exclamation::UpdateMarker(bool instant)
{
    GameObject* marker = exclamationMarker.Get();
    if (!marker)
        return;
    if (viewable.empty())
    {
        marker->SetActive(false);
        return;
    }
    bool news = unseen();
    if (instant)
    {
        marker->SetActive(news);
        return;
    }
    // A source that still reports news after View() keeps viewed false, so the next Update() tries
    // again.
    if (news)
        return;
    viewed = true;
    HideMarker();
}

void Exclamation::HideMarker()
{
    if (GameObject* marker = exclamationMarker.Get())
    {
        UiTweenAlpha* tween = UiTweenAlpha::Begin(*marker, 1.0f, 0.0f);
        tween->delay = 1.0f;
    }
}

void Exclamation::Start()
{
    if (!uiCam && GetGameObject()->GetWorld())
        uiCam.Reset(GetGameObject()->GetWorld()->FindObjectOfType<UiCamera>());
    UpdateMarker(true);
}

void Exclamation::Update()
{
    UiCamera* cam = uiCam.Get();
    GameObject* marker = exclamationMarker.Get();
    if (!cam || !marker || viewable.empty() || viewed)
        return;
    Vec2 screen = cam->WorldToScreenPoint(marker->GetTransform().Position());
    // Shares of the screen, as InViewBand() expects: y 500 of 1000 pixels gives 0.5 and counts, 50
    // gives 0.05 and does not.
    Vec2 viewport(screen.x / float(Camera::ScreenWidth()), screen.y / float(Camera::ScreenHeight()));
    if (!InViewBand(viewport))
        return;
    for (IViewable* v : viewable)
        if (v)
            v->View();
    UpdateMarker(false);
}

} // namespace qg
