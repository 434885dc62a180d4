#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class Image;
class Texture;

// A large sprite with a texture of its own instead of a place on a shared
// sheet: painted when a screen first asks for it and let go once nothing
// holds its texture. Main thread only; painting may use workers.
class UiPicture
{
public:
    using Painter = std::function<Image()>;

    UiPicture(std::string name, int width, int height, Painter painter);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Whether something holds the painted texture now.
    bool Painted() const { return !texture.expired(); }

    // The texture, painted now unless something holds it already.
    std::shared_ptr<Texture> GetTexture();
    // The textures of several pictures, the missing ones painted side by side.
    static std::vector<std::shared_ptr<Texture>> Textures(const std::vector<UiPicture*>& pictures);

private:
    std::shared_ptr<Texture> adopt(const Image& image);

    std::string name;
    int width;
    int height;
    Painter painter;
    std::weak_ptr<Texture> texture;
};

} // namespace qg
