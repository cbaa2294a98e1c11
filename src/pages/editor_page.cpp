#include "pages/editor_page.h"

#include "save/save_document.h"

EditorPage::EditorPage(save::SaveDocument *document, QWidget *parent) : QWidget(parent), m_document(document)
{
}
