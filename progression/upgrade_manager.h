#pragma once

namespace qg
{

class XpathHelper;

// Not saved. The full kinds come with the forge.
class UpgradeManager
{
public:
    UpgradeManager() = default;
};

} // namespace qg
