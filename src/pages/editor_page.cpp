#include "pages/editor_page.h"

#include "pages/editor_section.h"

EditorPage::EditorPage(SaveDocument *document, QWidget *parent) : QWidget(parent), m_document(document) {}

void EditorPage::load()
{
    for (EditorSection *section : m_sections)
        section->load();
}

void EditorPage::store()
{
    for (EditorSection *section : m_sections)
        section->store();
}

void EditorPage::addSection(EditorSection *section)
{
    m_sections.push_back(section);
}
