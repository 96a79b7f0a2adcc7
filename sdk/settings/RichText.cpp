/*
 * Turns marked-up text into one child object per drawn line. SetText and a changed width both run
 * Layout, which removes the old lines, gathers source lines into paragraphs and hands these to
 * WrapParagraph, which breaks them by measured width and calls AddLine. The running top starts at
 * 0 and falls as lines are added. Colours, sizes and sorting order are read during layout, so a
 * later change to them shows only after the next one.
 */
#include "sdk/settings/RichText.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"

#include <sstream>

namespace tavik::setting {
namespace {
const std::string kHeading = "## ";
const std::string kBullet = "- ";
const std::string kBulletMark = "\u2022 ";
constexpr char kLineName[] = "Line";
}

void RichText::SetText(std::string text) {
    m_text = std::move(text);
    Layout();
}

void RichText::SetWidth(float width) {
    if (width == m_width) return;
    m_width = width;
    Layout();
}

void RichText::ClearLines() {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // The name check spares other children of this object; the request check skips lines
        // already marked for destruction.
        if (child->name() == kLineName && !child->IsDestroyRequested()) engine::Object::Destroy(child);
    }
}

void RichText::Layout() {
    ClearLines();
    m_lineCount = 0;
    float top = 0.0f;
    std::istringstream lines(m_text);
    std::string paragraph;
    for (std::string line; std::getline(lines, line);) {
        // getline leaves the carriage return of a CRLF ending, which would keep a blank line from
        // being seen as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            if (!paragraph.empty()) WrapParagraph(paragraph, top);
            paragraph.clear();
            if (m_lineCount > 0) top -= m_lineHeight * m_lineSpacing * 0.5f;  // the gap between paragraphs
            continue;
        }
        if (line.rfind(kHeading, 0) == 0) {
            if (!paragraph.empty()) WrapParagraph(paragraph, top);
            paragraph.clear();
            WrapParagraph(line.substr(kHeading.size()), top, true);
            continue;
        }
        if (line.rfind(kBullet, 0) == 0) {
            if (!paragraph.empty()) WrapParagraph(paragraph, top);
            // Left open so that plain lines after it join this point, until a blank line, a
            // heading or a new point ends it.
            paragraph = kBulletMark + line.substr(kBullet.size());
            continue;
        }
        paragraph += (paragraph.empty() ? "" : " ") + line;
    }
    if (!paragraph.empty()) WrapParagraph(paragraph, top);
    m_preferredHeight = m_lineCount > 0 ? -top : 0.0f;
}

void RichText::WrapParagraph(const std::string& paragraph, float& top, bool heading) {
    const float height = heading ? m_lineHeight * m_headingScale : m_lineHeight;
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // Without the empty check, an over-wide first word would add a line with no text before
        // it.
        if (!line.empty() && engine::TextRenderer::Width(candidate, height) > m_width) {
            top = AddLine(line, top, heading);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) top = AddLine(line, top, heading);
}

float RichText::AddLine(const std::string& line, float top, bool heading) {
    const float height = heading ? m_lineHeight * m_headingScale : m_lineHeight;
    const float step = height * m_lineSpacing;
    const float lineWidth = engine::TextRenderer::Width(line, height);
    engine::GameObject* go = engine::GameObject::Create(kLineName, transform());
    // Left-aligned: the renderer centres its text on the object.
    go->transform()->SetLocalPosition({-m_width / 2.0f + lineWidth / 2.0f, top - step / 2.0f, 0.0f});
    go->AddComponent<engine::TextRenderer>([&](engine::TextRenderer& t) {
        t.SetText(line);
        t.SetLineHeight(height);
        t.SetColor(heading ? m_headingColor : m_color);
        t.SetSortingOrder(m_sortingOrder);
    });
    ++m_lineCount;
    return top - step;
}

}  // namespace tavik::setting
