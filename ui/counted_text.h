#pragma once

#include <string>
#include <string_view>

namespace qg
{

class XpathHelper;

// The plural category of a count in a language, named as the text tables
// name the variants of a counted text ("one", "few", "many"); empty where the
// language's general form fits the count.
std::string_view PluralCategory(std::string_view language, long count);

// The text at path (relative to the reader's cursor) for a count, in the
// current language: the child variant of the count's plural category where
// the table holds one, else the general text; "{0}" is the count.
std::string CountedText(const XpathHelper& xpath, std::string_view path, long count);

} // namespace qg
