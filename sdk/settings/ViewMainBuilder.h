#pragma once

#include "engine/core/Transform.h"

namespace tavik::setting {

class ViewLanguage;
class ViewMain;
class ViewParentControl;
class ViewPolicyAndTerms;

// Makes the main view of the settings scene, wired to its three overlays.
class ViewMainBuilder {
public:
    static ViewMain* Build(ViewParentControl* gate, ViewPolicyAndTerms* policy, ViewLanguage* language);
};

}  // namespace tavik::setting
