#pragma once

#include "core/sound/sound_item.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class ResourceStore;
class XmlSource;

// A sound set: a data asset shared by every object that names it, filing
// clips by the kind of sound.
//
// File form (<path>.xml under the asset or data folder):
//   <SoundScheme>
//     <item type="Hit" volume="0.8">
//       <clip path="Sounds/Enemies/Trolls/troll1"/>
//     </item>
//   </SoundScheme>
class SoundScheme
{
public:
    std::string name;
    std::vector<SoundItem> lists;

    // Builds the library when it is empty; the first entry of a kind wins.
    void Init();
    // An entry picked uniformly at random; null when there is none.
    const SoundItem* Get() const;
    // The entry for a kind; null when the set has none.
    const SoundItem* Get(SoundType type) const;

    // Registers sound sets with the store: files as above, else a stand-in
    // with one synthesized clip for every kind (one loop for ambience); a
    // file that is no sound set logs an error and gives the stand-in too.
    static void Register(ResourceStore& store);
    // The set at a resource path, registering the kind first if needed.
    static std::shared_ptr<SoundScheme> Load(const std::string& path);
    // Null, with an error naming the file and line, when the text is no
    // sound set.
    static std::shared_ptr<SoundScheme> FromXml(const std::string& text, const std::string& path);
    static std::shared_ptr<SoundScheme> StandIn(const std::string& path);

private:
    static std::shared_ptr<SoundScheme> fromSource(const XmlSource& source, const std::string& path);

    std::map<SoundType, size_t> library;
};

} // namespace qg
