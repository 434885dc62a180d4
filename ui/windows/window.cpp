/*
 * Switches a window's object on and off, keeping isOpen in step; only Close notifies listeners.
 */
#include "ui/windows/window.h"

#include "engine/scene/game_object.h"

namespace qg
{

void Window::Show()
{
    GetGameObject()->SetActive(true);
    isOpen = true;
}

void Window::Close()
{
    OnClose.Raise();
    Hide();
}

void Window::Hide()
{
    GetGameObject()->SetActive(false);
    isOpen = false;
}

} // namespace qg
