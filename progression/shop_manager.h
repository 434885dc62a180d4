#pragma once

namespace qg
{

class XpathHelper;

// Not saved. The full kinds come with the forge.
class ShopManager
{
public:
    ShopManager() = default;
};

} // namespace qg
