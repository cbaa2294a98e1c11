#include "pages/editor_page.h"

#include "document/save_document.h"

EditorPage::EditorPage(SaveDocument *document, QWidget *parent) : QWidget(parent), m_document(document)
{
}
