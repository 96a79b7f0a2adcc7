#pragma once

#include <string>

namespace tavik::setting {

// The platform's system-language numbers. Their names are also the file names of the flag pictures.
class SystemLanguage {
public:
    static constexpr int Unknown = 42;  // the platform's code for no known language

    // The list name of a language number ("English" for 10); a number without a name gives its digits.
    static std::string Name(int languageID);
};

}  // namespace tavik::setting
