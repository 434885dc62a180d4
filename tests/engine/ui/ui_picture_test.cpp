/*
 * Pins down who keeps a painted texture alive: a picture remembers its texture without owning it,
 * so the texture lasts as long as a caller or a showing sprite holds it and is painted anew once
 * it is gone. A counter inside the painter tells a reused texture from a second painting. The
 * tests go from a single picture through a batch and a painting of unexpected size to a sprite
 * that takes and releases its picture.
 */
#include "engine/assets/image.h"
#include "engine/core/log.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_picture.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace qg::test
{
namespace
{

// A picture whose painter counts its calls and paints one colour.
struct CountedPicture
{
    // The painter keeps its own copy of this pointer, so the count stays valid even when the
    // picture outlives the struct.
    std::shared_ptr<std::atomic<int>> paints = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<UiPicture> picture;

    explicit CountedPicture(Color colour = Color::Red(), int width = 8, int height = 4)
    {
        picture = std::make_shared<UiPicture>("Picture", width, height,
                                              [count = paints, colour, width, height]
                                              {
                                                  ++*count;
                                                  return Image(width, height, colour);
                                              });
    }
};

TEST(UiPicture, IsPaintedOnceWhileHeldAndAgainAfterItWasLetGo)
{
    CountedPicture p;
    EXPECT_FALSE(p.picture->Painted());
    std::shared_ptr<Texture> first = p.picture->GetTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 8);
    EXPECT_EQ(first->Height(), 4);
    EXPECT_TRUE(p.picture->Painted());
    EXPECT_EQ(p.picture->GetTexture(), first) << "the held texture, not a second painting";
    EXPECT_EQ(*p.paints, 1);
    // This was the only strong reference, since the temporaries from the calls above are already
    // gone.
    first.reset();
    EXPECT_FALSE(p.picture->Painted()) << "nothing holds it: its memory is gone";
    EXPECT_TRUE(p.picture->GetTexture());
    EXPECT_EQ(*p.paints, 2);
}

TEST(UiPicture, SeveralArePaintedTogetherAndOnlyTheMissingOnes)
{
    CountedPicture red(Color::Red()), green(Color::Green()), blue(Color::Blue());
    // Holding green keeps it painted, so the batch below has only red and blue left to paint.
    std::shared_ptr<Texture> heldGreen = green.picture->GetTexture();
    // The result lines up with the request slot by slot; a null picture gives a null texture
    // instead of shortening the list.
    std::vector<std::shared_ptr<Texture>> textures =
        UiPicture::Textures({red.picture.get(), green.picture.get(), nullptr, blue.picture.get()});
    ASSERT_EQ(textures.size(), 4u);
    EXPECT_EQ(textures[0]->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(textures[1], heldGreen);
    EXPECT_EQ(textures[2], nullptr);
    EXPECT_EQ(textures[3]->GetPixel(0, 0), Color::Blue());
    EXPECT_EQ(*red.paints, 1);
    EXPECT_EQ(*green.paints, 1);
    EXPECT_EQ(*blue.paints, 1);
}

TEST(UiPicture, APaintingOfAnotherSizeIsLoggedAndUsed)
{
    auto picture = std::make_shared<UiPicture>("Odd", 8, 4, [] { return Image(2, 2, Color::Red()); });
    LogCapture log;
    std::shared_ptr<Texture> texture = picture->GetTexture();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Odd"));
    EXPECT_EQ(texture->Width(), 2);
}

// A sprite showing a picture holds its texture while it shows; hidden, or
// switched to a sprite of the sheet, it lets the picture go.
TEST(UiPicture, ASpriteHoldsItsPictureOnlyWhileItShowsIt)
{
    CountedPicture p;
    auto atlas = std::make_shared<UiAtlas>("Pictures");
    atlas->SetTexture(std::make_shared<Texture>(4, 4));
    UiSpriteData small;
    small.name = "small";
    small.rect = {0, 0, 4, 4};
    atlas->AddSprite(small);
    UiSpriteData large;
    large.name = "large";
    // The rect is larger than the 4 x 4 sheet, so pixel (7, 3) read below can only come from the
    // picture's own texture.
    large.rect = {0, 0, 8, 4};
    large.picture = p.picture;
    atlas->AddSprite(large);

    World world;
    GameObject* o = world.CreateObject("Picture");
    UiSprite* sprite = o->AddComponent<UiSprite>();
    sprite->atlas = atlas;
    sprite->spriteName = "large";
    // The geometry dies on return, leaving the returned pointer and whatever the sprite itself
    // keeps as the only holders.
    auto fill = [sprite]
    {
        UiGeometry geometry;
        sprite->Fill(geometry);
        return geometry.texture;
    };
    std::shared_ptr<Texture> shown = fill();
    EXPECT_EQ(shown->Width(), 8) << "drawn from its own texture";
    EXPECT_EQ(shown->GetPixel(7, 3), Color::Red());
    // With the test's own reference dropped, the picture can only count as painted because the
    // sprite holds it.
    shown.reset();
    EXPECT_TRUE(p.picture->Painted());
    fill();
    EXPECT_EQ(*p.paints, 1) << "painted once while shown";

    o->SetActive(false);
    // Deactivating releases the texture at once, with no further Fill.
    EXPECT_FALSE(p.picture->Painted());
    o->SetActive(true);
    fill();
    EXPECT_TRUE(p.picture->Painted());
    sprite->spriteName = "small";
    // The new name takes effect in this Fill, which also drops the picture's texture; the check
    // after it relies on that order.
    EXPECT_EQ(fill(), atlas->GetTexture());
    EXPECT_FALSE(p.picture->Painted());
}

} // namespace
} // namespace qg::test
