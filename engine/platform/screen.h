#pragma once

namespace qg
{

// Size of the screen in pixels and its density; a density of 0 means the
// device does not report one.
struct ScreenInfo
{
    int width = 1280;
    int height = 720;
    float dpi = 0.0f;
};

class Screen
{
public:
    static const ScreenInfo& Info() { return info(); }
    static void SetInfo(const ScreenInfo& value) { info() = value; }

private:
    static ScreenInfo& info()
    {
        static ScreenInfo s;
        return s;
    }
};

} // namespace qg
