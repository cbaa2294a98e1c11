/*
 * Keeps a page's sections and dialog buttons and routes refreshes and reveals to them. refresh
 * tells every section to show the working image again, or only the sections whose shows() covers
 * the changed byte range. reveal marks a control for the first changed leaf that a section or a
 * registered dialog button can show, and stops at the first success.
 */
#include "pages/editor_page.h"

#include "document/save_document.h"
#include "pages/editor_section.h"
#include "schema/slot_properties.h"

#include <QAbstractButton>

#include <algorithm>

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

bool EditorPage::reveal(const QList<const schema::Leaf *> &changed)
{
    // Each leaf tries the sections first, then the dialog buttons, before the next leaf is tried.
    for (const schema::Leaf *leaf : changed) {
        for (EditorSection *section : m_sections) {
            if (section->reveal(*leaf))
                return true;
        }
        // The dialogs show the current character's fields.
        if (leaf->property->scope == schema::Scope::Character &&
            leaf->character != m_document->currentCharacter())
            continue;
        for (const DialogButton &dialog : m_dialogButtons) {
            // Properties are matched by address, which relies on schema::property returning the
            // same object for the same key.
            if (std::find(dialog.fields.begin(), dialog.fields.end(), leaf->property) != dialog.fields.end())
                return markControl(dialog.button);
        }
    }
    return false;
}

void EditorPage::addSection(EditorSection *section)
{
    m_sections.push_back(section);
}

void EditorPage::addDialogButton(QAbstractButton *button, std::initializer_list<const char *> keys)
{
    DialogButton dialog{button, {}};
    for (const char *key : keys)
        dialog.fields.push_back(&schema::property(key));
    m_dialogButtons.push_back(std::move(dialog));
}
