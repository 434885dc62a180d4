#include "ui/ingame_gui.h"

#include "engine/scene/game_object.h"

namespace qg
{

void IngameGui::ShowGameOverScreen()
{
    HideInterface();
    gameOverShown = true;
}

void IngameGui::ClickedPause()
{
    if (pauseWin.isPaused)
        return;
    pauseWin.isPaused = true;
    if (SaveOnPause)
        SaveOnPause();
    HideInterface();
}

void IngameGui::Reset()
{
    interfaceShown = false;
    GetGameObject()->SetActive(true);
}

} // namespace qg
