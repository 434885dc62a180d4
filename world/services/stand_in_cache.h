#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace qg
{

class Template;
class Texture;

// The stand-ins a level makes for lights, liquids and terrain that nothing
// serves: each is made once per level, on first asking, and dies with it.
// The level context owns one.
class StandInCache
{
public:
    using MakeTemplate = std::function<std::shared_ptr<Template>()>;
    using MakeTexture = std::function<std::shared_ptr<Texture>()>;

    // The template kept under key, made by make when there is none yet.
    std::shared_ptr<Template> TemplateFor(const std::string& key, const MakeTemplate& make);
    std::shared_ptr<Texture> TextureFor(const std::string& key, const MakeTexture& make);

    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<Template>> templates;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

} // namespace qg
