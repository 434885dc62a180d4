// Template and scene files, read with the game's component types.

#include "game/game_components.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template_file.h"
#include "engine/core/log.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qg;
    // The registries are single shared instances, so a local static fills them on the first input
    // and later inputs reuse the registered types.
    static const bool registered = []
    {
        RegisterGameComponents(ComponentRegistry::Instance());
        RegisterGameResources(ResourceStore::Instance());
        return true;
    }();
    (void)registered;
    LogCapture quiet;
    // The input is raw bytes with no terminator; passing the length keeps zero bytes inside the
    // text and allows an empty input.
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)TemplateFile::Parse("fuzz.xml", text, "templates/fuzz", ResourceStore::Instance(),
                              ComponentRegistry::Instance());
    return 0;
}
