#pragma once

#include <string>

namespace qg
{

// The system language as a lower-case ISO 639 code with an optional region
// ("de", "zh_tw"), from LC_ALL, LC_MESSAGES or LANG; "en" when none is set
// or the locale is "C"/"POSIX".
std::string DeviceLanguage();
// The same rule applied to one locale text such as "pt_BR.UTF-8".
std::string LanguageFromLocale(const std::string& locale);

} // namespace qg
