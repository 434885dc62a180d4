/*
 * Gathers clips in one list and picks from it at random; a clip added twice counts twice.
 */
#include "core/sound/sound_item.h"

#include "core/helpers/list_extensions.h"

namespace qg
{

ClipPtr SoundItem::Clip() const
{
    return ListExtensions::PickRandom(sounds);
}

void SoundItem::Add(ClipPtr clip)
{
    sounds.push_back(std::move(clip));
}

void SoundItem::Add(const std::vector<ClipPtr>& clips)
{
    sounds.insert(sounds.end(), clips.begin(), clips.end());
}

} // namespace qg
