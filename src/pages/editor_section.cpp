#include "pages/editor_section.h"

EditorSection::EditorSection(SaveDocument *document, QWidget *parent) : QWidget(parent), m_document(document)
{
}
