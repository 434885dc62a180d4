#pragma once

#include "tests/support/booted_game.h"

#include <fstream>
#include <sstream>

namespace qg::test
{

// A booted game whose tests open a screen's scene directly and read the
// save file the screen wrote.
class ProgressionScreens : public BootedGame
{
protected:
    // The scene alone, as the screen flow would load it.
    void OpenScene(const std::string& name)
    {
        world->LoadScene(name);
        RunUntilScene(name);
    }
    // An attribute of the first element that starts so in the save file
    // ("Weapon id=\"hammer\"" picks that weapon's element).
    std::string Saved(const std::string& element, const std::string& attribute) const
    {
        std::string text = SaveText();
        size_t at = text.find("<" + element + " ");
        if (at == std::string::npos)
            return "<no " + element + ">";
        size_t end = text.find('>', at);
        size_t a = text.find(" " + attribute + "=\"", at);
        if (a == std::string::npos || a > end)
            return "<no " + attribute + ">";
        a += attribute.size() + 3;
        return text.substr(a, text.find('"', a) - a);
    }
};

} // namespace qg::test
