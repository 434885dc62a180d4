/*
 * Paints a large sprite on demand and makes a texture of it. GetTexture and Textures first try the
 * texture remembered from an earlier request; if it is gone they run the painter and hand the
 * image to adopt, which makes the new texture and remembers it.
 */
#include "engine/ui/base/ui_picture.h"

#include "engine/assets/image.h"
#include "engine/core/log.h"
#include "engine/core/parallel_for.h"
#include "engine/render/gpu/texture.h"

#include <utility>

namespace qg
{

UiPicture::UiPicture(std::string name, int width, int height, Painter painter)
    : name(std::move(name)), width(width), height(height), painter(std::move(painter))
{
}

std::shared_ptr<Texture> UiPicture::adopt(const Image& image)
{
    if (image.Width() != width || image.Height() != height)
        LogWarning("Picture " + name + " was painted at " + std::to_string(image.Width()) + " by " +
                   std::to_string(image.Height()) + " instead of " + std::to_string(width) + " by " +
                   std::to_string(height) + "; it is stretched to fit");
    std::shared_ptr<Texture> made = Texture::FromImage(image);
    made->SetName("painted picture");
    made->SetWrap(TextureWrap::Clamp);
    // Only drawn, never read: the game's device keeps the one copy.
    made->SetUploadOnly(true);
    // Only a weak reference is kept here, so the caller must hold the returned pointer or the next
    // request paints again.
    texture = made;
    return made;
}

std::shared_ptr<Texture> UiPicture::GetTexture()
{
    if (std::shared_ptr<Texture> held = texture.lock())
        return held;
    return adopt(painter());
}

std::vector<std::shared_ptr<Texture>> UiPicture::Textures(const std::vector<UiPicture*>& pictures)
{
    std::vector<std::shared_ptr<Texture>> out(pictures.size());
    std::vector<size_t> missing;
    // A null picture leaves a null texture in its slot, so the results line up with the pictures
    // passed in.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] && !(out[i] = pictures[i]->texture.lock()))
            missing.push_back(i);
    // Painters only read their table and icons: paint on workers, and make
    // the textures here, as the device expects.
    std::vector<Image> images(missing.size());
    // Each job writes only its own element of images, sized beforehand, so the jobs need no lock.
    ParallelFor(missing.size(), [&](size_t k) { images[k] = pictures[missing[k]]->painter(); });
    for (size_t k = 0; k < missing.size(); ++k)
        out[missing[k]] = pictures[missing[k]]->adopt(images[k]);
    return out;
}

} // namespace qg
