/*
 * Hands out shared templates and textures by key, making one only when its key holds nothing yet.
 */
#include "world/services/stand_in_cache.h"

namespace qg
{

namespace
{
template <class T, class Make>
std::shared_ptr<T> keptOrMade(std::map<std::string, std::shared_ptr<T>>& kept, const std::string& key,
                              const Make& make)
{
    // Indexing inserts an empty slot, so a make that returns null leaves the key present and is
    // run again on the next call.
    std::shared_ptr<T>& slot = kept[key];
    if (!slot)
        slot = make();
    return slot;
}
} // namespace

std::shared_ptr<Template> StandInCache::TemplateFor(const std::string& key, const MakeTemplate& make)
{
    std::lock_guard lock(mutex);
    return keptOrMade(templates, key, make);
}

std::shared_ptr<Texture> StandInCache::TextureFor(const std::string& key, const MakeTexture& make)
{
    std::lock_guard lock(mutex);
    return keptOrMade(textures, key, make);
}

bool StandInCache::Empty() const
{
    std::lock_guard lock(mutex);
    return templates.empty() && textures.empty();
}

} // namespace qg
