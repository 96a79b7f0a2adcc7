#pragma once

#include <cstdint>
#include <string>

namespace tavik::setting {

// The role of a settings button.
enum class EButtonType : std::int32_t {
    None = 0,
    Exit = 1,  // main view: leave the panel; an overlay: close it
    Music = 2,
    Sound = 3,
    Privacy = 4,
    Terms = 5,
    Language = 7,  // main view: open the language list; the list: one language
    MoreGame = 8,
    ScrollMoving = 9,  // the scrolling text of the policy view
    ToLinkPolicyAndTerms = 10,
    GoToSite = 11,
    Answer = 12,  // an answer of the parent gate
};

// The member's name: the policy view loads its document by it ("db/Privacy").
inline std::string EButtonTypeName(EButtonType type) {
    switch (type) {
        case EButtonType::None: return "None";
        case EButtonType::Exit: return "Exit";
        case EButtonType::Music: return "Music";
        case EButtonType::Sound: return "Sound";
        case EButtonType::Privacy: return "Privacy";
        case EButtonType::Terms: return "Terms";
        case EButtonType::Language: return "Language";
        case EButtonType::MoreGame: return "MoreGame";
        case EButtonType::ScrollMoving: return "ScrollMoving";
        case EButtonType::ToLinkPolicyAndTerms: return "ToLinkPolicyAndTerms";
        case EButtonType::GoToSite: return "GoToSite";
        case EButtonType::Answer: return "Answer";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tavik::setting
