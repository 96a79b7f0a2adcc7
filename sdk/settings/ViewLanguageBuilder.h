#pragma once

namespace tavik::setting {

class ViewLanguage;

// Makes the language overlay and its button template; the buttons themselves are made from the table.
class ViewLanguageBuilder {
public:
    static ViewLanguage* Build();
};

}  // namespace tavik::setting
