/*
 * Finds out whether a saved element has content, and keeps a saved index within its list.
 */
#include "progression/save_list.h"

namespace qg
{

bool EnterElement(SaveReader& reader, std::string_view name)
{
    if (!reader.IsStartElement(name))
        reader.ReadStartElement(name); // throws with what stands here
    // Skipping an empty element is a single step.
    const size_t start = reader.Position();
    reader.Skip();
    const bool hasContent = reader.Position() > start + 1;
    // The skip was only a probe; go back and enter the element.
    reader.SetPosition(start);
    reader.ReadStartElement(name);
    return hasContent;
}

int ReadIndex(SaveReader& reader, std::string_view attribute, size_t count, std::string_view what)
{
    const int index = reader.RequireInt(attribute);
    // With a count of 5, a saved 4 passes, while 5 or -1 gives 0.
    if (count == 0 || (index >= 0 && size_t(index) < count))
        return index;
    LogWarning("The saved " + std::string(what) + " " + std::to_string(index) +
               " does not exist; the first one is equipped");
    return 0;
}

} // namespace qg
