#include "pages/editor_page.h"

#include "pages/editor_section.h"

EditorPage::EditorPage(SaveDocument *document, QWidget *parent) : QWidget(parent), m_document(document) {}

void EditorPage::refresh()
{
    for (EditorSection *section : m_sections)
        section->refresh();
}

void EditorPage::refresh(int begin, int end)
{
    for (EditorSection *section : m_sections) {
        if (section->shows(begin, end))
            section->refresh();
    }
}

void EditorPage::addSection(EditorSection *section)
{
    m_sections.push_back(section);
}
