#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

namespace tavik::setting {

// A block of text wrapped to a width, its top edge at the object's origin and its lines hanging below,
// each drawn by the engine's text renderer. Blank lines separate paragraphs; a line that begins with
// "## " is a heading, one that begins with "- " a point of a list. It reports the height its text takes.
class RichText : public engine::Component {
public:
    float m_lineHeight = 0.06f;
    float m_lineSpacing = 1.3f;     // of the line height, from one line to the next
    float m_headingScale = 1.25f;
    engine::Color m_color = engine::Color::black();
    engine::Color m_headingColor = engine::Color::black();
    int m_sortingOrder = 0;

    // Lays the text out again (a new text, or a new width).
    void SetText(std::string text);
    void SetWidth(float width);
    float width() const { return m_width; }
    const std::string& text() const { return m_text; }
    // The height of the laid-out text, top of the first line to the bottom of the last.
    float preferredHeight() const { return m_preferredHeight; }
    int lineCount() const { return m_lineCount; }

private:
    void Layout();
    void ClearLines();
    // Adds one drawn line whose top is at `top`; returns the next line's top.
    float AddLine(const std::string& line, float top, bool heading);
    // Splits one paragraph (or heading) into lines no wider than the width (a word wider than it stands
    // alone), moving `top` down past them.
    void WrapParagraph(const std::string& paragraph, float& top, bool heading = false);

    std::string m_text;
    float m_width = 1.0f;
    float m_preferredHeight = 0.0f;
    int m_lineCount = 0;
};

}  // namespace tavik::setting
