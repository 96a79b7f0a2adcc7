#pragma once

namespace tavik::setting {

class ViewPolicyAndTerms;

// Makes the policy and terms overlay: a sheet over the screen with the scrolling document and its link.
class ViewPolicyAndTermsBuilder {
public:
    static ViewPolicyAndTerms* Build();
};

}  // namespace tavik::setting
